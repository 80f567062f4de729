// Deletions: the inspection that finds protected, internal and excluded items, the
// confirmation it waits for, and the run that deletes what the user confirmed.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/LocalizedText.h"
#include "manual/ManualPaths.h"
#include "manual/ManualTransferService.h"
#include "model/ErrorChain.h"
#include "model/ManualDeploymentError.h"

namespace vistrel {

namespace {

// Shared by the inspection, confirmDeletion and runDeletionConfirmation for a selection, profile
// or source that no longer matches what was checked.
std::exception_ptr staleSelectionError() {
    return std::make_exception_ptr(
        ManualDeploymentError(ManualDeploymentError::Case::staleSelection));
}

} // namespace

// First of three steps. The selection is validated at once, so a bad path is reported before a
// task starts; prepareDeletion then checks the access and starts the inspection, and
// confirmDeletion later runs the plan. While work is refused or a transfer waits, the request is
// dropped without a message.
void ManualDeploymentModel::requestDeletion(const QStringList& paths, ManualPaneSide side) {
    if (refusesWork() || m_pendingTransfer)
        return;
    QStringList selection;
    try {
        selection = validatedSelection(paths, side);
    } catch (...) {
        reportFailure(std::current_exception(), true);
        return;
    }
    if (selection.isEmpty())
        return;
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, selection, side](std::stop_token) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto preparing = self->prepareDeletion(selection, side);
        co_await preparing;
    };
    TaskHandle::start(std::move(body));
}

// Waits for the access check, then starts the inspection as a separate task and returns without
// waiting for it. A successful inspection leaves a pending deletion for confirmDeletion.
QCoro::Task<void> ManualDeploymentModel::prepareDeletion(QStringList selection,
                                                         ManualPaneSide side) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    std::optional<ManualAccess> checked;
    // Held across the wait so that confirmDeletion refuses to start meanwhile. Both ways out,
    // failure and success, lower it before queued work is let on; left raised, it would block
    // later confirmations.
    m_isStartingOperation = true;
    try {
        auto checking = app->requireManualAccess(side == ManualPaneSide::remote);
        checked = co_await checking;
    } catch (...) {
        if (self) {
            self->m_isStartingOperation = false;
            self->later([](ManualDeploymentModel& model) { model.processPendingWork(); });
            if (!isCancellation(std::current_exception()))
                self->reportFailure(std::current_exception(), true);
        }
        co_return;
    }
    if (!self)
        co_return;
    m_isStartingOperation = false;
    // Requests queued during the check get their turn unless the inspection starts.
    later([](ManualDeploymentModel& model) { model.processPendingWork(); });
    // The wait may have let other work begin or the profile be edited. The access just read
    // belongs to checked->profile, so a different current profile ends the request here, without a
    // message.
    if (refusesWork() || m_pendingTransfer || !(app->profile() == checked->profile))
        co_return;
    const ManualAccess access = *checked;
    // Marks this inspection as the current one. cancelDeletion or a newer inspection puts another
    // value in the member, and the running task, which holds its own copy, then sees at its end
    // that its result is no longer wanted.
    const QUuid revision = QUuid::createUuid();
    m_deletionInspectionRevision = revision;
    m_deletionInspectionProfile = access.profile;
    setIsInspectingDeletion(true);
    setErrorMessage(std::nullopt);
    const std::shared_ptr<ManualTransferService> service = m_service;
    auto inspect = [self, app, service, access, revision, side,
                    selection](std::stop_token stop) -> QCoro::Task<void> {
        std::optional<ManualDeletionPlan> plan;
        std::exception_ptr failure;
        try {
            if (side == ManualPaneSide::local) {
                auto inspecting =
                    service->inspectDeletion(side, selection, access.source, access.policy, nullptr,
                                             ExclusionPolicy(), stop);
                plan = co_await inspecting;
            } else {
                // The callback given to withDestinationAccess returns no value, so the plan comes
                // back through this shared slot. If the callback never filled it, the plan is
                // empty and the check further down turns that into a stale selection.
                auto result = std::make_shared<std::optional<ManualDeletionPlan>>();
                std::function<QCoro::Task<void>(ManualRemoteAccess&)> body =
                    [service, access, selection, side, result,
                     stop](ManualRemoteAccess& remote) -> QCoro::Task<void> {
                    auto inspecting =
                        service->inspectRemoteDeletion(remote, side, selection, access.source,
                                                       access.policy, access.profile, stop);
                    *result = co_await inspecting;
                };
                auto opening = withDestinationAccess(*app, access.profile, access.password,
                                                     std::move(body), stop);
                co_await opening;
                plan = std::move(*result);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self || !app)
            co_return;
        // A stop can arrive just as the inspection succeeds. Turning it into a cancellation
        // discards the plan, and no message is shown.
        if (!failure && stop.stop_requested())
            failure = std::make_exception_ptr(CancellationError());
        const bool current = self->m_deletionInspectionRevision == revision;
        if (!failure) {
            // The inspection takes time, so the plan is offered only if it is still the wanted
            // one, for the same profile, with the app idle and not closing.
            if (current && app->profile() == access.profile && !app->isTerminating() &&
                !app->phase().isBusy() && plan) {
                self->setPendingDeletion(ManualDeletionRequest{QUuid::createUuid(), access.profile,
                                                               access.source, std::move(*plan)});
            } else {
                failure = staleSelectionError();
            }
        }
        // A superseded inspection stays silent: its error would be shown against a newer request
        // or after a cancel.
        if (failure && !isCancellation(failure) && current)
            self->reportFailure(failure, side == ManualPaneSide::remote);
        // Compared afresh, so a revision replaced during the last steps counts. An old inspection
        // that lowered the flag would end the display of the one that replaced it.
        if (self->m_deletionInspectionRevision == revision) {
            self->setIsInspectingDeletion(false);
            self->m_deletionInspectionProfile.reset();
            // Nothing waits for a confirmation: requests queued during the inspection go on.
            if (!self->m_pendingDeletion)
                self->later([](ManualDeploymentModel& model) { model.processPendingWork(); });
        }
    };
    m_deletionInspectionTask = TaskHandle::start(std::move(inspect));
}

