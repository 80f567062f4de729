// Folder creation and renaming in either pane, and the frame they run in.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "manual/ManualPaths.h"
#include "manual/ManualTransferService.h"
#include "model/ErrorChain.h"
#include "model/ManualDeploymentError.h"
#include "model/PathSafety.h"

namespace vistrel {

// Creates folders and renames items in either pane, and runs the sequence such operations share. A
// request is checked first for its name and, for a rename, for its context, the current listing
// and the editing sessions. It then becomes a callback given to performManualOperation, whose task
// runs startManualOperation. That coroutine obtains access through checkOperationAccess, checks
// that nothing changed meanwhile, marks the model and the AppModel busy and runs the callback in a
// second task. At the end the busy state is released, the pane is reloaded and pending work
// follows.
bool ManualDeploymentModel::containsControlCharacters(const QString& name) {
    return unicode::containsControlCharacters(name);
}

// Judges the trimmed form, so " .. " is refused as ".." and a name of spaces as empty. Both kinds
// of slash are refused because the name has to stay a single path component.
bool ManualDeploymentModel::refusesFolderName(const QString& name) {
    const QString trimmed = unicode::trimmedWhitespaceAndNewlines(name);
    return trimmed.isEmpty() || trimmed == u"." || trimmed == u".." || trimmed.contains(u'/') ||
           trimmed.contains(u'\\') || containsControlCharacters(trimmed);
}

void ManualDeploymentModel::createFolder(const QString& name, ManualPaneSide side) {
    const QString trimmed = unicode::trimmedWhitespaceAndNewlines(name);
    if (refusesFolderName(name)) {
        if (m_appModel)
            setErrorMessage(WordedText::key(
                ManualDeploymentError(ManualDeploymentError::Case::invalidName).description()));
        else
            setErrorMessage(std::nullopt);
        return;
    }
    // The path is fixed here, before the access checks, so moving to another folder while they
    // wait does not change where the folder is created.
    const QString directory = side == ManualPaneSide::remote ? m_remoteDirectory : m_localDirectory;
    const QString path = manualpaths::childOf(directory, trimmed);
    const std::shared_ptr<ManualTransferService> service = m_service;
    performManualOperation(side, [service, side, path](ManualAccess access, std::stop_token stop) {
        return service->createFolder(side, path, access.source, access.profile, access.password,
                                     access.policy, stop);
    });
}

// The profile's identity and m_contextIdentity differ between a change of profile and the
// profileDidChange that resets the panes. Both have to match, or a path from the old listing could
// pass during that gap.
void ManualDeploymentModel::renameItem(const QString& path, const QString& newName,
                                       ManualPaneSide side, const QString& openedUnder) {
    if (!m_appModel)
        return;
    // The same path under another profile, source folder or remote root names another item,
    // one the user never chose.
    if (openedUnder != contextIdentityOf(m_appModel->profile()) ||
        openedUnder != m_contextIdentity) {
        setErrorMessage(failureWords(std::make_exception_ptr(ManualDeploymentError(
                                         ManualDeploymentError::Case::staleSelection)),
                                     OperationContext::fileOperation, false));
        return;
    }
    renameItem(path, newName, side);
}

void ManualDeploymentModel::renameItem(const QString& path, const QString& newName,
                                       ManualPaneSide side) {
    if (!m_appModel)
        return;
    QString name;
    try {
        name = validateItemName(newName);
    } catch (...) {
        setErrorMessage(
            failureWords(std::current_exception(), OperationContext::fileOperation, false));
        return;
    }
    // Only an item still in the pane's listing is renamed: one that a reload has dropped ends as a
    // stale selection.
    const std::vector<FileSnapshot>& entries =
        side == ManualPaneSide::remote ? m_remoteEntries : m_localEntries;
    const bool listed = std::any_of(entries.begin(), entries.end(),
                                    [&](const FileSnapshot& e) { return e.relativePath == path; });
    if (!listed) {
        setErrorMessage(failureWords(std::make_exception_ptr(ManualDeploymentError(
                                         ManualDeploymentError::Case::staleSelection)),
                                     OperationContext::fileOperation, false));
        return;
    }
    // A server file being edited keeps its path: its copy would be sent back to a name that
    // no longer exists. A folder holding one is refused as well.
    if (side == ManualPaneSide::remote) {
        const QUuid current = m_appModel->profile().id;
        const bool tracked =
            std::any_of(m_editingSessions.begin(), m_editingSessions.end(),
                        [&](const RemoteEditingSession& session) {
                            // The same path under another profile id is another file and does not
                            // block. The added slash keeps the prefix to whole components:
                            // renaming "site" is stopped by an edited "site/a.css", not by
                            // "site-old/a.css".
                            return session.profile.id == current &&
                                   (session.path == path || session.path.startsWith(path + u'/'));
                        });
        if (tracked) {
            setErrorMessage(WordedText::key(Fr::text("Terminez d’abord le suivi de ce fichier "
                                                     "dans Édition distante, puis renommez-le.")));
            return;
        }
    }
    const std::shared_ptr<ManualTransferService> service = m_service;
    performManualOperation(
        side, [service, side, path, name](ManualAccess access, std::stop_token stop) {
            return service->rename(side, path, name, access.source, access.profile, access.password,
                                   access.policy, stop);
        });
}

void ManualDeploymentModel::performManualOperation(ManualPaneSide side, OperationBody body) {
    // A request that comes at a bad moment is dropped without a message. m_isStartingOperation
    // covers the access checks, during which m_isBusy is not set yet, so a second request cannot
    // slip in there.
    if (!m_appModel || m_isBusy || m_isStartingOperation || isDeletionPending() ||
        m_appModel->phase().isBusy())
        return;
    QPointer<ManualDeploymentModel> self(this);
    auto starting = [self, side, body = std::move(body)](std::stop_token) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto running = self->startManualOperation(side, body);
        co_await running;
    };
    TaskHandle::start(std::move(starting));
}

