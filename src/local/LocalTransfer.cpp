/*
 * Carries out the selected changes on a local target. `applyChanges` validates the request, opens
 * one session and gives `transferChange` to a parallel run as the work for each change. A deletion
 * goes to `removeTargetItem`; an addition or modification goes to `copyChange`, which is attempted
 * again after errors that are not final. The changes share one `LocalRunContext`, which gathers
 * the pending flushes and the items that uploads have already cleared away. Once the run has
 * ended, well or not, the folder flushes come first, then the clean-up, then the outcome or the
 * error.
 */
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "local/LocalLog.h"
#include "local/LocalRemoval.h"
#include "local/LocalTransport.h"
#include "local/files/LocalCopy.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferRequestValidation.h"
#include "transport/common/AttemptPause.h"
#include "transport/common/DestinationPath.h"
#include "transport/common/KindReplacements.h"
#include "transport/common/ParallelTransferRun.h"
#include "transport/common/TemporaryUploadName.h"

#include <mutex>

namespace vistrel {

namespace {

// The deletions that uploads carried out to replace an item of the other kind; the deletion's
// own turn then finds its work done. Several uploads may need the same one.
struct ReplacedItems {
    // Filled before the parallel run starts and only read from then on, so it is read without
    // `lock`, which guards `removed`.
    QHash<QString, KindReplacement> byUpload;
    std::mutex lock;
    // Holds the relative paths of the deletions, not their destination paths; `transferChange`
    // looks them up by the same key.
    QSet<QString> removed;
};

// What every change of one run shares.
struct LocalRunContext {
    // Not owned: the transport whose `applyChanges` is running, which must outlive the run.
    const LocalTransport* transport = nullptr;
    std::shared_ptr<LocalSession> session;
    QString keptVersionsFolder;
    RemoteProtocol protocol = RemoteProtocol::local;
    AppLanguage language = AppLanguage::french;
    QString sourceFolder;
    TransferEventHandler report;
    std::shared_ptr<PendingFolderFlushes> folderFlushes = std::make_shared<PendingFolderFlushes>();
    // Absent where the target's file system does not allow flushing copies in batches.
    std::shared_ptr<DataFlushGroup> dataFlushes;
    std::shared_ptr<ReplacedItems> replaced = std::make_shared<ReplacedItems>();
};

// Without a handler the event is dropped. With one, the change waits until the report has been
// handled before it goes on.
QCoro::Task<void> emit(const LocalRunContext& context, TransferEvent event) {
    if (context.report) {
        auto reporting = context.report(std::move(event));
        co_await reporting;
    }
}

QString messageOf(const LocalRunContext& context, const std::exception_ptr& error) {
    return userFacingErrorMessage(error, context.protocol, OperationContext::transfer,
                                  context.language);
}

// The bytes a copy run moves before it hands back for a progress report.
constexpr qint64 bytesPerReport = 1024 * 1024;

// Where one attempt stands between its runs: the staged copy, and the placed file once the
// copy has been committed.
struct CopyStep {
    std::shared_ptr<LocalCopy> copy;
    // Empty while the source still has bytes to copy; a value here is what ends `copyChange`.
    std::optional<FileSnapshot> placed;
};

// What the runs of one attempt need to commit the staged copy.
struct CopyTarget {
    // The change's own path, used for lookups and errors. The file is written at `destination`,
    // whose last component is `name`.
    QString path;
    QString name;
    QString destination;
    // The SHA-256 the analysis found for the source file, against which the staged copy is
    // checked.
    QString expected;
    std::optional<FileSnapshot> remote;
    QString keptVersionsFolder;
    std::function<void(const QString&)> beforeFinalCheck;
    std::shared_ptr<PendingFolderFlushes> folderFlushes;
    std::shared_ptr<DataFlushGroup> dataFlushes;
};

// Clears the upload's path of the items of the other kind that the plan deletes: a file where a
// folder must go is kept as a replaced version, a folder's files go to the Trash as any
// deletion, each only when still what the analysis saw.
void removeReplacedItems(LocalWork& work, const LocalSession& session, ReplacedItems& replaced,
                         const KindReplacement& replacement, const TrashFunction& trash,
                         const QString& keptVersionsFolder) {
    // Held during the removals, not just around the set: another upload that needs the same
    // deletion waits here and then finds it recorded, instead of trying to remove the same item at
    // the same time.
    std::lock_guard guard(replaced.lock);
    for (std::size_t i = 0; i < replacement.deletions.size(); ++i) {
        const SyncChange& deletion = replacement.deletions[i];
        if (replaced.removed.contains(deletion.relativePath))
            continue;
        // The files standing where a folder must go come first in the list. With `ancestorFiles` 1
        // and three deletions, index 0 gets an empty trash function and is kept as a version,
        // while 1 and 2 get `trash`.
        const bool isAncestorFile = qsizetype(i) < replacement.ancestorFiles;
        removeTargetItem(work, destinationPath(deletion), session, deletion.relativePath,
                         deletion.remote, false, isAncestorFile ? TrashFunction{} : trash,
                         keptVersionsFolder);
        // Recorded only once the removal has returned. After an exception the path stays out, so a
        // later attempt or the deletion's own turn tries it again.
        replaced.removed.insert(deletion.relativePath);
    }
}

// Copies the next share of the file and, once the source has ended, flushes, reads back,
// compares and renames into place, all in the calling run.
CopyStep advanceCopy(LocalWork& work, const LocalSession& session, const CopyTarget& target,
                     const ItemForMutation& item, std::shared_ptr<LocalCopy> copy,
                     DataFlushGroup::Writing& writing) {
    CopyStep step{std::move(copy), std::nullopt};
    // True once the source has ended. Otherwise the step goes back with the copy alone, and the
    // caller starts another run for the next share.
    if (step.copy->copyChunks(work, bytesPerReport))
        step.placed = commitStagedCopy(work, *step.copy, item.entry, target.expected, target.path,
                                       target.remote, target.keptVersionsFolder, *item.parent,
                                       target.destination, session, target.beforeFinalCheck,
                                       target.name, target.folderFlushes.get(), &writing);
    return step;
}

// One attempt at copying the change's file into place. A file of up to `bytesPerReport` bytes
// takes a single run, from the target check to the rename; a larger one takes one more run per
// share, each followed by a progress report.
QCoro::Task<FileSnapshot> copyChange(SyncChange change, const LocalRunContext& context,
                                     std::stop_token stop) {
    const QString path = change.relativePath;
    const QString source = context.sourceFolder + u'/' + path;
    // Without a recorded hash the copy could not be compared with anything. `isFinalCopyFailure`
    // counts this error as final, so it is not attempted again.
    if (!change.local || !change.local->sha256)
        throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, path);
    // Shared and captured by value, so each run on a worker keeps its own hold on it, whatever
    // becomes of this coroutine.
    auto target = std::make_shared<CopyTarget>();
    target->path = path;
    target->destination = destinationPath(change);
    target->expected = *change.local->sha256;
    target->remote = change.remote;
    target->keptVersionsFolder = context.keptVersionsFolder;
    target->beforeFinalCheck = context.transport->hooks.beforeFinalCheck;
    target->folderFlushes = context.folderFlushes;
    target->dataFlushes = context.dataFlushes;
    // "css/site/a.css" gives the name "a.css" and the parent "css/site"; a file at the top gives
    // an empty parent, which stands for the root.
    QStringList components = relativePathComponents(target->destination);
    target->name = components.isEmpty() ? QString() : components.takeLast();
    const QString parentPath = components.join(u'/');
    const LocalTransport& transport = *context.transport;
    const QString staging = temporaryUploadName(target->name);
    const auto replaced = context.replaced;
    const auto trash = transport.trashing();

