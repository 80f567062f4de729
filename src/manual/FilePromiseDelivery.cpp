/*
 * Copies one file or folder tree into an existing folder through open descriptors, and undoes its
 * own work when a step throws. The entry function resolves and opens the destination's parent,
 * then starts a recursive copy that works relative to that descriptor. The recursion adds a record
 * to one shared list for the items it creates, parents before their contents. After an exception
 * the list is walked backwards, and the identity stored in each record decides whether the item
 * may still be removed.
 */
#include "manual/FilePromiseDelivery.h"

#include "core/Cancellation.h"
#include "core/Sha256.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalFilePrimitives.h"
#include "manual/ManualPaths.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vistrel {

namespace {

// `readChunk` asks for this many bytes whatever buffer it is given, so a buffer passed to it must
// hold at least as many.
constexpr qint64 chunkSize = 262144;

// Both `stat` records are taken when the item is created; `rollBack` compares them with what the
// same path and name hold later.
struct CreatedEntry {
    QString parentPath;
    struct stat parentInfo {};
    QString name;
    struct stat info {};
    bool directory = false;
    bool isRoot = false;
};

// Size, times and permissions are left out because writing to an item changes them. The type is
// compared too, since a file system may give a freed inode number to a new item.
bool sameItem(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
           (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// An empty result means failure: `rollBack` then sees a mismatch and leaves the item, while
// `deliverFilePromise` throws.
QString realPath(const QString& path) {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved))
        return {};
    return QFile::decodeName(resolved);
}

// Up to one chunk, retried when a signal interrupts it; 0 at the end of the file.
qint64 readChunk(int descriptor, QByteArray& buffer) {
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.data(), chunkSize);
        if (count >= 0)
            return count;
        if (errno != EINTR)
            throwPosixError("read");
    }
}

