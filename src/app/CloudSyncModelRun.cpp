// The recurring sync: one run, the five-minute loop, the delayed run after a save and the
// resumption at the model's fixed points.
#include "app/CloudSyncModel.h"
#include "core/Cancellation.h"

#include <QPointer>

namespace vistrel {

namespace {

constexpr double cloudSyncLoopSeconds = 300;

} // namespace

void CloudSyncModel::syncCloudNow() {
    const std::shared_ptr<CloudSyncTransport> transport = m_transport;
    if (!m_cloudSyncState.isEnabled)
        return;
    std::optional<CloudSyncLocal> local = cloudSyncLocalToStart();
    if (!local)
        return;
    if (m_cloudLibraryLost) {
        attemptCloudRestore();
        return;
    }
    if (local->profiles.empty() && !m_cloudSyncState.profileBases.isEmpty() &&
        !m_userEmptiedProfiles) {
        // The profiles vanished without the user deleting them: rebuild, never push that.
        m_cloudLibraryLost = true;
        attemptCloudRestore();
        return;
    }
    clearFinishedProfileMark();
    setCloudSyncActivity({CloudSyncActivity::Kind::syncing});
    m_cloudSyncTask = TaskHandle::start([this, transport, local = std::move(*local),
                                         emptied = m_userEmptiedProfiles](std::stop_token) mutable {
        return runCloudSync(transport, std::move(local), emptied);
    });
}

QCoro::Task<void> CloudSyncModel::runCloudSync(std::shared_ptr<CloudSyncTransport> transport,
                                               CloudSyncLocal local, bool userEmptied) {
    QPointer<CloudSyncModel> self(this);
    if (!co_await cloudAccountLetsRun(transport, false))
        co_return;
    const CloudSyncState before = m_cloudSyncState;
    CloudSyncState state = before;
    std::optional<CloudSyncIncoming> incoming;
    std::exception_ptr failure;
    try {
        incoming = co_await runCloudSyncPass(*transport, local, state, m_clock->now(), userEmptied);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        cloudSyncRunFailed(failure);
        m_cloudSyncTask.reset();
        co_return;
    }
    // Deletions the cloud refused are still to push: the empty list is still the user's.
    if (userEmptied && incoming->refusedRecords.isEmpty())
        m_userEmptiedProfiles = false;

    // A result is kept only for the state it was computed from, with sync still on: a switch
    // off or a reset meanwhile, also during the version below, drops it.
    const auto stillCurrent = [&] {
        return m_cloudSyncState.isEnabled && m_cloudSyncState == before;
    };
    bool backupSaved = false;
    if (stillCurrent() && !incoming->removedProfiles.isEmpty()) {
        backupSaved = co_await backupBeforeCloudChanges();
        if (!self)
            co_return;
    }
    if (!stillCurrent() || !canTakeCloudResult()) {
        handCloudPositionBack();
        setCloudSyncActivity(CloudSyncActivity{});
        m_cloudSyncTask.reset();
        co_return;
    }
    setCloudSyncState(std::move(state));
    applyCloudIncoming(*incoming, local, true, {}, backupSaved);
    saveCloudSyncState();
    setCloudSyncActivity(activityAfter(*incoming));
    m_cloudSyncTask.reset();
}

void CloudSyncModel::startCloudSyncLoop() {
    if (m_cloudSyncLoopTask)
        m_cloudSyncLoopTask->cancel();
    if (!isCloudSyncEnabled())
        return;
    syncCloudNow();
    registerForCloudPushes();
    const std::shared_ptr<Clock> clock = m_clock;
    m_cloudSyncLoopTask =
        TaskHandle::start([this, clock](std::stop_token stop) -> QCoro::Task<void> {
            QPointer<CloudSyncModel> self(this);
            while (!stop.stop_requested()) {
                try {
                    co_await clock->sleep(cloudSyncLoopSeconds, stop);
                } catch (const CancellationError&) {
                    co_return;
                }
                if (!self)
                    co_return;
                syncCloudNow();
            }
        });
}

void CloudSyncModel::scheduleCloudSync(double delaySeconds) {
    if (!isCloudSyncEnabled())
        return;
    if (m_cloudSyncDelayTask)
        m_cloudSyncDelayTask->cancel();
    const std::shared_ptr<Clock> clock = m_clock;
    m_cloudSyncDelayTask =
        TaskHandle::start([this, clock, delaySeconds](std::stop_token stop) -> QCoro::Task<void> {
            QPointer<CloudSyncModel> self(this);
            try {
                co_await clock->sleep(delaySeconds, stop);
            } catch (const CancellationError&) {
                co_return; // a newer request replaced this one
            }
            if (self)
                syncCloudNow();
        });
}

void CloudSyncModel::handleCloudChangeNotification() {
    scheduleCloudSync(1);
}

void CloudSyncModel::registerForCloudPushes() {
    // No transport of this build is told of changes: the loop and the triggers find them.
    const std::shared_ptr<CloudSyncTransport> transport = m_transport;
    if (!transport || !transport->supportsPushNotifications())
        return;
    TaskHandle::start([transport](std::stop_token) -> QCoro::Task<void> {
        try {
            co_await transport->ensureSubscription();
        } catch (const std::exception&) {
        }
    });
}

void CloudSyncModel::resumeCloudSync() {
    if (m_context.isLoadingConfiguration() || m_context.isResettingConfiguration())
        return;
    attemptCloudRestore();
    if (m_cloudSyncState.isEnabled &&
        (!m_cloudSyncLoopTask || m_cloudSyncLoopTask->isFinished() ||
         m_cloudSyncLoopTask->isCancelled()) &&
        !m_context.configurationLoadFailed())
        startCloudSyncLoop();
}

} // namespace vistrel
