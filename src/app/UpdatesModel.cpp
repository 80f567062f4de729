#include "app/UpdatesModel.h"

#include "app/AppLog.h"
#include "app/AppSettings.h"
#include "app/PublishedSetter.h"
#include "app/SettingsStore.h"
#include "app/UpdateCheck.h"
#include "core/Clock.h"

#include <QPointer>

#include <utility>

namespace vistrel {

UpdatesModel::UpdatesModel(const AppServices& services, const StartupSettings& settings,
                           QObject* parent)
    : QObject(parent)
    , m_preferences(services.preferences)
    , m_clock(services.clock)
    , m_makerSite(services.makerSite)
    , m_fetchPublishedVersion(services.fetchPublishedVersion)
    , m_runningVersion(services.runningVersion)
    , m_openExternalUrl(services.openExternalUrl)
    , m_automaticUpdateCheck(settings.automaticUpdateCheck)
    , m_lastUpdateCheck(settings.lastUpdateCheck)
    , m_availableUpdate(settings.availableUpdate) {}

UpdatesModel::~UpdatesModel() = default;

#define VISTREL_UPDATES_SETTER(name, Name, ...)                                                    \
    VISTREL_PUBLISHED_SETTER_OF(UpdatesModel, name, Name, __VA_ARGS__)

VISTREL_UPDATES_SETTER(lastUpdateCheck, LastUpdateCheck, std::optional<Date>)
VISTREL_UPDATES_SETTER(availableUpdate, AvailableUpdate, std::optional<QString>)
VISTREL_UPDATES_SETTER(isCheckingForUpdates, IsCheckingForUpdates, bool)
VISTREL_UPDATES_SETTER(updateNotice, UpdateNotice, std::optional<UpdateNotice>)

#undef VISTREL_UPDATES_SETTER

std::optional<QString> UpdatesModel::newerAvailableUpdate() const {
    if (!m_availableUpdate || !isNewerVersion(*m_availableUpdate, m_runningVersion))
        return std::nullopt;
    return m_availableUpdate;
}

void UpdatesModel::announceAvailableUpdate() {
    if (const std::optional<QString> version = newerAvailableUpdate())
        setUpdateNotice(UpdateNotice::available(*version));
}

void UpdatesModel::dismissUpdateNotice() {
    setUpdateNotice(std::nullopt);
}

void UpdatesModel::setAutomaticUpdateCheck(bool value) {
    if (m_automaticUpdateCheck != value) {
        m_automaticUpdateCheck = value;
        Q_EMIT automaticUpdateCheckChanged();
    }
    m_preferences->setValue(settingsKeys::automaticUpdateCheck, value);
    if (value)
        checkForUpdatesIfDue(m_clock->now());
}

void UpdatesModel::checkForUpdatesIfDue(Date now) {
    if (m_automaticUpdateCheck && isCheckDue(m_lastUpdateCheck, m_lastUpdateAttempt, now))
        checkForUpdates(false);
}

void UpdatesModel::checkForUpdates(bool userInitiated) {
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
    if (!m_makerSite.isNamed()) {
        if (userInitiated)
            setUpdateNotice(UpdateNotice::noAddress());
        return;
    }
    setIsCheckingForUpdates(true);
    m_updateCheckIsUsers = userInitiated;
    m_lastUpdateAttempt = m_clock->now();
    auto running = fetchUpdate(userInitiated);
    Q_UNUSED(running) // runs to its end on its own
}

QCoro::Task<void> UpdatesModel::fetchUpdate(bool userInitiated) {
    QPointer<UpdatesModel> self(this);
    const AppServices::FetchPublishedVersion fetch = m_fetchPublishedVersion;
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

void UpdatesModel::recordPublishedVersion(const std::optional<QString>& published,
                                          bool userInitiated) {
    const Date now = m_clock->now();
    setLastUpdateCheck(now);
    m_preferences->setValue(settingsKeys::lastUpdateCheck, now);
    std::optional<QString> available;
    if (published && isNewerVersion(*published, m_runningVersion))
        available = published;
    setAvailableUpdate(available);
    if (available)
        m_preferences->setValue(settingsKeys::availableUpdate, *available);
    else
        m_preferences->remove(settingsKeys::availableUpdate);
    if (userInitiated)
        setUpdateNotice(available ? UpdateNotice::available(*available) : UpdateNotice::upToDate());
}

void UpdatesModel::openDownloadPage() {
    setUpdateNotice(std::nullopt);
    const QUrl page = downloadPage(m_makerSite);
    // Only the checked https address of the maker's site is ever handed to the desktop.
    if (page.scheme() != u"https" || !m_openExternalUrl)
        return;
    if (!m_openExternalUrl(page))
        qCInfo(appLog) << "the download page could not be opened";
}

void UpdatesModel::openMakerPage(const QUrl& page) const {
    const QUrl& origin = m_makerSite.origin();
    if (page.scheme() != u"https" || page.host() != origin.host() ||
        page.port(443) != origin.port(443) || !m_openExternalUrl)
        return;
    if (!m_openExternalUrl(page))
        qCInfo(appLog) << "a page of the maker's site could not be opened";
}

void UpdatesModel::openHelpLink(const QUrl& link) const {
    // The manual is ours, but a link in it must still never hand the desktop a mail, a local
    // file, a script or an address that carries a login.
    if (!link.isValid() || link.scheme().toLower() != u"https" || link.host().isEmpty() ||
        !link.userName().isEmpty() || !link.password().isEmpty() || !m_openExternalUrl)
        return;
    if (!m_openExternalUrl(link))
        qCInfo(appLog) << "a link of the manual could not be opened";
}

} // namespace vistrel