// Returns nullopt when the model or the AppModel has gone; otherwise an exception comes back as
// refusal instead of being thrown. Declined local write access leaves access empty, so callers
// test allowed and refusal before reading it.
QCoro::Task<std::optional<ManualDeploymentModel::OperationAccess>>
ManualDeploymentModel::checkOperationAccess(ManualPaneSide side) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    m_isStartingOperation = true;
    OperationAccess checked;
    try {
        if (side == ManualPaneSide::local) {
            auto asking = app->requestLocalWriteAccess();
            checked.allowed = co_await asking;
        }
        // The first wait may have outlasted either object, so both are tested again before the
        // AppModel is used.
        if (checked.allowed && self && app) {
            auto checking = app->requireManualAccess(side == ManualPaneSide::remote);
            checked.access = co_await checking;
        }
    } catch (...) {
        checked.refusal = std::current_exception();
    }
    if (!self || !app)
        co_return std::nullopt;
    m_isStartingOperation = false;
    // Requests that arrived during the checks were queued; whatever the operation does next,
    // they get their turn (a no-op once it runs).
    later([](ManualDeploymentModel& model) { model.processPendingWork(); });
    co_return checked;
}

QCoro::Task<void> ManualDeploymentModel::startManualOperation(ManualPaneSide side,
                                                              OperationBody body) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    auto checking = checkOperationAccess(side);
    std::optional<OperationAccess> checked = co_await checking;
    if (!checked || !checked->allowed)
        co_return;
    // Past the refusal test below, access holds a value: write access was allowed, both objects
    // were alive and requireManualAccess returned without throwing.
    std::optional<ManualAccess>& access = checked->access;
    std::exception_ptr& refusal = checked->refusal;
    if (refusal) {
        if (!isCancellation(refusal))
            reportFailure(refusal, true);
        co_return;
    }
    // The checks may have waited for the keyring or the user: start only while nothing else
    // did meanwhile, on the profile the access was made for, and not while quitting.
    if (refusesWork() || !(app->profile() == access->profile))
        co_return;
    // A listing still being read could show the folder as it was before the operation; the reload
    // at the end replaces it.
    cancelListingLoads();
    setIsBusy(true);
    app->beginManualOperation();
    auto run = [self, app, side, body,
                access = *access](std::stop_token stop) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            auto working = body(access, stop);
            co_await working;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self || !app)
            co_return;
        // A stop request counts as cancelled even when the body ended normally. If the body then
        // failed for another reason, both flags are set.
        bool cancelled = stop.stop_requested();
        bool hadFailures = false;
        if (failure && isCancellation(failure)) {
            cancelled = true;
        } else if (failure) {
            self->setErrorMessage(self->failureWords(failure, OperationContext::fileOperation,
                                                     side == ManualPaneSide::remote));
            hadFailures = true;
        }
        // Busy ends before the reload, since reloadPane starts nothing while refusesWork() holds.
        // The reload also follows a failure or a cancellation, as part of the work may have been
        // done.
        self->setIsBusy(false);
        app->finishManualOperation(cancelled, hadFailures);
        if (!app->isTerminating()) {
            self->reloadPane(side, true);
            self->processPendingWork();
        }
    };
    holdOperation(TaskHandle::start(std::move(run)));
}

} // namespace vistrel
