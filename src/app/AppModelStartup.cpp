#include "app/AppModel.h"
#include "app/UpdatesModel.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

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
    m_updates->checkForUpdatesIfDue(m_services.clock->now());
    m_cloudSync->resumeCloudSync();
}

void AppModel::runPeriodicChecks() {
    // The timer belongs to the model: releasing the model cancels the next wake-up.
    m_periodicCheckTask =
        m_services.clock->schedule(periodicCheckInterval, [this] { periodicWake(); });
}

void AppModel::periodicWake() {
    m_updates->checkForUpdatesIfDue(m_services.clock->now());
    m_cloudSync->resumeCloudSync();
    // Views showing relative times read the model again once a minute.
    Q_EMIT minutePassed();
    runPeriodicChecks();
}

} // namespace vistrel