// Removes the item only while it and its folder are still the ones the delivery made or used.
void rollBack(const CreatedEntry& entry) {
    if (realPath(entry.parentPath) != entry.parentPath)
        return;
    // O_NOFOLLOW guards the last component only; the comparison above covers links among the
    // folders before it.
    const int parent = ::open(QFile::encodeName(entry.parentPath).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (parent < 0)
        return;
    FileHandle owner(parent);
    struct stat parentNow {};
    struct stat itemNow {};
    const QByteArray name = QFile::encodeName(entry.name);
    // A link put in the item's place is examined itself, not its target, so its type gives it
    // away. A folder goes only when empty: one that received something else stays.
    if (::fstat(parent, &parentNow) != 0 || !sameItem(parentNow, entry.parentInfo) ||
        ::fstatat(parent, name.constData(), &itemNow, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameItem(itemNow, entry.info))
        return;
    ::unlinkat(parent, name.constData(), entry.directory ? AT_REMOVEDIR : 0);
}

// One instance serves the whole recursion. `afterWrite` is a reference, so the hook must outlive
// it.
struct Delivery {
    std::stop_token stop;
    const DeliveryHook& afterWrite;
    std::vector<CreatedEntry> created;

    // `parent`: the open folder receiving the item, whose absolute path is `parentPath`.
    void copyItem(const QString& source, int parent, const QString& parentPath, const QString& name,
                  bool isRoot) {
        throwIfStopRequested(stop);
        struct stat parentInfo {};
        if (::fstat(parent, &parentInfo) != 0)
            throwPosixError("fstat");
        if (!S_ISDIR(parentInfo.st_mode))
            throw ManualTransferError::unsupportedEntry(parentPath);
        const QString sourceRoot = manualpaths::parentOf(source);
        const QString sourceName = manualpaths::lastComponentOf(source);
        // Taken before anything is created: its size and digest judge the copy, and a second
        // snapshot at the end must match it.
        const FileSnapshot expected = snapshotLocalItem(sourceName, u'/' + sourceRoot, true, stop);
        const QByteArray nameBytes = singleComponentName(name);
        const QString path = parentPath == QStringLiteral("/") ? QString(u'/' + name)
                                                               : QString(parentPath + u'/' + name);

        if (expected.kind == SnapshotKind::directory) {
            // An existing folder makes this fail instead of being merged into, so it is never
            // recorded and never rolled back.
            if (::mkdirat(parent, nameBytes.constData(), 0700) != 0)
                throwPosixError("mkdirat");
            struct stat info {};
            if (::fstatat(parent, nameBytes.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                throwPosixError("fstatat");
            // Recorded before the folder is opened and filled, so a failure in any later step
            // still removes it.
            created.push_back({parentPath, parentInfo, name, info, true, isRoot});
            const int folder = openBeneath(parent, nameBytes, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder < 0)
                throwPosixError("openat");
            FileHandle owner(folder);
            struct stat opened {};
            // The name could have been given to another folder between `mkdirat` and the opening;
            // nothing is written until both are known to be the same.
            if (::fstat(folder, &opened) != 0 || !sameItem(opened, info))
                throw ManualTransferError::changed(path);
            // Hidden and system entries are listed so that dot files and special files reach
            // `copyItem` rather than being silently left out.
            QStringList names = QDir(source).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
            std::sort(names.begin(), names.end());
            for (const QString& child : std::as_const(names)) {
                validateRelativePath(child);
                copyItem(source + u'/' + child, folder, path, child, false);
            }
            return;
        }

        // O_EXCL refuses a name already taken, a symbolic link included. Reading is asked for as
        // well because the check below reads back through this same descriptor.
        const int descriptor =
            openBeneath(parent, nameBytes, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0)
            throwPosixError("openat");
        FileHandle target(descriptor);
        struct stat info {};
        if (::fstat(descriptor, &info) != 0)
            throwPosixError("fstat");
        created.push_back({parentPath, parentInfo, name, info, false, isRoot});
        FileHandle input = openRegularFileForReading(source);
        QByteArray buffer(chunkSize, Qt::Uninitialized);
        qint64 total = 0;
        // A file of 600000 bytes arrives as 262144, 262144 and 75712 bytes, then 0 ends the loop
        // with `total` at 600000.
        for (;;) {
            throwIfStopRequested(stop);
            const qint64 count = readChunk(input.descriptor(), buffer);
            if (count == 0)
                break;
            // `write` may take less than it is given: after 100000 of 262144 bytes, the next call
            // offers the remaining 162144.
            for (qint64 written = 0; written < count;) {
                const ssize_t step =
                    ::write(descriptor, buffer.constData() + written, count - written);
                if (step < 0) {
                    if (errno == EINTR)
                        continue;
                    throwPosixError("write");
                }
                written += step;
            }
            total += count;
        }
        // Write errors the system had put off surface here, while the copy can still be rolled
        // back.
        if (::fsync(descriptor) != 0)
            throwPosixError("fsync");
        if (afterWrite)
            afterWrite(path);
        if (::lseek(descriptor, 0, SEEK_SET) != 0)
            throwPosixError("lseek");
        Sha256 digest;
        throwIfStopRequested(stop);
        for (;;) {
            const qint64 count = readChunk(descriptor, buffer);
            if (count == 0)
                break;
            digest.update(buffer.constData(), std::size_t(count));
            throwIfStopRequested(stop);
        }
        // `total` counts the bytes read from the source, the digest covers those read back from
        // the copy. A snapshot without a digest counts as a mismatch.
        if (total != expected.size || !expected.sha256 || *expected.sha256 != digest.finishHex())
            throw ManualTransferError::changed(path);
        ensureSnapshotUnchanged(expected,
                                snapshotLocalItem(sourceName, u'/' + sourceRoot, true, stop));
    }
};

} // namespace

void deliverFilePromise(const QString& source, const QString& destination, std::stop_token stop,
                        const DeliveryHook& afterWrite) {
    if (!destination.startsWith(u'/') || !source.startsWith(u'/'))
        throw ManualTransferError::invalidPath(destination);
    throwIfStopRequested(stop);
    // Links in the chosen path are resolved once, here. `rollBack` relies on it: it acts only
    // while the recorded path still resolves to itself.
    const QString parentPath = realPath(u'/' + manualpaths::parentOf(destination));
    if (parentPath.isEmpty())
        throwPosixError("realpath");
    const QString name = manualpaths::lastComponentOf(destination);
    validateRelativePath(name);
    const int parent = ::open(QFile::encodeName(parentPath).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (parent < 0)
        throwPosixError("open");
    FileHandle owner(parent);
    Delivery delivery{stop, afterWrite, {}};
    try {
        delivery.copyItem(source, parent, parentPath, name, true);
        throwIfStopRequested(stop);
    } catch (...) {
        // For a folder `A` holding `b`, the list is `A`, `A/b`; going backwards removes `b` first,
        // leaving `A` empty as its removal requires. `rollBack` reports nothing, so the caller
        // gets the original failure.
        std::for_each(delivery.created.rbegin(), delivery.created.rend(), rollBack);
        throw;
    }
}

} // namespace vistrel
