// Transfer runs: the queue rows of a request, the run through the destination or from another
// local folder, the service's events on the rows, and the end of the run.
#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/Cancellation.h"
#include "core/Uuid.h"
#include "manual/ManualPaths.h"
#include "manual/ManualTransferService.h"
#include "manual/ReadOnlyLocalAccess.h"
#include "model/ErrorChain.h"
#include "model/ManualDeploymentError.h"
#include "model/PathSafety.h"

#include <QHash>

#include <algorithm>

namespace vistrel {

namespace {

// Finished is defined as the exact complement of isActive, so no row can count as both:
// clearFinishedRows cannot take away a row that failBatch or cancelActiveRows would still settle.
bool isFinishedState(ManualTransferRow::State state) {
    return !ManualTransferRow::isActive(state);
}

} // namespace

// A row's id is this prefix followed by the item's path. The same path queued by two runs
// therefore gets two ids, and a startsWith test on the prefix picks out the rows of one run.
QString ManualDeploymentModel::newBatchPrefix() {
    return uuidText(QUuid::createUuid()) + u':';
}

// Rebuilds the map from row id to position, which goes stale as soon as rows are added, removed or
// moved. The batch sums are dropped too, since they were counted over the previous rows. If two
// rows shared an id, the later one would win the map entry.
void ManualDeploymentModel::reindexRows() {
    m_batchTally.valid = false;
    m_rowIndex.clear();
    for (int i = 0; i < int(m_rows.size()); ++i)
        m_rowIndex.insert(m_rows[std::size_t(i)].id, i);
}

// An id that is no longer in the index is ignored, so callers need not check that the row still
// exists.
void ManualDeploymentModel::rowWasChanged(const QString& id) {
    const auto found = m_rowIndex.constFind(id);
    if (found != m_rowIndex.constEnd())
        Q_EMIT rowChanged(found.value());
}

// A request that cannot run now is still answered through completeExternalRequest, so whoever
// waits on it is not left hanging. Otherwise beginTransfer runs in its own task, which holds the
// model by QPointer because the model may be gone before the body starts.
void ManualDeploymentModel::startTransfer(ManualTransferRequest request) {
    if (refusesWork()) {
        completeExternalRequest(request, std::make_exception_ptr(ManualDeploymentError(
                                             ManualDeploymentError::Case::staleSelection)));
        return;
    }
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, request = std::move(request)](std::stop_token) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto beginning = self->beginTransfer(request);
        co_await beginning;
    };
    TaskHandle::start(std::move(body));
}

