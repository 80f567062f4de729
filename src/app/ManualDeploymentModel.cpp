/*
 * Keeps the observable state of a local and a remote file pane, their transfer rows and the remote
 * files opened for editing, and steers it by the application model it is bound to. bind connects
 * that model's signals to the DidChange handlers and runs the handlers once for the current
 * values. The handlers empty or relist panes, cancel tasks, and post follow-up work through later,
 * so that it runs from the event loop. Failures pass through failureWords, which gives text that
 * can be worded again in another language. Running work is held as task handles, which stop, a
 * termination and the destructor cancel.
 */
#include "app/ManualDeploymentModel.h"

#include "app/AppModel.h"
#include "app/FileOpeningPreferences.h"
#include "app/ManualDeploymentCompletion.h"
#include "core/Error.h"
#include "editing/RemoteEditingService.h"
#include "model/ErrorChain.h"
#include "model/LocalDestinationError.h"
#include "model/ManualTransferFailureMessage.h"
#include "platform/WorkspaceFileLauncher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <utility>

namespace vistrel {

// As in the application model, a signal goes out only for a new value.
#define VISTREL_MANUAL_SETTER(name, Name, ...)                                                     \
    void ManualDeploymentModel::set##Name(__VA_ARGS__ value) {                                     \
        if (m_##name == value)                                                                     \
            return;                                                                                \
        m_##name = std::move(value);                                                               \
        Q_EMIT name##Changed();                                                                    \
    }

// Each setter stores before it signals, so a slot reading the model gets the new value. The names
// are pasted into the m_ field and the Changed signal, so all three must match, and the type needs
// an equality operator. It comes last as variadic arguments so that a type containing a comma can
// pass too.
VISTREL_MANUAL_SETTER(localEntries, LocalEntries, std::vector<FileSnapshot>)
VISTREL_MANUAL_SETTER(remoteEntries, RemoteEntries, std::vector<FileSnapshot>)
VISTREL_MANUAL_SETTER(localExcludedCount, LocalExcludedCount, int)
VISTREL_MANUAL_SETTER(remoteExcludedCount, RemoteExcludedCount, int)
VISTREL_MANUAL_SETTER(localSkippedEntries, LocalSkippedEntries, std::vector<SkippedEntry>)
VISTREL_MANUAL_SETTER(remoteSkippedEntries, RemoteSkippedEntries, std::vector<SkippedEntry>)
VISTREL_MANUAL_SETTER(revealedExcludedSides, RevealedExcludedSides, std::set<ManualPaneSide>)
VISTREL_MANUAL_SETTER(localDirectory, LocalDirectory, QString)
VISTREL_MANUAL_SETTER(remoteDirectory, RemoteDirectory, QString)
VISTREL_MANUAL_SETTER(listedSides, ListedSides, std::set<ManualPaneSide>)
VISTREL_MANUAL_SETTER(isLoadingLocal, IsLoadingLocal, bool)
VISTREL_MANUAL_SETTER(isLoadingRemote, IsLoadingRemote, bool)
VISTREL_MANUAL_SETTER(isBusy, IsBusy, bool)
VISTREL_MANUAL_SETTER(isOpeningFile, IsOpeningFile, bool)
VISTREL_MANUAL_SETTER(pendingTransfer, PendingTransfer, std::optional<ManualTransferRequest>)
VISTREL_MANUAL_SETTER(pendingDeletion, PendingDeletion, std::optional<ManualDeletionRequest>)
VISTREL_MANUAL_SETTER(isInspectingDeletion, IsInspectingDeletion, bool)
VISTREL_MANUAL_SETTER(executableOpeningRequest, ExecutableOpeningRequest,
                      std::optional<ExecutableOpeningRequest>)
VISTREL_MANUAL_SETTER(comparingEditingID, ComparingEditingID, std::optional<QUuid>)

#undef VISTREL_MANUAL_SETTER

void ManualDeploymentModel::setRows(std::vector<ManualTransferRow> value) {
    // Unlike the setters above, this one does not compare: equal rows are announced again. The
    // index is rebuilt before the signal, so that a slot looking up a row does not meet the index
    // of the old rows.
    m_rows = std::move(value);
    reindexRows();
    Q_EMIT rowsChanged();
}

void ManualDeploymentModel::setErrorMessage(std::optional<QString> value) {
    // Plain text has no wording to redo, so the words of an earlier error are dropped. Otherwise
    // the next language change would bring that earlier error back over this text.
    m_errorWords.reset();
    if (m_errorMessage != value) {
        m_errorMessage = std::move(value);
        Q_EMIT errorMessageChanged();
    }
    // Told on each call, even when the text is unchanged or is being cleared.
    if (m_appModel)
        m_appModel->rememberShownError(m_errorMessage);
}

void ManualDeploymentModel::setErrorMessage(WordedText words) {
    // The order matters: the overload for plain text resets m_errorWords, so the words can only be
    // kept after it has returned.
    setErrorMessage(std::optional<QString>(words.in(language())));
    m_errorWords = std::move(words);
}

void ManualDeploymentModel::languageDidChange() {
    if (!m_errorWords)
        return;
    // The same error in new words: the record of shown errors is the application model's to
    // word again, not a new error shown.
    const WordedText words = *m_errorWords;
    // The field is written directly because setErrorMessage would drop m_errorWords, and the
    // following language change would then find nothing to word again.
    if (std::optional<QString> worded = words.in(language()); m_errorMessage != worded) {
        m_errorMessage = std::move(worded);
        Q_EMIT errorMessageChanged();
    }
}

void ManualDeploymentModel::setEditingSessions(std::vector<RemoteEditingSession> value) {
    // There is no comparison here, so each call both announces the sessions and persists their
    // records.
    m_editingSessions = std::move(value);
    Q_EMIT editingSessionsChanged();
    persistEditingCopyRecords();
}

namespace {

std::shared_ptr<RemoteEditingService>
editingServiceFor(AppModel* appModel, std::shared_ptr<RemoteEditingService> given) {
    // A service passed in wins. With neither a service nor an application model the result is
    // null, so the model can exist without an editing service.
    if (given || !appModel)
        return given;
    return std::make_shared<RemoteEditingService>(appModel->workers(),
                                                  appModel->transportFactory());
}

std::shared_ptr<FileOpeningApplicationLaunching>
launcherFor(AppModel* appModel, std::shared_ptr<FileOpeningApplicationLaunching> given) {
    if (given)
        return given;
    // The launcher shares ownership of the clock rather than reaching it through the application
    // model. The time is read at each call, not when the launcher is made, and falls back to the
    // system's UTC time when there is no clock.
    std::shared_ptr<Clock> clock = appModel ? appModel->clock() : nullptr;
    return std::make_shared<WorkspaceFileLauncher>(gioDesktopApplications(), [clock] {
        return clock ? clock->now() : Date::fromDateTime(QDateTime::currentDateTimeUtc());
    });
}

} // namespace

ManualDeploymentModel::ManualDeploymentModel(
    AppModel* appModel, std::shared_ptr<ManualTransferService> service,
    std::shared_ptr<RemoteEditingService> editing,
    std::shared_ptr<FileOpeningApplicationLaunching> launcher, QObject* parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_editingService(editingServiceFor(appModel, std::move(editing)))
    , m_fileLauncher(launcherFor(appModel, std::move(launcher))) {
    m_progressWritten.invalidate();
    // Read before bind, which runs the handlers straight away: they must find the stored copy
    // records already in place.
    if (appModel)
        m_unrecoveredCopyRecords = appModel->fileOpeningPreferences().remoteEditingCopies();
    if (appModel)
        bind(appModel);
}

ManualDeploymentModel::~ManualDeploymentModel() {
    // No caller may be left suspended on a model that is gone.
    for (const std::shared_ptr<Completion>& completion : std::as_const(m_externalCompletions))
        completion->finish(std::make_exception_ptr(CancellationError()));
    m_externalCompletions.clear();
    // The list holds copies of the handles, so each task handle stays alive through the loop even
    // if a cancellation resets its member. Cancelling does not wait for the task to end.
    for (const std::shared_ptr<TaskHandle>& task :
         {m_localTask, m_remoteTask, m_operationTask, m_deletionInspectionTask, m_openingTask,
          m_editingComparisonTask, m_localFileResolution})
        if (task)
            task->cancel();
    stopEditingWatches();
}

void ManualDeploymentModel::bind(AppModel* appModel) {
    // Binding the same model twice would connect each signal twice and run each handler two times
    // per change. Passing null goes on past this test, drops the connections and leaves the model
    // detached.
    if (m_appModel == appModel && !m_subscriptions.empty())
        return;
    for (const QMetaObject::Connection& connection : m_subscriptions)
        QObject::disconnect(connection);
    m_subscriptions.clear();
    m_appModel = appModel;
    if (!appModel)
        return;
    // The application model announces these after storing the new value, so each reaction
    // reads what it needs from the model itself.
    m_subscriptions.push_back(connect(appModel, &AppModel::profileChanged, this,
                                      &ManualDeploymentModel::profileDidChange));
    m_subscriptions.push_back(connect(appModel, &AppModel::connectionStateChanged, this,
                                      &ManualDeploymentModel::connectionStateDidChange));
    m_subscriptions.push_back(
        connect(appModel, &AppModel::phaseChanged, this, &ManualDeploymentModel::phaseDidChange));
    m_subscriptions.push_back(connect(appModel, &AppModel::isTerminatingChanged, this,
                                      &ManualDeploymentModel::terminationDidChange));
    m_subscriptions.push_back(connect(appModel, &AppModel::appLanguageChanged, this,
                                      &ManualDeploymentModel::languageDidChange));
    m_subscriptions.push_back(connect(&appModel->fileOpeningPreferences(),
                                      &FileOpeningPreferences::changed, this,
                                      &ManualDeploymentModel::automaticSendingEnabledChanged));
    // Signals only tell of later changes, so the handlers run once here to take in the state the
    // application model already has.
    profileDidChange();
    connectionStateDidChange();
    phaseDidChange();
    terminationDidChange();
}

// Queues work on this object's event loop, so it runs after the signal handler that asked for it
// has returned. State may have changed by then, so work must test again whatever it depends on.
// The guarded pointer turns the call into nothing once the model is gone.
void ManualDeploymentModel::later(std::function<void(ManualDeploymentModel&)> work) {
    QPointer<ManualDeploymentModel> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, work = std::move(work)] {
            if (self)
                work(*self);
        },
        Qt::QueuedConnection);
}

