/*
 * Builds the manual operations on a server's files as callables over a connection pool and lends
 * them to a caller's body. A callable checks out a connection through `onConnection`, runs one
 * coroutine on it and checks it in again, whether the work succeeded or failed. The callables
 * share one `FTPManualContext`: profile, stop token, a thread for local file work and the set of
 * folders already reached. That set spares later operations the walk from the remote root, and
 * removals and renames empty it before they list. Once the body has ended the scope is closed, and
 * a late call fails before it uses the pool.
 */
#include "transport/ftp/FTPManualAccess.h"

#include "core/Cancellation.h"
#include "core/SessionThread.h"
#include "core/Unicode.h"
#include "core/Uuid.h"
#include "local/files/LocalFilePrimitives.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "transport/common/LocalAccessScope.h"
#include "transport/common/ManualItemChecks.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/FTPDirectoryPreparer.h"
#include "transport/ftp/FTPRemoteCommands.h"

#include <QDir>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace vistrel {

namespace {

using manualItems::parentPath;

// Bytes read per round, 256 KiB. The copy looks for a stop after each round, so this also bounds
// how much is copied before a stop is noticed.
constexpr qsizetype copyChunk = 262144;

// What the operations of one lending share; used on the scope's thread only, apart from the
// local thread's calls, which get copies of what they need.
struct FTPManualContext {
    FTPManualContext(SyncProfile scopeProfile, FTPConnectionPool& scopePool)
        : pool(&scopePool)
        , profile(std::move(scopeProfile)) {}

    // Gone with the scope, which every operation checks first.
    FTPConnectionPool* pool;
    FTPDirectoryPreparer preparer;
    SyncProfile profile;
    // Closed when the body has ended. It is what keeps a callable the body stored somewhere from
    // using `pool` afterwards.
    LocalAccessScope scope;
    // Set by `lendFTPManualAccess` right after construction, before the callables that read it are
    // made.
    std::stop_token stop;
    // Local copies and digests: blocking file work stays off the scope's thread.
    SessionThread local{"vistrel-ftp-local"};
    // Relative paths of folders that were listed successfully or created during this lending. A
    // folder found here is listed directly instead of being walked to from the root. Removing and
    // renaming clear the set, as either can make a remembered path wrong.
    manualItems::ReachedFolders reachedFolders;

