#include "transport/sftp/SFTPManualAccess.h"

#include "core/Cancellation.h"
#include "core/Sha256.h"
#include "core/Unicode.h"
#include "model/ByteProgressRelay.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "transport/common/LocalAccessScope.h"
#include "transport/common/ManualItemChecks.h"
#include "transport/common/RemoteNameError.h"
#include "transport/sftp/RemoteEntries.h"
#include "transport/sftp/RemoteFile.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPService.h"
#include "transport/sftp/SFTPStreams.h"
#include "transport/sftp/SFTPTransfers.h"

#include <QSet>

#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

using manualItems::parentPath;

// What the operations of one lending share. The session and the service outlive the scope;
// every operation checks the scope before it touches them.
struct SFTPManualContext {
    explicit SFTPManualContext(SyncProfile profile)
        : served(std::move(profile)) {}

    SFTPService* service = nullptr;
    WorkerPool* workers = nullptr;
    SFTPClient* sftp = nullptr;
    SyncProfile served;
    std::shared_ptr<SFTPDirectoryPreparer> preparer;
    LocalAccessScope scope;
    std::stop_token stop;
    manualItems::ReachedFolders reachedFolders;

    // The folder at a relative path, the root itself for "".
    QString folderPath(const QString& relativePath) const {
        return relativePath.isEmpty() ? served.normalizedRemoteRoot()
                                      : served.remotePath(relativePath);
    }
    QString itemPath(const QString& relativePath) const { return served.remotePath(relativePath); }
};
using Context = std::shared_ptr<SFTPManualContext>;

constexpr std::int64_t largestSize = std::numeric_limits<std::int64_t>::max();

FileSnapshot attributeSnapshot(const QString& path, const sftpwire::Attributes& attributes,
                               SnapshotKind kind) {
    RemoteEntry entry{QString(), QString(), attributes};
    FileSnapshot snapshot = remoteEntrySnapshot(QString(), entry, kind);
    snapshot.relativePath = path;
    return snapshot;
}

// Every listed name must be usable as one path component, once: a name sent twice, or one no
// path may hold, would address another item than the one shown. The listing's reader has
// refused "/", NUL, empty names and sizes out of range.
std::optional<EntryRefusal> refusalOf(const QString& name, const QSet<QString>& seen) {
    if (name.contains(u'\\'))
        return EntryRefusal::backslash;
    if (unicode::containsControlCharacters(name))
        return EntryRefusal::controlCharacter;
    if (seen.contains(name))
        return EntryRefusal::duplicate;
    return std::nullopt;
}

FileSnapshot listedSnapshot(const QString& folder, const RemoteEntry& entry) {
    validateRelativePath(entry.name);
    const SnapshotKind kind = remoteEntrySnapshotKind(entry.attributes, entry.longName);
    FileSnapshot snapshot = remoteEntrySnapshot(folder, entry, kind);
    if (kind == SnapshotKind::directory)
        snapshot.size = 0;
    return snapshot;
}

// A name with a backslash is skipped and reported, so the rest of the folder can be browsed;
// any other refusal fails the whole listing.
QCoro::Task<FolderListing> browseSnapshots(Context context, QString path) {
    validateRelativePath(path, true);
    SFTPClient& sftp = *context->sftp;
    QString prefix;
    // A folder this lending reached is not walked to again.
    const QStringList levels = context->reachedFolders.contains(path)
                                   ? QStringList()
                                   : path.split(u'/', Qt::SkipEmptyParts);
    for (const QString& component : levels) {
        throwIfStopRequested(context->stop);
        prefix = prefix.isEmpty() ? component : prefix + u'/' + component;
        const sftpwire::Attributes attributes = co_await sftp.lstat(context->itemPath(prefix));
        if (remoteEntrySnapshotKind(attributes, std::nullopt) != SnapshotKind::directory)
            throw ManualTransferError::unsupportedEntry(path);
    }
    throwIfStopRequested(context->stop);
    const QString label = path.isEmpty() ? context->served.normalizedRemoteRoot() : path;
    const std::vector<RemoteEntry> entries =
        co_await listRemoteEntries(sftp, context->folderPath(path), label);
    FolderListing listing;
    listing.entries.reserve(entries.size());
    QSet<QString> seen;
    for (const RemoteEntry& entry : entries) {
        const std::optional<EntryRefusal> refusal = refusalOf(entry.name, seen);
        seen.insert(entry.name);
        if (refusal == EntryRefusal::backslash)
            listing.skipped.push_back({shownEntryName(entry.name), *refusal});
        else if (refusal)
            throw RemoteNameError::refused(label, shownEntryName(entry.name), *refusal);
        else
            listing.entries.push_back(listedSnapshot(path, entry));
    }
    co_return listing;
}

