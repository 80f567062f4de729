/*
 * Holds an exclusive flock on a file named after an identifier, so that one holder at a time can
 * have it. Acquiring opens the file, checks it, then locks it without waiting. The resulting
 * object owns the descriptor, and closing that releases the lock; the file itself stays on disk.
 */
#include "ui/shell/SingleInstanceLock.h"

#include "core/Error.h"
#include "core/Sha256.h"

#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vistrel {

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept
    : m_descriptor(other.m_descriptor) {
    // -1 means nothing is owned, so the moved-from destructor leaves the lock held.
    other.m_descriptor = -1;
}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
    // A lock held here before passes to `other` and lasts until that object lets go of it.
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

SingleInstanceLock::~SingleInstanceLock() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString SingleInstanceLock::lockFilePath(const QString& identifier, const QString& folder) {
    // Hashing keeps characters such as "/" in the identifier out of the path.
    return folder + QStringLiteral("/vistrel-instance-") + Sha256::hex(identifier.toUtf8()) +
           QStringLiteral(".lock");
}

QString SingleInstanceLock::runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

std::optional<SingleInstanceLock> SingleInstanceLock::acquire(const QString& path) {
    const QByteArray name = path.toLocal8Bit();
    // Without O_CLOEXEC, a program started from here would inherit the descriptor and could keep
    // the lock after we exit.
    const int descriptor =
        ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw SystemError(errno != 0 ? errno : EIO, QStringLiteral("open"));
    // Someone else's file, a second link or a device could be swapped or shared under us: only
    // a plain file of ours that nothing else names is trusted to stand for the lock.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || (status.st_mode & S_IFMT) != S_IFREG ||
        status.st_uid != ::geteuid() || status.st_nlink != 1) {
        ::close(descriptor);
        throw SystemError(EACCES, QStringLiteral("fstat"));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return SingleInstanceLock(descriptor);
    // Saved first because close may overwrite errno.
    const int failure = errno;
    ::close(descriptor);
    if (failure == EWOULDBLOCK)
        return std::nullopt;
    throw SystemError(failure != 0 ? failure : EIO, QStringLiteral("flock"));
}

} // namespace vistrel
