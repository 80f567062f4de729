#include "app/AppLog.h"
#include "app/AppModel.h"
#include "app/UpdateCheck.h"

#include <QPointer>

#include <utility>

namespace vistrel {

void AppModel::setAutomaticUpdateCheck(bool value) {
    if (m_automaticUpdateCheck != value) {
        m_automaticUpdateCheck = value;
        Q_EMIT automaticUpdateCheckChanged();
    }
    m_services.preferences->setValue(settingsKeys::automaticUpdateCheck, value);
    if (value)
        checkForUpdatesIfDue(m_services.clock->now());
}

void AppModel::checkForUpdatesIfDue(Date now) {
    if (m_automaticUpdateCheck && isCheckDue(m_lastUpdateCheck, m_lastUpdateAttempt, now))
        checkForUpdates(false);
}

void AppModel::checkForUpdates(bool userInitiated) {
    // One check at a time. The user's request made during an automatic check is kept and runs
    // once it ends, so "check now" is always answered, by a check that started after the
    // press; during the user's own check it is already being answered.
    if (m_isCheckingForUpdates) {
        if (userInitiated && !m_updateCheckIsUsers)
            m_userUpdateCheckWaiting = true;
        return;
    }
    // A build that names no site has nobody to ask: the user is told so, and an automatic
    // check does nothing, since nothing fetched must never read as "up to date".
    if (!m_services.makerSite.isNamed()) {
        if (userInitiated)
            setUpdateNotice(UpdateNotice::noAddress());
        return;
    }
    setIsCheckingForUpdates(true);
    m_updateCheckIsUsers = userInitiated;
    m_lastUpdateAttempt = m_services.clock->now();
    auto running = fetchUpdate(userInitiated);
    Q_UNUSED(running) // runs to its end on its own
}

QCoro::Task<void> AppModel::fetchUpdate(bool userInitiated) {
    QPointer<AppModel> self(this);
    const AppServices::FetchPublishedVersion fetch = m_services.fetchPublishedVersion;
    std::optional<QString> published;
    bool fetched = false;
    try {
        // Without a fetch function (a build or tool that reaches no site) the check fails:
        // nothing fetched must never read as "up to date".
        if (fetch) {
            published = co_await fetch();
            fetched = true;
        }
    } catch (const std::exception& error) {
        qCInfo(appLog) << "update check failed:" << error.what();
    }
    if (!self)
        co_return;
    setIsCheckingForUpdates(false);
    if (fetched)
        recordPublishedVersion(published, userInitiated);
    else if (userInitiated)
        setUpdateNotice(UpdateNotice::failed());
    if (std::exchange(m_userUpdateCheckWaiting, false))
        checkForUpdates(true);
}

void AppModel::recordPublishedVersion(const std::optional<QString>& published, bool userInitiated) {
    const Date now = m_services.clock->now();
    setLastUpdateCheck(now);
    m_services.preferences->setValue(settingsKeys::lastUpdateCheck, now);
    std::optional<QString> available;
    if (published && isNewerVersion(*published, m_services.runningVersion))
        available = published;
    setAvailableUpdate(available);
    if (available)
        m_services.preferences->setValue(settingsKeys::availableUpdate, *available);
    else
        m_services.preferences->remove(settingsKeys::availableUpdate);
    if (userInitiated)
        setUpdateNotice(available ? UpdateNotice::available(*available) : UpdateNotice::upToDate());
}

void AppModel::openDownloadPage() {
    setUpdateNotice(std::nullopt);
    const QUrl page = downloadPage(m_services.makerSite);
    // Only the checked https address of the maker's site is ever handed to the desktop.
    if (page.scheme() != u"https" || !m_services.openExternalUrl)
        return;
    if (!m_services.openExternalUrl(page))
        qCInfo(appLog) << "the download page could not be opened";
}

void AppModel::openMakerPage(const QUrl& page) const {
    const QUrl& origin = m_services.makerSite.origin();
    if (page.scheme() != u"https" || page.host() != origin.host() ||
        page.port(443) != origin.port(443) || !m_services.openExternalUrl)
        return;
    if (!m_services.openExternalUrl(page))
        qCInfo(appLog) << "a page of the maker's site could not be opened";
}

void AppModel::openHelpLink(const QUrl& link) const {
    // The manual is ours, but a link in it must still never hand the desktop a mail, a local
    // file, a script or an address that carries a login.
    if (!link.isValid() || link.scheme().toLower() != u"https" || link.host().isEmpty() ||
        !link.userName().isEmpty() || !link.password().isEmpty() || !m_services.openExternalUrl)
        return;
    if (!m_services.openExternalUrl(link))
        qCInfo(appLog) << "a link of the manual could not be opened";
}

} // namespace vistrel
