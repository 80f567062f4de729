#include "core/Cancellation.h"
#include "model/ByteProgressRelay.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/LocalFileReading.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"
#include "transport/common/AttemptPause.h"
#include "transport/common/DestinationPath.h"
#include "transport/common/ParallelTransferRun.h"
#include "transport/common/RemoteListingError.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/common/TemporaryUploadName.h"
#include "transport/sftp/RemoteEntries.h"
#include "transport/sftp/RemoteFile.h"
#include "transport/sftp/SFTPLog.h"
#include "transport/sftp/SFTPRemoteRoot.h"
#include "transport/sftp/SFTPReplacedItems.h"
#include "transport/sftp/SFTPService.h"
#include "transport/sftp/SFTPTransfers.h"

namespace vistrel {

namespace {

const QByteArray posixRenameExtension = QByteArrayLiteral("posix-rename@openssh.com");

// What every change of one run shares.
struct SFTPRunContext {
    SFTPService* service = nullptr;
    SFTPClient* sftp = nullptr;
    std::shared_ptr<SFTPDirectoryPreparer> preparer;
    // The profile with the operation's effective root, for server paths.
    std::optional<SyncProfile> served;
    std::shared_ptr<SFTPReplacedItems> replaced;
    QString sourceFolder;
    AppLanguage language = AppLanguage::french;
    TransferEventHandler report;
    // The run's temporary files on the server not yet renamed or removed.
    std::shared_ptr<QSet<QString>> temporaries = std::make_shared<QSet<QString>>();
};

// How long the clean-up after a stop may take to log in again and remove what the stopped
// uploads left: the stop waits for it.
constexpr SFTPSessionLimits stoppedRunCleanupLimits{std::chrono::milliseconds(10000),
                                                    std::chrono::milliseconds(10000),
                                                    std::chrono::milliseconds(10000)};

// Removes the temporary files a stopped run made, on a session of its own: the stop closed the
// run's. Names already gone are no failure; a server that cannot be reached leaves the rest to
// the housekeeping, as before.
QCoro::Task<void> removeStoppedRunTemporaries(SyncProfile profile, QString password,
                                              QSet<QString> temporaries) {
    auto removeAll = [temporaries](SFTPClient& sftp, QString) -> QCoro::Task<void> {
        std::vector<SFTPReply<void>> removals;
        for (const QString& temporary : temporaries)
            removals.push_back(sftp.remove(temporary));
        int removed = 0;
        for (SFTPReply<void>& removal : removals) {
            try {
                co_await removal;
                ++removed;
            } catch (...) {
                // Never created: the stop came before its OPEN was taken.
            }
        }
        qCInfo(sftpLog).noquote() << "removed" << removed << "temporary file(s) of the stopped run";
    };
    try {
        co_await withSFTPSession(std::move(profile), std::move(password), std::move(removeAll), {},
                                 stoppedRunCleanupLimits);
    } catch (const std::exception& failure) {
        qCWarning(sftpLog).noquote()
            << "temporary files of the stopped run left on the server:" << errorChainText(failure);
    }
}

// For an OPEN of a failed attempt whose handle nobody took: its CLOSE is sent once the handle
// is there, and before the attempt goes on, so the server takes it ahead of what follows (the
// temporary file's REMOVE, whose answer is awaited) and nothing of the attempt stays open.
QCoro::Task<void> closeOpened(SFTPClient& sftp, SFTPReply<QByteArray> opening) {
    try {
        const QByteArray handle = co_await opening;
        sftp.closeHandle(handle);
    } catch (...) {
        // Not opened: nothing to close.
    }
}

QCoro::Task<void> emit(const TransferEventHandler& report, TransferEvent event) {
    if (report) {
        auto reporting = report(std::move(event));
        co_await reporting;
    }
}

QString messageOf(const std::exception_ptr& error, AppLanguage language) {
    return userFacingErrorMessage(error, RemoteProtocol::sftp, OperationContext::transfer,
                                  language);
}

QCoro::Task<FileSnapshot> uploadChange(const SyncChange& change, const SFTPRunContext& context,
                                       std::stop_token stop) {
    const QString path = change.relativePath;
    const QString remotePath = context.served->remotePath(destinationPath(change));
    // Sent right behind the rename: the server takes them in order, so it describes the
    // placed file; only the attempt whose rename succeeded is read.
    std::optional<SFTPReply<sftpwire::Attributes>> statting;
    std::function<void()> statAfterRename = [&statting, &context, remotePath] {
        statting = context.sftp->stat(remotePath);
    };
    // Each attempt clears the path of the item of the other kind the plan deletes there.
    std::function<QCoro::Task<void>()> clearPath = [&context, change, stop] {
        return context.replaced->clearPathOf(*context.service, *context.sftp, *context.served,
                                             change, stop);
    };
    auto uploading = context.service->uploadFile(
        *context.sftp, context.preparer, context.sourceFolder + u'/' + path, remotePath, path,
        change.local->sha256, change.remote, context.language, context.report, std::move(clearPath),
        stop, statAfterRename, context.temporaries);
    co_await uploading;
    if (!statting)
        statting = context.sftp->stat(remotePath);
    const sftpwire::Attributes placed = co_await *statting;
    FileSnapshot snapshot;
    snapshot.relativePath = path;
    snapshot.size = placed.size.value_or(change.local->size);
    if (placed.modificationTime)
        snapshot.modifiedAt = Date::fromSecondsSince1970(*placed.modificationTime);
    snapshot.sha256 = change.local->sha256;
    snapshot.kind = SnapshotKind::regularFile;
    co_return snapshot;
}

QCoro::Task<void> deleteChange(const SyncChange& change, const SFTPRunContext& context,
                               std::stop_token stop) {
    const QString path = change.relativePath;
    // An upload that needed the path removed this item already.
    if (context.replaced->wasRemoved(path))
        co_return;
    const QString remotePath = context.served->remotePath(destinationPath(change));
    auto checking =
        context.service->remoteSnapshot(*context.sftp, remotePath, change.remote, path, stop);
    co_await checking;
    throwIfStopRequested(stop);
    co_await context.sftp->remove(remotePath);
}

QCoro::Task<ParallelTransferRun::Result> transferChange(TransferWorkItem item,
                                                        std::shared_ptr<SFTPRunContext> context,
                                                        std::stop_token stop) {
    const SyncChange& change = item.change;
    const QString path = change.relativePath;
    const bool isDeletion = change.action == ChangeAction::delete_;
    if (!isDeletion && change.action != ChangeAction::add && change.action != ChangeAction::modify)
        co_return ParallelTransferRun::Skipped{};
    std::exception_ptr error;
    try {
        if (isDeletion) {
            co_await emit(context->report, TransferEvent::started(path, 1));
            co_await deleteChange(change, *context, stop);
            co_await emit(context->report, TransferEvent::succeeded(path, 0));
            co_return ParallelTransferRun::Succeeded{item.index, path, std::nullopt};
        }
        if (!change.local)
            throw SFTPConnectionError::invalidRemoteEntry(path);
        const FileSnapshot placed = co_await uploadChange(change, *context, stop);
        co_await emit(context->report, TransferEvent::succeeded(path, change.local->size));
        co_return ParallelTransferRun::Succeeded{item.index, path, placed};
    } catch (const CancellationError&) {
        throw CancellationError();
    } catch (...) {
        error = std::current_exception();
    }
    // A stop closes the session, which fails the running requests with their own errors.
    throwIfStopRequested(stop);
    const WordedText words =
        userFacingErrorWords(error, RemoteProtocol::sftp, OperationContext::transfer);
    const QString message = words.in(context->language);
    co_await emit(context->report, TransferEvent::failed(path, words, context->language));
    co_return ParallelTransferRun::Failed{path, message, error, !isDeletion};
}

} // namespace

QCoro::Task<void> SFTPService::uploadThroughTemporaryName(
    SFTPClient& sftp, std::shared_ptr<SFTPDirectoryPreparer> preparer, QString localFile,
    QString remotePath, QString relativePath, QString expectedDigest,
    std::optional<FileSnapshot> expected, std::function<void(std::int64_t)> progress,
    std::stop_token stop, std::function<void()> renameSent, std::shared_ptr<QSet<QString>> made) {
    // Refused before anything is sent: the plain rename cannot replace a file.
    if (expected && !sftp.hasExtension(posixRenameExtension, QByteArrayLiteral("1")))
        throw RemoteMutationError(RemoteMutationError::Case::replacementUnavailable, relativePath);
    // Once a run's folders are known, most uploads need neither a request nor the worker.
    if (!preparer->isPathPrepared(remotePath)) {
        auto ensure = [preparer, remotePath] { preparer->ensurePath(remotePath); };
        co_await m_workers->run(std::move(ensure));
    }
    // Beside its target, so the rename never moves a file between folders; shortened so that a
    // name of up to 255 bytes still has one.
    const qsizetype slash = remotePath.lastIndexOf(u'/');
    const QString temporary =
        remotePath.left(slash + 1) + temporaryUploadName(remotePath.mid(slash + 1));
    // The first check reads the one name, and for a new file the temporary file's OPEN goes
    // out with it: the check and the creation share one round trip instead of taking three.
    // The temporary name is new and ours, so creating it changes nothing of the user's; when
    // the check refuses, it is removed like any failed attempt's. A replacement's check reads
    // the whole file on the server, which a stop may cut short with the session, so its
    // temporary file is made only once the check has passed. A twin of the name in another
    // Unicode spelling or a damaged neighbour, which only a listing shows, is still found by
    // the second check, before anything is placed.
    const SFTPReply<sftpwire::Attributes> statting = sftp.lstat(remotePath);
    const auto createTemporary = [&sftp, temporary, made] {
        if (made)
            made->insert(temporary);
        return sftp.open(temporary, sftpwire::openFlag::write | sftpwire::openFlag::create |
                                        sftpwire::openFlag::exclusive);
    };
    std::optional<SFTPReply<QByteArray>> creating;
    if (!expected)
        creating = createTemporary();
    // The second check's OPENDIR, sent once the file is written; its entries are read only
    // after the read-back matched.
    std::optional<SFTPReply<QByteArray>> listing;
    std::optional<SFTPReply<QByteArray>> reopening;
    FileHandle local;
    std::exception_ptr failure;
    try {
        auto checking =
            remoteSnapshotByName(sftp, statting, remotePath, expected, relativePath, stop);
        co_await checking;
        local = openRegularFileForReading(localFile);
        if (!creating)
            creating = createTemporary();
        const SFTPReply<QByteArray> created = *creating;
        creating.reset();
        const QByteArray handle = co_await created;
        std::int64_t written = 0;
        std::exception_ptr writeFailure;
        // The close of a written file is part of the write: a server may report the failure
        // to store it only there. It goes out right behind the last WRITE, and the read-back's
        // OPEN with it, saving two round trips: the server takes a session's requests in
        // order, so it closes after the last write and opens the closed file; a failed write
        // or close discards what that OPEN gave. The folder's OPENDIR goes with them: opening
        // reads no entry, so the listing still shows the folder as it is after the read-back.
        std::optional<SFTPReply<void>> closing;
        const QString parent = remoteParentFolder(remotePath);
        auto closeBehindWrites = [&sftp, &closing, &reopening, &listing, handle, temporary,
                                  parent] {
            closing = sftp.closeHandle(handle);
            reopening = sftp.open(temporary, sftpwire::openFlag::read);
            listing = sftp.openDirectory(parent);
        };
        try {
            SFTPRemoteFile file(sftp, handle);
            auto writing = sftpstream::uploadFile(*m_workers, local.descriptor(), file, progress,
                                                  stop, closeBehindWrites);
            written = co_await writing;
        } catch (...) {
            writeFailure = std::current_exception();
        }
        if (!closing)
            closing = sftp.closeHandle(handle);
        try {
            co_await *closing;
        } catch (...) {
            if (!writeFailure)
                writeFailure = std::current_exception();
        }
        if (writeFailure)
            std::rethrow_exception(writeFailure);
        auto reading = digestOfOpening(sftp, *std::exchange(reopening, std::nullopt), written,
                                       relativePath, stop);
        const QString digest = co_await reading;
        if (digest != expectedDigest)
            throw TransferIntegrityError(TransferIntegrityError::Case::hashMismatch, relativePath);
        auto rechecking = remoteSnapshot(sftp, remotePath, expected, relativePath, stop,
                                         std::exchange(listing, std::nullopt));
        co_await rechecking;
        throwIfStopRequested(stop);
        const SFTPReply<void> renaming =
            expected ? sftp.posixRename(temporary, remotePath) : sftp.rename(temporary, remotePath);
        if (renameSent)
            renameSent();
        co_await renaming;
    } catch (...) {
        failure = std::current_exception();
    }
    local.close();
    if (!failure) {
        if (made)
            made->remove(temporary);
        co_return;
    }
    std::optional<SFTPReply<QByteArray>>* const unclosed[] = {&creating, &reopening, &listing};
    for (std::optional<SFTPReply<QByteArray>>* opening : unclosed) {
        if (*opening) {
            auto releasing = closeOpened(sftp, **opening);
            co_await releasing;
        }
    }
    try {
        co_await sftp.remove(temporary);
        if (made)
            made->remove(temporary);
    } catch (...) {
        // Never created, or the connection is gone (a stop closes it: the run removes what
        // `made` still holds afterwards); else the next scan reports a leftover.
    }
    preparer->forgetDirectories(remotePath);
    std::rethrow_exception(failure);
}

QCoro::Task<void>
SFTPService::uploadFile(SFTPClient& sftp, std::shared_ptr<SFTPDirectoryPreparer> preparer,
                        QString localFile, QString remotePath, QString relativePath,
                        std::optional<QString> expectedDigest, std::optional<FileSnapshot> expected,
                        AppLanguage language, TransferEventHandler report,
                        std::function<QCoro::Task<void>()> beforeAttempt, std::stop_token stop,
                        std::function<void()> renameSent, std::shared_ptr<QSet<QString>> made) {
    for (int attempt = 1;; ++attempt) {
        throwIfStopRequested(stop);
        co_await emit(report, TransferEvent::started(relativePath, attempt));
        if (!expectedDigest)
            throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, relativePath);
        ByteProgressHandler showBytes;
        if (report)
            showBytes = [report, relativePath](qint64 bytes) {
                return report(TransferEvent::transferred(relativePath, bytes));
            };
        auto relay = std::make_shared<ByteProgressRelay>(std::move(showBytes));
        auto offer = [relay](std::int64_t bytes) { relay->offer(bytes); };
        std::exception_ptr failure;
        try {
            if (beforeAttempt) {
                auto preparing = beforeAttempt();
                co_await preparing;
            }
            auto uploading = uploadThroughTemporaryName(sftp, preparer, localFile, remotePath,
                                                        relativePath, *expectedDigest, expected,
                                                        std::move(offer), stop, renameSent, made);
            co_await uploading;
        } catch (...) {
            failure = std::current_exception();
        }
        auto delivering = relay->finish();
        co_await delivering;
        if (!failure)
            co_return;
        if (findInChain<CancellationError>(failure) || stop.stop_requested())
            throw CancellationError();
        if (findInChain<RemoteMutationError>(failure) || findInChain<RemoteListingError>(failure) ||
            classifyTransportError(failure) || attempt == maximumTransferAttempts)
            std::rethrow_exception(failure);
        qCInfo(sftpLog).noquote() << "upload of" << relativePath << "tried again (attempt"
                                  << attempt + 1 << "of" << maximumTransferAttempts
                                  << ") after:" << errorChainText(failure);
        co_await emit(report, TransferEvent::retrying(relativePath, attempt + 1,
                                                      messageOf(failure, language)));
        auto pausing = pauseBeforeAttempt(*m_clock, attempt + 1, stop);
        co_await std::move(pausing);
    }
}