// A name `browseSnapshots` skips is refused here: an operation must see the whole folder.
QCoro::Task<std::vector<FileSnapshot>> listSnapshots(Context context, QString path) {
    const QString label = path.isEmpty() ? context->served.normalizedRemoteRoot() : path;
    FolderListing listing = co_await browseSnapshots(context, path);
    if (!listing.skipped.empty())
        throw RemoteNameError::refused(label, listing.skipped.front().name,
                                       listing.skipped.front().reason);
    context->reachedFolders.record(path);
    co_return std::move(listing.entries);
}

// Runs `read` on the remote file opened for reading, closed again afterwards.
template <class Read>
QCoro::Task<QString> readRemoteFile(Context context, QString path, Read read) {
    SFTPClient& sftp = *context->sftp;
    const QByteArray handle = co_await sftp.open(context->itemPath(path), sftpwire::openFlag::read);
    std::exception_ptr failure;
    QString digest;
    try {
        SFTPRemoteFile file(sftp, handle);
        auto reading = read(file);
        digest = co_await reading;
    } catch (...) {
        failure = std::current_exception();
    }
    closeAfterReading(sftp, handle, failure);
    co_return digest;
}

QCoro::Task<QString> remoteDigest(Context context, QString path, std::int64_t expectedSize) {
    auto hash = [context, path, expectedSize](RemoteFile& file) {
        return sftpstream::remoteFileDigest(*context->workers, file, expectedSize, path,
                                            context->stop);
    };
    return readRemoteFile(context, path, std::move(hash));
}

QCoro::Task<void> createDirectory(Context context, QString path) {
    validateRelativePath(path);
    auto listing = listSnapshots(context, parentPath(path));
    manualItems::ensureNameFree(co_await listing, path);
    throwIfStopRequested(context->stop);
    co_await context->sftp->makeDirectory(context->itemPath(path));
    context->reachedFolders.record(path);
}

QCoro::Task<void> uploadItem(Context context, QString localFile, QString path, QString sha256,
                             std::optional<FileSnapshot> expected, ByteProgressHandler progress) {
    validateVerifiableTarget(path, expected);
    // Every level of the parent must be a real folder; one this lending reached is not walked
    // again.
    if (!context->reachedFolders.contains(parentPath(path))) {
        auto listing = listSnapshots(context, parentPath(path));
        co_await listing;
    }
    // A caller whose progress handler refuses to go on (a manual transfer whose sibling file
    // failed) ends the upload as a stop would, before anything is placed; counts reach the
    // handler on this thread while the upload goes on, so its refusal is told through a stop.
    auto refused = std::make_shared<std::stop_source>();
    const std::stop_callback onStop(context->stop, [refused] { refused->request_stop(); });
    ByteProgressHandler watched;
    if (progress)
        watched = [progress = std::move(progress), refused](qint64 total) -> QCoro::Task<void> {
            try {
                auto showing = progress(total);
                co_await showing;
            } catch (...) {
                refused->request_stop();
                throw;
            }
        };
    auto relay = std::make_shared<ByteProgressRelay>(std::move(watched));
    auto offer = [relay](std::int64_t total) { relay->offer(total); };
    std::exception_ptr failure;
    try {
        auto uploading = context->service->uploadThroughTemporaryName(
            *context->sftp, context->preparer, localFile, context->itemPath(path), path, sha256,
            expected, std::move(offer), refused->get_token());
        co_await uploading;
    } catch (...) {
        failure = std::current_exception();
    }
    // Awaited on every way out: the relay's delivery waits for it and would be left behind.
    auto delivering = relay->finish();
    if (failure) {
        try {
            co_await delivering;
        } catch (...) {
            // The upload's own failure is what the caller hears.
        }
        std::rethrow_exception(failure);
    }
    co_await delivering;
}

