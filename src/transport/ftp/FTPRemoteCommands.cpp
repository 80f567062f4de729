#include "transport/ftp/FTPRemoteCommands.h"

#include "core/Cancellation.h"
#include "core/Unicode.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"
#include "transport/common/RemoteNameError.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/MLSDListing.h"

namespace vistrel::ftpCommands {

namespace {

void refuseControlCharacters(const QString& remotePath) {
    if (unicode::containsControlCharacters(remotePath))
        throw FTPConnectionError::invalidPath(remotePath);
}

SnapshotKind snapshotKind(FTPEntryKind kind) {
    switch (kind) {
    case FTPEntryKind::directory:
        return SnapshotKind::directory;
    case FTPEntryKind::symbolicLink:
        return SnapshotKind::symbolicLink;
    case FTPEntryKind::file:
        break;
    }
    return SnapshotKind::regularFile;
}

// Throws `ManualTransferError::invalidPath` for a name that cannot be a path component: the
// listing's reader has refused "/" already, this refuses what a relative path may not hold.
FileSnapshot entrySnapshot(const FTPEntry& entry, const QString& parentRelativePath) {
    validateRelativePath(entry.name, false);
    const QString path =
        parentRelativePath.isEmpty() ? entry.name : QString(parentRelativePath + u'/' + entry.name);
    const SnapshotKind kind = snapshotKind(entry.kind);
    return FileSnapshot{path, kind == SnapshotKind::directory ? 0 : entry.size, entry.modifiedAt,
                        std::nullopt, kind};
}

// The exact spelling first, else the first canonically equal one, which the caller tells
// apart by its name: it is another name on the server.
const FTPEntry* findEntry(const std::vector<FTPEntry>& entries, const QString& name) {
    for (const FTPEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    for (const FTPEntry& entry : entries)
        if (unicode::canonicallyEqual(entry.name, name))
            return &entry;
    return nullptr;
}

} // namespace

QString remoteParent(const QString& remotePath) {
    const qsizetype slash = remotePath.lastIndexOf(u'/');
    if (slash <= 0)
        return QStringLiteral("/");
    return remotePath.left(slash);
}

QCoro::Task<std::vector<FTPEntry>> listEntries(FTPConnection& connection, QString remoteFolder,
                                               std::optional<QString> label, std::stop_token stop) {
    auto listing = connection.list(remoteFolder, stop);
    const QByteArray reply = co_await listing;
    try {
        co_return parseMLSDListing(reply);
    } catch (const RemoteNameError& twin) {
        throw RemoteNameError::twin(label ? *label : remoteFolder, twin.name());
    }
}

QCoro::Task<void> createDirectories(FTPConnection& connection, QString remoteFolder,
                                    std::stop_token stop) {
    QString prefix = remoteFolder.startsWith(u'/') ? QStringLiteral("/") : QString();
    QStringList commands;
    for (const QString& part : remoteFolder.split(u'/', Qt::SkipEmptyParts)) {
        prefix = prefix == u"/" ? QString(prefix + part) : QString(prefix + u'/' + part);
        refuseControlCharacters(prefix);
        commands.push_back(QStringLiteral("*MKD ") + prefix);
    }
    if (commands.isEmpty())
        co_return;
    auto creating = connection.quote(std::move(commands), true, stop);
    co_await creating;
}

QCoro::Task<void> verifyRemoteItem(FTPConnection& connection, QString remotePath,
                                   std::optional<FileSnapshot> expected, QString relativePath,
                                   std::stop_token stop) {
    const QString name = remotePath.mid(remotePath.lastIndexOf(u'/') + 1);
    auto listing = listEntries(connection, remoteParent(remotePath), std::nullopt, stop);
    const std::vector<FTPEntry> entries = co_await listing;
    const FTPEntry* entry = findEntry(entries, name);
    if (entry && entry->name != name)
        throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, relativePath);
    std::optional<FileSnapshot> current;
    if (entry) {
        current = FileSnapshot{relativePath, entry->size, entry->modifiedAt, std::nullopt,
                               snapshotKind(entry->kind)};
        if (entry->kind == FTPEntryKind::file) {
            auto hashing = connection.hash(remotePath, {}, stop);
            current->sha256 = co_await hashing;
        }
    }
    verifyRemoteUnchanged(expected, current, relativePath);
}

QCoro::Task<void> verifyRemoteItemByName(FTPConnection& connection, QString remotePath,
                                         std::optional<FileSnapshot> expected, QString relativePath,
                                         std::stop_token stop) {
    refuseControlCharacters(remotePath);
    const QString name = remotePath.mid(remotePath.lastIndexOf(u'/') + 1);
    auto asking = connection.quoteForReply(QStringLiteral("MLST ") + remotePath, stop);
    const QByteArray replies = co_await asking;
    const MLSTAnswer answer = readMLSTReply(replies, name);
    if (answer.kind == MLSTAnswer::Kind::absent && !expected)
        co_return;
    if (answer.kind != MLSTAnswer::Kind::found) {
        auto listing = verifyRemoteItem(connection, remotePath, expected, relativePath, stop);
        co_await listing;
        co_return;
    }
    const FTPEntry& entry = answer.entry;
    FileSnapshot current{relativePath, entry.size, entry.modifiedAt, std::nullopt,
                         snapshotKind(entry.kind)};
    if (entry.kind == FTPEntryKind::file) {
        auto hashing = connection.hash(remotePath, {}, stop);
        current.sha256 = co_await hashing;
    }
    verifyRemoteUnchanged(expected, current, relativePath);
}

QCoro::Task<void> deleteFile(FTPConnection& connection, QString remotePath, std::stop_token stop) {
    refuseControlCharacters(remotePath);
    auto deleting = connection.quote({QStringLiteral("DELE ") + remotePath}, false, stop);
    co_await deleting;
}

QCoro::Task<bool> removeFolderOfEmptyFolders(FTPConnection& connection, QString remoteFolder,
                                             std::stop_token stop) {
    QStringList folders{remoteFolder};
    for (qsizetype next = 0; next < folders.size(); ++next) {
        throwIfStopRequested(stop);
        auto listing = listEntries(connection, folders[next], std::nullopt, stop);
        const std::vector<FTPEntry> entries = co_await listing;
        for (const FTPEntry& entry : entries) {
            if (entry.kind != FTPEntryKind::directory)
                co_return false;
            folders.push_back(folders[next] + u'/' + entry.name);
        }
    }
    // Listed breadth first, so every folder comes after its parent: reversed, children first.
    QStringList commands;
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder) {
        refuseControlCharacters(*folder);
        commands.push_back(QStringLiteral("RMD ") + *folder);
    }
    auto removing = connection.quote(std::move(commands), false, stop);
    co_await removing;
    co_return true;
}