bool ManualDeploymentModel::refusesWork() const {
    // The null test has to stay first, since the later operands dereference m_appModel. Without an
    // application model all work is refused.
    return !m_appModel || m_isBusy || m_isStartingOperation || isDeletionPending() ||
           m_appModel->phase().isBusy() || m_appModel->isTerminating();
}

void ManualDeploymentModel::reportFailure(const std::exception_ptr& error, bool reportsConnection) {
    // The worded overload is used, so the message follows a later language change. With
    // reportsConnection set, failureWords may also show the error as a connection error.
    setErrorMessage(failureWords(error, OperationContext::fileOperation, reportsConnection));
}

void ManualDeploymentModel::dismissError(const QString& text) {
    // The message is cleared only if it is still the one being dismissed, so a late dismissal
    // cannot remove a newer error.
    if (isSameMessage(m_errorMessage, text))
        setErrorMessage(std::nullopt);
}

void ManualDeploymentModel::dismissExecutableOpening(const QUuid& id) {
    // The id is compared for the same reason: a request that has replaced the dismissed one stays.
    if (m_executableOpeningRequest && m_executableOpeningRequest->id == id)
        setExecutableOpeningRequest(std::nullopt);
}

void ManualDeploymentModel::connectionStateDidChange() {
    if (!m_appModel)
        return;
    const ConnectionState::Kind kind = m_appModel->connectionState().kind();
    // A new check or a trusted connection outdates the connection error, but only the copy of it
    // shown here is removed. An unrelated error, such as a failed file operation, stays.
    if (kind == ConnectionState::Kind::checking || kind == ConnectionState::Kind::trusted) {
        const std::optional<QString>& connectionError = m_appModel->connectionErrorMessage();
        if (connectionError && isSameMessage(m_errorMessage, connectionError))
            setErrorMessage(std::nullopt);
    }
    // Trusted is the one state that keeps the remote entries. Checking clears the matching error
    // above and still goes on to empty the pane, as do the remaining states.
    if (kind == ConnectionState::Kind::trusted) {
        if (m_isVisible)
            later([](ManualDeploymentModel& model) {
                model.reloadPane(ManualPaneSide::remote, false);
            });
        return;
    }
    emptyRemotePane();
}