// Obtains access for the request, checks again that it still applies, queues its rows and starts
// runTransfer as a separate operation. The state tested before the wait for access may have
// changed during it, which is why the profile and refusesWork are examined afterwards. A request
// refused here leaves the queue untouched.
QCoro::Task<void> ManualDeploymentModel::beginTransfer(ManualTransferRequest request) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    std::optional<ManualAccess> access;
    std::exception_ptr refusal;
    // Marks the wait for access, during which this request has not yet made the model busy. It is
    // cleared right after the wait on success and failure alike, before refusesWork is asked
    // again.
    m_isStartingOperation = true;
    try {
        // The request carries the profile it was made for. If another one is current by now, its
        // paths belong to other folders, so it ends before access is requested.
        if (!(request.profile == app->profile()))
            throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
        auto checking = app->requireManualAccess(!request.copiesLocally);
        access = co_await checking;
    } catch (...) {
        // Kept rather than handled here, so that a failed access, a withdrawn request and a stale
        // one all leave through the single refusal block below.
        refusal = std::current_exception();
    }
    // The model may have been destroyed during the wait, so no member may be touched before this
    // test.
    if (!self)
        co_return;
    m_isStartingOperation = false;
    // Removed in every case, so no id outlives its request.
    const bool withdrawn =
        request.completionID && m_withdrawnCompletions.remove(*request.completionID);
    // A withdrawal replaces an earlier error with a cancellation, which keeps that error from
    // being shown. In the other branch `!refusal` has to come first: access holds a value only
    // when nothing was thrown.
    if (withdrawn)
        refusal = std::make_exception_ptr(CancellationError());
    else if (!refusal && (refusesWork() || !(app->profile() == access->profile)))
        refusal = std::make_exception_ptr(
            ManualDeploymentError(ManualDeploymentError::Case::staleSelection));
    // A cancellation is not shown to the user but still reaches the requester. Pending work is
    // resumed here because no run will start and reach the same call at the end of runTransfer.
    if (refusal) {
        if (!isCancellation(refusal))
            reportFailure(refusal, true);
        completeExternalRequest(request, refusal);
        processPendingWork();
        co_return;
    }

    const QString prefix = newBatchPrefix();
    m_currentBatch = prefix;
    // The hash below stores pointers into this listing, so the listing must stay unchanged until
    // the rows are built. No co_await lies in between, and the loads are cancelled only
    // afterwards.
    const std::vector<FileSnapshot>& listing =
        request.from == ManualPaneSide::local ? m_localEntries : m_remoteEntries;
    std::vector<ManualTransferRow> rows = m_rows;
    // Failed rows of earlier runs stay in the queue beside the new ones, so their messages remain
    // readable.
    std::erase_if(rows, [](const ManualTransferRow& row) {
        return row.state == ManualTransferRow::State::succeeded ||
               row.state == ManualTransferRow::State::cancelled ||
               row.state == ManualTransferRow::State::skipped;
    });
    const ManualTransferEndpoints endpoints = request.endpoints();
    // Looked up by path: ten thousand chosen files in a folder of ten thousand would otherwise
    // be a hundred million comparisons before the run starts.
    QHash<QString, const FileSnapshot*> listed;
    listed.reserve(qsizetype(listing.size()));
    // The first entry wins when a path is listed twice; without the contains test, insert would
    // replace it with the last.
    for (const FileSnapshot& snapshot : listing)
        if (!listed.contains(snapshot.relativePath))
            listed.insert(snapshot.relativePath, &snapshot);
    for (const QString& path : std::as_const(request.paths)) {
        const FileSnapshot* entry = listed.value(path);
        QString destination = path;
        // With relative paths preserved, the destination equals the source path. Otherwise the
        // item lands directly in the destination directory, under destinationName if one was given
        // and under its own last component if not.
        if (!request.preserveRelativePaths) {
            const QString name =
                request.destinationName.value_or(manualpaths::lastComponentOf(path));
            destination = manualpaths::childOf(request.destinationDirectory, name);
        }
        // A path absent from the listing is still queued, as a regular file of size zero, so the
        // service's events have a row to land on.
        rows.push_back(ManualTransferRow::queuedTransfer(
            prefix + path, path, entry ? entry->kind : SnapshotKind::regularFile,
            entry ? entry->size : 0, request.from, destination, endpoints));
        if (!entry)
            rows.back().totalBytes = 0;
    }
    // Events find their row by id, so the rows must be in place before the run is started below.
    setRows(std::move(rows));
    cancelListingLoads();
    setIsBusy(true);
    app->beginManualOperation();
    // An invalid timer lets the first Progress event of the new run through, however recently the
    // previous run reported.
    m_progressWritten.invalidate();
    refreshBatchProgress(prefix);
    auto run = [self, request, access = *access,
                prefix](std::stop_token stop) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto running = self->runTransfer(request, access, prefix, stop);
        co_await running;
    };
    holdOperation(TaskHandle::start(std::move(run)));
}