QCoro::Task<void> renameItem(FTPConnection& connection, QString from, QString to,
                             std::stop_token stop) {
    refuseControlCharacters(from);
    refuseControlCharacters(to);
    auto renaming = connection.quote({QStringLiteral("RNFR ") + from, QStringLiteral("RNTO ") + to},
                                     false, stop);
    co_await renaming;
}

QCoro::Task<void> replaceThroughTemporaryName(FTPConnection& connection, QString localFile,
                                              QString temporary, QString remotePath,
                                              QString relativePath, QString sha256,
                                              std::optional<FileSnapshot> expected,
                                              ByteProgressHandler progress, std::stop_token stop,
                                              std::stop_token cleanupStop) {
    refuseControlCharacters(temporary);
    std::exception_ptr failure;
    try {
        auto uploading = connection.upload(localFile, temporary, std::move(progress), stop);
        co_await uploading;
        auto reading = connection.hash(temporary, {}, stop);
        if (co_await reading != sha256)
            throw TransferIntegrityError(TransferIntegrityError::Case::hashMismatch, relativePath);
        auto rechecking = verifyRemoteItem(connection, remotePath, expected, relativePath, stop);
        co_await rechecking;
        throwIfStopRequested(stop);
        auto renaming = renameItem(connection, temporary, remotePath, stop);
        co_await renaming;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        auto removing = deleteFile(connection, temporary, cleanupStop);
        co_await removing;
    } catch (...) {
        // The failed step is what the caller must hear about; the next analysis finds a leftover.
    }
    std::rethrow_exception(failure);
}

QCoro::Task<std::optional<std::vector<FTPEntry>>> listReachedFolder(FTPConnection& connection,
                                                                    SyncProfile profile,
                                                                    QString relativeFolder,
                                                                    std::stop_token stop) {
    QString folder = profile.normalizedRemoteRoot();
    QString prefix;
    for (const QString& part : relativeFolder.split(u'/', Qt::SkipEmptyParts)) {
        throwIfStopRequested(stop);
        auto listing = listEntries(connection, folder, std::nullopt, stop);
        const std::vector<FTPEntry> entries = co_await listing;
        const bool isFolder = std::any_of(entries.begin(), entries.end(), [&](const FTPEntry& e) {
            return e.kind == FTPEntryKind::directory && unicode::canonicallyEqual(e.name, part);
        });
        if (!isFolder)
            co_return std::nullopt;
        prefix = prefix.isEmpty() ? part : QString(prefix + u'/' + part);
        folder = profile.remotePath(prefix);
    }
    throwIfStopRequested(stop);
    auto listing = listEntries(connection, folder, std::nullopt, stop);
    co_return co_await listing;
}

QCoro::Task<std::vector<FileSnapshot>> listSnapshots(FTPConnection& connection, SyncProfile profile,
                                                     QString relativeFolder, std::stop_token stop) {
    validateRelativePath(relativeFolder, true);
    auto reaching = listReachedFolder(connection, std::move(profile), relativeFolder, stop);
    const std::optional<std::vector<FTPEntry>> entries = co_await reaching;
    if (!entries)
        throw ManualTransferError::unsupportedEntry(relativeFolder);
    std::vector<FileSnapshot> snapshots;
    snapshots.reserve(entries->size());
    for (const FTPEntry& entry : *entries)
        snapshots.push_back(entrySnapshot(entry, relativeFolder));
    co_return snapshots;
}

} // namespace vistrel::ftpCommands
