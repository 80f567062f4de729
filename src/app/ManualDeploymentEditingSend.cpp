// Sending an edited copy back, the check every sending and comparison passes, finishing a
// session, and comparing the copy with the server's version.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/SessionProtectionAccessError.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/RelativePath.h"
#include "core/ResumeContext.h"
#include "editing/RemoteEditingService.h"
#include "model/ErrorChain.h"
#include "model/ManualDeploymentError.h"
#include "model/ManualTransferError.h"
#include "model/MessageFormat.h"
#include "model/PathSafety.h"

#include <QFileInfo>

namespace vistrel {

// Returns normally only when the copy may go to, or be compared with, the server; otherwise it
// throws. It is called before and after each wait for the access, and again from the checkpoint of
// a sending, because profile, connection and rules can change in between.
void ManualDeploymentModel::validateEditingSession(const QUuid& id,
                                                   const SyncProfile& profile) const {
    // The session connects with the profile it was opened with, and the password read is the
    // current profile's: any difference between the two (host, port, user, protocol, root,
    // pinned key, …) would hand the password, or the file, to the wrong server.
    if (!m_appModel || !editingSession(id) || !(m_appModel->profile() == profile) ||
        m_appModel->isTerminating())
        throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
    if (m_appModel->connectionState().kind() != ConnectionState::Kind::trusted)
        throw SessionProtectionAccessError(SessionProtectionAccessError::Case::connectionRequired);
    const QString path = editingSession(id)->path;
    validateRelativePath(path);
    if (isInternalItemPath(path) || !m_appModel->protectionPolicy().allowsChange(path))
        throw ManualTransferError::protectedPath(path);
}

// Ends a sending that never began: the wish to finish is dropped, so the session stays open, and
// it is paused with the reason. The copy itself isn't touched.
void ManualDeploymentModel::refuseSending(const QUuid& id, const std::exception_ptr& error) {
    const WordedText message = failureWords(error, OperationContext::fileOperation, true);
    setFinishing(id, false);
    updateEditingSession(id, [&](RemoteEditingSession& session) {
        session.state = RemoteEditingSession::State::paused;
        session.message = message;
    });
    if (m_appModel)
        m_appModel->rememberShownError(message.in(language()));
}

// Starts one sending if nothing else is in the way. When the model is occupied it returns silently
// and leaves the session as it is; only a failed validation pauses the session. startSending
// repeats these tests after its wait.
void ManualDeploymentModel::sendEditingSession(const QUuid& id, bool replacesComparedVersion) {
    if (!m_appModel)
        return;
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (!session || m_isOpeningFile || isComparing() || m_pendingTransfer || refusesWork())
        return;
    try {
        validateEditingSession(id, session->profile);
    } catch (...) {
        refuseSending(id, std::current_exception());
        return;
    }
    // A conflict is sent only on the explicit wish to replace and after a comparison, since the
    // compared version's digest is what the sending will expect to find on the server.
    if (session->state == RemoteEditingSession::State::conflict &&
        !(replacesComparedVersion && session->comparison))
        return;
    // Raised before the task starts, so there is no gap in which confirmDeletion could begin;
    // startSending lowers it as soon as the access check has ended.
    m_isStartingOperation = true;
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, id, replacesComparedVersion](std::stop_token) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto starting = self->startSending(id, replacesComparedVersion);
        co_await starting;
    };
    TaskHandle::start(std::move(body));
}

