#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/OperationQueue.h"
#include "core/Unicode.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/RemoteMutationGuard.h"
#include "transport/common/AttemptPause.h"
#include "transport/common/KindReplacements.h"
#include "transport/common/ParallelTransferRun.h"
#include "transport/common/RemoteListingError.h"
#include "transport/common/TemporaryUploadName.h"
#include "transport/ftp/FTPConnectionPool.h"
#include "transport/ftp/FTPDirectoryPreparer.h"
#include "transport/ftp/FTPLog.h"
#include "transport/ftp/FTPRemoteCommands.h"
#include "transport/ftp/FTPService.h"

namespace vistrel {

namespace {

// At most this many changes at once, each on its own connection: what servers allow a client.
constexpr int transferConnections = 3;
// Uploads read back and waiting for their folder's listing and their rename, beyond the
// changes on the connections: they hold no connection meanwhile.
constexpr std::size_t renamesWaiting = 6;

// An upload stored under its temporary name and read back, waiting for a listing of its folder
// started after that, and then its rename. Written by whichever upload renames the folder's
// waiting files, read by its own once that one has passed on the folder's turn.
struct FTPWaitingRename {
    SyncChange change;
    QString remotePath;
    QString temporary;
    bool settled = false;
    std::exception_ptr failure;
};

// The renames of one folder: one listing, started once every read-back it serves has ended,
// checks all the files waiting then, each renamed right after. The uploads that end meanwhile
// wait for the next turn.
struct FTPFolderRenames {
    std::vector<std::shared_ptr<FTPWaitingRename>> waiting;
    OperationQueue turns;
    // Uploads into the folder between their start and the end of their read-back.
    int uploading = 0;
};

// What every change of one run shares; used on the run's thread only.
struct FTPRunContext {
    explicit FTPRunContext(SyncProfile runProfile)
        : profile(std::move(runProfile)) {}

    std::unique_ptr<FTPConnectionPool> pool;
    FTPDirectoryPreparer preparer;
    SyncProfile profile;
    AppLanguage language = AppLanguage::french;
    QString sourceFolder;
    TransferEventHandler report;
    std::shared_ptr<Clock> clock;
    std::function<void(const QString&)> uploadStored;
    // The deletions each upload carries out to replace an item of the other kind, made one
    // upload at a time, and those done so far: the deletion's own turn finds its work done.
    QHash<QString, KindReplacement> replacements;
    OperationQueue replacing;
    QSet<QString> replaced;
    // The folders whose listing a check before an upload has read and trusted in this run, and
    // those the run made.
    QSet<QString> listedFolders;
    QHash<QString, std::shared_ptr<FTPFolderRenames>> renames;
    std::shared_ptr<TransferPlaces> places;

