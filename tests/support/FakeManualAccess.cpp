/*
 * Plays the remote side of a manual transfer on an in-memory map from path to node. `access` hands
 * out callbacks bound to this object, which must outlive them. Each operation first passes through
 * `enter`, which counts the call, runs the test's hook and throws a planned failure before the
 * tree is consulted. Uploads and downloads then go through `move`, which reports progress in two
 * steps and lets a test step in between them. An upload reaches the tree only after that, so a
 * failed one leaves the tree as it was.
 */
#include "support/FakeManualAccess.h"

#include "core/Error.h"
#include "core/Sha256.h"
#include "core/Unicode.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"

#include <QFile>
#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace vistrel::testing {

namespace {

// "a/b.txt" gives "a", while a top-level "b.txt" gives the empty string, which is also the path
// `list` takes for the root.
QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// The bytes of an upload's local file, read as the real transports read it: opened without
// following a link and only as a regular file, so a name swapped for a link after the run
// examined it fails here (with the system's ELOOP) instead of sending what the link reaches.
QByteArray readUploadedFile(const QString& localFile) {
    const FileHandle handle = openRegularFileForReading(localFile);
    QFile source;
    // The descriptor stays with `handle`, declared first so that it outlives `source`; QFile must
    // not close it as well.
    if (!source.open(handle.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw SystemError(EIO, QStringLiteral("read"));
    return source.readAll();
}

// Thrown for a planned failure that is neither `connectionLost` nor `missing`; unlike those two it
// carries no system error number.
class FakeAccessFailure final : public Error {
public:
    QString description() const override { return QStringLiteral("échec simulé"); }
};

} // namespace

// Replaces whatever stood at the path and does not ask for a parent node. The clock moves one
// second per node added, so putting the same bytes at a path again still gives a new modification
// time.
void FakeManualAccess::addFolder(const QString& path) {
    tree[path] = Node{SnapshotKind::directory, {}, Date::fromSecondsSince1970(++m_clock)};
}

void FakeManualAccess::addFile(const QString& path, const QByteArray& content) {
    tree[path] = Node{SnapshotKind::regularFile, content, Date::fromSecondsSince1970(++m_clock)};
}

void FakeManualAccess::addLink(const QString& path) {
    tree[path] = Node{SnapshotKind::symbolicLink, {}, Date::fromSecondsSince1970(++m_clock)};
}

// Looks the path up exactly as spelt, unlike the remote operations, which also accept a
// canonically equal spelling.
bool FakeManualAccess::hasFolder(const QString& path) const {
    const auto found = tree.find(path);
    return found != tree.end() && found->second.kind == SnapshotKind::directory;
}

std::optional<QByteArray> FakeManualAccess::fileContent(const QString& path) const {
    const auto found = tree.find(path);
    if (found == tree.end() || found->second.kind != SnapshotKind::regularFile)
        return std::nullopt;
    return found->second.content;
}

// `nth` counts from 1 over all calls of the operation, earlier ones included: after two listings,
// 3 fails the next one and 2 never fires. Each operation holds one plan, and a later one replaces
// it.
void FakeManualAccess::failAt(Operation operation, int nth, Failure failure) {
    m_failures[operation] = {nth, failure};
}

int FakeManualAccess::calls(Operation operation) const {
    const auto found = m_calls.find(operation);
    return found == m_calls.end() ? 0 : found->second;
}

FileSnapshot FakeManualAccess::snapshotOf(const QString& path, const Node& node) const {
    QString named = path;
    // Only the reported name changes, with "é" becoming "e" and a combining accent; the tree keeps
    // its own spelling.
    if (listsDecomposed)
        named = path.normalized(QString::NormalizationForm_D);
    std::optional<QString> digest;
    if (node.kind == SnapshotKind::regularFile)
        digest = Sha256::hex(node.content);
    return {named, node.kind == SnapshotKind::regularFile ? qint64(node.content.size()) : 0,
            node.modifiedAt, digest, node.kind};
}

QCoro::Task<void> FakeManualAccess::enter(Operation operation, QString path) {
    // Kept in a local, since other calls of the same operation may raise the counter while the
    // hook is suspended.
    const int nth = ++m_calls[operation];
    if (beforeCall) {
        auto hook = beforeCall(operation, path);
        co_await hook;
    }
    // Looked up after the hook, so a hook can still plan a failure for the very call it runs in.
    const auto failure = m_failures.find(operation);
    if (failure != m_failures.end() && failure->second.first == nth) {
        if (failure->second.second == Failure::connectionLost)
            throw SystemError(ECONNRESET, QStringLiteral("recv"));
        if (failure->second.second == Failure::missing)
            throw SystemError(ENOENT, QStringLiteral("opendir"));
        throw FakeAccessFailure();
    }
}

// Paths are looked up canonically, as a server that stores names in one form answers for both.
static std::map<QString, FakeManualAccess::Node>::iterator
findCanonical(std::map<QString, FakeManualAccess::Node>& tree, const QString& path) {
    // The exact spelling wins when the tree holds both forms of a name.
    const auto exact = tree.find(path);
    if (exact != tree.end())
        return exact;
    // The node found may be spelt differently from `path`, so callers that need the stored key
    // read it from the iterator.
    return std::find_if(tree.begin(), tree.end(), [&](const auto& item) {
        return unicode::canonicallyEqual(item.first, path);
    });
}

QCoro::Task<std::vector<FileSnapshot>> FakeManualAccess::list(QString path) {
    auto entering = enter(Operation::list, path);
    co_await entering;
    // The root has no node of its own, so the empty path is let through.
    if (!path.isEmpty() && findCanonical(tree, path) == tree.end())
        throw ManualTransferError::changed(path);
    std::vector<FileSnapshot> entries;
    // Direct children only: listing "a" gives "a/b" but not "a/b/c".
    for (const auto& [itemPath, node] : tree)
        if (unicode::canonicallyEqual(parentOf(itemPath), path))
            entries.push_back(snapshotOf(itemPath, node));
    // These have no node in the tree and are appended as the test wrote them, untouched by
    // `listsDecomposed`; the folder is matched by exact spelling.
    for (const FileSnapshot& extra : extraEntries.value(path))
        entries.push_back(extra);
    co_return entries;
}

QCoro::Task<void> FakeManualAccess::createDirectory(QString path) {
    auto entering = enter(Operation::createDirectory, path);
    co_await entering;
    if (findCanonical(tree, path) != tree.end())
        throw SystemError(EEXIST, QStringLiteral("mkdir"));
    // Noted only once the checks have passed, so a refused call leaves no trace here. Uploads add
    // nothing to this list.
    m_changes << path;
    addFolder(path);
}

QCoro::Task<void> FakeManualAccess::move(Operation operation, QString path, qint64 size,
                                         ByteProgressHandler progress,
                                         std::function<void()> secondHalf) {
    // Counts the transfers under way at once; two files that overlap raise the peak to 2.
    m_peakTransfers = std::max(m_peakTransfers, ++m_transfers);
    std::exception_ptr failure;
    try {
        // A real suspension, so the other files of the item get their turn meanwhile.
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        // Integer division: 5 bytes are reported as 2, then 5, and an empty file as 0 twice.
        auto half = progress(size / 2);
        co_await half;
        if (midTransfer) {
            auto hook = midTransfer(operation, path);
            co_await hook;
        }
        // Runs after the hook, so a hook that throws leaves a download with its first half only.
        if (secondHalf)
            secondHalf();
        auto whole = progress(size);
        co_await whole;
    } catch (...) {
        // Held until the counter is back down. Without this a failed transfer would count as
        // running for good and raise later peaks.
        failure = std::current_exception();
    }
    --m_transfers;
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> FakeManualAccess::upload(QString localFile, QString path,
                                           ByteProgressHandler progress) {
    auto entering = enter(Operation::upload, path);
    co_await entering;
    // Read in full before the transfer starts, so a hook that alters the local file midway does
    // not change what is stored.
    const QByteArray content = readUploadedFile(localFile);
    auto moving = move(Operation::upload, path, content.size(), std::move(progress), {});
    co_await moving;
    addFile(path, content);
}

QCoro::Task<void> FakeManualAccess::download(QString path, QString localFile,
                                             ByteProgressHandler progress) {
    auto entering = enter(Operation::download, path);
    co_await entering;
    const auto found = findCanonical(tree, path);
    if (found == tree.end() || found->second.kind != SnapshotKind::regularFile)
        throw ManualTransferError::changed(path);
    // Copied out because the tree may change while the transfer is suspended, which could leave
    // `found` dangling.
    const QByteArray content = found->second.content;
    QFile target(localFile);
    // Append keeps what the local file already holds and writes after it.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Append))
        throw SystemError(EACCES, QStringLiteral("open"));
    target.write(content.left(content.size() / 2));
    // Flushed so that the first half is on disk when the mid-transfer hook runs. For 5 bytes that
    // is 2, with the other 3 written by `rest`.
    target.flush();
    // Captures this coroutine's locals by reference, which holds because `move` is awaited to its
    // end before they go.
    std::function<void()> rest = [&] { target.write(content.mid(content.size() / 2)); };
    auto moving = move(Operation::download, path, content.size(), std::move(progress), rest);
    co_await moving;
}

QCoro::Task<void> FakeManualAccess::remove(QString path, bool isDirectory) {
    auto entering = enter(Operation::remove, path);
    co_await entering;
    const auto found = findCanonical(tree, path);
    if (found == tree.end())
        throw SystemError(ENOENT, QStringLiteral("unlink"));
    // A file removed as a folder gives ENOTDIR, a folder removed as a file EISDIR. A link counts
    // as a file here.
    if ((found->second.kind == SnapshotKind::directory) != isDirectory)
        throw SystemError(isDirectory ? ENOTDIR : EISDIR, QStringLiteral("remove"));
    if (isDirectory)
        for (const auto& item : tree)
            if (unicode::canonicallyEqual(parentOf(item.first), found->first))
                throw SystemError(ENOTEMPTY, QStringLiteral("rmdir"));
    // Records the caller's spelling, which may differ from that of the node erased.
    m_changes << path;
    tree.erase(found);
}

QCoro::Task<void> FakeManualAccess::removeValidated(FileSnapshot expected) {
    auto entering = enter(Operation::removeValidated, expected.relativePath);
    co_await entering;
    const auto found = findCanonical(tree, expected.relativePath);
    if (found == tree.end() || found->second.kind != expected.kind)
        throw ManualTransferError::changed(expected.relativePath);
    // The snapshot is rebuilt through `snapshotOf` so that it is spelt and hashed the way `list`
    // reports it. Folders and links are compared by kind alone.
    if (expected.kind == SnapshotKind::regularFile &&
        !(snapshotOf(found->first, found->second) == expected))
        throw ManualTransferError::changed(expected.relativePath);
    m_changes << expected.relativePath;
    tree.erase(found);
}

QCoro::Task<void> FakeManualAccess::rename(QString from, QString to) {
    auto entering = enter(Operation::rename, from);
    co_await entering;
    const auto found = findCanonical(tree, from);
    if (found == tree.end())
        throw SystemError(ENOENT, QStringLiteral("rename"));
    // A copy, because the loop erases the node `found` points to while the name is still needed.
    const QString source = found->first;
    // Collected apart from the tree so the loop cannot meet a renamed node again, as it would when
    // "a" becomes "a/b".
    std::map<QString, Node> moved;
    for (auto item = tree.begin(); item != tree.end();) {
        // The slash keeps siblings out: renaming "a" to "b" turns "a/c.txt" into "b/c.txt" and
        // leaves "ab" alone. Content and modification time move along unchanged.
        if (item->first == source || item->first.startsWith(source + u'/')) {
            moved[to + item->first.mid(source.size())] = item->second;
            item = tree.erase(item);
        } else {
            ++item;
        }
    }
    tree.merge(moved);
    m_changes << to;
}

QCoro::Task<void> FakeManualAccess::uploadValidated(QString localFile, QString path, QString sha256,
                                                    std::optional<FileSnapshot> expected,
                                                    ByteProgressHandler progress) {
    auto entering = enter(Operation::uploadValidated, path);
    co_await entering;
    const auto found = findCanonical(tree, path);
    // Without a snapshot the path must be free. With one, a regular file of the same size and
    // digest must stand there; its modification time is not compared, and a snapshot lacking a
    // digest never matches.
    const bool matches =
        expected ? found != tree.end() && found->second.kind == SnapshotKind::regularFile &&
                       qint64(found->second.content.size()) == expected->size &&
                       std::optional(Sha256::hex(found->second.content)) == expected->sha256
                 : found == tree.end();
    if (!matches)
        throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, path);
    const QByteArray content = readUploadedFile(localFile);
    // Guards the local side: the file must still hold the bytes whose digest the caller passed. It
    // fails with a different error from the remote mismatch above.
    if (Sha256::hex(content) != sha256)
        throw ManualTransferError::changed(path);
    auto moving = move(Operation::uploadValidated, path, content.size(), std::move(progress), {});
    co_await moving;
    addFile(path, content);
}

QCoro::Task<FolderListing> FakeManualAccess::browse(QString path) {
    FolderListing listing;
    // Taken before `path` is moved into `list`. Browsing therefore counts, and fails, as a `list`
    // operation.
    listing.skipped = skippedEntries.value(path);
    listing.entries = co_await list(std::move(path));
    co_return listing;
}

ManualRemoteAccess FakeManualAccess::access() {
    ManualRemoteAccess access;
    access.list = [this](QString path) { return list(std::move(path)); };
    // The optional callbacks are decided when `access` is called, so the test sets
    // `skippedEntries` and the `offers` flags beforehand; those not offered stay empty.
    if (!skippedEntries.isEmpty())
        access.browse = [this](QString path) { return browse(std::move(path)); };
    access.createDirectory = [this](QString path) { return createDirectory(std::move(path)); };
    // The unnamed digest here, like the snapshot in `download`, is dropped: the plain transfers do
    // not compare against it.
    access.upload = [this](QString localFile, QString path, QString, ByteProgressHandler progress) {
        return upload(std::move(localFile), std::move(path), std::move(progress));
    };
    access.download = [this](QString path, QString localFile, FileSnapshot,
                             ByteProgressHandler progress) {
        return download(std::move(path), std::move(localFile), std::move(progress));
    };
    access.remove = [this](QString path, bool isDirectory) {
        return remove(std::move(path), isDirectory);
    };
    if (offersRemoveValidated)
        access.removeValidated = [this](FileSnapshot expected) {
            return removeValidated(std::move(expected));
        };
    if (offersUploadValidated)
        access.uploadValidated = [this](QString localFile, QString path, QString sha256,
                                        std::optional<FileSnapshot> expected,
                                        ByteProgressHandler progress) {
            return uploadValidated(std::move(localFile), std::move(path), std::move(sha256),
                                   std::move(expected), std::move(progress));
        };
    if (offersRename)
        access.rename = [this](QString from, QString to) {
            return rename(std::move(from), std::move(to));
        };
    return access;
}

} // namespace vistrel::testing