QCoro::Task<void> ManualDeploymentModel::startSending(QUuid id, bool replacesComparedVersion) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    std::optional<ManualAccess> access;
    std::exception_ptr refusal;
    try {
        auto checking = app->requireManualAccess(true);
        access = co_await checking;
    } catch (...) {
        refusal = std::current_exception();
    }
    if (!self || !app)
        co_return;
    m_isStartingOperation = false;
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (!session)
        co_return;
    if (!refusal) {
        // The keyring was awaited: the profile may have been edited meanwhile, and the
        // password read belongs to the profile now current.
        try {
            validateEditingSession(id, session->profile);
            // The password came with access, so its profile must equal the session's as well;
            // comparing only the current profile would miss an edit that was made and undone
            // around the check.
            if (!(access->profile == session->profile))
                throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
        } catch (...) {
            refusal = std::current_exception();
        }
    }
    if (refusal) {
        if (!isCancellation(refusal))
            refuseSending(id, refusal);
        co_return;
    }
    // Something else may have started during the wait; an automatic sending comes back through
    // processPendingWork once it ends.
    if (m_isOpeningFile || isComparing() || m_pendingTransfer || refusesWork())
        co_return;
    // Two versions exist from here on: sent is what runSending uploads, while the stored session
    // can go on receiving saves. The local session still shows the state before the event, which
    // is why the test for a conflict below works.
    RemoteEditingSession sent = *session;
    const QString storedBaseline = session->baselineDigest;
    if (!applyEditingEvent(id, {RemoteEditingEvent::SendStarted{replacesComparedVersion}}))
        co_return;
    if (session->state == RemoteEditingSession::State::conflict) {
        // Replacing expects exactly the compared version on the server; the stored session
        // keeps its baseline until the sending succeeds.
        sent.baselineDigest = session->comparison->remoteDigest;
        // With baseline B stored and version R compared, the upload carries R while the model
        // keeps B. If the sending fails, the session is still measured against B.
        updateEditingSession(
            id, [&](RemoteEditingSession& held) { held.baselineDigest = storedBaseline; });
    }
    const QString prefix = newBatchPrefix();
    std::vector<ManualTransferRow> rows = m_rows;
    std::erase_if(rows, [](const ManualTransferRow& row) {
        return row.state == ManualTransferRow::State::succeeded ||
               row.state == ManualTransferRow::State::cancelled ||
               row.state == ManualTransferRow::State::skipped;
    });
    rows.push_back(ManualTransferRow::queuedTransfer(
        prefix + QFileInfo(session->localURL).fileName(), session->path, SnapshotKind::regularFile,
        session->localSnapshot.size, ManualPaneSide::local, session->path,
        ManualTransferEndpoints{}));
    setRows(std::move(rows));
    cancelListingLoads();
    setIsBusy(true);
    app->beginManualOperation();
    refreshBatchProgress(prefix);
    auto run = [self, sent, access = *access, prefix](std::stop_token stop) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto sending = self->runSending(sent, access, prefix, stop);
        co_await sending;
    };
    holdOperation(TaskHandle::start(std::move(run)));
}

// Uploads the copy, records the result in the session and the row, and then closes the operation.
// The order is fixed: result first, then a pause for a changed profile, then the busy state, and
// last the finishing and the queue.
QCoro::Task<void> ManualDeploymentModel::runSending(RemoteEditingSession session,
                                                    ManualAccess access, QString prefix,
                                                    std::stop_token stop) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    const std::shared_ptr<RemoteEditingService> service = m_editingService;
    const QUuid id = session.id;
    const SyncProfile profile = session.profile;
    // Meant for the service to await: it returns to the main thread before touching the model,
    // then throws if the sending was stopped, the model is gone or the session no longer
    // validates. A profile edited during the sending can thus halt it.
    RemoteEditingService::Checkpoint checkpoint = [self, id, profile, stop]() -> QCoro::Task<void> {
        co_await resumeOnMainThread();
        throwIfStopRequested(stop);
        if (!self)
            throw CancellationError();
        self->validateEditingSession(id, profile);
    };
    std::optional<QString> digest;
    std::optional<FileSnapshot> fresh;
    std::exception_ptr failure;
    try {
        auto sending = service->send(session, access.password, access.policy, checkpoint,
                                     eventForwarder(prefix), stop);
        digest = co_await sending;
        // The upload has already succeeded here, so a copy that can't be read mustn't turn it into
        // a failure. The snapshot then stays empty and the event goes without it.
        try {
            auto hashing = service->snapshot(session.localURL);
            fresh = co_await hashing;
        } catch (...) {
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !app)
        co_return;
    bool cancelled = false;
    bool hadFailures = false;
    if (!failure) {
        // The fresh snapshot can show a save made while the upload ran, which the digest of the
        // sent content alone wouldn't reveal.
        applyEditingEvent(id,
                          {RemoteEditingEvent::SendSucceeded{*digest, fresh, app->clock()->now()}});
    } else {
        setFinishing(id, false);
        switch (classifySendFailure(failure)) {
        case SendFailureKind::cancelled:
            applyEditingEvent(id, {RemoteEditingEvent::SendFailed{failure, std::nullopt}});
            cancelActiveRows(prefix);
            cancelled = true;
            break;
        case SendFailureKind::conflict:
        case SendFailureKind::other: {
            const WordedText message = failureWords(failure, OperationContext::transfer, true);
            applyEditingEvent(id, {RemoteEditingEvent::SendFailed{failure, message}});
            // The transition may have put its own words in the session, for a conflict for
            // instance; the row then shows the same ones.
            const std::optional<RemoteEditingSession> now = editingSession(id);
            failBatch(prefix, now && now->message ? *now->message : message);
            hadFailures = true;
            break;
        }
        }
    }
    // The profile changed while sending: the result above is recorded first, so a copy that
    // reached the server has its new baseline, then the session waits for its profile.
    if (!(app->profile() == profile)) {
        // This also keeps finishAfterSendingIfRequested below from closing the session, even if
        // the sending succeeded.
        setFinishing(id, false);
        updateEditingSession(id, [&](RemoteEditingSession& held) {
            held.state = RemoteEditingSession::State::paused;
            held.message = profileChangedEditingMessage();
        });
    }
    setIsBusy(false);
    refreshBatchProgress(prefix);
    app->finishManualOperation(cancelled, hadFailures);
    if (!failure)
        finishAfterSendingIfRequested(id);
    if (!app->isTerminating()) {
        reloadPane(ManualPaneSide::remote, true);
        processPendingWork();
    }
}

