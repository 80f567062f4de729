/*
 * Works on items below a local root folder: it resolves, snapshots, lists, creates and renames
 * them. A relative path first goes through `resolveContainedLocalPath`, which walks it from the
 * root with `lstat`, and only the resulting absolute path reaches the system calls.
 * `createTemporarySiblingFile` takes an absolute path instead, and `listVisibleRemoteItems`
 * filters a listing from a remote access. `throwPosixError` reports the current errno, so nothing
 * that could change errno may run between a failed call and it.
 */
#include "local/LocalFilePrimitives.h"

#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Uuid.h"
#include "core/WorkerPool.h"
#include "local/LocalDirectory.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "rules/ProtectionPolicy.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

// Empty sections are skipped, so "/a/b/" gives "b" just as "/a/b" does.
QString lastComponent(const QString& path) {
    return path.section(u'/', -1, -1, QString::SectionSkipEmpty);
}

struct stat lstatOrThrow(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        throwPosixError("lstat");
    return info;
}

// Whatever is not a directory is labelled a regular file, so links and special files must be ruled
// out first; callers do that by resolving the path before taking the `stat`.
FileSnapshot snapshotFromStat(const QString& relativePath, const struct stat& info) {
    FileSnapshot snapshot;
    snapshot.relativePath = relativePath;
    snapshot.kind = S_ISDIR(info.st_mode) ? SnapshotKind::directory : SnapshotKind::regularFile;
    snapshot.size = S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
    // Seconds and nanoseconds join in one double: 1 s and 500000000 ns give 1.5. For present-day
    // times a double steps by roughly a quarter of a microsecond, so finer differences are lost.
    snapshot.modifiedAt = Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                                     double(info.st_mtim.tv_nsec) / 1e9);
    return snapshot;
}

// An empty folder stands for the root, and its children get no leading slash: "" and "a" give "a",
// "a" and "b" give "a/b".
QString childPath(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'/' + name;
}

} // namespace

// The folder is the text before the last slash, so `destinationPath` must contain one: `left(-1)`
// would return the entire string. The file stays on disk, closed and empty, and the caller has to
// fill, rename or remove it.
QString createTemporarySiblingFile(const QString& destinationPath) {
    const QString folder = destinationPath.left(destinationPath.lastIndexOf(u'/'));
    const QString path = folder + QStringLiteral("/transfer") +
                         QString::fromUtf16(temporaryNameMarker) +
                         uuidText(QUuid::createUuid(), UuidCase::lower);
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throwPosixError("open");
    ::close(descriptor);
    return path;
}

// An empty relative path yields the root itself. The answer describes the moment of the walk, so
// methods here resolve again right before they act rather than keep a path for long.
QString resolveContainedLocalPath(const QString& relativePath, const QString& root,
                                  bool allowsMissingLeaf) {
    validateRelativePath(relativePath, true);
    // Cleaning also drops a trailing slash, with which `lstat` would follow a link at the root
    // instead of reporting it.
    const QString standardized = QDir::cleanPath(root);
    struct stat rootInfo {};
    if (::lstat(QFile::encodeName(standardized).constData(), &rootInfo) != 0 ||
        !S_ISDIR(rootInfo.st_mode))
        throw ManualTransferError::unsupportedEntry(lastComponent(standardized));

    // Links above the root (such as a temporary folder reached through one) are the
    // system's, not the user's: they are resolved once, the root itself is not a link.
    QString current = standardized;
    const qsizetype slash = standardized.lastIndexOf(u'/');
    // For "/home/u/files" the part "/home/u" is resolved and "/files" is put back unresolved. A
    // root such as "/data" has its slash at 0 and nothing above it to resolve.
    if (slash > 0) {
        char resolved[PATH_MAX];
        if (::realpath(QFile::encodeName(standardized.left(slash)).constData(), resolved))
            current = QFile::decodeName(resolved) + standardized.mid(slash);
    }

    const QStringList pieces = relativePathComponents(relativePath);
    // For "a/b/c" this checks root/a, then root/a/b, then root/a/b/c, so each level is known to be
    // a real folder before the next one is looked up.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        current += u'/' + pieces[i];
        const bool isLast = i == pieces.size() - 1;
        struct stat info {};
        if (::lstat(QFile::encodeName(current).constData(), &info) != 0) {
            // Only ENOENT on the last piece counts as missing. A missing folder in the middle, or
            // a refused access, is thrown even when a missing leaf is allowed.
            if (allowsMissingLeaf && isLast && errno == ENOENT)
                return current;
            throwPosixError("lstat");
        }
        // `lstat` describes a link itself, not its target, so links end here together with
        // sockets, pipes and devices.
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
            throw ManualTransferError::unsupportedEntry(relativePath);
        if (!isLast && !S_ISDIR(info.st_mode))
            throw ManualTransferError::invalidPath(relativePath);
    }
    return current;
}

