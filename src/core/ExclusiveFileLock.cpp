/*
 * Opens a folder or a lock file and waits for an exclusive lock on it. Failure leaves isHeld()
 * false instead of throwing.
 */
#include "core/ExclusiveFileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vistrel {

ExclusiveFileLock::ExclusiveFileLock(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    m_descriptor = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // ENOTDIR means the path names something other than a folder. Other errors, such as EACCES,
    // create no file.
    if (m_descriptor < 0 && (errno == ENOENT || errno == ENOTDIR))
        m_descriptor = ::open(encoded.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_descriptor < 0)
        return;
    int result;
    do {
        // Waits without a time limit; a signal only restarts the wait.
        result = ::flock(m_descriptor, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    m_isHeld = result == 0;
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace vistrel