// Serves both a running inspection and a plan already waiting for its answer. The cancel is only a
// request, so the revision changes first: a task that finishes anyway finds another value and
// publishes nothing.
void ManualDeploymentModel::cancelDeletion() {
    m_deletionInspectionRevision = QUuid::createUuid();
    if (m_deletionInspectionTask)
        m_deletionInspectionTask->cancel();
    m_deletionInspectionProfile.reset();
    setPendingDeletion(std::nullopt);
    setIsInspectingDeletion(false);
    later([](ManualDeploymentModel& model) { model.processPendingWork(); });
}

// Takes the pending request and starts runDeletionConfirmation with it. Once taken, the request is
// spent: if a later check fails, a new inspection is needed.
void ManualDeploymentModel::confirmDeletion(ManualDeletionMode mode) {
    if (!m_appModel || !m_pendingDeletion)
        return;
    // Returns before the request is taken, so it stays pending and can be confirmed once the other
    // work has ended.
    if (m_isInspectingDeletion || m_isBusy || m_isStartingOperation ||
        m_appModel->phase().isBusy() || m_appModel->isTerminating())
        return;
    ManualDeletionRequest request = *m_pendingDeletion;
    setPendingDeletion(std::nullopt);
    if (!(m_appModel->profile() == request.profile)) {
        reportFailure(staleSelectionError(), true);
        return;
    }
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, request, mode](std::stop_token) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto confirming = self->runDeletionConfirmation(request, mode);
        co_await confirming;
    };
    TaskHandle::start(std::move(body));
}