// Gives the destination-side paths whose session unlocks end with the run. For a fetch, these are
// the remote source paths themselves.
QStringList
ManualDeploymentModel::transferredDestinationPaths(const ManualTransferRequest& request) {
    // Items of the file manager copied into the source folder never touch the destination.
    if (request.copiesLocally)
        return {};
    QStringList paths;
    for (const QString& path : request.paths) {
        if (request.from == ManualPaneSide::remote || request.preserveRelativePaths) {
            paths.append(path);
            continue;
        }
        // For example, "img/logo.png" sent to "www" gives "www/logo.png". With an empty directory,
        // meaning the root, it gives "logo.png" without a leading slash.
        const QString name = path.section(u'/', -1);
        paths.append(request.destinationDirectory.isEmpty()
                         ? name
                         : request.destinationDirectory + u'/' + name);
    }
    return paths;
}

// The handler owns a weak pointer and its own copy of the prefix, so the service may keep it
// longer than the model lives; events arriving after that are dropped.
ManualTransferEventHandler ManualDeploymentModel::eventForwarder(const QString& prefix) {
    QPointer<ManualDeploymentModel> self(this);
    // The service reports on the thread that called it, the main thread, so each event is
    // applied before the run goes on.
    return [self, prefix](ManualTransferEvent event) -> QCoro::Task<void> {
        if (self)
            self->applyTransferEvent(event, prefix);
        co_return;
    };
}

