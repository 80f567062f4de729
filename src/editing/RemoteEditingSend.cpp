/*
 * Sends an edited local copy back to the server, and fetches the server's version to compare the
 * two as text. Both operations work in a private temporary folder that a guard removes when they
 * end, and both hand their remote part to `withRemote` as a body. A send first stages a stable
 * copy of the local file, then downloads the server's file and uploads only when its digest is
 * still the session's baseline. Local reading, copying and hashing go to the worker pool. The
 * outer methods log a failure and rethrow it; the `…InFolder` methods do the work.
 */
#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "editing/EditingLog.h"
#include "editing/RemoteEditingService.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalFilePrimitives.h"
#include "model/FailureLog.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <sys/stat.h>

namespace vistrel {

namespace {

// Removes the operation's private folder on every way out, a destroyed coroutine included.
class EditingDirectoryGuard {
public:
    explicit EditingDirectoryGuard(QString folder)
        : m_folder(std::move(folder)) {}
    ~EditingDirectoryGuard() { editing::removeEditingDirectory(m_folder); }
    // Two guards on one folder would remove it twice, the first time while the operation still
    // uses it.
    EditingDirectoryGuard(const EditingDirectoryGuard&) = delete;
    EditingDirectoryGuard& operator=(const EditingDirectoryGuard&) = delete;

private:
    QString m_folder;
};

// Cleaning drops a trailing slash first: "/a/b.txt/" gives "b.txt", where the last section alone
// would be empty.
QString fileNameOf(const QString& path) {
    return QDir::cleanPath(path).section(u'/', -1);
}

// "site/css/a.css" gives "site/css"; a name without a slash gives an empty path, which
// `listedFile` passes on as the folder to list.
QString parentPath(const QString& relativePath) {
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    return slash < 0 ? QString() : relativePath.left(slash);
}

[[noreturn]] void throwEditing(RemoteEditingError::Case errorCase) {
    throw RemoteEditingError(errorCase);
}

// The server's entry for `path` in its parent's listing: a regular file, else a conflict (the
// file was removed or replaced).
QCoro::Task<FileSnapshot> listedFile(ManualRemoteAccess& access, QString path) {
    auto listing = access.list(parentPath(path));
    const std::vector<FileSnapshot> entries = co_await listing;
    // Both sides are normalized because one name can be spelled in two ways: "é" as a single code
    // point, or as "e" followed by a combining accent.
    const QString wanted = unicode::nfc(path);
    for (const FileSnapshot& entry : entries) {
        if (unicode::nfc(entry.relativePath) != wanted)
            continue;
        // A folder or link now holding the name ends the search and reaches the same conflict as a
        // missing entry.
        if (entry.kind != SnapshotKind::regularFile)
            break;
        co_return entry;
    }
    throwEditing(RemoteEditingError::Case::conflict);
}

// Downloads the server's current file into a new temporary file in `folder` and returns its
// snapshot with digest.
QCoro::Task<FileSnapshot> downloadCurrent(WorkerPool& pool, ManualRemoteAccess& access,
                                          QString path, FileSnapshot listed, QString folder,
                                          std::stop_token stop) {
    auto makeFile = [folder] { return createTemporarySiblingFile(folder + QStringLiteral("/x")); };
    const QString file = co_await pool.run(std::move(makeFile));
    // This download only serves the check before the upload, so its progress is dropped and the
    // caller's handler hears of the upload alone.
    ByteProgressHandler ignore = [](qint64) -> QCoro::Task<void> { co_return; };
    auto downloading = access.download(path, file, listed, ignore);
    co_await downloading;
    // The digest is computed from the bytes that arrived on disk; `sendInFolder` compares it with
    // the baseline.
    auto hash = [file, stop] { return editing::snapshot(file, stop); };
    co_return co_await pool.run(std::move(hash));
}

struct StagedCopy {
    QString path;
    FileSnapshot snapshot;
};

// Copies the local file into the private folder between two snapshots of it that must agree
// with each other and with the copy: otherwise the editor was still writing.
StagedCopy stageCopy(const QString& localFile, const QString& uploadFolder, std::stop_token stop) {
    const QString staged = uploadFolder + u'/' + fileNameOf(localFile);
    try {
        const FileSnapshot first = editing::snapshot(localFile, stop);
        editing::copyFileContents(localFile, staged, stop);
        const FileSnapshot second = editing::snapshot(localFile, stop);
        const FileSnapshot copy = editing::snapshot(staged, stop);
        // The two outer snapshots catch a save that lands during the copy. The digest test also
        // catches a file that went from A to B and back to A meanwhile, where the copy could hold
        // B between two readings of A.
        if (!(first == second) || copy.sha256 != first.sha256)
            throwEditing(RemoteEditingError::Case::changedLocally);
        // The snapshot returned is the copy's own, so the size and digest used later describe the
        // very bytes that are uploaded.
        return {staged, copy};
    } catch (const ManualTransferError& error) {
        // The local copy moving while it is read is the editor still saving, never a change
        // of the server's file: reported as such so the session does not fall into conflict.
        if (error.errorCase() == ManualTransferError::Case::changed)
            throwEditing(RemoteEditingError::Case::changedLocally);
        throw;
    }
}

// Gives the text only when the bytes are valid UTF-8 without a zero character. A leading byte
// order mark stays in the text, so two files that differ by it alone still compare as different.
QString decodedText(const QByteArray& bytes) {
    // Stateless: a sequence cut at the end of the file is an error, not input still to come.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    // `decode` works lazily: the conversion to QString runs it, so `hasError` means something only
    // after this line.
    QString text = decoder.decode(bytes);
    // Zero bytes are valid UTF-8, yet they mark content that is not plain text: "ab" stored as
    // little-endian UTF-16 is 61 00 62 00 and would otherwise decode without error.
    if (decoder.hasError() || text.contains(QChar(u'\0')))
        throwEditing(RemoteEditingError::Case::comparisonUnavailable);
    return text;
}

} // namespace

// Refuses an invalid, internal or protected path and then awaits the first checkpoint, all before
// the folder exists or the server is contacted, so a send refused here leaves nothing to undo.
QCoro::Task<QString> RemoteEditingService::send(RemoteEditingSession session, QString password,
                                                ProtectionPolicy protection, Checkpoint checkpoint,
                                                ManualTransferEventHandler report,
                                                std::stop_token stop) {
    // Copied because `session` is moved away below, while both log messages still need the path.
    const QString path = session.path;
    std::exception_ptr failure;
    try {
        validateRelativePath(path, false);
        if (isInternalItemPath(path) || !protection.allowsChange(path))
            throw ManualTransferError::protectedPath(path);
        auto checking = checkpoint();
        co_await checking;
        const QString folder = co_await makeEditingDirectory();
        // Takes charge of the folder as soon as its name is known, so each later exit removes it.
        const EditingDirectoryGuard guard(folder);
        auto sending = sendInFolder(std::move(session), std::move(password), folder,
                                    std::move(checkpoint), std::move(report), stop);
        QString digest = co_await sending;
        qCDebug(editingLog).noquote() << "sent" << path;
        co_return digest;
    } catch (...) {
        // Leaving the try block has already destroyed the guard, so the folder is removed before
        // the failure is logged and rethrown.
        failure = std::current_exception();
    }
    logFailure(editingLog(), QStringLiteral("sending of ") + path, failure);
    std::rethrow_exception(failure);
}

QCoro::Task<QString> RemoteEditingService::sendInFolder(RemoteEditingSession session,
                                                        QString password, QString folder,
                                                        Checkpoint checkpoint,
                                                        ManualTransferEventHandler report,
                                                        std::stop_token stop) {
    const QString uploadFolder = folder + QStringLiteral("/upload");
    const QString verificationFolder = folder + QStringLiteral("/verification");
    // Runs on a worker, hence the captures by value. The two sub-folders keep the staged copy and
    // the server's version apart; nothing deeper may be created, since `removeEditingDirectory`
    // clears a single level.
    auto stage = [localFile = session.localURL, uploadFolder, verificationFolder, stop] {
        for (const QString& sub : {uploadFolder, verificationFolder})
            if (::mkdir(QFile::encodeName(sub).constData(), 0777) != 0)
                throwPosixError("mkdir");
        return stageCopy(localFile, uploadFolder, stop);
    };
    // Staging comes before the connection: a file still being saved fails here without any
    // exchange with the server.
    const StagedCopy staged = co_await m_pool->run(std::move(stage));
    throwIfStopRequested(stop);

    const QString id = fileNameOf(session.localURL);
    const QString path = session.path;
    const QString baseline = session.baselineDigest;
    WorkerPool& pool = *m_pool;
    // Captures this frame's locals by reference, which holds because `withRemote` is awaited to
    // its end below, before they go out of scope.
    RemoteBody body = [&](ManualRemoteAccess& access) -> QCoro::Task<void> {
        const FileSnapshot listed = co_await listedFile(access, path);
        const FileSnapshot current =
            co_await downloadCurrent(pool, access, path, listed, verificationFolder, stop);
        // An absent digest never equals the baseline, so a server file that could not be hashed
        // also counts as a conflict.
        if (current.sha256 != std::optional(baseline))
            throwEditing(RemoteEditingError::Case::conflict);
        // The upload is given the listed entry completed with the digest just verified, so that it
        // expects the version checked above.
        FileSnapshot expected = listed;
        expected.sha256 = current.sha256;

        // The download may have taken long, so the stop request and the checkpoint are looked at
        // once more while the server's file is still untouched.
        throwIfStopRequested(stop);
        auto checking = checkpoint();
        co_await checking;
        if (!access.uploadValidated)
            throwEditing(RemoteEditingError::Case::incompleteTransfer);

        const qint64 total = staged.snapshot.size;
        auto planning =
            report(ManualTransferEvent{ManualTransferEvent::Planned{id, path, false, total}});
        co_await planning;
        // A coroutine started from this lambda reads the captures from the lambda object, so the
        // handler has to outlive the upload; it is therefore a named local.
        ByteProgressHandler progress = [report, id, total](qint64 bytes) -> QCoro::Task<void> {
            auto reporting =
                report(ManualTransferEvent{ManualTransferEvent::Progress{id, bytes, total}});
            co_await reporting;
        };
        auto uploading =
            access.uploadValidated(staged.path, path, *staged.snapshot.sha256, expected, progress);
        co_await uploading;
        auto succeeding = report(ManualTransferEvent{ManualTransferEvent::Succeeded{id}});
        co_await succeeding;
    };
    auto remote = withRemote(session, password, std::move(body), stop);
    co_await remote;
    // The digest is the staged copy's, even if the editor has saved again meanwhile;
    // `afterSuccess` then finds the local digest different and marks the session modified.
    co_return *staged.snapshot.sha256;
}

// Follows the same pattern as `send`, without protection rules or checkpoints, since nothing is
// written to the server.
QCoro::Task<RemoteEditingComparison> RemoteEditingService::compare(RemoteEditingSession session,
                                                                   QString password,
                                                                   std::stop_token stop) {
    const QString path = session.path;
    std::exception_ptr failure;
    try {
        const QString folder = co_await makeEditingDirectory();
        const EditingDirectoryGuard guard(folder);
        throwIfStopRequested(stop);
        auto comparing = compareInFolder(std::move(session), std::move(password), folder, stop);
        RemoteEditingComparison comparison = co_await comparing;
        qCDebug(editingLog).noquote() << "compared" << path << "with the server's copy";
        co_return comparison;
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(editingLog(), QStringLiteral("comparison of ") + path, failure);
    std::rethrow_exception(failure);
}

QCoro::Task<RemoteEditingComparison>
RemoteEditingService::compareInFolder(RemoteEditingSession session, QString password,
                                      QString folder, std::stop_token stop) {
    // Filled in by the body and read once `withRemote` has ended; the folder's guard in `compare`
    // keeps the file there until the texts are loaded.
    QString downloaded;
    const QString path = session.path;
    WorkerPool& pool = *m_pool;
    RemoteBody body = [&](ManualRemoteAccess& access) -> QCoro::Task<void> {
        const FileSnapshot listed = co_await listedFile(access, path);
        auto makeFile = [folder] {
            return createTemporarySiblingFile(folder + QStringLiteral("/x"));
        };
        downloaded = co_await pool.run(std::move(makeFile));
        ByteProgressHandler ignore = [](qint64) -> QCoro::Task<void> { co_return; };
        auto downloading = access.download(path, downloaded, listed, ignore);
        co_await downloading;
    };
    auto remote = withRemote(session, password, std::move(body), stop);
    co_await remote;

    auto read = [localFile = session.localURL, downloaded, stop] {
        const FileSnapshot local = editing::snapshot(localFile, stop);
        const FileSnapshot server = editing::snapshot(downloaded, stop);
        // A file of exactly 1048576 bytes still passes, one byte more does not.
        // `readComparableData` applies the limit again, which covers a local file that grows after
        // its snapshot.
        if (local.size > editing::comparisonLimit || server.size > editing::comparisonLimit)
            throwEditing(RemoteEditingError::Case::comparisonUnavailable);
        RemoteEditingComparison comparison;
        comparison.localText = decodedText(editing::readComparableData(localFile));
        comparison.remoteText = decodedText(editing::readComparableData(downloaded));
        // Should the user choose to replace the server's file, `afterSendStarted` makes this
        // digest the new baseline.
        comparison.remoteDigest = *server.sha256;
        return comparison;
    };
    co_return co_await pool.run(std::move(read));
}

} // namespace vistrel