// With nothing unsent the session is finished at once. During a sending only the mark is set, and
// runSending finishes afterwards. Otherwise the copy is sent first. A conflict is refused, since
// its copy can't be sent without a decision about the server's version.
void ManualDeploymentModel::requestFinishEditing(const QUuid& id) {
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (!session || session->state == RemoteEditingSession::State::conflict)
        return;
    if (!session->hasUnsentChanges() && session->state != RemoteEditingSession::State::sending) {
        finishEditing(id);
        return;
    }
    setFinishing(id, true);
    if (session->state == RemoteEditingSession::State::sending)
        return;
    // The pause is lifted because recordEditingSave sends only modified sessions. If validation
    // refuses the sending, refuseSending restores the pause with a new message.
    if (session->state == RemoteEditingSession::State::paused)
        updateEditingSession(id, [](RemoteEditingSession& held) {
            held.state = RemoteEditingSession::State::modified;
            held.message.reset();
        });
    // If the model is occupied this returns without sending, and the mark remains, so a later save
    // can start it.
    sendEditingSession(id, false);
}

// A save made during the upload can leave unsent changes; the session then stays, still marked,
// and recordEditingSave can send the newer content when it accepts the save.
void ManualDeploymentModel::finishAfterSendingIfRequested(const QUuid& id) {
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (m_finishingEditingIDs.contains(id) && session && !session->hasUnsentChanges())
        finishEditing(id);
}

// Drops the session and, when the copy holds nothing unsent, removes the copy in a task of its
// own. A sending session isn't finished here, as runSending still has to record its result.
void ManualDeploymentModel::finishEditing(const QUuid& id) {
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (!session || session->state == RemoteEditingSession::State::sending)
        return;
    if (const std::shared_ptr<TaskHandle> watch = m_editingWatchTasks.take(id))
        watch->cancel();
    if (m_comparingEditingID == id) {
        if (m_editingComparisonTask)
            m_editingComparisonTask->cancel();
        // Cleared here because the cancelled runComparison may end later; it then finds another id
        // or none and leaves the members alone, so a comparison begun since isn't disturbed.
        setComparingEditingID(std::nullopt);
    }
    setFinishing(id, false);
    // A conflict or a changed copy stays in the workspace, untracked: its changes are the
    // user's. The removal compares the digest once more, so a save just now keeps the copy.
    const bool removesCopy =
        session->state != RemoteEditingSession::State::conflict && !session->hasUnsentChanges();
    // Recorded before the session goes, so the stored list never lacks a copy that may stay.
    const std::vector<RemoteEditingCopyRecord> records =
        removesCopy ? copyRecordsOfSessions({*session}) : std::vector<RemoteEditingCopyRecord>{};
    // While the removal runs, this list is what persistEditingCopyRecords has left to name the
    // copy; settleFinishedCopy takes the record out again.
    m_finishedCopyRecords.insert(m_finishedCopyRecords.end(), records.begin(), records.end());
    std::vector<RemoteEditingSession> sessions = m_editingSessions;
    std::erase_if(sessions, [&](const RemoteEditingSession& s) { return s.id == id; });
    setEditingSessions(std::move(sessions));
    if (!removesCopy)
        return;
    QPointer<ManualDeploymentModel> self(this);
    const std::shared_ptr<RemoteEditingService> service = m_editingService;
    auto removal = [self, service, records, copy = session->localURL, root = session->scopeRoot,
                    digest = session->baselineDigest](std::stop_token) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            auto removing = service->removeLocalCopy(copy, root, digest);
            // The result is ignored: a copy kept because its digest differs counts as settled too,
            // so its record goes and the file stays in the workspace. Only a thrown error keeps
            // the record.
            co_await removing;
        } catch (...) {
            failure = std::current_exception();
        }
        if (self)
            self->settleFinishedCopy(copy, records, failure);
    };
    TaskHandle::start(std::move(removal));
}

