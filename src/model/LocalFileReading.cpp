#include "model/LocalFileReading.h"

#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/MemoryUse.h"
#include "core/Sha256.h"
#include "model/ManualTransferError.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

[[noreturn]] void throwErrno() {
    const int error = errno;
    throw SystemError(error > 0 ? error : EIO);
}

QString lastComponent(const QString& path) {
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed.sliced(trimmed.lastIndexOf(u'/') + 1);
}

} // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        close();
        m_descriptor = other.release();
    }
    return *this;
}

FileHandle::~FileHandle() {
    close();
}

int FileHandle::release() noexcept {
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    return descriptor;
}

void FileHandle::close() noexcept {
    // Not retried on EINTR: on Linux the descriptor is released even then.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

namespace {

// Non-blocking only for the open: an item swapped for a FIFO after its caller checked it would
// otherwise block here until a peer appears. The type is checked right after, and a regular
// file gets its ordinary blocking reads and writes back.
FileHandle openRegularFile(const QString& path, int flags, mode_t mode) {
    const QByteArray encoded = QFile::encodeName(path);
    int descriptor;
    do {
        descriptor = ::open(encoded.constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        throwErrno();
    FileHandle handle(descriptor);

    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        throw ManualTransferError::unsupportedEntry(lastComponent(path));
    const int current = ::fcntl(descriptor, F_GETFL);
    if (current < 0 || ::fcntl(descriptor, F_SETFL, current & ~O_NONBLOCK) != 0)
        throwErrno();
    return handle;
}

} // namespace

FileHandle openRegularFileForReading(const QString& path) {
    return openRegularFile(path, O_RDONLY, 0);
}

FileHandle openRegularFileForWriting(const QString& path) {
    return openRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
}

QString fileSHA256Hex(const QString& path, std::stop_token stop) {
    return fileSHA256(path, std::move(stop)).toString();
}

DigestText fileSHA256(const QString& path, std::stop_token stop) {
    FileHandle handle = openRegularFileForReading(path);
    Sha256 digest;
    throwIfStopRequested(stop);

    const std::span<char> chunk = threadReadBuffer();
    for (;;) {
        const ssize_t count = ::read(handle.descriptor(), chunk.data(), chunk.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throwErrno();
        }
        if (count == 0)
            break;
        digest.update(chunk.data(), size_t(count));
        throwIfStopRequested(stop);
    }

    closeQuietly(handle);
    return digest.finishDigest();
}

} // namespace vistrel