// Checks the access once more, since any time may have passed before the user's answer, then lists
// the rows, marks the model busy and starts runDeletion.
QCoro::Task<void> ManualDeploymentModel::runDeletionConfirmation(ManualDeletionRequest request,
                                                                 ManualDeletionMode mode) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    const ManualPaneSide side = request.plan.side;
    auto checking = checkOperationAccess(side);
    std::optional<OperationAccess> checked = co_await checking;
    if (!checked || !checked->allowed)
        co_return;
    std::optional<ManualAccess>& access = checked->access;
    std::exception_ptr& refusal = checked->refusal;
    // The order matters: access is read only when there is no refusal. The source root is compared
    // too, since a plan drawn up in one folder, say site-a, must not be applied to the same
    // relative paths in site-b.
    if (!refusal && (refusesWork() || !(app->profile() == access->profile) ||
                     access->source != request.sourceRoot))
        refusal = staleSelectionError();
    if (refusal) {
        if (!isCancellation(refusal))
            reportFailure(refusal, true);
        co_return;
    }
    // Ties the rows to this run: each id is the prefix followed by the path, and runDeletion later
    // finds its own rows by testing for that prefix.
    const QString prefix = newBatchPrefix();
    m_currentBatch = prefix;
    std::vector<ManualTransferRow> rows = m_rows;
    std::erase_if(rows, [](const ManualTransferRow& row) {
        return row.state == ManualTransferRow::State::succeeded ||
               row.state == ManualTransferRow::State::cancelled ||
               row.state == ManualTransferRow::State::skipped;
    });
    for (const QString& path : std::as_const(request.plan.paths)) {
        ManualTransferRow row;
        row.id = prefix + path;
        row.path = path;
        row.isDirectory = std::any_of(request.plan.entries.begin(), request.plan.entries.end(),
                                      [&](const FileSnapshot& entry) {
                                          return entry.relativePath == path &&
                                                 entry.kind == SnapshotKind::directory;
                                      });
        row.from = side;
        row.destinationPath = path;
        row.operation = ManualTransferOperation::delete_;
        row.origin = ManualTransferEndpoint::source;
        row.destination = ManualTransferEndpoint::target;
        rows.push_back(std::move(row));
    }
    setRows(std::move(rows));
    cancelListingLoads();
    setIsBusy(true);
    app->beginManualOperation();
    app->showStatusDetail(WordedText::key(Fr::text("Suppression en cours…")));
    refreshBatchProgress(prefix);
    // The name access is a reference into checked, which ends with this coroutine, so the closure
    // takes a copy of the value.
    auto run = [self, request, mode, access = *access,
                prefix](std::stop_token stop) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto running = self->runDeletion(request, mode, access, prefix, stop);
        co_await running;
    };
    holdOperation(TaskHandle::start(std::move(run)));
}

