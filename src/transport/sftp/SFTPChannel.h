#pragma once

#include <QString>

#include <cstddef>
#include <memory>

namespace vistrel {

// The byte stream an SFTP session runs over: an SSH channel on its "sftp" subsystem in the
// program, a socket pair in tests. Every call is made on the session's I/O thread, and none
// blocks.
class SFTPChannel {
public:
    virtual ~SFTPChannel() = default;

    // The descriptor whose readiness tells that there is something to do, and the poll
    // events to wait for; `haveUnsent`: bytes are waiting for `writeSome` to take them.
    virtual int descriptor() const = 0;
    virtual short pollEvents(bool haveUnsent) const = 0;
    // What has arrived, up to `capacity` bytes; 0 when nothing has. Throws once the peer or
    // the connection is gone.
    virtual std::size_t readSome(char* buffer, std::size_t capacity) = 0;
    // What the channel takes now, maybe nothing (a full window). Throws once it is gone.
    virtual std::size_t writeSome(const char* data, std::size_t length) = 0;
};

// A channel ready for SFTP and the fingerprint of the host key it was accepted with.
struct EstablishedChannel {
    std::unique_ptr<SFTPChannel> channel;
    QString fingerprint;
};

} // namespace vistrel