// Performs the transfer by one of two routes, then settles everything that depends on its outcome.
// An exception from either route is kept in `failure`, so the closing steps run after success,
// error and cancellation alike. Their order matters: the rows get their final states first,
// because the progress, the failure check and the requester's result are all derived from them.
// Parameters are taken by value since the coroutine outlives its caller's arguments, and `profile`
// refers into its own copy of `access`.
QCoro::Task<void> ManualDeploymentModel::runTransfer(ManualTransferRequest request,
                                                     ManualAccess access, QString prefix,
                                                     std::stop_token stop) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    const SyncProfile& profile = access.profile;
    const AppLanguage language = app->appLanguage();
    std::exception_ptr failure;
    // These shared pointers keep the objects alive in this frame even if the model or the
    // application model goes away during an await.
    const std::shared_ptr<ManualTransferService> service = m_service;
    const std::shared_ptr<WorkerPool> workers = app->workers();
    const std::shared_ptr<DestinationTransportFactory> transports = app->transportFactory();
    try {
        ManualTransferArguments arguments;
        arguments.language = language;
        arguments.destinationProtocol = profile.connectionProtocol;
        arguments.report = eventForwarder(prefix);
        if (request.copiesLocally && request.sourceRootOverride) {
            // Items dropped from the file manager: the other folder plays the destination
            // side, read-only, and nothing of the destination is needed.
            ManualRemoteAccess reading =
                makeReadOnlyLocalAccess(*workers, *request.sourceRootOverride, stop);
            arguments.from = ManualPaneSide::remote;
            arguments.paths = request.paths;
            arguments.destinationDirectory = request.destinationDirectory;
            arguments.localRoot = access.source;
            arguments.remoteAccess = &reading;
            arguments.protection = manualpaths::unrestrictedProtection();
            arguments.fileConcurrency = 1;
            auto running = service->transfer(std::move(arguments), stop);
            co_await running;
        } else {
            // An unacceptable directory throws here, before the destination is contacted.
            validateRelativePath(request.destinationDirectory, true);
            const QStringList items = normalizedSelection(request.paths);
            if (!items.isEmpty()) {
                const ExclusionPolicy profileExclusions(profile.exclusionRules);
                const ExclusionPolicy remoteExclusions =
                    manualpaths::destinationExclusions(profile);
                arguments.from = request.from;
                arguments.paths = items;
                arguments.destinationDirectory = request.destinationDirectory;
                arguments.preserveRelativePaths = request.preserveRelativePaths;
                arguments.destinationName = request.destinationName;
                arguments.localRoot = request.sourceRootOverride.value_or(access.source);
                arguments.protection = access.policy;
                arguments.fileConcurrency = 3;
                // Collection uses the exclusions of the side being read. Only sending adds a
                // second set, which applies to the paths on the destination.
                if (request.from == ManualPaneSide::local) {
                    arguments.collectionExclusions = profileExclusions;
                    arguments.destinationExclusions = remoteExclusions;
                } else {
                    arguments.collectionExclusions = remoteExclusions;
                }
                throwIfStopRequested(stop);
                // Everything is captured by value because the callable is moved away and called
                // later, once access to the destination is available.
                std::function<QCoro::Task<void>(ManualRemoteAccess&)> body =
                    [service, arguments, profile, stop](ManualRemoteAccess& remote) {
                        return service->submitTransfer(remote, arguments, profile, stop);
                    };
                auto running =
                    withDestinationAccess(*app, profile, access.password, std::move(body), stop);
                co_await running;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Either object may have gone during the transfer; the closing steps need both.
    if (!self || !app)
        co_return;
    // A requested stop counts as a cancellation even if the service returned normally. If a real
    // error arrives together with a stop, failBatch marks the active rows as failed first and
    // cancelActiveRows then finds none left, but the requester still receives a cancellation.
    bool cancelled = stop.stop_requested();
    if (failure && isCancellation(failure)) {
        cancelled = true;
    } else if (failure) {
        failBatch(prefix,
                  failureWords(failure, OperationContext::transfer, !request.copiesLocally));
    }
    if (cancelled)
        cancelActiveRows(prefix);
    refreshBatchProgress(prefix);
    setIsBusy(false);
    // What was sent or fetched is protected again: an unlock lasts one transfer.
    app->rules().removeSessionUnlocks(transferredDestinationPaths(request));
    // Read from the rows and not from `failure`: the service can return normally after reporting
    // that single items failed.
    const bool hadFailures = batchHasFailures(prefix);
    app->finishManualOperation(cancelled, hadFailures);
    std::exception_ptr result;
    if (cancelled)
        result = std::make_exception_ptr(CancellationError());
    else if (hadFailures)
        result = std::make_exception_ptr(
            ManualDeploymentError(ManualDeploymentError::Case::operationFailed));
    completeExternalRequest(request, result);
    // Only the side that received files is reloaded: the remote pane after sending, the local one
    // after a fetch or a local copy. A request with a completionID gets no reload here.
    if (!app->isTerminating()) {
        if (!request.completionID)
            reloadPane(request.from == ManualPaneSide::local && !request.copiesLocally
                           ? ManualPaneSide::remote
                           : ManualPaneSide::local,
                       true);
        processPendingWork();
    }
}

// Stamps the change with the current queue time. The batch loops below call the row directly
// instead, so that all rows they settle share one time.
void ManualDeploymentModel::setRowState(ManualTransferRow& row, ManualTransferRow::State state) {
    row.setState(state, manualQueueTime());
}

// Applies one service event to its row, then updates the batch sums and the application's
// progress. Events for rows no longer in the queue are dropped.
void ManualDeploymentModel::applyTransferEvent(const ManualTransferEvent& event,
                                               const QString& batchPrefix) {
    const auto found = m_rowIndex.constFind(batchPrefix + event.id());
    if (found == m_rowIndex.constEnd())
        return;
    ManualTransferRow& row = m_rows[std::size_t(found.value())];
    const double now = manualQueueTime();
    std::optional<ManualSkipReason> reason;
    // A reason is worked out only when the whole selected item was skipped. A fetched item is
    // first tested against the exclusions by its source path; in the remaining cases the
    // protection rules judge the destination path.
    if (const auto* skipped = event.as<ManualTransferEvent::Skipped>();
        skipped && skipped->entireSelection && m_appModel) {
        const SyncProfile& profile = m_appModel->profile();
        if (row.from == ManualPaneSide::remote &&
            manualpaths::destinationExclusions(profile).excludes(row.path))
            reason = ManualSkipReason::excluded;
        else
            reason = m_appModel->rules().manualSkipReason(row.destinationPath);
    }
    // Only the running batch's sums follow one row; any other batch gets a full pass below.
    const bool tallied = m_batchTally.valid && m_batchTally.prefix == batchPrefix;
    // The row's old contribution must be taken out before apply changes it, and the new one added
    // after. Subtracting later would remove values that were never in the sums.
    if (tallied)
        m_batchTally.count(row, -1);
    row.apply(event, now, reason);
    if (tallied)
        m_batchTally.count(row, 1);
    else
        m_batchTally.valid = false;
    if (event.as<ManualTransferEvent::Failed>() && row.message && m_appModel)
        m_appModel->rememberShownError(row.message->in(m_appModel->appLanguage()));
    const bool succeededTransfer = event.as<ManualTransferEvent::Succeeded>() &&
                                   row.operation == ManualTransferOperation::transfer;
    // Copied before the signal because a connected slot may change m_rows and leave `row`
    // dangling.
    const QString path = row.path;
    Q_EMIT rowChanged(found.value());
    if (!m_appModel)
        return;
    if (succeededTransfer)
        m_appModel->badges().recordManualTransfer();
    // Byte counts arrive many times a second; the application's progress follows at most
    // every 100 ms, and every other event at once.
    if (event.as<ManualTransferEvent::Progress>() && m_progressWritten.isValid() &&
        m_progressWritten.elapsed() < 100)
        return;
    // Starts from the current progress so that only the path changes and the other fields survive.
    TransferProgress progress = m_appModel->progress();
    progress.currentPath = path;
    m_appModel->reportManualProgress(std::move(progress));
    if (m_batchTally.valid)
        publishBatchProgress();
    else
        refreshBatchProgress(batchPrefix);
    // Restarted by each event that gets this far, not just by byte counts. After a report at 0 ms,
    // Progress events at 40 and 90 ms update only their rows, and one at 110 ms is reported again.
    m_progressWritten.start();
}

// Ends a batch after an error that stopped the whole run. Rows that already reached an outcome
// keep it; the others take the shared message. The states change without going through the tally,
// so it is invalidated. Slots of rowChanged can run inside the loop and must not add or remove
// rows.
void ManualDeploymentModel::failBatch(const QString& batchPrefix, const WordedText& message) {
    setErrorMessage(message);
    const double now = manualQueueTime();
    for (ManualTransferRow& row : m_rows) {
        if (!row.id.startsWith(batchPrefix) || !ManualTransferRow::isActive(row.state))
            continue;
        row.setState(ManualTransferRow::State::failed, now);
        row.message = message;
        rowWasChanged(row.id);
    }
    m_batchTally.valid = false;
}

// Works like failBatch but leaves no message. Calling it after failBatch changes nothing, since no
// active rows of the batch remain.
void ManualDeploymentModel::cancelActiveRows(const QString& prefix) {
    const double now = manualQueueTime();
    for (ManualTransferRow& row : m_rows) {
        if (!row.id.startsWith(prefix) || !ManualTransferRow::isActive(row.state))
            continue;
        row.setState(ManualTransferRow::State::cancelled, now);
        rowWasChanged(row.id);
    }
    m_batchTally.valid = false;
}

// The prefix matters because failed rows of earlier runs stay queued and would otherwise make a
// clean run look failed.
bool ManualDeploymentModel::batchHasFailures(const QString& prefix) const {
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const ManualTransferRow& row) {
        return row.id.startsWith(prefix) && row.state == ManualTransferRow::State::failed;
    });
}

bool ManualDeploymentModel::hasFinishedRows() const {
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const ManualTransferRow& row) { return isFinishedState(row.state); });
}

// Refused while busy, because a run still needs its rows for incoming events and for the final
// failure check. Filtering a copy and handing it to setRows replaces the queue in one step.
void ManualDeploymentModel::clearFinishedRows() {
    if (m_isBusy)
        return;
    std::vector<ManualTransferRow> rows = m_rows;
    std::erase_if(rows, [](const ManualTransferRow& row) { return isFinishedState(row.state); });
    setRows(std::move(rows));
}

} // namespace vistrel