    auto item = std::make_shared<ItemForMutation>();
    // The first run of the attempt. Items of the other kind must go before the parent is resolved,
    // because a file standing where a parent folder belongs would block the way.
    auto begin = [target, item, parentPath, source, staging, replaced,
                  trash](LocalWork& work, LocalSession& session) {
        // Made anew in each run and ended with it, so none stays open while the coroutine waits
        // for a progress report.
        DataFlushGroup::Writing writing(target->dataFlushes.get());
        session.ensureUnchanged();
        const auto replacement = replaced->byUpload.constFind(target->path);
        if (replacement != replaced->byUpload.cend())
            removeReplacedItems(work, session, *replaced, *replacement, trash,
                                target->keptVersionsFolder);
        try {
            *item = resolveItemForMutation(work, session, parentPath, true, target->path,
                                           target->name, target->remote);
        } catch (const RemoteMutationError&) {
            // A folder left where the file goes (emptied by the deletions above, or left empty
            // by an earlier run) gives way; one that holds anything else does not.
            if (target->remote ||
                !removeFolderOfEmptyFolders(work, session, parentPath, target->name, target->path))
                throw;
            *item = resolveItemForMutation(work, session, parentPath, true, target->path,
                                           target->name, target->remote);
        }
        const std::shared_ptr<LocalCopy> copy =
            LocalCopy::openForUpload(source, item->parent, staging, work, false);
        try {
            return advanceCopy(work, session, *target, *item, copy, writing);
        } catch (...) {
            // The caller cannot reach a copy its run did not hand back.
            copy->discardTemporary();
            throw;
        }
    };
    CopyStep step = co_await transport.runGuarded(context.session, begin, stop);
    if (step.placed)
        co_return std::move(*step.placed);

