#include "app/AppModel.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {
Q_LOGGING_CATEGORY(updatesLog, "be.dunmere.Vistrel.updates")
} // namespace

QCoro::Task<void> AppModel::startUp() {
    QPointer<AppModel> self(this);
    co_await loadConfiguration(false);
    if (!self)
        co_return;
    if (m_automaticConnectionEnabled && !m_phase.isBusy()) {
        // A default profile that no longer exists leaves the restored selection in place.
        if (m_defaultProfileID && m_selectedProfileID != m_defaultProfileID &&
            std::any_of(m_profiles.begin(), m_profiles.end(),
                        [&](const SyncProfile& p) { return p.id == *m_defaultProfileID; }))
            selectProfile(*m_defaultProfileID);
        const bool testable =
            m_profile.connectionProtocol != RemoteProtocol::local || m_profile.hasSourceBookmark();
        if (hasSelectedProfile() && m_profile.isConnectionComplete() && testable &&
            m_connectionState.kind() == ConnectionState::Kind::disconnected &&
            !m_connectionErrorMessage)
            testConnection(false);
    }
    checkForUpdatesIfDue(m_services.clock->now());
}

void AppModel::runPeriodicChecks() {
    // The timer belongs to the model: releasing the model cancels the next wake-up.
    m_periodicCheckTask =
        m_services.clock->schedule(periodicCheckInterval, [this] { periodicWake(); });
}

void AppModel::periodicWake() {
    if (m_automaticUpdateCheck)
        checkForUpdatesIfDue(m_services.clock->now());
    // Screens showing relative times re-read the model once a minute.
    Q_EMIT objectWillChange();
    runPeriodicChecks();
}

bool AppModel::updateCheckIsDue(Date now) const {
    // An attempt that is running or failed less than an hour ago waits; one dated in the
    // future (the clock was set back) does not hold the check back.
    if (m_lastUpdateAttempt && *m_lastUpdateAttempt <= now &&
        now.secondsSince(*m_lastUpdateAttempt) < updateAttemptPause)
        return false;
    return !m_lastUpdateCheck || *m_lastUpdateCheck > now ||
           now.secondsSince(*m_lastUpdateCheck) >= updateCheckInterval;
}

void AppModel::checkForUpdatesIfDue(Date now) {
    if (m_automaticUpdateCheck && updateCheckIsDue(now))
        checkForUpdates(false);
}

void AppModel::checkForUpdates(bool userInitiated) {
    Q_UNUSED(userInitiated) // the notice shown for a check the user asked for comes later
    if (m_isCheckingForUpdates)
        return;
    setIsCheckingForUpdates(true);
    m_lastUpdateAttempt = m_services.clock->now();
    auto running = fetchUpdate();
    Q_UNUSED(running) // runs to its end on its own
}

QCoro::Task<void> AppModel::fetchUpdate() {
    QPointer<AppModel> self(this);
    std::optional<QString> published;
    bool fetched = false;
    try {
        if (m_services.fetchPublishedVersion) {
            const auto fetch = m_services.fetchPublishedVersion;
            published = co_await fetch();
            fetched = true;
        }
    } catch (const std::exception& error) {
        qCInfo(updatesLog) << "update check failed:" << error.what();
    }
    if (!self)
        co_return;
    if (fetched) {
        const Date now = m_services.clock->now();
        setLastUpdateCheck(now);
        setAvailableUpdate(published);
        m_services.preferences->setValue(settingsKeys::lastUpdateCheck, now);
        if (published)
            m_services.preferences->setValue(settingsKeys::availableUpdate, *published);
        else
            m_services.preferences->remove(settingsKeys::availableUpdate);
    }
    setIsCheckingForUpdates(false);
}

} // namespace vistrel