void ManualDeploymentModel::emptyRemotePane() {
    // The running load is cancelled first, so that it does not fill the pane again after it has
    // been emptied.
    cancelListingLoad(ManualPaneSide::remote);
    setRemoteEntries({});
    setRemoteExcludedCount(0);
    setRemoteSkippedEntries({});
    markListed(ManualPaneSide::remote, false);
}

void ManualDeploymentModel::markListed(ManualPaneSide side, bool listed) {
    // A copy is changed, not the field: setListedSides compares with the field, and a set edited
    // in place would look unchanged and send no signal.
    std::set<ManualPaneSide> sides = m_listedSides;
    if (listed)
        sides.insert(side);
    else
        sides.erase(side);
    setListedSides(std::move(sides));
}

void ManualDeploymentModel::phaseDidChange() {
    if (!m_appModel)
        return;
    const AppPhase::Kind kind = m_appModel->phase().kind();
    if (m_appModel->phase().isBusy()) {
        // Remembered in a field because another busy phase may follow the transfer before the
        // application is idle, and by then the kind no longer tells that files were sent.
        if (kind == AppPhase::Kind::transferring)
            m_deploymentTransferred = true;
        return;
    }
    // A pane asked for while the deployment ran was refused: it lists now, and the destination's
    // pane lists again after a transfer changed what it showed. Hidden, the screen lists both
    // when it is shown again.
    const bool transferred = std::exchange(m_deploymentTransferred, false);
    later([transferred](ManualDeploymentModel& model) {
        model.processPendingWork();
        if (!model.m_isVisible)
            return;
        for (const ManualPaneSide side : {ManualPaneSide::local, ManualPaneSide::remote}) {
            const bool changed = transferred && side == ManualPaneSide::remote;
            // With both sides listed, a finished transfer reloads only the remote pane, passing
            // true. If nothing was transferred, neither is reloaded. A side not yet listed is
            // reloaded in both cases.
            if (changed || !model.m_listedSides.contains(side))
                model.reloadPane(side, changed);
        }
    });
}

