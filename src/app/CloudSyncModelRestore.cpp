// Rebuilding the configuration from the cloud: on a new computer, and when the library was
// lost while sync was on.
#include "app/AppSettings.h"
#include "app/CloudSyncModel.h"
#include "core/Cancellation.h"

#include <QPointer>

namespace vistrel {

namespace {

constexpr double cloudRestoreRetrySeconds = 300;

} // namespace

// Resumption, syncCloudNow and the retry timer all call this, so it must do nothing when no
// restore is due: without a local snapshot, or when neither case below holds, it leaves before
// touching the activity or any task.
void CloudSyncModel::attemptCloudRestore() {
    const std::shared_ptr<CloudSyncTransport> transport = m_transport;
    std::optional<CloudSyncLocal> local = cloudSyncLocalToStart();
    if (!local)
        return;
    // The stored state's presence is tested, not its content: a computer that saved one with sync
    // off does not count as new, even with no profiles.
    const bool newComputer =
        !m_preferences->value(settingsKeys::cloudSyncState) && local->profiles.empty();
    // syncCloudNow raises this flag when the profiles vanish. It survives failed runs and is
    // lowered only when a result is taken, so a retry still qualifies.
    const bool lostLibrary = m_cloudLibraryLost && m_cloudSyncState.isEnabled;
    if (!newComputer && !lostLibrary)
        return;
    if (m_cloudRestoreRetryTask) {
        m_cloudRestoreRetryTask->cancel();
        m_cloudRestoreRetryTask.reset();
    }
    if (m_context.profiles().empty() && !m_cloudRestoreWaitingDismissed)
        setCloudRestore(CloudRestorePresentation{CloudRestorePresentation::Kind::restoring});
    setCloudSyncActivity({CloudSyncActivity::Kind::syncing});
    m_cloudSyncTask =
        TaskHandle::start([this, transport, local = std::move(*local)](std::stop_token) mutable {
            return runCloudRestore(transport, std::move(local));
        });
}

// The reconciliation works on copies, and members change only once the result is accepted. The
// model may be destroyed at a suspension, hence the checks of self before members are used again.
QCoro::Task<void> CloudSyncModel::runCloudRestore(std::shared_ptr<CloudSyncTransport> transport,
                                                  CloudSyncLocal local) {
    QPointer<CloudSyncModel> self(this);
    if (!co_await cloudAccountLetsRun(transport, true))
        co_return;
    if (!local.profiles.empty()) {
        co_await backupBeforeCloudChanges();
        if (!self)
            co_return;
    }
    const CloudSyncState before = m_cloudSyncState;
    CloudSyncState state = before;
    std::optional<CloudSyncIncoming> incoming;
    std::exception_ptr failure;
    try {
        incoming = co_await reconcileWithCloud(*transport, local, CloudSyncFirstChoice::combine,
                                               state, m_clock->now());
    } catch (...) {
        // Kept rather than handled here, because the model may be gone by now and the failure path
        // uses its members.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        cloudRestoreFailed(cloudSyncFailure(failure));
        m_cloudSyncTask.reset();
        co_return;
    }
    // Fetched before applying, since applyCloudIncoming cannot suspend and its renaming step needs
    // the passwords at hand.
    const QHash<QUuid, QString> passwords = co_await renamedProfilePasswords(*incoming);
    if (!self)
        co_return;
    // The result was computed from the state as it stood before the pass. If that changed
    // meanwhile, or a reset is under way, the result is dropped.
    if (m_cloudSyncState != before || m_context.isResettingConfiguration()) {
        handCloudPositionBack();
        m_cloudSyncTask.reset();
        co_return;
    }
    if (!canTakeCloudResult()) {
        handCloudPositionBack();
        cloudRestoreFailed(CloudSyncFailure::unavailable);
        m_cloudSyncTask.reset();
        co_return;
    }
    state.restoredAt = m_clock->now();
    // Must precede applyCloudIncoming, which adds its review and finish marks to the current
    // state; set afterwards, this copy would wipe them. Saving comes last so that the marks are
    // stored too.
    setCloudSyncState(std::move(state));
    m_cloudLibraryLost = false;
    // The false says this is no regular run, so a change to the selected profile raises no notice
    // of its own.
    applyCloudIncoming(*incoming, local, false, passwords);
    saveCloudSyncState();
    setCloudSyncActivity(activityAfter(*incoming));
    std::optional<CloudRestorePresentation> presentation =
        co_await makeCloudRestorePresentation(*incoming);
    if (!self)
        co_return;
    setCloudRestore(std::move(presentation));
    m_cloudSyncTask.reset();
    startCloudSyncLoop();
}

// Arms one retry after each failure, whether or not the waiting presentation is shown; that one
// needs an empty library and a user who has not dismissed it.
void CloudSyncModel::cloudRestoreFailed(CloudSyncFailure failure) {
    setCloudSyncActivity(CloudSyncActivity::failedWith(failure));
    if (!m_context.profiles().empty() || m_cloudRestoreWaitingDismissed)
        setCloudRestore(std::nullopt);
    else
        setCloudRestore(CloudRestorePresentation{CloudRestorePresentation::Kind::waiting, failure});
    if (m_cloudRestoreRetryTask)
        m_cloudRestoreRetryTask->cancel();
    const std::shared_ptr<Clock> clock = m_clock;
    m_cloudRestoreRetryTask =
        TaskHandle::start([this, clock](std::stop_token stop) -> QCoro::Task<void> {
            QPointer<CloudSyncModel> self(this);
            try {
                co_await clock->sleep(cloudRestoreRetrySeconds, stop);
            } catch (const CancellationError&) {
                co_return;
            }
            // The conditions are judged afresh: if a profile was created on a new computer during
            // the wait, the retry ends there.
            if (self)
                attemptCloudRestore();
        });
}

QCoro::Task<std::optional<CloudRestorePresentation>>
CloudSyncModel::makeCloudRestorePresentation(CloudSyncIncoming incoming) {
    CloudRestorePresentation restored{CloudRestorePresentation::Kind::restored};
    restored.settingsChanged = incoming.settingsChanged;
    for (const QUuid& id : incoming.addedProfiles) {
        // An added profile may be absent from the list, as applying skips a payload this computer
        // cannot take. Only those that arrived are reported.
        const std::vector<SyncProfile>& profiles = m_context.profiles();
        if (std::any_of(profiles.cbegin(), profiles.cend(),
                        [&](const SyncProfile& p) { return p.id == id; }))
            restored.restoredProfileIDs.append(id);
    }
    if (restored.restoredProfileIDs.isEmpty()) {
        if (!restored.settingsChanged)
            co_return std::nullopt;
        co_return restored;
    }
    // A copy of the pointer keeps the store alive across the waits below, which use no member of
    // the model.
    const std::shared_ptr<CredentialStore> keychain = m_keychain;
    for (const QUuid& id : restored.restoredProfileIDs) {
        if (!keychain)
            break;
        try {
            // An empty password counts as none, and a lookup that throws only leaves its own
            // profile out.
            const std::optional<QString> stored =
                co_await keychain->password(profilePasswordAccount(id), false);
            if (stored && !stored->isEmpty())
                restored.passwordsFound.insert(id);
        } catch (const std::exception&) {
        }
    }
    co_return restored;
}

} // namespace vistrel
