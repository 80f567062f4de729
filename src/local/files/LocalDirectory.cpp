/*
 * Reads and walks local folders through open descriptors, so an operation stays with the folder it
 * opened even when paths change around it. `openBeneath` and `singleComponentName` guard each step
 * down: one checked name, no links. `LocalDirectory` builds on them to list names, take `stat`
 * records and open children or regular files, comparing device, inode and type where a name could
 * have been swapped between two calls. The free functions below read, hash, copy and write by
 * descriptor. System failures travel through errno to `throwPosixError`, so errno must survive any
 * cleanup made before that call.
 */
#include "local/files/LocalDirectory.h"

#include "core/Error.h"
#include "core/MemoryUse.h"
#include "core/Sha256.h"
#include "core/Unicode.h"
#include "model/ManualTransferError.h"
#include "transport/common/RemoteNameError.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace vistrel {

namespace {

constexpr std::size_t copyChunkSize = 262144;

struct DirectoryStreamCloser {
    // `closedir` also closes the descriptor `fdopendir` took over, so nothing else may close it.
    void operator()(DIR* stream) const { ::closedir(stream); }
};
using DirectoryStream = std::unique_ptr<DIR, DirectoryStreamCloser>;

// An inode number is unique only within its device, so both are compared. The file type is
// compared too, but not the permission bits: a `chmod` leaves an item the same.
bool sameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
           (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

QString joinedPath(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'/' + name;
}

// Tried once per process: kernels before 5.6, and sandboxes that filter the call, answer
// ENOSYS or EPERM, and every later open goes straight to the fallback.
std::atomic<bool> openat2Unavailable{false};

// Returns 0 only at end of file, which the callers' loops use as their end. A read broken off by a
// signal is repeated, and other failures are thrown.
ssize_t readRetrying(int descriptor, char* buffer, std::size_t length) {
    ssize_t count;
    do {
        count = ::read(descriptor, buffer, length);
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        throwPosixError("read");
    return count;
}

} // namespace

void throwPosixError(const char* operation) {
    // Must be read before anything else here runs, since building the message could change errno.
    const int error = errno;
    throw SystemError(error > 0 ? error : EIO, QString::fromLatin1(operation));
}

QByteArray singleComponentName(const QString& name) {
    // Checked as the bytes the system calls will get. A NUL is refused because a C string ends
    // there: "a\0b" would otherwise reach the kernel as "a".
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty() || bytes == "." || bytes == ".." || bytes.contains('/') ||
        bytes.contains('\0'))
        throw ManualTransferError::invalidPath(name);
    return bytes;
}

int openBeneath(int directory, const QByteArray& name, int flags, mode_t mode) {
    if (!openat2Unavailable.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = std::uint64_t(flags);
        // `openat2` rejects a mode given without O_CREAT with EINVAL, where `openat` just ignores
        // it.
        how.mode = (flags & O_CREAT) ? mode : 0;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
        long descriptor;
        do {
            descriptor = ::syscall(SYS_openat2, directory, name.constData(), &how, sizeof how);
        } while (descriptor < 0 && errno == EINTR);
        // Other errors, such as ENOENT or ELOOP, are real answers about the name and go back to
        // the caller with errno untouched.
        if (descriptor >= 0 || (errno != ENOSYS && errno != EPERM))
            return int(descriptor);
        // Relaxed order is enough, as the flag guards no other data. Threads that get here
        // together each set the same value.
        openat2Unavailable.store(true, std::memory_order_relaxed);
    }
    int descriptor;
    do {
        // O_NOFOLLOW covers only the last component of a path, so this fallback relies on `name`
        // being a single component.
        descriptor = ::openat(directory, name.constData(), flags | O_NOFOLLOW, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

std::shared_ptr<LocalDirectory> LocalDirectory::adopt(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        // `close` may overwrite errno, so the code of the failed `fstat` is kept across it.
        const int error = errno;
        ::close(descriptor);
        errno = error;
        throwPosixError("fstat");
    }
    // The constructor is private, so `std::make_shared` could not reach it.
    return std::shared_ptr<LocalDirectory>(new LocalDirectory(descriptor, info));
}

LocalDirectory::~LocalDirectory() {
    ::close(m_descriptor);
}

std::optional<QString> LocalDirectory::currentPath() const {
    char buffer[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_descriptor);
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof buffer);
    // `readlink` cuts a long target without saying so and adds no NUL. A result that fills all
    // 4096 bytes may therefore be cut short and counts as unknown.
    if (length <= 0 || std::size_t(length) >= sizeof buffer)
        return std::nullopt;
    return QString::fromUtf8(buffer, length);
}

QStringList LocalDirectory::names(LocalWork& work, const QString& relativePath,
                                  bool allowsTwins) const {
    // Opening "." gives the listing its own read position. A `dup` of `m_descriptor` would share
    // one position between listings that run at the same time.
    const int second = ::openat(m_descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (second < 0)
        throwPosixError("openat");
    // From here on the stream owns `second`. Only when `fdopendir` fails is it still ours to
    // close.
    DirectoryStream stream(::fdopendir(second));
    if (!stream) {
        const int error = errno;
        ::close(second);
        errno = error;
        throwPosixError("fdopendir");
    }
    ::rewinddir(stream.get());

    QStringList names;
    for (;;) {
        work.checkpoint();
        // `readdir` answers null both at the end and on failure, and only errno tells them apart.
        // It is cleared before each call because the checkpoint or the string work may have left a
        // value in it.
        errno = 0;
        const dirent* item = ::readdir(stream.get());
        if (!item)
            break;
        const QByteArray bytes(item->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        const QString name = QString::fromUtf8(bytes);
        // Named by its bytes, each one that is not UTF-8 written out: a repaired decoding
        // would show a name the folder does not hold.
        if (name.toUtf8() != bytes)
            throw ManualTransferError::unsupportedEntry(
                joinedPath(relativePath, shownEntryName(QByteArrayView(bytes))),
                EntryRefusal::notUTF8);
        names.push_back(name);
    }
    if (errno != 0)
        throwPosixError("readdir");

    if (allowsTwins)
        return names;
    if (const auto twin = unicode::firstCanonicalTwin(names)) {
        QString label = relativePath;
        // The root has an empty relative path, so the last part of its present path stands in:
        // "/srv/site" is shown as "site".
        if (label.isEmpty())
            label = currentPath().value_or(QString()).section(u'/', -1);
        throw RemoteNameError::twin(label, *twin);
    }
    return names;
}

std::vector<LocalEntry> LocalDirectory::entries(LocalWork& work,
                                                const QString& relativePath) const {
    const QStringList listed = names(work, relativePath);
    std::vector<LocalEntry> entries;
    entries.reserve(std::size_t(listed.size()));
    appendEntries(listed, 0, records(work, listed, 0, listed.size()), entries);
    return entries;
}

std::vector<LocalDirectory::NameRecord> LocalDirectory::records(LocalWork& work,
                                                                const QStringList& names,
                                                                qsizetype first,
                                                                qsizetype last) const {
    // An empty or reversed range gives no records. For the range [100, 150) there are 50, and the
    // name at 120 fills slot 20.
    std::vector<NameRecord> records(std::size_t(std::max<qsizetype>(0, last - first)));
    for (qsizetype at = first; at < last; ++at) {
        work.checkpoint();
        NameRecord& record = records[std::size_t(at - first)];
        // Failures are stored, not thrown, so that shares taken by several threads can be joined
        // in order and `appendEntries` can report the first one.
        if (::fstatat(m_descriptor, names.at(at).toUtf8().constData(), &record.info,
                      AT_SYMLINK_NOFOLLOW) != 0)
            record.error = errno > 0 ? errno : EIO;
    }
    return records;
}

void LocalDirectory::appendEntries(const QStringList& names, qsizetype first,
                                   const std::vector<NameRecord>& records,
                                   std::vector<LocalEntry>& into) {
    for (std::size_t at = 0; at < records.size(); ++at) {
        const NameRecord& record = records[at];
        if (record.error == ENOENT)
            continue;
        if (record.error != 0) {
            // `throwPosixError` takes its code from errno, and the call that failed may have run
            // long ago or on another thread.
            errno = record.error;
            throwPosixError("fstatat");
        }
        into.push_back(LocalEntry{names.at(first + qsizetype(at)), record.info});
    }
}

// Unlike `entries`, a name that is gone is an error here: ENOENT is thrown, not passed over.
LocalEntry LocalDirectory::entry(const QString& name) const {
    const QByteArray bytes = singleComponentName(name);
    LocalEntry entry{name, {}};
    if (::fstatat(m_descriptor, bytes.constData(), &entry.info, AT_SYMLINK_NOFOLLOW) != 0)
        throwPosixError("fstatat");
    return entry;
}

std::shared_ptr<LocalDirectory> LocalDirectory::child(const QString& name, bool create,
                                                      LocalWork& work) const {
    const QByteArray bytes = singleComponentName(name);
    constexpr int folderFlags = O_RDONLY | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC;
    // Two passes at most: the first opens, looks for a twin and creates the folder, the second
    // opens what was created. If it is gone again by then, the answer is null.
    for (int attempt = 0;; ++attempt) {
        const int descriptor = openBeneath(m_descriptor, bytes, folderFlags);
        if (descriptor >= 0) {
            auto folder = adopt(descriptor);
            // A different device means another volume is mounted on this name.
            if (folder->info().st_dev != m_info.st_dev)
                throw ManualTransferError::unsupportedEntry(name);
            return folder;
        }
        // A file answers ENOTDIR. A link answers ELOOP or ENOTDIR, depending on which call opened
        // it.
        if (errno == ENOTDIR || errno == ELOOP)
            throw ManualTransferError::unsupportedEntry(name);
        if (errno != ENOENT)
            throwPosixError("openat");

        for (const QString& listed : names(work, QString())) {
            // A twin is the same text in other bytes, such as "é" as one code point against "e"
            // with a combining accent. An entry with exactly our bytes is no twin: it appeared
            // after the failed open.
            if (!unicode::canonicallyEqual(listed, name) || listed.toUtf8() == bytes)
                continue;
            const LocalEntry twin = entry(listed);
            if (!S_ISDIR(twin.info.st_mode))
                throw ManualTransferError::unsupportedEntry(name);
            const int twinDescriptor = openBeneath(m_descriptor, listed.toUtf8(), folderFlags);
            if (twinDescriptor < 0)
                throwPosixError("openat");
            auto folder = adopt(twinDescriptor);
            // The twin was examined and then opened by name, so the opened folder is compared with
            // the record in case another took its place in between.
            if (!sameIdentity(folder->info(), twin.info))
                throw ManualTransferError::changed(name);
            if (folder->info().st_dev != m_info.st_dev)
                throw ManualTransferError::unsupportedEntry(name);
            return folder;
        }

        if (!create || attempt > 0)
            return nullptr;
        work.checkpoint();
        // EEXIST means someone else made the name first. The next pass opens it and applies the
        // same checks as to any other folder.
        if (::mkdirat(m_descriptor, bytes.constData(), 0755) != 0 && errno != EEXIST)
            throwPosixError("mkdirat");
    }
}

FileHandle LocalDirectory::openRegularFile(const LocalEntry& entry) const {
    const QByteArray bytes = singleComponentName(entry.name);
    // Without O_NONBLOCK, opening a FIFO for reading would wait until a writer came.
    const int descriptor =
        openBeneath(m_descriptor, bytes, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        throwPosixError("openat");
    FileHandle handle(descriptor);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) ||
        !sameIdentity(info, entry.info))
        throw ManualTransferError::changed(entry.name);
    // Sets the status flags to none, which clears O_NONBLOCK for the reads to come. F_SETFL leaves
    // the access mode alone, so the descriptor stays read-only.
    if (::fcntl(descriptor, F_SETFL, 0) != 0)
        throwPosixError("fcntl");
    return handle;
}

bool isFirstPageCached(int descriptor) {
    char byte;
    ssize_t count;
    do {
        // RWF_NOWAIT makes the read fail with EAGAIN when the byte would have to come from the
        // device. The explicit offset 0 leaves the file position where it was.
        count = ::preadv2(descriptor, std::array{iovec{&byte, 1}}.data(), 1, 0, RWF_NOWAIT);
    } while (count < 0 && errno == EINTR);
    // An empty file has nothing to fetch; a file system that cannot answer counts as uncached.
    return count >= 0;
}

DescriptorDigest sha256OfDescriptor(int descriptor, LocalWork& work, AfterHashing after) {
    // Asked before hashing, because the hashing read itself fills the cache. Afterwards `after` is
    // either `keepPages` or `dropPages`.
    if (after == AfterHashing::restoreCache)
        after = isFirstPageCached(descriptor) ? AfterHashing::keepPages : AfterHashing::dropPages;
    if (::lseek(descriptor, 0, SEEK_SET) != 0)
        throwPosixError("lseek");
    const std::span<char> buffer = threadReadBuffer();
    Sha256 digest;
    DescriptorDigest result;
    for (;;) {
        work.checkpoint();
        const ssize_t count = readRetrying(descriptor, buffer.data(), buffer.size());
        if (count == 0)
            break;
        digest.update(buffer.data(), std::size_t(count));
        // Counts the bytes actually hashed, so size and digest agree even if the file grows
        // meanwhile.
        result.size += count;
    }
    // Length 0 means up to the end of the file. The call is only a hint to the kernel, so its
    // result does not affect the digest.
    if (after == AfterHashing::dropPages)
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
    result.sha256 = digest.finishDigest();
    return result;
}

void copyDescriptorContents(int source, int destination, LocalWork& work) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(copyChunkSize);
    for (;;) {
        work.checkpoint();
        const ssize_t count = readRetrying(source, buffer.get(), copyChunkSize);
        if (count == 0)
            return;
        // `fromRawData` does not copy the bytes. That works because `writeAll` is done with them
        // before the buffer is filled again.
        writeAll(destination, QByteArray::fromRawData(buffer.get(), count));
    }
}

void writeAll(int descriptor, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // `write` may take only a part. If it takes 100000 of 262144 bytes, the next round starts
        // there with 162144 left; empty input makes no call at all.
        const ssize_t written = ::write(descriptor, next, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwPosixError("write");
        }
        next += written;
        left -= written;
    }
}

void syncToStorage(int descriptor) {
    if (::fsync(descriptor) != 0)
        throwPosixError("fsync");
}

// "a//b/" gives "a" and "b", and an empty path gives an empty list. "." and ".." pass through here
// and are refused later by `singleComponentName`.
QStringList relativePathComponents(const QString& path) {
    return path.split(u'/', Qt::SkipEmptyParts);
}

} // namespace vistrel