void ManualDeploymentModel::terminationDidChange() {
    if (!m_appModel)
        return;
    // Sessions that still have a watch are skipped, so a call from bind or a repeated signal
    // starts no second one. The loop runs over a copy because starting a watch may change the
    // sessions.
    if (!m_appModel->isTerminating()) {
        // A quit called off: the watches stopped by it start again.
        for (const RemoteEditingSession& session : std::vector(m_editingSessions))
            if (!m_editingWatchTasks.contains(session.id))
                startWatchingEditingSession(session.id);
        return;
    }
    if (m_openingTask)
        m_openingTask->cancel();
    cancelDeletion();
    failExternalRequests(std::make_exception_ptr(CancellationError()));
    stopEditingWatches();
    if (m_editingComparisonTask)
        m_editingComparisonTask->cancel();
    // The operation is cancelled here only if a session is being sent. Any other running operation
    // is left alone by this handler.
    const bool sending = std::any_of(m_editingSessions.begin(), m_editingSessions.end(),
                                     [](const RemoteEditingSession& s) {
                                         return s.state == RemoteEditingSession::State::sending;
                                     });
    if (sending && m_operationTask)
        m_operationTask->cancel();
}

void ManualDeploymentModel::stop() {
    cancelDeletion();
    // A file being fetched for opening is manual work of the moment too: it opens nothing.
    if (m_openingTask)
        m_openingTask->cancel();
    // The deletion and the opening above are cancelled even when the model is not busy; only the
    // rest depends on a running operation.
    if (!m_isBusy)
        return;
    if (m_appModel)
        m_appModel->stopManualOperation();
    if (m_operationTask)
        m_operationTask->cancel();
}