    // From here on the staged copy outlives a single run, so every failure below has to reach the
    // discard at the end.
    const std::shared_ptr<LocalCopy> copy = step.copy;
    std::exception_ptr failure;
    try {
        for (;;) {
            // A file of 2.5 MiB reports 1 MiB after the first run and 2 MiB after the second; the
            // third run copies the rest and places the file, and `transferChange` then reports the
            // success.
            co_await emit(context, TransferEvent::transferred(path, copy->copied()));
            auto next = [target, item, copy](LocalWork& work, LocalSession& session) {
                DataFlushGroup::Writing writing(target->dataFlushes.get());
                return advanceCopy(work, session, *target, *item, copy, writing);
            };
            step = co_await transport.runGuarded(context.session, next, stop);
            if (step.placed)
                co_return std::move(*step.placed);
        }
    } catch (...) {
        // Kept for later because `co_await` is not allowed inside a handler, and the discard has
        // to be awaited.
        failure = std::current_exception();
    }
    // Run without the change's stop token, so a stopped transfer still gets its temporary file
    // discarded. An error here is dropped in favour of the one that ended the copy.
    auto discard = [copy](LocalWork&) { copy->discardTemporary(); };
    try {
        co_await transport.io->run(transport.stallTimeout, discard, {});
    } catch (...) {
    }
    std::rethrow_exception(failure);
}

// Tells `transferChange` whether to give up at once. The causes inside an error are searched too,
// so a wrapped refusal is still final; an error that none of these tests knows is worth another
// attempt.
bool isFinalCopyFailure(const std::exception_ptr& error) {
    return findInChain<RemoteMutationError>(error) || findInChain<LocalDestinationError>(error) ||
           findInChain<ManualTransferError>(error) || classifyTransportError(error).has_value();
}

// Turns one change into a result. A failure of the copy or the removal becomes a `Failed` result
// with its event, so the run can go on with other changes, while a cancellation is passed on as an
// exception.
QCoro::Task<ParallelTransferRun::Result> transferChange(TransferWorkItem item,
                                                        std::shared_ptr<LocalRunContext> context,
                                                        std::stop_token stop) {
    const SyncChange& change = item.change;
    const QString path = change.relativePath;
    if (change.action == ChangeAction::delete_) {
        co_await emit(*context, TransferEvent::started(path, 1));
        bool removedByUpload = false;
        {
            // The block ends the lock before the next `co_await`: a coroutine may resume on
            // another thread, and a mutex must be released by the thread that took it.
            std::lock_guard guard(context->replaced->lock);
            removedByUpload = context->replaced->removed.contains(path);
        }
        // The path may already hold what the upload put there, so success is reported without
        // another look at the disk.
        if (removedByUpload) {
            co_await emit(*context, TransferEvent::succeeded(path, 0));
            co_return ParallelTransferRun::Succeeded{item.index, path, std::nullopt};
        }
        const LocalTransport& transport = *context->transport;
        const QString destination = destinationPath(change);
        const auto remote = change.remote;
        const auto trash = transport.trashing();
        const QString kept = context->keptVersionsFolder;
        auto ensure = [](LocalWork&, LocalSession& session) { session.ensureUnchanged(); };
        auto remove = [destination, path, remote, trash, kept](LocalWork& work,
                                                               LocalSession& session) {
            removeTargetItem(work, destination, session, path, remote, false, trash, kept);
        };
        // A deletion gets a single attempt, unlike a copy. The error is stored so that its event
        // can be awaited outside the handler.
        std::exception_ptr error;
        try {
            co_await transport.runGuarded(context->session, ensure, stop);
            co_await transport.runGuarded(context->session, remove, stop);
        } catch (const CancellationError&) {
            throw;
        } catch (...) {
            error = std::current_exception();
        }
        if (!error) {
            co_await emit(*context, TransferEvent::succeeded(path, 0));
            co_return ParallelTransferRun::Succeeded{item.index, path, std::nullopt};
        }
        const WordedText words =
            userFacingErrorWords(error, context->protocol, OperationContext::transfer);
        const QString message = words.in(context->language);
        co_await emit(*context, TransferEvent::failed(path, words, context->language));
        co_return ParallelTransferRun::Failed{path, message, error, false};
    }
    // Any other action ends without an event and without touching the target.
    if (change.action != ChangeAction::add && change.action != ChangeAction::modify)
        co_return ParallelTransferRun::Skipped{};

    std::exception_ptr error;
    // A change without local data fails straight away: no `started` event is sent and no attempt
    // is made.
    if (!change.local) {
        error = std::make_exception_ptr(
            RemoteMutationError(RemoteMutationError::Case::cannotVerify, path));
    } else {
        // Outside the `try` below, so a stop that came before the change began ends it without any
        // event for this path.
        throwIfStopRequested(stop);
        co_await emit(*context, TransferEvent::started(path, 1));
        for (int attempt = 1;; ++attempt) {
            try {
                const FileSnapshot placed = co_await copyChange(change, *context, stop);
                co_await emit(*context, TransferEvent::succeeded(path, change.local->size));
                co_return ParallelTransferRun::Succeeded{item.index, path, placed};
            } catch (const CancellationError&) {
                throw;
            } catch (...) {
                error = std::current_exception();
            }
            if (attempt == maximumTransferAttempts || isFinalCopyFailure(error))
                break;
            qCInfo(localLog).noquote()
                << "copy of" << path << "tried again (attempt" << attempt + 1 << "of"
                << maximumTransferAttempts << ") after:" << errorChainText(error);
            // `attempt` counts from 1 and names the try that has just failed. After the first
            // failure the `retrying` event, the pause and the next `started` event all carry 2.
            co_await emit(*context,
                          TransferEvent::retrying(path, attempt + 1, messageOf(*context, error)));
            auto pausing = pauseBeforeAttempt(*context->transport->clock, attempt + 1, stop);
            co_await std::move(pausing);
            co_await emit(*context, TransferEvent::started(path, attempt + 1));
        }
    }
    const WordedText words =
        userFacingErrorWords(error, context->protocol, OperationContext::transfer);
    const QString message = words.in(context->language);
    co_await emit(*context, TransferEvent::failed(path, words, context->language));
    co_return ParallelTransferRun::Failed{path, message, error, true};
}

} // namespace