// On failure the record is left in m_finishedCopyRecords, so it stays among the records to store
// and recoverEditingCopies can try again at the next start.
void ManualDeploymentModel::settleFinishedCopy(const QString& copy,
                                               const std::vector<RemoteEditingCopyRecord>& records,
                                               const std::exception_ptr& failure) {
    if (failure) {
        setErrorMessage(
            unremovedCopyMessage(records.empty() ? copy : records.front().relativePath, failure));
        return;
    }
    std::erase_if(m_finishedCopyRecords, [&](const RemoteEditingCopyRecord& record) {
        return std::find(records.begin(), records.end(), record) != records.end();
    });
    persistEditingCopyRecords();
}

QString ManualDeploymentModel::unremovedCopyMessage(const QString& copy,
                                                    const std::exception_ptr& failure) {
    return formatMessage(
        localizedText(Fr::text("La copie « %@ » n’a pas pu être supprimée de l’Espace de travail. "
                               "%@ Vistrel réessaiera au prochain démarrage."),
                      language()),
        QStringList{copy, failureMessage(failure, OperationContext::fileOperation, false)});
}

// Unlike a refused sending, a refused comparison only sets the message: the state stays as it was,
// and so does a wish to finish.
void ManualDeploymentModel::compareEditingSession(const QUuid& id) {
    if (!m_appModel)
        return;
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (!session || m_isBusy || isComparing() || m_appModel->phase().isBusy())
        return;
    try {
        validateEditingSession(id, session->profile);
    } catch (...) {
        const WordedText message =
            failureWords(std::current_exception(), OperationContext::fileOperation, true);
        updateEditingSession(id, [&](RemoteEditingSession& held) { held.message = message; });
        m_appModel->rememberShownError(message.in(language()));
        return;
    }
    setComparingEditingID(id);
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, id](std::stop_token stop) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto comparing = self->runComparison(id, stop);
        co_await comparing;
    };
    std::shared_ptr<TaskHandle> task = TaskHandle::start(std::move(body));
    // The task can end inside start itself. runComparison has then already cleared the handle, and
    // storing it now would leave a finished task behind.
    if (!task->isFinished())
        m_editingComparisonTask = std::move(task);
}

// Fetches the access, compares and stores the result in the session for a later replacement. It
// changes neither state nor baseline; startSending uses the digest only when the user chooses to
// replace the server's version.
QCoro::Task<void> ManualDeploymentModel::runComparison(QUuid id, std::stop_token stop) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    const std::shared_ptr<RemoteEditingService> service = m_editingService;
    std::optional<RemoteEditingComparison> comparison;
    std::optional<SyncProfile> profile;
    std::exception_ptr failure;
    try {
        auto checking = app->requireManualAccess(true);
        const ManualAccess access = co_await checking;
        if (!self || !app)
            co_return;
        throwIfStopRequested(stop);
        const std::optional<RemoteEditingSession> session = editingSession(id);
        if (!session)
            throw CancellationError();
        profile = session->profile;
        // Checked again after the keyring: the password read is the current profile's.
        validateEditingSession(id, session->profile);
        if (!(access.profile == session->profile))
            throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
        auto comparing = service->compare(*session, access.password, stop);
        comparison = co_await comparing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !app)
        co_return;
    if (!failure && !stop.stop_requested()) {
        // The result is stored only for the profile it was made with. After a profile change or a
        // stop it is dropped silently, since it describes another setup or an unwanted request.
        if (profile && app->profile() == *profile)
            updateEditingSession(
                id, [&](RemoteEditingSession& held) { held.comparison = std::move(*comparison); });
    } else if (failure && !isCancellation(failure)) {
        const WordedText message = failureWords(failure, OperationContext::fileOperation, true);
        updateEditingSession(id, [&](RemoteEditingSession& held) { held.message = message; });
        app->rememberShownError(message.in(language()));
    }
    // Finishing the session may have ended this comparison and another may have begun since.
    if (m_comparingEditingID == id) {
        setComparingEditingID(std::nullopt);
        m_editingComparisonTask.reset();
    }
    // Sendings are refused during a comparison, so work that waited for its end gets its turn now.
    processPendingWork();
}

} // namespace vistrel