// The file a plain upload replaces, or none. In a folder this lending has reached, the one name
// is looked up (LSTAT; a name found only in another Unicode form is then refused by the listing
// before the rename, with nothing placed); elsewhere the folder's listing says.
QCoro::Task<std::optional<FileSnapshot>> uploadTarget(Context context, QString path) {
    if (!context->reachedFolders.contains(parentPath(path))) {
        auto listing = listSnapshots(context, parentPath(path));
        co_return manualItems::uploadTarget(co_await listing, path);
    }
    // SSH_FX_NO_SUCH_FILE: the name is free.
    constexpr int noSuchFile = 2;
    std::optional<sftpwire::Attributes> attributes;
    try {
        attributes = co_await context->sftp->lstat(context->itemPath(path));
    } catch (const SFTPError& error) {
        if (error.errorCase() != SFTPError::Case::status || error.code() != noSuchFile)
            throw;
    }
    if (!attributes)
        co_return std::nullopt;
    const SnapshotKind kind = remoteEntrySnapshotKind(*attributes, std::nullopt);
    if (kind != SnapshotKind::regularFile || attributes->size.value_or(0) >= largestSize)
        throw ManualTransferError::unsupportedEntry(path);
    co_return attributeSnapshot(path, *attributes, kind);
}

QCoro::Task<void> upload(Context context, QString localFile, QString path, QString sha256,
                         ByteProgressHandler progress) {
    validateRelativePath(path);
    auto finding = uploadTarget(context, path);
    std::optional<FileSnapshot> expected = co_await finding;
    if (expected) {
        auto hashing = remoteDigest(context, path, expected->size);
        expected->sha256 = co_await hashing;
    }
    auto uploading = uploadItem(context, std::move(localFile), path, std::move(sha256),
                                std::move(expected), std::move(progress));
    co_await uploading;
}

