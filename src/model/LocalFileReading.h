#pragma once

#include "core/DigestText.h"

#include <QString>

#include <stop_token>

namespace vistrel {

// Owns one open file descriptor and closes it when released.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor)
        : m_descriptor(descriptor) {}
    FileHandle(FileHandle&& other) noexcept
        : m_descriptor(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    int descriptor() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }
    // Gives the descriptor up without closing it.
    int release() noexcept;
    // Closes the descriptor; a failure of the close is ignored.
    void close() noexcept;

private:
    int m_descriptor = -1;
};

// Closes the handle and ignores a failure of the close.
inline void closeQuietly(FileHandle& handle) {
    handle.close();
}

// Opens a local file read-only, without following a symbolic link in the last component.
// Fails with `SystemError` carrying errno (a link fails here, with the system's error for it)
// or, when the item is not a regular file, with `ManualTransferError::unsupportedEntry`
// carrying the last path component.
FileHandle openRegularFileForReading(const QString& path);
// Opens a local file for writing, created with mode 0600 when missing and emptied, under the
// same rules: no link followed in the last component, no wait on a FIFO, and anything but a
// regular file refused. A FIFO without a reader fails with the system's ENXIO.
FileHandle openRegularFileForWriting(const QString& path);

// The SHA-256 of a local regular file as 64 lower-case hexadecimal digits, read in chunks of
// 256 KiB so memory stays bounded. Blocking: run it on a worker. Stops with
// `CancellationError` at the next chunk boundary once `stop` is requested.
QString fileSHA256Hex(const QString& path, std::stop_token stop = {});
// The same digest, held as its bytes.
DigestText fileSHA256(const QString& path, std::stop_token stop = {});

} // namespace vistrel