QString ManualDeploymentModel::failureMessage(const std::exception_ptr& error,
                                              OperationContext context, bool reportsConnection) {
    return failureWords(error, context, reportsConnection)
        .in(m_appModel ? m_appModel->appLanguage() : AppLanguage::french);
}

WordedText ManualDeploymentModel::failureWords(const std::exception_ptr& error,
                                               OperationContext context, bool reportsConnection) {
    const RemoteProtocol protocol =
        m_appModel ? m_appModel->profile().connectionProtocol : RemoteProtocol::sftp;
    const WordedText words = manualTransferFailureWords(error, protocol, context);
    // Only an error that classifies as a transport error reaches the application model. The words
    // are returned to the caller either way.
    if (reportsConnection && m_appModel && classifyTransportError(error)) {
        const LocalDestinationError* local = findLocalDestinationError(error);
        // Tells a failure of the local destination from one of the connection. Only these two
        // cases count: another local error, or none in the chain, gives false.
        const bool targetFailed =
            local &&
            (local->errorCase() == LocalDestinationError::Case::volumeUnavailable ||
             local->errorCase() == LocalDestinationError::Case::targetAuthorizationExpired);
        m_appModel->showConnectionError(words, targetFailed);
    }
    return words;
}

void ManualDeploymentModel::failExternalRequests(const std::exception_ptr& error) {
    // The queue is taken out before any request is completed, so a completion that queues a new
    // request does not alter the list being walked. With A and B queued and C pending, the order
    // is A, B, C.
    std::vector<ManualTransferRequest> taken = std::move(m_externalQueue);
    m_externalQueue.clear();
    if (m_pendingTransfer)
        taken.push_back(*m_pendingTransfer);
    setPendingTransfer(std::nullopt);
    for (const ManualTransferRequest& request : taken)
        completeExternalRequest(request, error);
}

void ManualDeploymentModel::processPendingWork() {
    startNextExternalRequest();
    // One saved copy at a time goes back: the first that is changed and either sent
    // automatically or waiting to be finished.
    const bool automatic = readsAutomaticSending();
    // With automatic sending off and three sessions, one unchanged, one modified and one modified
    // whose id is in m_finishingEditingIDs, the third is sent. The loop returns right after
    // sending, so it does not go on over a vector the call may have changed.
    for (const RemoteEditingSession& session : m_editingSessions) {
        if (session.state != RemoteEditingSession::State::modified || !session.hasUnsentChanges())
            continue;
        if (automatic || m_finishingEditingIDs.contains(session.id)) {
            sendEditingSession(session.id, false);
            return;
        }
    }
}

void ManualDeploymentModel::holdOperation(std::shared_ptr<TaskHandle> task) {
    // A task may already have finished by the time its handle arrives. It is not stored then, and
    // the handle held before stays in place.
    if (!task->isFinished())
        m_operationTask = std::move(task);
}

QCoro::Task<void> ManualDeploymentModel::waitForOperation() {
    // Copied first: a new operation may replace the handle while this one is awaited.
    const std::shared_ptr<TaskHandle> running = m_operationTask;
    // Only the operation held at the time of the call is awaited, not one started meanwhile.
    co_await waitFor(running);
}

void ManualDeploymentModel::clearTransfers() {
    // The requests are failed first, so that rows or an error set while they complete are cleared
    // as well. A running operation is not cancelled here.
    failExternalRequests(std::make_exception_ptr(CancellationError()));
    setRows({});
    setErrorMessage(std::nullopt);
}

} // namespace vistrel