FileSnapshot snapshotLocalItem(const QString& relativePath, const QString& root, bool withDigest,
                               std::stop_token stop) {
    const QString path = resolveContainedLocalPath(relativePath, root, false);
    const struct stat info = lstatOrThrow(path);
    FileSnapshot snapshot = snapshotFromStat(relativePath, info);
    // Folders have no digest, so asking for one leaves the field unset. The stop token matters
    // only while the file is being hashed.
    if (withDigest && S_ISREG(info.st_mode))
        snapshot.sha256 = fileSHA256Hex(path, std::move(stop));
    return snapshot;
}

// Collects all the names first and closes the stream, then takes the snapshots, so a throw in the
// second half cannot leak the stream.
std::vector<FileSnapshot> listLocalDirectory(const QString& relativePath, const QString& root,
                                             bool skipsInternalItems) {
    const QString folder = resolveContainedLocalPath(relativePath, root, false);
    QStringList names;
    {
        DIR* stream = ::opendir(QFile::encodeName(folder).constData());
        if (!stream)
            throwPosixError("opendir");
        for (;;) {
            // `readdir` returns null both at the end and on failure; only an errno cleared
            // beforehand tells the two apart.
            errno = 0;
            const dirent* item = ::readdir(stream);
            if (!item)
                break;
            const QByteArray bytes(item->d_name);
            if (bytes != "." && bytes != "..")
                names.push_back(QFile::decodeName(bytes));
        }
        // Saved because `closedir` may overwrite errno, and put back below for `throwPosixError`.
        const int error = errno;
        ::closedir(stream);
        if (error != 0) {
            errno = error;
            throwPosixError("readdir");
        }
    }
    std::vector<FileSnapshot> snapshots;
    for (const QString& name : names) {
        const QString child = childPath(relativePath, name);
        // Skipped before validation and `lstat`, so an internal item that would be refused there
        // does not fail the listing.
        if (skipsInternalItems && isInternalItem(child))
            continue;
        validateRelativePath(name, false);
        // Each child is resolved from the root again. A name that vanished since `readdir`
        // therefore throws instead of being left out.
        const QString path = resolveContainedLocalPath(child, root, false);
        snapshots.push_back(snapshotFromStat(child, lstatOrThrow(path)));
    }
    return snapshots;
}

// The work owns its strings, but `pool` is only referenced and must outlive the task.
QCoro::Task<std::vector<FileSnapshot>> listLocalDirectoryAsync(WorkerPool& pool,
                                                               QString relativePath, QString root) {
    auto work = [relativePath = std::move(relativePath), root = std::move(root)] {
        return listLocalDirectory(relativePath, root, false);
    };
    co_return co_await pool.run(std::move(work));
}

// `access` is held by reference across the wait, so it must outlive the task. The remaining
// entries keep their order.
QCoro::Task<std::vector<FileSnapshot>> listVisibleRemoteItems(ManualRemoteAccess& access,
                                                              QString relativePath) {
    auto listing = access.list(std::move(relativePath));
    std::vector<FileSnapshot> entries = co_await listing;
    std::erase_if(entries, [](const FileSnapshot& entry) {
        return entry.kind == SnapshotKind::symbolicLink || isInternalItem(entry.relativePath);
    });
    co_return entries;
}