QCoro::Task<TransferOutcome> SFTPService::applyChanges(TransferRequest request) {
    const SyncProfile& profile = request.profile;
    const QString& localSourceFolder = request.localSourceFolder;
    const AppLanguage language = request.language;
    const TransferEventHandler& report = request.report;
    const std::stop_token stop = request.stop;
    ChangeSelection pending =
        validateServerTransferRequest(std::move(request.changes), request.protection);

    auto context = std::make_shared<SFTPRunContext>();
    context->service = this;
    context->sourceFolder = localSourceFolder;
    context->language = language;
    context->report = report;
    auto body = [](SFTPClient& sftp, SyncProfile profile, ChangeSelection pending,
                   std::shared_ptr<SFTPRunContext> context,
                   std::stop_token stop) -> QCoro::Task<TransferOutcome> {
        context->sftp = &sftp;
        const QString root = co_await effectiveRemoteRoot(sftp, profile);
        context->served = servedProfile(profile, root);
        context->replaced = std::make_shared<SFTPReplacedItems>(pending);
        context->preparer = std::make_shared<SFTPDirectoryPreparer>(sftp);
        ParallelTransferSettings settings;
        settings.concurrency = transferConcurrency;
        settings.protocol = RemoteProtocol::sftp;
        settings.language = context->language;
        settings.skippedDeletionMessage = skippedServerDeletionMessage(context->language);
        settings.report = context->report;
        settings.log = &sftpLog();
        TransferChangeWork work = [context](TransferWorkItem item, std::stop_token jobStop) {
            return transferChange(std::move(item), context, jobStop);
        };
        auto running =
            runParallelTransfer(std::move(pending), std::move(settings), std::move(work), stop);
        co_return co_await running;
    };
    auto bound = [body, profile, pending, context, stop](SFTPClient& sftp, QString) {
        return body(sftp, profile, pending, context, stop);
    };
    auto reading = passwordFor(profile, request.credentials);
    const QString password = co_await reading;
    std::exception_ptr failure;
    try {
        auto applying = withSFTPSession(profile, password, std::move(bound), stop, m_limits);
        co_return co_await applying;
    } catch (...) {
        failure = std::current_exception();
    }
    // A stop closes the session under the running uploads, so their temporary files stay
    // until a session of the run's own removes them: a stopped run leaves none of its own.
    if (stop.stop_requested() && !context->temporaries->isEmpty()) {
        auto cleaning = removeStoppedRunTemporaries(profile, password, *context->temporaries);
        co_await cleaning;
    }
    std::rethrow_exception(failure);
}

} // namespace vistrel
