#pragma once

#include "transport/sftp/SFTPClient.h"

#include <QByteArray>

#include <cstdint>

namespace vistrel {

// A remote file open for the length of a transfer: the two requests the streams make of it,
// each answered later, so that several are on the wire at once.
class RemoteFile {
public:
    virtual ~RemoteFile() = default;
    // At most `length` bytes at `offset`; none at or past the end.
    virtual SFTPReply<QByteArray> read(std::uint64_t offset, std::uint32_t length) = 0;
    virtual SFTPReply<void> write(std::uint64_t offset, const char* data, std::size_t length) = 0;
};

// An SFTP handle of `sftp`, which the caller opened and closes.
class SFTPRemoteFile final : public RemoteFile {
public:
    SFTPRemoteFile(SFTPClient& sftp, QByteArray handle)
        : m_sftp(sftp)
        , m_handle(std::move(handle)) {}

    SFTPReply<QByteArray> read(std::uint64_t offset, std::uint32_t length) override {
        return m_sftp.read(m_handle, offset, length);
    }
    SFTPReply<void> write(std::uint64_t offset, const char* data, std::size_t length) override {
        return m_sftp.write(m_handle, offset, data, length);
    }

private:
    SFTPClient& m_sftp;
    QByteArray m_handle;
};

} // namespace vistrel