// Goes down level by level: "a/b/c" handles "a", "a/b" and "a/b/c" in turn. Levels already made
// stay when a later one throws or a stop is requested.
void createLocalDirectories(const QString& relativePath, const QString& root,
                            const ProtectionPolicy& protection, std::stop_token stop) {
    validateRelativePath(relativePath, true);
    // Checks the root on its own, so a bad root is reported even when `relativePath` has no
    // components.
    resolveContainedLocalPath(QString(), root, false);
    QString current;
    for (const QString& piece : relativePathComponents(relativePath)) {
        throwIfStopRequested(stop);
        current = childPath(current, piece);
        validateRelativePath(current, false);
        if (isInternalItemPath(current) || !protection.allowsChange(current))
            throw ManualTransferError::protectedPath(current);
        // The missing leaf is allowed because this level may not exist yet. The path is resolved
        // once more in the `mkdir` call, so a link that has since taken the place of a parent is
        // refused.
        const QString path = resolveContainedLocalPath(current, root, true);
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
            // An existing folder is accepted as it is; a regular file in its place stops the whole
            // creation.
            if (snapshotLocalItem(current, root, false).kind != SnapshotKind::directory)
                throw ManualTransferError::unsupportedEntry(current);
            continue;
        }
        if (errno != ENOENT)
            throwPosixError("lstat");
        // Mode 0777 before the process's creation mask, as the file manager creates folders.
        if (::mkdir(QFile::encodeName(resolveContainedLocalPath(current, root, true)).constData(),
                    0777) != 0)
            throwPosixError("mkdir");
    }
}

void renameLocalItem(const QString& relativePath, const QString& newRelativePath,
                     const QString& root) {
    const QString from = resolveContainedLocalPath(relativePath, root, false);
    // Only the last component may be missing: the destination's parent folder must already exist.
    const QString to = resolveContainedLocalPath(newRelativePath, root, true);
    const struct stat item = lstatOrThrow(from);
    const QByteArray fromBytes = QFile::encodeName(from);
    const QByteArray toBytes = QFile::encodeName(to);
    struct stat there {};
    if (::lstat(toBytes.constData(), &there) != 0) {
        // The kernel checks and renames in one step, so an item that appeared after the `lstat`
        // above gives EEXIST instead of being replaced.
        if (::renameat2(AT_FDCWD, fromBytes.constData(), AT_FDCWD, toBytes.constData(),
                        RENAME_NOREPLACE) == 0)
            return;
        if (errno == EEXIST)
            throw ManualTransferError::alreadyExists(lastComponent(to));
        if (errno != EINVAL && errno != ENOSYS)
            throwPosixError("renameat2");
        // File systems without exclusive renames (some network shares): a hard link fails
        // when the name is taken, and only then is the old name dropped.
        if (S_ISREG(item.st_mode) && ::link(fromBytes.constData(), toBytes.constData()) == 0) {
            ::unlink(fromBytes.constData());
            return;
        }
        // EEXIST here comes from `link`. For a folder no link was tried, so errno still holds
        // EINVAL or ENOSYS and control goes on to `rename`.
        if (errno == EEXIST)
            throw ManualTransferError::alreadyExists(lastComponent(to));
        if (::rename(fromBytes.constData(), toBytes.constData()) != 0)
            throwPosixError("rename");
        return;
    }
    // On a case-insensitive file system, renaming "Notes" to "notes" finds the item itself at the
    // new name. An exclusive rename could report it as taken, so a plain one is used.
    if (there.st_dev == item.st_dev && there.st_ino == item.st_ino) {
        if (::rename(fromBytes.constData(), toBytes.constData()) != 0)
            throwPosixError("rename");
        return;
    }
    throw ManualTransferError::alreadyExists(lastComponent(to));
}

} // namespace vistrel