// Writes the remote file into `local` block by block on a worker, refusing more bytes than
// expected at the first block past the size. Returns the digest of what was written.
QString copyInto(RemoteFile& file, int local, std::int64_t expectedSize, const QString& path,
                 ByteProgressRelay& relay, std::stop_token stop) {
    Sha256 hasher;
    std::int64_t total = 0;
    auto write = [&](const QByteArray& block) {
        for (qsizetype done = 0; done < block.size();) {
            const ssize_t written =
                ::write(local, block.constData() + done, size_t(block.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                throw SystemError(errno);
            done += written;
        }
        hasher.update(block.constData(), size_t(block.size()));
        total += block.size();
        if (total > expectedSize)
            throw ManualTransferError::changed(path);
        relay.offer(total);
    };
    const std::int64_t delivered = sftpstream::streamDownload(
        file, expectedSize, sftpstream::window, sftpstream::downloadBlock, write, path, stop);
    if (delivered != expectedSize)
        throw ManualTransferError::changed(path);
    return hasher.finishHex();
}

QCoro::Task<void> download(Context context, QString path, QString localFile, FileSnapshot expected,
                           ByteProgressHandler progress) {
    validateRelativePath(path);
    auto listing = listSnapshots(context, parentPath(path));
    manualItems::downloadSource(co_await listing, path, expected);
    auto hashing = remoteDigest(context, path, expected.size);
    const QString digest = co_await hashing;
    // Emptied first: a longer file would keep its tail behind what arrives.
    FileHandle local = openRegularFileForWriting(localFile);
    ByteProgressRelay relay(std::move(progress));
    const int descriptor = local.descriptor();
    auto copy = [context, descriptor, &expected, &path, &relay](RemoteFile& file) {
        auto writing = [&file, descriptor, &expected, &path, &relay, stop = context->stop] {
            return copyInto(file, descriptor, expected.size, path, relay, stop);
        };
        return context->workers->run(std::move(writing));
    };
    auto streaming = readRemoteFile(context, path, std::move(copy));
    const QString written = co_await streaming;
    auto delivering = relay.finish();
    co_await delivering;
    struct stat info {};
    if (written != digest || ::fsync(local.descriptor()) != 0 ||
        ::fstat(local.descriptor(), &info) != 0 || info.st_size != expected.size)
        throw ManualTransferError::changed(path);
    local.close();
    // The levels above were reached by the listing this download began with.
    if (!context->reachedFolders.contains(parentPath(path))) {
        auto relisting = listSnapshots(context, parentPath(path));
        co_await relisting;
    }
    auto checking = context->service->remoteSnapshot(
        *context->sftp, context->itemPath(path),
        FileSnapshot{path, expected.size, expected.modifiedAt, digest, SnapshotKind::regularFile},
        path, context->stop);
    co_await checking;
}

QCoro::Task<void> removeItem(Context context, QString path, bool isDirectory,
                             std::optional<FileSnapshot> expected) {
    validateRelativePath(path);
    context->reachedFolders.clear();
    SFTPClient& sftp = *context->sftp;
    const QStringList components = path.split(u'/');
    QString prefix;
    for (qsizetype index = 0; index < components.size(); ++index) {
        throwIfStopRequested(context->stop);
        prefix = prefix.isEmpty() ? components[index] : prefix + u'/' + components[index];
        const sftpwire::Attributes attributes = co_await sftp.lstat(context->itemPath(prefix));
        const SnapshotKind kind = remoteEntrySnapshotKind(attributes, std::nullopt);
        if (index + 1 < components.size()) {
            if (kind != SnapshotKind::directory)
                throw ManualTransferError::unsupportedEntry(prefix);
            continue;
        }
        const SnapshotKind wanted =
            isDirectory ? SnapshotKind::directory : SnapshotKind::regularFile;
        if (kind != wanted || attributes.size.value_or(0) >= largestSize)
            throw ManualTransferError::changed(path);
        if (!isDirectory && expected)
            ensureSnapshotUnchanged(*expected, attributeSnapshot(path, attributes, kind));
    }
    throwIfStopRequested(context->stop);
    if (isDirectory)
        co_await sftp.removeDirectory(context->itemPath(path));
    else
        co_await sftp.remove(context->itemPath(path));
}

QCoro::Task<void> renameItem(Context context, QString from, QString to) {
    validateRelativePath(from);
    validateRelativePath(to);
    context->reachedFolders.clear();
    auto sources = listSnapshots(context, parentPath(from));
    const std::vector<FileSnapshot> sourceListing = co_await sources;
    auto targets = listSnapshots(context, parentPath(to));
    const std::vector<FileSnapshot> targetListing = co_await targets;
    manualItems::ensureRenamePossible(sourceListing, targetListing, from, to);
    throwIfStopRequested(context->stop);
    // A version 3 server refuses an existing target: the last guard, should one appear now.
    co_await context->sftp->rename(context->itemPath(from), context->itemPath(to));
}

// Each operation checks the scope first, so a kept operation never reaches a closed session.
template <class Operation, class... Arguments>
auto guarded(Context context, Operation operation, Arguments... arguments)
    -> decltype(operation(context, std::move(arguments)...)) {
    context->scope.check();
    return operation(context, std::move(arguments)...);
}

ManualRemoteAccess makeAccess(const Context& context) {
    ManualRemoteAccess access;
    access.list = [context](QString path) { return guarded(context, listSnapshots, path); };
    access.browse = [context](QString path) { return guarded(context, browseSnapshots, path); };
    access.createDirectory = [context](QString path) {
        return guarded(context, createDirectory, path);
    };
    access.upload = [context](QString localFile, QString path, QString sha256,
                              ByteProgressHandler progress) {
        return guarded(context, upload, localFile, path, sha256, progress);
    };
    access.download = [context](QString path, QString localFile, FileSnapshot expected,
                                ByteProgressHandler progress) {
        return guarded(context, download, path, localFile, expected, progress);
    };
    access.remove = [context](QString path, bool isDirectory) {
        return guarded(context, removeItem, path, isDirectory, std::optional<FileSnapshot>());
    };
    access.removeValidated = [context](FileSnapshot expected) {
        const bool isDirectory = expected.kind == SnapshotKind::directory;
        return guarded(context, removeItem, expected.relativePath, isDirectory,
                       std::optional<FileSnapshot>(expected));
    };
    access.uploadValidated = [context](QString localFile, QString path, QString sha256,
                                       std::optional<FileSnapshot> expected,
                                       ByteProgressHandler progress) {
        return guarded(context, uploadItem, localFile, path, sha256, expected, progress);
    };
    access.rename = [context](QString from, QString to) {
        return guarded(context, renameItem, from, to);
    };
    return access;
}

} // namespace

QCoro::Task<void> runSFTPManualAccess(SFTPService& service, WorkerPool& workers, SFTPClient& sftp,
                                      SyncProfile served, ManualAccessBody body,
                                      std::stop_token stop) {
    auto context = std::make_shared<SFTPManualContext>(std::move(served));
    context->service = &service;
    context->workers = &workers;
    context->sftp = &sftp;
    context->preparer = std::make_shared<SFTPDirectoryPreparer>(sftp);
    context->stop = stop;
    auto lending = lendManualAccess(makeAccess(context), std::move(body),
                                    [context] { context->scope.close(); });
    co_await lending;
}

} // namespace vistrel
