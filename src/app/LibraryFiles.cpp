/*
 * Reads, replaces and removes files relative to a folder descriptor the caller keeps open.
 * openFolder gives that descriptor, and the other operations take it together with a bare file
 * name. A replacement goes through a temporary file that is written, synced and read back with
 * readFile, then compared and renamed under the folder lock and read back once more. Refusals are
 * thrown as ProfileStorageError and system failures as SystemError, while destructors close
 * descriptors, release the lock and delete the temporary file.
 */
#include "app/LibraryFiles.h"

#include "app/ProfileLibraryFormat.h"
#include "core/Error.h"
#include "core/Uuid.h"
#include "platform/ProfileStorageError.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::libraryfiles {

namespace {

using Case = ProfileStorageError::Case;

constexpr qsizetype chunkSize = 65'536;

[[noreturn]] void storageError(Case errorCase) {
    throw ProfileStorageError(errorCase);
}

// An exclusive lock on the folder among this user's processes, released at the end of the
// scope. Where the file system has no such locks (some network file systems) the checks
// around the rename still hold on their own.
class FolderLock {
public:
    explicit FolderLock(int folder)
        : m_folder(folder) {
        // Waits until the lock is free, and a signal only restarts the wait. The lock belongs to
        // the open folder descriptor, which must therefore stay open longer than this object.
        while (::flock(m_folder, LOCK_EX) != 0) {
            if (errno != EINTR) {
                m_locked = false;
                return;
            }
        }
    }
    ~FolderLock() {
        if (m_locked)
            ::flock(m_folder, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_folder;
    bool m_locked = true;
};

void writeAll(int fd, const QByteArray& bytes) {
    const char* cursor = bytes.constData();
    qsizetype remaining = bytes.size();
    // One write may take only part of the bytes: if 60 of 100 are taken, the next round offers the
    // remaining 40. Empty input writes nothing.
    while (remaining > 0) {
        const ssize_t written = ::write(fd, cursor, static_cast<size_t>(remaining));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw SystemError(errno);
        }
        // Without this stop, a write that takes nothing would repeat forever.
        if (written == 0)
            storageError(Case::changedDuringWrite);
        cursor += written;
        remaining -= written;
    }
}

// Puts the temporary file at `target` only while nothing is there. Without support for an
// exclusive rename, a hard link gives the same guarantee (it fails when the name exists).
int renameExclusively(int folder, const QByteArray& temporary, const QByteArray& target) {
    if (::renameat2(folder, temporary.constData(), folder, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    // These two codes mean that the flag or the call is not supported. Any other failure, EEXIST
    // included, goes back to the caller with errno set.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // The link leaves the file under both names; the cleanup in writeAtomically then removes the
    // temporary one.
    return ::linkat(folder, temporary.constData(), folder, target.constData(), 0);
}

} // namespace

Descriptor::~Descriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        // Leaves -1 in the source, so that exactly one object closes the descriptor.
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

Descriptor openFolder(const QString& path) {
    // A trailing slash would make the system follow a final link despite O_NOFOLLOW.
    QString name = path;
    // "/a/b//" becomes "/a/b", while "/" alone is kept.
    while (name.size() > 1 && name.endsWith(u'/'))
        name.chop(1);
    Descriptor folder(::open(QFile::encodeName(name).constData(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENOTDIR)
            storageError(Case::unsafeLocation);
        throw SystemError(error);
    }
    return folder;
}

std::optional<QByteArray> readFile(int folder, const QString& name) {
    const Descriptor file(::openat(folder, QFile::encodeName(name).constData(),
                                   O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        if (error == ENOENT)
            return std::nullopt;
        // ENXIO: a socket, which cannot be opened as a file.
        if (error == ELOOP || error == ENXIO)
            storageError(Case::unsafeLocation);
        throw SystemError(error);
    }
    struct stat info {};
    // Asks the open descriptor rather than the name, so the checks apply to the very file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(file.get(), &info) != 0)
        throw SystemError(errno);
    if (!S_ISREG(info.st_mode))
        storageError(Case::unsafeLocation);
    if (info.st_size > profileLibraryMaximumSize)
        storageError(Case::tooLarge);

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    char buffer[chunkSize];
    while (true) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw SystemError(errno);
        }
        if (count == 0)
            return bytes;
        bytes.append(buffer, count);
        // Checked again because the file may have grown since its size was taken. A file of
        // exactly the maximum size is accepted.
        if (bytes.size() > profileLibraryMaximumSize)
            storageError(Case::tooLarge);
    }
}

void writeAtomically(int folder, const QByteArray& bytes, const QString& name,
                     const std::optional<QByteArray>& expected,
                     const std::function<void(const QByteArray&)>& verify) {
    const QString temporaryName =
        QStringLiteral(".profiles-") + newUuidText(UuidCase::upper) + QStringLiteral(".tmp");
    const QByteArray temporary = QFile::encodeName(temporaryName);
    const QByteArray target = QFile::encodeName(name);

    Descriptor file(::openat(folder, temporary.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0)
        throw SystemError(errno);
    // Made only after the exclusive creation succeeded, so it deletes only a name this call
    // created. After a successful rename the name is gone and the failed unlink is ignored.
    struct RemoveTemporary {
        int folder;
        const QByteArray& name;
        ~RemoveTemporary() { ::unlinkat(folder, name.constData(), 0); }
    } removeTemporary{folder, temporary};

    writeAll(file.get(), bytes);
    // Must come before the rename, or a crash could leave the target name on incomplete data.
    if (::fsync(file.get()) != 0)
        throw SystemError(errno);
    const auto written = readFile(folder, temporaryName);
    if (!written || *written != bytes)
        storageError(Case::changedDuringWrite);
    // A throw from `verify` here leaves the target untouched, as nothing has been renamed yet.
    verify(*written);

    const FolderLock lock(folder);
    // Read under the lock, so the comparison sees what the last holder left. Both present and
    // equal replaces, both absent creates, and one without the other is refused. An empty file
    // counts as present.
    const auto current = readFile(folder, name);
    int renamed = -1;
    if (current && expected) {
        if (*current != *expected)
            storageError(Case::changedDuringWrite);
        renamed = ::renameat(folder, temporary.constData(), folder, target.constData());
    } else if (!current && !expected) {
        renamed = renameExclusively(folder, temporary, target);
    } else {
        storageError(Case::changedDuringWrite);
    }
    if (renamed != 0) {
        const int error = errno;
        if (error == EEXIST)
            storageError(Case::changedDuringWrite);
        throw SystemError(error);
    }
    ::fsync(folder); // some file systems refuse it on folders; the rename stands either way

    // The new file is already in place here, so an exception from this point on does not mean that
    // the old content remains.
    const auto stored = readFile(folder, name);
    if (!stored || *stored != bytes)
        storageError(Case::changedDuringWrite);
    verify(*stored);
}

void removeFile(int folder, const QString& name) {
    // Removes a symbolic link itself, not the file it points to.
    if (::unlinkat(folder, QFile::encodeName(name).constData(), 0) != 0 && errno != ENOENT)
        throw SystemError(errno);
}

} // namespace vistrel::libraryfiles