// Deletes on the chosen side, then settles the rows, the session locks, the busy state and the
// pane. An error is kept in failure until after both branches, so success, failure and
// cancellation pass through the same closing steps.
QCoro::Task<void> ManualDeploymentModel::runDeletion(ManualDeletionRequest request,
                                                     ManualDeletionMode mode, ManualAccess access,
                                                     QString prefix, std::stop_token stop) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    const ManualPaneSide side = request.plan.side;
    const AppLanguage language = app->appLanguage();
    const std::shared_ptr<ManualTransferService> service = m_service;
    const ManualTransferEventHandler report = eventForwarder(prefix);
    std::exception_ptr failure;
    ManualDeletionArguments arguments;
    arguments.plan = request.plan;
    arguments.mode = mode;
    arguments.sourceRoot = access.source;
    arguments.protection = access.policy;
    arguments.language = language;
    arguments.protocol = access.profile.connectionProtocol;
    arguments.report = report;
    try {
        if (side == ManualPaneSide::local) {
            auto deleting = service->deleteItems(std::move(arguments), stop);
            co_await deleting;
        } else {
            // Set before the arguments are moved into the callback below; the local branch leaves
            // this field at its default.
            arguments.exclusions = manualpaths::destinationExclusions(access.profile);
            std::function<QCoro::Task<void>(ManualRemoteAccess&)> body =
                [service, arguments = std::move(arguments), stop](ManualRemoteAccess& remote) {
                    return service->deleteRemoteItems(remote, arguments, stop);
                };
            auto opening =
                withDestinationAccess(*app, access.profile, access.password, std::move(body), stop);
            co_await opening;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !app)
        co_return;
    // Cancellation has two signs: the stop token, which counts even when the service returned
    // normally, and a cancellation error. A real error together with a stop both fails the batch
    // and cancels the rows still active.
    bool cancelled = stop.stop_requested();
    if (failure && isCancellation(failure))
        cancelled = true;
    else if (failure)
        failBatch(prefix, failureWords(failure, OperationContext::fileOperation,
                                       side == ManualPaneSide::remote));
    if (cancelled)
        cancelActiveRows(prefix);
    if (side == ManualPaneSide::remote && mode == ManualDeletionMode::includeProtected) {
        // A deleted item loses its session lock, except a folder that had to stay because an
        // internal or excluded item inside it was kept.
        const QStringList kept =
            request.plan.mandatoryPreservedPaths + request.plan.excludedPreservedPaths;
        QStringList cleared;
        for (const ManualTransferRow& row : m_rows) {
            if (!row.id.startsWith(prefix) || row.state != ManualTransferRow::State::succeeded)
                continue;
            // The added slash keeps names that merely begin alike apart. With a/b/x kept, the row
            // a/b holds it, because the path starts with a/b/, and keeps its lock; the row a/bc
            // doesn't hold it and loses its lock.
            const bool holdsKept = std::any_of(kept.begin(), kept.end(), [&](const QString& x) {
                return x == row.path || x.startsWith(row.path + u'/');
            });
            if (!holdsKept)
                cleared.append(row.path);
        }
        app->rules().removeSessionLocks(cleared);
    }
    refreshBatchProgress(prefix);
    // Lowered before the queue is processed, so queued requests don't meet the busy state of the
    // run that just ended. While the app is closing, neither the pane nor the queue is touched.
    setIsBusy(false);
    app->finishManualOperation(cancelled, batchHasFailures(prefix));
    if (!app->isTerminating()) {
        reloadPane(side, true);
        processPendingWork();
    }
}

// There is no default label, so a compiler can warn when a new key lacks its text; a value outside
// the enumeration gives an empty string.
QString ManualDeploymentModel::manualDeletionPromptText(AppLanguage language,
                                                        ManualDeletionPromptKey key) {
    using Key = ManualDeletionPromptKey;
    switch (key) {
    case Key::checking:
        return localizedText(Fr::text("Recherche des éléments protégés…"), language);
    case Key::protectedFound:
        return localizedText(Fr::text("Éléments protégés détectés"), language);
    case Key::protectedExplanation:
        return localizedText(
            Fr::text("Cette sélection contient des éléments protégés. Choisissez de les "
                     "conserver ou de les supprimer avec le reste de la sélection."),
            language);
    case Key::choiceNote:
        return localizedText(
            Fr::text("Ce choix concerne uniquement cette suppression. Les règles du profil "
                     "restent inchangées. Si vous conservez les éléments protégés, leurs "
                     "dossiers parents nécessaires seront également conservés."),
            language);
    case Key::internalKept:
        return localizedText(Fr::text("Éléments internes conservés"), language);
    case Key::internalExplanation:
        return localizedText(
            Fr::text("Les fichiers internes de Vistrel restent conservés dans les deux cas, "
                     "ainsi que les dossiers nécessaires pour les contenir."),
            language);
    case Key::excludedKept:
        return localizedText(Fr::text("Éléments exclus conservés"), language);
    case Key::excludedExplanation:
        return localizedText(
            Fr::text("Exclus par le profil (Profils > Exclusions), ils ne sont jamais "
                     "supprimés, pas plus que les dossiers nécessaires pour les contenir."),
            language);
    case Key::deleteExceptProtected:
        return localizedText(Fr::text("Supprimer sauf les éléments protégés"), language);
    case Key::deleteProtectedToo:
        return localizedText(Fr::text("Supprimer aussi les éléments protégés"), language);
    }
    return {};
}

} // namespace vistrel