    // Maps a relative path to the server's and refuses control characters, because the callers put
    // the result into command lines.
    QString remotePath(const QString& relativePath) const {
        const QString path = profile.remotePath(relativePath);
        if (unicode::containsControlCharacters(path))
            throw FTPConnectionError::invalidPath(path);
        return path;
    }
};
using Context = std::shared_ptr<FTPManualContext>;

// A read of a listed file stops past its listed size: more bytes than listed is a file that
// changed, as a digest that differs is.
FTPReadLimit manualReadLimit(qint64 listedSize, const QString& path) {
    // The exception is made before the read starts and travels inside the limit, so whoever does
    // the reading needs to know nothing about manual transfers.
    return {listedSize, std::make_exception_ptr(ManualTransferError::changed(path))};
}

// Runs `operation(connection)` on a connection of the pool, checked in again afterwards.
template <class Operation>
auto onConnection(Context context, Operation operation)
    -> decltype(operation(std::declval<FTPConnection&>())) {
    using Result = typename decltype(operation(std::declval<FTPConnection&>()))::value_type;
    // Has to come before `pool` is used: the callables hold the context through a shared pointer,
    // so it can outlive the pool it points to.
    context->scope.check();
    auto checking = context->pool->checkOut(context->stop);
    const FTPConnectionPool::Connection connection = co_await checking;
    // The failure is kept instead of leaving at once, so that the one `checkIn` below runs on both
    // ways out.
    std::exception_ptr failure;
    // `std::optional<void>` does not exist, so an operation without a result stores a bool in its
    // place. The optional also means a result type needs no default constructor.
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
    try {
        // The call stands inside the `try` as well: should it throw before it has returned a task,
        // the connection still goes back.
        auto running = operation(*connection);
        if constexpr (std::is_void_v<Result>) {
            co_await running;
            result.emplace(true);
        } else {
            result.emplace(co_await running);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    context->pool->checkIn(connection);
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*result);
}

// Lists one folder and remembers it. A folder not yet reached is walked to from the root, through
// real directories: for "docs/a" that means listing the root, "docs" and "docs/a", three listings,
// where a remembered "docs/a" takes one.
QCoro::Task<std::vector<FileSnapshot>> listFolder(FTPConnection& connection, Context context,
                                                  QString folder) {
    auto listing = ftpCommands::listSnapshots(connection, context->profile, folder, context->stop,
                                              context->reachedFolders.contains(folder));
    std::vector<FileSnapshot> snapshots = co_await listing;
    // Recorded after the listing has succeeded, so a folder that could not be reached or read is
    // not remembered.
    context->reachedFolders.record(folder);
    co_return snapshots;
}

// A plain function that passes on the task of `listFolder`. That coroutine takes the context and
// the folder by value, so neither reference has to outlive this call; the connection does.
QCoro::Task<std::vector<FileSnapshot>> listParent(FTPConnection& connection, const Context& context,
                                                  const QString& path) {
    return listFolder(connection, context, parentPath(path));
}

// Makes one level only. Listing the parent first shows that it exists and is reached through real
// folders, and gives the names the new one must not collide with.
QCoro::Task<void> createDirectory(FTPConnection& connection, Context context, QString path) {
    validateRelativePath(path);
    auto listing = listParent(connection, context, path);
    manualItems::ensureNameFree(co_await listing, path);
    const QString remote = context->remotePath(path);
    // A stop that came during the listing is honoured here, before the command that changes the
    // server.
    throwIfStopRequested(context->stop);
    auto creating = connection.quote({QStringLiteral("MKD ") + remote}, false, context->stop);
    co_await creating;
    // A folder just made is known to be real, so an upload into it needs no walk.
    context->reachedFolders.record(path);
}

// Removes the private folder of one upload, whatever it holds, on every exit.
class PrivateFolder {
public:
    explicit PrivateFolder(QString path)
        : m_path(std::move(path)) {}
    ~PrivateFolder() { QDir(m_path).removeRecursively(); }
    // Not copyable: with two owners, the first to go would delete the folder under the other.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// `mkdir` fails when the name exists in whatever form, a link included, so after a normal return
// the folder is new. Mode 0700 keeps other users of the machine out of it.
void makePrivateFolder(const QString& path) {
    // Never an existing folder: one that is there was made by someone else.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0)
        throw SystemError(errno);
}

// `write` may take fewer bytes than it was offered. If 100000 of 262144 are written, the pointer
// moves on by 100000 and the next round offers the remaining 162144. A call interrupted by a
// signal is repeated with the same bytes; other errors throw.
void writeAll(int descriptor, const char* bytes, qsizetype length) {
    while (length > 0) {
        const ssize_t written = ::write(descriptor, bytes, size_t(length));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw SystemError(errno);
        bytes += written;
        length -= written;
    }
}

// Copies the local file into the private folder and returns the copy, whose digest must be
// the caller's: what goes to the server is what was checked, even if the original changes.
QString privateCopy(const QString& folder, const QString& localFile, const QString& sha256,
                    const QString& path, std::stop_token stop) {
    const QString copyPath = createTemporarySiblingFile(folder + QStringLiteral("/content"));
    {
        // The handles live in this block only, so they are gone before the copy is opened again
        // for its digest.
        FileHandle source = openRegularFileForReading(localFile);
        FileHandle copy = openRegularFileForWriting(copyPath);
        QByteArray chunk(copyChunk, Qt::Uninitialized);
        throwIfStopRequested(stop);
        for (;;) {
            const ssize_t count = ::read(source.descriptor(), chunk.data(), size_t(copyChunk));
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                throw SystemError(errno);
            // Zero bytes means the end of the file. An empty source ends here in the first round
            // and leaves an empty copy.
            if (count == 0)
                break;
            writeAll(copy.descriptor(), chunk.constData(), count);
            throwIfStopRequested(stop);
        }
        // Some write errors, such as those of a full or remote disk, may be reported only at the
        // flush, so it is checked like a write.
        if (::fsync(copy.descriptor()) != 0)
            throw SystemError(errno);
    }
    // The digest is read from the finished copy rather than computed while copying, so it covers
    // the very file the upload will send.
    if (fileSHA256Hex(copyPath, stop) != sha256)
        throw ManualTransferError::changed(path);
    return copyPath;
}

// Sends the private copy to the server and puts it in the target's place. The target is compared
// with `expected` twice: here, so that one that has changed already costs no transfer, and again
// between the transfer and the rename.
QCoro::Task<void> sendThroughTemporaryName(FTPConnection& connection, Context context, QString copy,
                                           QString path, QString sha256,
                                           std::optional<FileSnapshot> expected,
                                           ByteProgressHandler progress) {
    const QString remote = context->remotePath(path);
    const std::stop_token stop = context->stop;
    // Gets the remote path of the file itself, not that of its folder.
    auto preparing = context->preparer.ensureDirectory(remote, connection, stop);
    co_await preparing;
    // The one name: the listing before the rename, which sees a twin in another Unicode form
    // and the folder's other names, still guards the change.
    auto checking = ftpCommands::verifyRemoteItemByName(connection, remote, expected, path, stop);
    co_await checking;
    // For "/www/a.txt" this is "/www/a.txt.vistrel-temp-" and a new UUID. The temporary file lies
    // beside its target, so the final rename stays within one folder, and the UUID keeps two
    // uploads of one file from writing to the same name.
    const QString temporary =
        remote + QStringLiteral(".vistrel-temp-") + newUuidText(UuidCase::lower);
    // Deleted even after a stop: a manual operation leaves no temporary name behind.
    auto replacing = ftpCommands::replaceThroughTemporaryName(connection, copy, temporary, remote,
                                                              path, sha256, std::move(expected),
                                                              std::move(progress), stop, {});
    co_await replacing;
}

// The common path of plain and validated uploads. The parent is checked first, then the private
// copy is made and its digest compared, and then the transfer starts, so a local file that no
// longer matches fails before its content goes to the server.
QCoro::Task<void> uploadItem(FTPConnection& connection, Context context, QString localFile,
                             QString path, QString sha256, std::optional<FileSnapshot> expected,
                             ByteProgressHandler progress) {
    validateVerifiableTarget(path, expected);
    // Every level of the parent must be a real folder; one this lending reached is not walked
    // again.
    if (!context->reachedFolders.contains(parentPath(path))) {
        // Listed for its effects, the names are not used: it throws when a level above is not a
        // directory, and it records the parent as reached.
        auto listing = listParent(connection, context, path);
        co_await listing;
    }
    const QString folderPath =
        QDir::tempPath() + QStringLiteral("/vistrel-upload-") + newUuidText();
    auto making = [folderPath](std::stop_token) { makePrivateFolder(folderPath); };
    co_await context->local.run(std::move(making), context->stop);
    // Takes charge only after `makePrivateFolder` has succeeded. Were it made earlier, a name that
    // already existed would be deleted along with what someone else keeps there.
    const PrivateFolder folder(folderPath);
    auto copying = [folderPath, localFile, sha256, path](std::stop_token stop) {
        return privateCopy(folderPath, localFile, sha256, path, stop);
    };
    const QString copy = co_await context->local.run(std::move(copying), context->stop);
    auto sending = sendThroughTemporaryName(connection, context, copy, path, sha256,
                                            std::move(expected), std::move(progress));
    // Awaited in this coroutine, so `folder` stays alive, and the copy with it, until the transfer
    // has ended.
    co_await sending;
}

// The file a plain upload replaces, or none. In a folder this lending has reached, the one name
// is asked for (a name found only in another Unicode form is then refused by the listing before
// the rename, with nothing placed); elsewhere, and when that answer cannot be read, the
// folder's listing says.
QCoro::Task<std::optional<FileSnapshot>> uploadTarget(FTPConnection& connection, Context context,
                                                      QString path) {
    // Asks for the single name with MLST. Absent means nothing is replaced, and a regular file
    // becomes the snapshot to replace; an answer of another kind falls through to the listing
    // below.
    if (context->reachedFolders.contains(parentPath(path))) {
        auto asking = ftpCommands::askForName(connection, context->remotePath(path), context->stop);
        const MLSTAnswer answer = co_await asking;
        if (answer.kind == MLSTAnswer::Kind::absent)
            co_return std::nullopt;
        if (answer.kind == MLSTAnswer::Kind::found) {
            // A plain upload replaces regular files, never a folder or a link that has the name.
            if (answer.entry.kind != FTPEntryKind::file)
                throw ManualTransferError::unsupportedEntry(path);
            // Has no digest yet; `upload` reads the file and fills it in.
            co_return FileSnapshot{path, answer.entry.size, answer.entry.modifiedAt, std::nullopt,
                                   SnapshotKind::regularFile};
        }
    }
    auto listing = listParent(connection, context, path);
    co_return manualItems::uploadTarget(co_await listing, path);
}

// An upload whose caller has no earlier snapshot of the target. It takes one now, digest included,
// and from there on follows the path of a validated upload, so a change to the target before the
// rename is still noticed.
QCoro::Task<void> upload(FTPConnection& connection, Context context, QString localFile,
                         QString path, QString sha256, ByteProgressHandler progress) {
    validateRelativePath(path);
    auto finding = uploadTarget(connection, context, path);
    std::optional<FileSnapshot> expected = co_await finding;
    if (expected) {
        // Reads the whole existing file once. Without a digest in `expected`, the later checks
        // would not look at the target's content, and an edit that kept the size could go
        // unnoticed.
        auto hashing = connection.hash(context->remotePath(path), {}, context->stop,
                                       manualReadLimit(expected->size, path));
        expected->sha256 = co_await hashing;
    }
    auto uploading = uploadItem(connection, context, std::move(localFile), path, std::move(sha256),
                                std::move(expected), std::move(progress));
    co_await uploading;
}

// A successful download reads the remote file three times: for its digest, into `localFile`, and
// for the final check, so 5 MB cost about 15 MB of traffic. The local result must match the first
// read, and the server's file must still match both at the end.
QCoro::Task<void> download(FTPConnection& connection, Context context, QString path,
                           QString localFile, FileSnapshot expected, ByteProgressHandler progress) {
    validateRelativePath(path);
    auto listing = listParent(connection, context, path);
    manualItems::downloadSource(co_await listing, path, expected);
    const QString remote = context->remotePath(path);
    // Taken before the transfer, so that the received file can be compared with something read
    // independently of it.
    auto hashing = connection.hash(remote, {}, context->stop, manualReadLimit(expected.size, path));
    const QString digest = co_await hashing;
    // Creates or empties the file, never through a link, and flushes it.
    auto downloading = connection.download(remote, localFile, std::move(progress), context->stop,
                                           manualReadLimit(expected.size, path));
    co_await downloading;
    // Runs on the file thread, hence the captured copy of the path. `lstat` looks at the name
    // itself and does not follow a link. A file that cannot be examined gives -1 and an empty
    // digest, which fails the comparison below.
    auto measuring = [localFile](std::stop_token stop) {
        struct stat info {};
        const qint64 size = ::lstat(QFile::encodeName(localFile).constData(), &info) == 0
                                ? qint64(info.st_size)
                                : -1;
        return std::make_pair(size, size < 0 ? QString() : fileSHA256Hex(localFile, stop));
    };
    const auto [size, localDigest] =
        co_await context->local.run(std::move(measuring), context->stop);
    if (size != expected.size || localDigest != digest)
        throw ManualTransferError::changed(path);
    // The levels above were reached by the listing this download began with.
    if (!context->reachedFolders.contains(parentPath(path))) {
        // The set may have lost the parent meanwhile: a removal or rename on another connection
        // clears it while this download waits.
        auto relisting = listParent(connection, context, path);
        co_await relisting;
    }
    // The snapshot carries the digest, so the check reads the file's content again if the listed
    // size still matches.
    auto checking = ftpCommands::verifyRemoteItem(
        connection, remote,
        FileSnapshot{path, size, expected.modifiedAt, digest, SnapshotKind::regularFile}, path,
        context->stop);
    co_await checking;
}

// Removes one item after listing its parent afresh. The listed item must have exactly this name
// and the kind the caller names, otherwise it counts as changed.
QCoro::Task<void> removeItem(FTPConnection& connection, Context context, QString path,
                             bool isDirectory, std::optional<FileSnapshot> expected) {
    validateRelativePath(path);
    // Cleared before the listing, so the parent is walked to from the root again and a level that
    // has become a link is noticed. It also drops the removed folder and what was remembered below
    // it.
    context->reachedFolders.clear();
    auto listing = listParent(connection, context, path);
    const std::vector<FileSnapshot> snapshots = co_await listing;
    const manualItems::ListedItem item = manualItems::findListedItem(snapshots, path);
    const SnapshotKind wanted = isDirectory ? SnapshotKind::directory : SnapshotKind::regularFile;
    // A link is never removed: it is of neither kind.
    if (!item.snapshot || !item.exact || item.snapshot->kind != wanted)
        throw ManualTransferError::changed(path);
    // Compares a file with the caller's snapshot when there is one, as `removeValidated` has; a
    // folder needs only the right kind.
    if (!isDirectory && expected)
        ensureSnapshotUnchanged(*expected, *item.snapshot);
    const QString remote = context->remotePath(path);
    throwIfStopRequested(context->stop);
    if (isDirectory) {
        // A single RMD, without emptying the folder first. If the server refuses it, as servers
        // usually do for a folder that holds something, the operation fails.
        auto removing = connection.quote({QStringLiteral("RMD ") + remote}, false, context->stop);
        co_await removing;
    } else {
        auto removing = ftpCommands::deleteFile(connection, remote, context->stop);
        co_await removing;
    }
}

// Lists both parents before renaming, so the check sees the source and whatever might be in the
// target's place. Within one folder the second listing is direct: "a/x" to "a/y" lists the root
// and "a", then "a" again.
QCoro::Task<void> renameItem(FTPConnection& connection, Context context, QString from, QString to) {
    // Renaming a folder moves everything below it, so paths remembered there would no longer be
    // right.
    context->reachedFolders.clear();
    auto sources = listParent(connection, context, from);
    const std::vector<FileSnapshot> sourceListing = co_await sources;
    auto targets = listParent(connection, context, to);
    const std::vector<FileSnapshot> targetListing = co_await targets;
    manualItems::ensureRenamePossible(sourceListing, targetListing, from, to);
    throwIfStopRequested(context->stop);
    auto renaming = ftpCommands::renameItem(connection, context->remotePath(from),
                                            context->remotePath(to), context->stop);
    co_await renaming;
}

// Both paths are checked before a connection is taken.
QCoro::Task<void> renameChecked(Context context, QString from, QString to) {
    // Comes first, so a call after the body has ended reports just that, even when its paths are
    // bad. As this is a coroutine, a refused path reaches the caller through the task, like the
    // failures of the other steps.
    context->scope.check();
    validateRelativePath(from);
    validateRelativePath(to);
    auto rename = [=](FTPConnection& connection) {
        return renameItem(connection, context, from, to);
    };
    auto renaming = onConnection(context, std::move(rename));
    co_await renaming;
}

// The callables hold the context by shared pointer, so one that is kept too long finds a closed
// scope rather than freed memory. Their inner lambdas capture arguments by value, because they run
// only after a connection has been waited for.
ManualRemoteAccess makeAccess(const Context& context) {
    ManualRemoteAccess access;
    access.list = [context](QString path) {
        auto list = [context, path](FTPConnection& connection) {
            return listFolder(connection, context, path);
        };
        return onConnection(context, std::move(list));
    };
    // Unlike `list`, this returns names with a backslash as skipped entries instead of failing on
    // them. It neither consults nor fills the set of reached folders.
    access.browse = [context](QString path) {
        auto browse = [context, path](FTPConnection& connection) {
            return ftpCommands::browseSnapshots(connection, context->profile, path, context->stop);
        };
        return onConnection(context, std::move(browse));
    };
    access.createDirectory = [context](QString path) {
        auto create = [context, path](FTPConnection& connection) {
            return createDirectory(connection, context, path);
        };
        return onConnection(context, std::move(create));
    };
    access.upload = [context](QString localFile, QString path, QString sha256,
                              ByteProgressHandler progress) {
        auto send = [=](FTPConnection& connection) {
            return upload(connection, context, localFile, path, sha256, progress);
        };
        return onConnection(context, std::move(send));
    };
    access.download = [context](QString path, QString localFile, FileSnapshot expected,
                                ByteProgressHandler progress) {
        auto receive = [=](FTPConnection& connection) {
            return download(connection, context, path, localFile, expected, progress);
        };
        return onConnection(context, std::move(receive));
    };
    access.remove = [context](QString path, bool isDirectory) {
        auto remove = [=](FTPConnection& connection) {
            return removeItem(connection, context, path, isDirectory, std::nullopt);
        };
        return onConnection(context, std::move(remove));
    };
    // Path and kind come from the snapshot itself, so they cannot disagree with what is compared.
    access.removeValidated = [context](FileSnapshot expected) {
        auto remove = [=](FTPConnection& connection) {
            return removeItem(connection, context, expected.relativePath,
                              expected.kind == SnapshotKind::directory, expected);
        };
        return onConnection(context, std::move(remove));
    };
    // The caller brings its own snapshot, or none when it expects the name to be free. Nothing is
    // asked of the server to replace it, so a change since that snapshot was taken makes the
    // upload fail.
    access.uploadValidated = [context](QString localFile, QString path, QString sha256,
                                       std::optional<FileSnapshot> expected,
                                       ByteProgressHandler progress) {
        auto send = [=](FTPConnection& connection) {
            return uploadItem(connection, context, localFile, path, sha256, expected, progress);
        };
        return onConnection(context, std::move(send));
    };
    access.rename = [context](QString from, QString to) {
        return renameChecked(context, std::move(from), std::move(to));
    };
    return access;
}

} // namespace

// Leaves the pool open. The context is shared with the callables, so it may live on after this
// returns, with its scope closed.
QCoro::Task<void> lendFTPManualAccess(FTPConnectionPool& pool, SyncProfile profile,
                                      ManualAccessBody body, std::stop_token stop) {
    auto context = std::make_shared<FTPManualContext>(std::move(profile), pool);
    context->stop = stop;
    std::exception_ptr failure;
    try {
        auto lending = lendManualAccess(makeAccess(context), std::move(body),
                                        [context] { context->scope.close(); });
        co_await lending;
    } catch (...) {
        // Held back until the file thread is closed, which has to happen after success and failure
        // alike.
        failure = std::current_exception();
    }
    context->local.close();
    if (failure)
        std::rethrow_exception(failure);
}

// Owns the pool and passes it on to `withFTPConnectionPool`, which gets the lending as a function
// to run on it.
QCoro::Task<void> runFTPManualAccess(std::unique_ptr<FTPConnectionPool> pool, SyncProfile profile,
                                     ManualAccessBody body, std::stop_token stop) {
    std::function<QCoro::Task<bool>(FTPConnectionPool&)> lend =
        [profile = std::move(profile), body = std::move(body),
         stop](FTPConnectionPool& pool) -> QCoro::Task<bool> {
        auto lending = lendFTPManualAccess(pool, profile, body, stop);
        co_await lending;
        // Carries no information: the value is the same on each normal return and is dropped
        // below, while failures travel as exceptions.
        co_return true;
    };
    auto running = withFTPConnectionPool(std::move(pool), std::move(lend));
    co_await running;
}

} // namespace vistrel