    FTPFolderRenames& renamesIn(const QString& folder) {
        std::shared_ptr<FTPFolderRenames>& found = renames[folder];
        if (!found)
            found = std::make_shared<FTPFolderRenames>();
        return *found;
    }
};

// Counts an upload into its folder from its start to the end of its read-back.
class FTPUploadInFolder {
public:
    explicit FTPUploadInFolder(FTPFolderRenames& renames)
        : m_renames(renames) {
        ++m_renames.uploading;
    }
    ~FTPUploadInFolder() { --m_renames.uploading; }
    FTPUploadInFolder(const FTPUploadInFolder&) = delete;
    FTPUploadInFolder& operator=(const FTPUploadInFolder&) = delete;

private:
    FTPFolderRenames& m_renames;
};

QCoro::Task<void> emit(const FTPRunContext& context, TransferEvent event) {
    if (context.report) {
        auto reporting = context.report(std::move(event));
        co_await reporting;
    }
}

QString messageOf(const FTPRunContext& context, const std::exception_ptr& error) {
    return userFacingErrorMessage(error, context.profile.connectionProtocol,
                                  OperationContext::transfer, context.language);
}

// The analysis's spelling first, then the planner's for a folder stored in another Unicode
// form, else the precomposed form.
QString destinationName(const SyncChange& change) {
    if (change.remote)
        return change.remote->relativePath;
    if (change.serverPath)
        return *change.serverPath;
    return unicode::nfc(change.relativePath);
}

// Clears the upload's path of the items of the other kind that the plan deletes. Every old
// file is checked against the analysis before the first is removed, so a changed one fails the
// upload with nothing removed; the folders they leave are removed after the upload's own check
// finds them in its way.
QCoro::Task<void> removeReplacedFiles(FTPRunContext& context, FTPConnection& connection,
                                      const KindReplacement& replacement, std::stop_token stop) {
    auto waiting = context.replacing.turn();
    const OperationQueue::Turn turn = co_await waiting;
    std::vector<std::pair<QString, const SyncChange*>> pending;
    for (const SyncChange& deletion : replacement.deletions)
        if (!context.replaced.contains(deletion.relativePath))
            pending.emplace_back(context.profile.remotePath(destinationName(deletion)), &deletion);
    for (const auto& [remotePath, deletion] : pending) {
        auto checking = ftpCommands::verifyRemoteItem(connection, remotePath, deletion->remote,
                                                      deletion->relativePath, stop);
        co_await checking;
    }
    for (const auto& [remotePath, deletion] : pending) {
        throwIfStopRequested(stop);
        auto deleting = ftpCommands::deleteFile(connection, remotePath, stop);
        co_await deleting;
        context.replaced.insert(deletion->relativePath);
    }
}

// Checks that the upload's path is what the analysis saw. A new file may still find a folder
// there, emptied by the replacements above or left empty by an earlier run (deletions leave
// their folders): it gives way when it holds nothing but empty folders, else the upload fails.
//
// The first check in a folder reads its listing, so a listing no reader may trust stops the
// upload before anything is stored; later checks in that folder (`folderListed`) ask for the
// one name (MLST on the control connection), which spares a data connection and a listing that
// grows with the folder per file. What only a listing shows (the name held in another Unicode
// form, a listing turned untrustworthy since) is still found by the listing before the rename,
// which guards the replacement: the upload then ends with its temporary file removed and
// nothing replaced. Returns whether the folder's listing was read and trusted.
bool verifyUploadTarget(FTPJob& job, const SyncChange& change, const QString& remotePath,
                        bool folderListed) {
    try {
        if (folderListed) {
            ftpCommands::verifyRemoteItemByName(job, remotePath, change.remote,
                                                change.relativePath);
            return false;
        }
        ftpCommands::verifyRemoteItem(job, remotePath, change.remote, change.relativePath);
        return true;
    } catch (const RemoteMutationError&) {
        if (change.remote)
            throw;
    }
    const QString name = remotePath.mid(remotePath.lastIndexOf(u'/') + 1);
    const std::vector<FTPEntry> entries =
        ftpCommands::listEntries(job, ftpCommands::remoteParent(remotePath));
    const bool isFolder = std::any_of(entries.begin(), entries.end(), [&](const FTPEntry& entry) {
        return entry.name == name && entry.kind == FTPEntryKind::directory;
    });
    if (!isFolder || !ftpCommands::removeFolderOfEmptyFolders(job, remotePath))
        throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis,
                                  change.relativePath);
    ftpCommands::verifyRemoteItem(job, remotePath, change.remote, change.relativePath);
    return false;
}

// The upload's sibling: the final name, shortened when needed, the marker and a new UUID.
QString temporarySibling(const QString& remotePath) {
    const qsizetype slash = remotePath.lastIndexOf(u'/');
    return remotePath.left(slash + 1) + temporaryUploadName(remotePath.mid(slash + 1));
}

// Uploads under a temporary sibling name, reads it back through SHA-256 and only then renames
// it over the destination, which must still be what the analysis saw, before and after. The
// temporary file goes whenever a step after its creation fails. The check and the replacement
// are one job of the connection's thread, so no step waits for this thread in between.
//
// While other uploads into the same folder are under way, the upload ends with its read-back
// instead and is returned to be renamed with them (`renameInTurn`): their listing before the
// rename is then one for several files, and the connection goes on with the next upload.
QCoro::Task<std::shared_ptr<FTPWaitingRename>> uploadAttempt(FTPRunContext& context,
                                                             FTPConnection& connection,
                                                             SyncChange change, QString remotePath,
                                                             std::stop_token stop) {
    const QString& path = change.relativePath;
    if (!change.local->sha256)
        throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, path);
    const QString expected = *change.local->sha256;
    if (const auto replacement = context.replacements.constFind(path);
        replacement != context.replacements.cend()) {
        auto clearing = removeReplacedFiles(context, connection, *replacement, stop);
        co_await clearing;
    }
    auto preparing = context.preparer.ensureDirectory(remotePath, connection, stop);
    const bool folderIsNew = co_await preparing;
    const QString folder = ftpCommands::remoteParent(remotePath);
    // A folder this run made held nothing then, which its first listing would only confirm:
    // the listing before the rename still reads what came since.
    if (folderIsNew)
        context.listedFolders.insert(folder);
    const bool folderListed = context.listedFolders.contains(folder);
    const QString localFile = context.sourceFolder + u'/' + path;
    const QString temporary = temporarySibling(remotePath);
    const FTPFolderRenames& renames = context.renamesIn(folder);
    // An upload that replaces an item of the other kind stays whole, as do those alone in
    // their folder: no other would share their listing.
    const bool renamedLater =
        !context.replacements.contains(path) && (renames.uploading > 1 || !renames.waiting.empty());
    bool listedNow = false;
    std::exception_ptr failure;
    try {
        auto running = connection.run(
            [&](FTPJob& job) {
                listedNow = verifyUploadTarget(job, change, remotePath, folderListed);
                // The temporary file goes after a stop too: a stopped run leaves none of its own.
                if (renamedLater)
                    ftpCommands::storeUnderTemporaryName(job, localFile, temporary, path, expected,
                                                         {}, context.uploadStored);
                else
                    ftpCommands::replaceThroughTemporaryName(job, localFile, temporary, remotePath,
                                                             path, expected, change.remote, {},
                                                             context.uploadStored);
            },
            stop);
        co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    if (listedNow)
        context.listedFolders.insert(folder);
    if (failure)
        std::rethrow_exception(failure);
    if (!renamedLater)
        co_return std::shared_ptr<FTPWaitingRename>();
    co_return std::make_shared<FTPWaitingRename>(
        FTPWaitingRename{std::move(change), std::move(remotePath), temporary, false, nullptr});
}

// On the connection's thread: one listing of the folder, started after every read-back of
// `waiting` ended, stands for each file's check before its rename (`verifyListedItem`), and
// each file is renamed right after its check. What a rename puts in the folder is added to the
// listing for the files after it. A file that fails has its temporary file deleted; after a
// stop, every file left is deleted so.
void renameListedFiles(FTPJob& job, const QString& folder,
                       const std::vector<std::shared_ptr<FTPWaitingRename>>& waiting,
                       const std::stop_token& stop) {
    job.useStop(stop);
    std::vector<FTPEntry> entries;
    std::exception_ptr listingFailure;
    try {
        entries = ftpCommands::listEntries(job, folder);
    } catch (...) {
        listingFailure = std::current_exception();
    }
    for (const std::shared_ptr<FTPWaitingRename>& file : waiting) {
        const SyncChange& change = file->change;
        try {
            if (listingFailure)
                std::rethrow_exception(listingFailure);
            ftpCommands::verifyListedItem(job, entries, file->remotePath, change.remote,
                                          change.relativePath);
            job.throwIfStopped();
            ftpCommands::renameItem(job, file->temporary, file->remotePath);
            const QString name = file->remotePath.mid(file->remotePath.lastIndexOf(u'/') + 1);
            std::erase_if(entries, [&](const FTPEntry& entry) { return entry.name == name; });
            entries.push_back(FTPEntry{name, FTPEntryKind::file, change.local->size, {}});
        } catch (...) {
            file->failure = std::current_exception();
            ftpCommands::removeTemporaryFile(job, file->temporary, {});
            job.useStop(stop);
        }
    }
}

// Renames the files waiting in the folder on one connection, the turn holder's own among them.
// The connection is taken without the run's stop, so that a stop still deletes their temporary
// files; the run closes its pool only once every change has ended.
QCoro::Task<void> renameWaitingFiles(FTPRunContext& context, const QString& folder,
                                     std::stop_token stop) {
    FTPFolderRenames& renames = context.renamesIn(folder);
    FTPConnectionPool::Connection connection;
    std::exception_ptr failure;
    try {
        auto checking = context.pool->checkOut({});
        connection = co_await checking;
    } catch (...) {
        failure = std::current_exception();
    }
    // Every file whose read-back ended before the listing starts.
    std::vector<std::shared_ptr<FTPWaitingRename>> waiting;
    waiting.swap(renames.waiting);
    if (connection) {
        try {
            auto running = connection->run(
                [&](FTPJob& job) { renameListedFiles(job, folder, waiting, stop); }, {});
            co_await running;
        } catch (...) {
            failure = std::current_exception();
        }
        context.pool->checkIn(connection);
    }
    for (const std::shared_ptr<FTPWaitingRename>& file : waiting) {
        if (!file->failure)
            file->failure = failure;
        file->settled = true;
    }
}

// Waits for the folder's turn without a connection or a place of the run, so the next change
// starts meanwhile, and renames the files waiting then unless an earlier turn did. Throws
// what failed this file's check or rename.
QCoro::Task<void> renameInTurn(FTPRunContext& context, const QString& folder,
                               std::shared_ptr<FTPWaitingRename> file, qint64 planIndex,
                               std::stop_token stop) {
    FTPFolderRenames& renames = context.renamesIn(folder);
    renames.waiting.push_back(file);
    context.places->handBack(planIndex);
    {
        auto waiting = renames.turns.turn();
        const OperationQueue::Turn turn = co_await waiting;
        if (!file->settled) {
            auto renaming = renameWaitingFiles(context, folder, stop);
            co_await renaming;
        }
    }
    if (file->failure)
        std::rethrow_exception(file->failure);
}

QCoro::Task<ParallelTransferRun::Result>
failedChange(const FTPRunContext& context, const SyncChange& change, std::exception_ptr error) {
    if (isCancellation(error))
        throw CancellationError();
    const WordedText words =
        userFacingErrorWords(error, context.profile.connectionProtocol, OperationContext::transfer);
    const QString message = words.in(context.language);
    co_await emit(context, TransferEvent::failed(change.relativePath, words, context.language));
    co_return ParallelTransferRun::Failed{change.relativePath, message, error,
                                          change.action != ChangeAction::delete_};
}

QCoro::Task<ParallelTransferRun::Result>
deleteChange(TransferWorkItem item, std::shared_ptr<FTPRunContext> context, std::stop_token stop) {
    const SyncChange& change = item.change;
    const QString path = change.relativePath;
    const QString remotePath = context->profile.remotePath(destinationName(change));
    co_await emit(*context, TransferEvent::started(path, 1));
    if (context->replaced.contains(path)) {
        co_await emit(*context, TransferEvent::succeeded(path, 0));
        co_return ParallelTransferRun::Succeeded{item.index, path, std::nullopt};
    }
    const std::optional<FileSnapshot> expected = change.remote;
    std::function<QCoro::Task<bool>(FTPConnection&)> remove =
        [remotePath, expected, path, stop](FTPConnection& connection) -> QCoro::Task<bool> {
        auto removing = connection.run(
            [&](FTPJob& job) {
                ftpCommands::verifyRemoteItem(job, remotePath, expected, path);
                job.throwIfStopped();
                ftpCommands::deleteFile(job, remotePath);
            },
            stop);
        co_await removing;
        co_return true;
    };
    std::exception_ptr error;
    try {
        auto removing = withPooledConnection(*context->pool, stop, std::move(remove));
        co_await removing;
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        co_return co_await failedChange(*context, change, error);
    co_await emit(*context, TransferEvent::succeeded(path, 0));
    co_return ParallelTransferRun::Succeeded{item.index, path, std::nullopt};
}

QCoro::Task<ParallelTransferRun::Result>
uploadChange(TransferWorkItem item, std::shared_ptr<FTPRunContext> context, std::stop_token stop) {
    const SyncChange change = item.change;
    const QString path = change.relativePath;
    const QString remotePath = context->profile.remotePath(destinationName(change));
    // Nothing says what the upload must produce, so nothing may be replaced by it.
    if (!change.local)
        co_return co_await failedChange(*context, change,
                                        std::make_exception_ptr(RemoteMutationError(
                                            RemoteMutationError::Case::cannotVerify, path)));
    throwIfStopRequested(stop);
    co_await emit(*context, TransferEvent::started(path, 1));
    const QString folder = ftpCommands::remoteParent(remotePath);
    std::exception_ptr error;
    for (int attempt = 1;; ++attempt) {
        error = nullptr;
        try {
            std::function<QCoro::Task<std::shared_ptr<FTPWaitingRename>>(FTPConnection&)> upload =
                [context, change, remotePath, stop](FTPConnection& connection) {
                    return uploadAttempt(*context, connection, change, remotePath, stop);
                };
            std::shared_ptr<FTPWaitingRename> waiting;
            {
                const FTPUploadInFolder counted(context->renamesIn(folder));
                auto uploading = withPooledConnection(*context->pool, stop, std::move(upload));
                waiting = co_await uploading;
            }
            if (waiting) {
                auto renaming =
                    renameInTurn(*context, folder, std::move(waiting), item.index, stop);
                co_await renaming;
            }
            const QString digest = *change.local->sha256;
            // The digest read back is the analysed one, so the analysed size is what went.
            co_await emit(*context, TransferEvent::transferred(path, change.local->size));
            co_await emit(*context, TransferEvent::succeeded(path, change.local->size));
            co_return ParallelTransferRun::Succeeded{item.index, path,
                                                     FileSnapshot{path, change.local->size,
                                                                  context->clock->now(), digest,
                                                                  SnapshotKind::regularFile}};
        } catch (...) {
            error = std::current_exception();
        }
        if (isCancellation(error))
            throw CancellationError();
        // A listing the server never finishes in bounds would not finish on a second try.
        if (findInChain<RemoteMutationError>(error) || findInChain<RemoteListingError>(error) ||
            classifyTransportError(error))
            break;
        // The folders may have gone meanwhile: the next attempt, of any change, makes them.
        context->preparer.forgetDirectories(remotePath);
        if (attempt == maximumTransferAttempts)
            break;
        qCInfo(ftpLog).noquote() << "upload of" << path << "tried again (attempt" << attempt + 1
                                 << "of" << maximumTransferAttempts
                                 << ") after:" << errorChainText(error);
        co_await emit(*context,
                      TransferEvent::retrying(path, attempt + 1, messageOf(*context, error)));
        auto pausing = pauseBeforeAttempt(*context->clock, attempt + 1, stop);
        co_await pausing;
        throwIfStopRequested(stop);
        co_await emit(*context, TransferEvent::started(path, attempt + 1));
    }
    co_return co_await failedChange(*context, change, error);
}

QCoro::Task<ParallelTransferRun::Result> transferChange(TransferWorkItem item,
                                                        std::shared_ptr<FTPRunContext> context,
                                                        std::stop_token stop) {
    switch (item.change.action) {
    case ChangeAction::delete_:
        return deleteChange(std::move(item), std::move(context), std::move(stop));
    case ChangeAction::add:
    case ChangeAction::modify:
        return uploadChange(std::move(item), std::move(context), std::move(stop));
    default:
        break;
    }
    return []() -> QCoro::Task<ParallelTransferRun::Result> {
        co_return ParallelTransferRun::Skipped{};
    }();
}

} // namespace

QCoro::Task<TransferOutcome> FTPService::applyChanges(TransferRequest request) {
    const SyncProfile& profile = request.profile;
    const QString& localSourceFolder = request.localSourceFolder;
    const AppLanguage language = request.language;
    const TransferEventHandler& report = request.report;
    const std::stop_token stop = request.stop;
    ChangeSelection pending =
        validateServerTransferRequest(std::move(request.changes), request.protection);
    auto reading = passwordOf(request.credentials);
    const QString password = co_await reading;

    // The pool connects on the first change that asks, so an empty plan reaches no server.
    auto context = std::make_shared<FTPRunContext>(profile);
    context->pool = makePool(profile, password, transferConnections);
    context->language = language;
    context->sourceFolder = localSourceFolder;
    context->report = report;
    context->clock = m_configuration.clock;
    context->uploadStored = m_configuration.uploadStored;
    context->replacements = kindReplacements(pending);
    context->places = std::make_shared<TransferPlaces>(transferConnections, renamesWaiting);

    ParallelTransferSettings settings{.concurrency = transferConnections,
                                      .protocol = profile.connectionProtocol,
                                      .language = language,
                                      .skippedDeletionMessage =
                                          skippedServerDeletionMessage(language),
                                      .report = report,
                                      .log = &ftpLog(),
                                      .places = context->places};
    TransferChangeWork work = [context](TransferWorkItem item, std::stop_token jobStop) {
        return transferChange(std::move(item), context, jobStop);
    };
    auto running =
        runParallelTransfer(std::move(pending), std::move(settings), std::move(work), stop);
    // Closed and awaited whether the run ended, failed or was stopped.
    std::exception_ptr failure;
    TransferOutcome outcome;
    try {
        outcome = co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    auto closing = context->pool->close();
    co_await closing;
    if (failure)
        std::rethrow_exception(failure);
    co_return outcome;
}

} // namespace vistrel