QCoro::Task<TransferOutcome> LocalTransport::applyChanges(TransferRequest request) {
    // These references stay valid across every `co_await`, because `request` is taken by value and
    // lives in the coroutine's frame. Only `changes` is moved out of it.
    const SyncProfile& profile = request.profile;
    const QString& localSourceFolder = request.localSourceFolder;
    const ProtectionPolicy& protection = request.protection;
    const AppLanguage language = request.language;
    const TransferEventHandler& report = request.report;
    const std::stop_token stop = request.stop;
    const StillProtectedError stillProtected = [](const QString& path) {
        return std::make_exception_ptr(
            LocalDestinationError(LocalDestinationError::Case::stillProtected, path));
    };
    // Comes before the session is opened, so a request refused here has not touched the target
    // folder.
    ChangeSelection pending =
        validateTransferRequest(std::move(request.changes), protection, stillProtected);

    auto opening = openTargetSession(profile, stop);
    auto context = std::make_shared<LocalRunContext>();
    context->session = co_await opening;
    context->transport = this;
    // Worked out once, so all changes of the run keep their replaced versions in the same folder,
    // even when the run lasts long.
    context->keptVersionsFolder = replacedVersionsFolder(profile, clock->now());
    context->protocol = profile.connectionProtocol;
    context->language = language;
    context->sourceFolder = localSourceFolder;
    context->report = report;
    // Has to be read from `pending` before the selection is moved into the parallel run below.
    context->replaced->byUpload = kindReplacements(pending);
    if (context->session->flushesFilesTogether())
        context->dataFlushes = std::make_shared<DataFlushGroup>();

    ParallelTransferSettings settings;
    // Raised to at least 1 before the conversion: 0 gives 1 and 4 stays 4, while a negative number
    // converted directly would become a huge unsigned one.
    settings.concurrency = std::size_t(std::max<qint64>(1, transferConcurrency));
    settings.protocol = profile.connectionProtocol;
    settings.language = language;
    settings.skippedDeletionMessage =
        localizedText(Fr::text("Suppression ignorée car une copie précédente a échoué."), language);
    settings.report = report;
    settings.log = &localLog();
    // Each job holds the context, and through it the session, so the target folder stays open
    // until the last job is done.
    TransferChangeWork work = [context](TransferWorkItem item, std::stop_token jobStop) {
        return transferChange(std::move(item), context, jobStop);
    };
    auto running =
        runParallelTransfer(std::move(pending), std::move(settings), std::move(work), stop);
    std::optional<TransferOutcome> outcome;
    std::exception_ptr failure;
    // A failure or a stop is held back here, so that the flush and the clean-up below take place
    // in either case; it is thrown again at the end.
    try {
        outcome = co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    // The names given by this run reach storage before it reports, stopped or not.
    auto flushing = flushOnWorker(*io, stallTimeout, context->folderFlushes);
    co_await flushing;
    auto clean = [session = context->session, kept = context->keptVersionsFolder,
                  now = clock->now()](LocalWork& work) {
        removeStaleKeptVersionStaging(work, *session, kept, now);
    };
    auto cleaning = io->run(stallTimeout, std::move(clean), {});
    // The clean-up has no say in the result: its errors are dropped, and the changes already made
    // still count.
    try {
        co_await std::move(cleaning);
    } catch (...) {
    }
    // `outcome` is empty only when `failure` is set, so it can be read without a test after this
    // point.
    if (failure)
        std::rethrow_exception(failure);
    co_return std::move(*outcome);
}

} // namespace vistrel
