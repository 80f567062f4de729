// The sync's foundation: its kept state, when a sync may start, the local side, switching
// sync on and off, the first sync and the version made before cloud changes.
#include "app/CloudSyncModel.h"

#include "app/AppSettings.h"
#include "app/PublishedSetter.h"
#include "core/Cancellation.h"

#include <QJsonDocument>
#include <QPointer>

#include <algorithm>

namespace vistrel {

// The kept state and account are written to the members directly, not through the setters, so no
// signal goes out while the model is being built. No run starts here either; that needs
// setCloudTransport or one of the commands.
CloudSyncModel::CloudSyncModel(const AppServices& services, Context context, QObject* parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_preferences(services.preferences)
    , m_keychain(services.keychain)
    , m_clock(services.clock)
    , m_workers(services.workers)
    , m_cloudSyncAllowed(services.cloudSyncAllowed)
    , m_cloudSetup(services.cloudSetup)
    , m_makeCloudTransport(services.makeCloudTransport)
    , m_transport(services.cloudTransport) {
    m_cloudSyncState = loadCloudSyncState(*m_preferences);
    m_cloudSyncAccount = storedCloudSyncAccount(*m_preferences);
    // Needs the state loaded above: the transport must know the stored fetch position before its
    // first fetch.
    handCloudPositionBack();
}

// The sync's waits would otherwise outlive the model: a released task handle neither stops nor
// ends its work, and a pause no clock ends never resumes its coroutine.
CloudSyncModel::~CloudSyncModel() {
    cancelBackgroundTasks();
}

// Cancels without emptying the slots, so cloudTaskRunning stays true until the cancelled run has
// really ended. The returned list has five entries in a fixed order, and the entry of a task that
// never ran is null, so a caller checks each one before waiting on it.
std::vector<std::shared_ptr<TaskHandle>> CloudSyncModel::cancelBackgroundTasks() {
    std::vector<std::shared_ptr<TaskHandle>> background{m_cloudSyncLoopTask, m_cloudSyncDelayTask,
                                                        m_cloudRestoreRetryTask,
                                                        m_profileHighlightTask, m_cloudSyncTask};
    for (const std::shared_ptr<TaskHandle>& task : background) {
        if (task)
            task->cancel();
    }
    return background;
}

// The generated setters serve the plain published values. The account error has its own pair
// below, because it also keeps its words and reports each text shown.
#define VISTREL_PUBLISHED_SETTER(name, Name, ...)                                                  \
    VISTREL_PUBLISHED_SETTER_OF(CloudSyncModel, name, Name, __VA_ARGS__)

VISTREL_PUBLISHED_SETTER(cloudSyncState, CloudSyncState, CloudSyncState)
VISTREL_PUBLISHED_SETTER(cloudSyncActivity, CloudSyncActivity, CloudSyncActivity)
VISTREL_PUBLISHED_SETTER(cloudSyncActivation, CloudSyncActivation,
                         std::optional<CloudSyncActivationRequest>)
VISTREL_PUBLISHED_SETTER(cloudSyncNotice, CloudSyncNotice, std::optional<CloudSyncNotice>)
VISTREL_PUBLISHED_SETTER(cloudRestore, CloudRestore, std::optional<CloudRestorePresentation>)
VISTREL_PUBLISHED_SETTER(cloudSyncAccount, CloudSyncAccount, std::optional<CloudSyncAccount>)
VISTREL_PUBLISHED_SETTER(isSettingUpCloudAccount, IsSettingUpCloudAccount, bool)
VISTREL_PUBLISHED_SETTER(profileHighlight, ProfileHighlight, std::optional<ProfileHighlight>)

#undef VISTREL_PUBLISHED_SETTER

// The text as it stands; its observer runs on every assignment.
void CloudSyncModel::setCloudAccountError(std::optional<QString> value) {
    // A text set as it stands cannot be worded again, so the words of an earlier error must not
    // survive it; otherwise a language change would bring that error back.
    m_cloudAccountErrorWords.reset();
    if (m_cloudAccountError != value) {
        m_cloudAccountError = std::move(value);
        Q_EMIT cloudAccountErrorChanged();
    }
    // Outside the comparison on purpose: the same error shown twice is reported twice, and
    // clearing the error is reported as none.
    m_context.rememberShownError(m_cloudAccountError);
}

// Worded now, and kept to be worded again when the language changes.
void CloudSyncModel::setCloudAccountError(WordedText words) {
    setCloudAccountError(std::optional<QString>(words.in(m_context.language())));
    // Must follow the call above, which empties the kept words.
    m_cloudAccountErrorWords = std::move(words);
}

bool CloudSyncModel::rewordCloudAccountError() {
    if (!m_cloudAccountErrorWords)
        return false;
    // The setter clears m_cloudAccountErrorWords before it stores the words again, so it is given
    // a copy rather than the member itself.
    const WordedText kept = *m_cloudAccountErrorWords;
    setCloudAccountError(kept);
    return true;
}

void CloudSyncModel::noteLibraryLost() {
    m_cloudLibraryLost = true;
}

void CloudSyncModel::noteProfilesEmptiedByUser() {
    m_userEmptiedProfiles = true;
}

void CloudSyncModel::forgetForReset() {
    // Stops the loop and the restore retry and clears the notice while the old state is still
    // there. Without a transport this call returns at once, which is why the state is replaced
    // separately below.
    setCloudSyncEnabled(false);
    if (m_cloudSyncTask)
        m_cloudSyncTask->cancel();
    // A first sync still waiting for an answer compares the state with its own snapshot and also
    // asks whether a reset is under way, so its late result is dropped instead of overwriting this
    // default state.
    setCloudSyncState(CloudSyncState{});
    saveCloudSyncState();
    // The default state is what the transport now continues from, so the position of the forgotten
    // state is not used by a later fetch.
    handCloudPositionBack();
}

bool CloudSyncModel::isCloudSyncEnabled() const {
    return m_transport && m_cloudSyncState.isEnabled;
}

void CloudSyncModel::saveCloudSyncState() {
    const QByteArray json = QJsonDocument(m_cloudSyncState.toJson()).toJson(QJsonDocument::Compact);
    m_preferences->setValue(settingsKeys::cloudSyncState, json);
}

// Also the way to undo a fetch: reading moves the transport's position, and giving it the kept one
// again makes the next run fetch the same changes once more. Call it wherever a fetched result is
// dropped.
void CloudSyncModel::handCloudPositionBack() {
    if (m_transport)
        m_transport->setPosition(m_cloudSyncState.transportPosition.value_or(QJsonObject{}));
}

void CloudSyncModel::setCloudTransport(std::shared_ptr<CloudSyncTransport> transport) {
    m_transport = std::move(transport);
    if (!m_transport)
        return;
    // Before resumeCloudSync, so that whatever that call starts already fetches from the kept
    // position.
    handCloudPositionBack();
    resumeCloudSync();
}

bool CloudSyncModel::cloudTaskRunning() const {
    // A run that ended before its handle was stored leaves a finished handle behind.
    return m_cloudSyncTask && !m_cloudSyncTask->isFinished();
}

// None means that no configuration has been saved, which differs from a saved configuration with
// an empty profile list: the latter gives a local side without profiles.
std::optional<CloudSyncLocal> CloudSyncModel::makeCloudSyncLocal() const {
    const std::optional<ProfileConfiguration>& saved = m_context.savedConfiguration();
    if (!saved)
        return std::nullopt;
    const auto changedAt = [this](const QString& recordName) {
        // A payload with no recorded edit gets distantPast, so a change that carries a real date
        // counts as newer.
        return m_cloudSyncState.localModifiedAt.value(recordName, distantPast);
    };
    CloudSyncLocal local;
    for (const SyncProfile& profile : saved->profiles)
        local.profiles.emplace_back(profile, changedAt(profileRecordName(profile.id)));
    local.settings = m_context.savedSettings();
    local.settings.modifiedAt = changedAt(settingsRecordName);
    return local;
}

void CloudSyncModel::noteCloudEdits(const std::optional<CloudSyncLocal>& before) {
    if (!m_cloudSyncState.isEnabled || !before)
        return;
    const std::optional<CloudSyncLocal> after = makeCloudSyncLocal();
    if (!after)
        return;
    // The dates go into a copy, so several changed profiles lead to one signal and one write, and
    // an unchanged state to none.
    CloudSyncState state = m_cloudSyncState;
    const Date now = m_clock->now();
    // Two tests decide. A profile renamed here differs from its earlier content and from its base,
    // so it is dated now. One just received from the cloud differs from its earlier content but
    // equals its base, so it keeps its date. A new profile has no earlier content and goes
    // straight to the base test. A deleted profile is not in this list, so it gets no date here.
    for (const SyncedProfile& profile : after->profiles) {
        const auto old = std::find_if(before->profiles.cbegin(), before->profiles.cend(),
                                      [&](const SyncedProfile& p) { return p.id == profile.id; });
        if (old != before->profiles.cend() && old->hasSameContent(profile))
            continue;
        // A change received from the cloud, or one undone, is no edit of this computer's.
        const auto base = state.profileBases.constFind(profile.id);
        if (base != state.profileBases.cend() && base->hasSameContent(profile))
            continue;
        state.localModifiedAt.insert(profileRecordName(profile.id), now);
    }
    // The same two tests for the settings, leaving the date out of the comparison because
    // makeCloudSyncLocal stamps it on both sides.
    if (!after->settings.equalsApartFromDate(before->settings) &&
        !(state.settingsBase && state.settingsBase->equalsApartFromDate(after->settings)))
        state.localModifiedAt.insert(settingsRecordName, now);
    if (state == m_cloudSyncState)
        return;
    setCloudSyncState(std::move(state));
    saveCloudSyncState();
}

bool CloudSyncModel::canRunCloudSync() const {
    // A run needs the only task slot free, secrets that are not being replaced, and a settled,
    // saved configuration to compare with the cloud.
    return !cloudTaskRunning() && !m_isSettingUpCloudAccount &&
           m_context.configurationIsSettled() && m_context.savedConfiguration().has_value();
}

// A result becomes the live profiles, and is saved with them, at once. While a deployment, a
// manual operation, an archive operation or a save works on the profiles, or the application
// quits, the configuration could not be saved with it, yet the sync state would be: a later run
// would then take the profiles missing from the saved configuration for deletions made here and
// remove them on every computer. Such a result is dropped, its position handed back, and the
// next run fetches it again.
bool CloudSyncModel::canTakeCloudResult() const {
    return m_context.configurationIsSettled();
}

std::optional<CloudSyncLocal> CloudSyncModel::cloudSyncLocalToStart() const {
    // The local side is built from the saved configuration, so edits not yet saved would be
    // missing from it. The callers take none as a start that is not possible now and change
    // nothing.
    if (!m_transport || !canRunCloudSync() || m_context.hasUnsavedChanges())
        return std::nullopt;
    return makeCloudSyncLocal();
}

QCoro::Task<bool> CloudSyncModel::cloudAccountLetsRun(std::shared_ptr<CloudSyncTransport> transport,
                                                      bool restoring) {
    // The model can be destroyed during a co_await. This guard is tested after each wait, before a
    // member is touched again; the other coroutines here that use members after a wait do the
    // same.
    QPointer<CloudSyncModel> self(this);
    const CloudAccountStatus status = co_await transport->accountStatus();
    if (!self)
        co_return false;
    if (status == CloudAccountStatus::available)
        co_return true;
    if (restoring)
        cloudRestoreFailed(cloudSyncFailure(status));
    else
        setCloudSyncActivity(CloudSyncActivity::failedWith(cloudSyncFailure(status)));
    // On false the slot is already free, or the model is gone, so the caller must return without
    // touching a member.
    m_cloudSyncTask.reset();
    co_return false;
}

// Turning sync off takes effect at once. Turning it on only starts an activation run: the kept
// state stays as it is until a first sync succeeds, so a failed check or fetch leaves it
// unchanged.
void CloudSyncModel::setCloudSyncEnabled(bool enabled) {
    const std::shared_ptr<CloudSyncTransport> transport = m_transport;
    if (!transport)
        return;
    if (!enabled) {
        if (m_cloudSyncLoopTask) {
            m_cloudSyncLoopTask->cancel();
            m_cloudSyncLoopTask.reset();
        }
        // Only the switch changes. The bases, the dates and the fetch position stay in the kept
        // state.
        CloudSyncState state = m_cloudSyncState;
        state.isEnabled = false;
        setCloudSyncState(std::move(state));
        saveCloudSyncState();
        setCloudSyncActivity(CloudSyncActivity{});
        setCloudSyncNotice(std::nullopt);
        if (m_cloudRestoreRetryTask) {
            m_cloudRestoreRetryTask->cancel();
            m_cloudRestoreRetryTask.reset();
        }
        // A banner telling of a finished restore stays; those of a restore still waiting or
        // failing have lost their purpose.
        if (m_cloudRestore && m_cloudRestore->kind != CloudRestorePresentation::Kind::restored)
            setCloudRestore(std::nullopt);
        return;
    }
    std::optional<CloudSyncLocal> local = cloudSyncLocalToStart();
    if (!local)
        return;
    // Set before the task starts, because the run may already end inside TaskHandle::start, and
    // setting it afterwards would cover the outcome it reported.
    setCloudSyncActivity({CloudSyncActivity::Kind::syncing});
    m_cloudSyncTask =
        TaskHandle::start([this, transport, local = std::move(*local)](std::stop_token) mutable {
            return runCloudActivation(transport, std::move(local));
        });
}

// The transport and the local side are taken by value: the coroutine outlives the call and must
// own what it uses after a wait.
QCoro::Task<void> CloudSyncModel::runCloudActivation(std::shared_ptr<CloudSyncTransport> transport,
                                                     CloudSyncLocal local) {
    QPointer<CloudSyncModel> self(this);
    if (!co_await cloudAccountLetsRun(transport, false))
        co_return;
    std::optional<CloudFetchAllResult> all;
    // The exception is kept and handled after the try, so the check for a vanished model and the
    // return of the position serve success and failure alike.
    std::exception_ptr failure;
    try {
        all = co_await transport->fetchAllRecords();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // The full read moved the transport; until a first sync keeps a state, the kept
    // position is the one to fetch from.
    handCloudPositionBack();
    if (failure) {
        setCloudSyncActivity(CloudSyncActivity::failedWith(cloudSyncFailure(failure)));
        m_cloudSyncTask.reset();
        co_return;
    }
    // Records without a profile, such as the settings, do not count: only profiles on both sides
    // call for a question.
    const auto cloudProfiles = std::count_if(all->records.cbegin(), all->records.cend(),
                                             [](const CloudRecord& r) { return r.profile(); });
    // With 3 profiles in the cloud and 2 here, the request carries 3 and 2, and this run ends; the
    // answer starts a new one through activateCloudSync. With 3 and 0, or 0 and 2, there is
    // nothing to choose, and the two sides are combined directly.
    if (cloudProfiles > 0 && !local.profiles.empty()) {
        setCloudSyncActivity(CloudSyncActivity{});
        setCloudSyncActivation(CloudSyncActivationRequest{QUuid::createUuid(), int(cloudProfiles),
                                                          int(local.profiles.size())});
        m_cloudSyncTask.reset();
        co_return;
    }
    // The records read above served only for the count; the first sync reads the cloud through the
    // transport itself.
    co_await performFirstCloudSync(CloudSyncFirstChoice::combine, transport, std::move(local));
    if (self)
        m_cloudSyncTask.reset();
}

void CloudSyncModel::activateCloudSync(std::optional<CloudSyncFirstChoice> choice) {
    // The question is closed whatever the answer. No choice means that the user declined, and
    // nothing else changes.
    setCloudSyncActivation(std::nullopt);
    const std::shared_ptr<CloudSyncTransport> transport = m_transport;
    if (!choice)
        return;
    // Taken afresh rather than kept with the question, since the saved profiles may have changed
    // while it was open.
    std::optional<CloudSyncLocal> local = cloudSyncLocalToStart();
    if (!local)
        return;
    setCloudSyncActivity({CloudSyncActivity::Kind::syncing});
    m_cloudSyncTask =
        TaskHandle::start([this, choice = *choice, transport, local = std::move(*local)](
                              std::stop_token) mutable -> QCoro::Task<void> {
            QPointer<CloudSyncModel> self(this);
            // performFirstCloudSync leaves the slot to its caller, so this wrapper frees it just
            // as runCloudActivation does.
            co_await performFirstCloudSync(choice, transport, std::move(local));
            if (self)
                m_cloudSyncTask.reset();
        });
}

QCoro::Task<void>
CloudSyncModel::performFirstCloudSync(CloudSyncFirstChoice choice,
                                      std::shared_ptr<CloudSyncTransport> transport,
                                      CloudSyncLocal local) {
    QPointer<CloudSyncModel> self(this);
    if (!local.profiles.empty()) {
        co_await backupBeforeCloudChanges();
        if (!self)
            co_return;
    }
    // Taken after the wait for the backup, so it shows the state the reconciliation really starts
    // from. The copy in `state` receives the result, while `before` stays untouched to reveal
    // changes made meanwhile.
    const CloudSyncState before = m_cloudSyncState;
    CloudSyncState state = before;
    std::optional<CloudSyncIncoming> incoming;
    std::exception_ptr failure;
    try {
        incoming = co_await reconcileWithCloud(*transport, local, choice, state, m_clock->now());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        setCloudSyncActivity(CloudSyncActivity::failedWith(cloudSyncFailure(failure)));
        co_return;
    }
    // The last wait before the apply. The checks below come after it, so nothing on the main
    // thread can alter the state between them and the apply.
    const QHash<QUuid, QString> passwords = co_await renamedProfilePasswords(*incoming);
    if (!self)
        co_return;
    // A reset meanwhile owns the state now; this result belongs to the state it replaced.
    if (m_cloudSyncState != before || m_context.isResettingConfiguration()) {
        handCloudPositionBack();
        co_return;
    }
    if (!canTakeCloudResult()) {
        handCloudPositionBack();
        setCloudSyncActivity(CloudSyncActivity::failedWith(CloudSyncFailure::unavailable));
        co_return;
    }
    // Before the apply: noteCloudEdits compares saved profiles with the bases in this state, and
    // with the old bases it would date the received profiles as edits made here.
    setCloudSyncState(std::move(state));
    applyCloudIncoming(*incoming, local, false, passwords);
    saveCloudSyncState();
    setCloudSyncActivity(activityAfter(*incoming));
    // Last, so the recurring loop begins with the new state in place.
    startCloudSyncLoop();
}

QCoro::Task<QHash<QUuid, QString>>
CloudSyncModel::renamedProfilePasswords(CloudSyncIncoming incoming) {
    QHash<QUuid, QString> passwords;
    // The coroutine holds its own reference to the keyring and its own copy of `incoming`, so it
    // touches no member after a wait and its iterators stay valid even if the model goes.
    const std::shared_ptr<CredentialStore> keychain = m_keychain;
    if (!keychain)
        co_return passwords;
    for (auto it = incoming.renamedProfiles.cbegin(); it != incoming.renamedProfiles.cend(); ++it) {
        try {
            const std::optional<QString> stored =
                co_await keychain->password(profilePasswordAccount(it.key()), false);
            // An empty password counts as none. The result is keyed by the old id, under which the
            // keyring still holds the item.
            if (stored && !stored->isEmpty())
                passwords.insert(it.key(), *stored);
        } catch (const std::exception&) {
            // Only the draft is lost: the old item is still deleted with the next save.
        }
    }
    co_return passwords;
}

QCoro::Task<bool> CloudSyncModel::backupBeforeCloudChanges() {
    if (m_backupOverride)
        co_return co_await m_backupOverride();
    co_return co_await m_context.backupBeforeChanges();
}

} // namespace vistrel
