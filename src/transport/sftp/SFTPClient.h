#pragma once

#include "core/SessionThread.h"
#include "core/StallClock.h"
#include "transport/sftp/HandshakeWait.h"
#include "transport/sftp/SFTPChannel.h"
#include "transport/sftp/SFTPReply.h"
#include "transport/sftp/SFTPWire.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <vector>

namespace vistrel {

// One entry of a folder listing, as the server sent it.
struct SFTPEntry {
    QByteArray name;
    QByteArray longName;
    sftpwire::Attributes attributes;
};

// An SFTP version 3 session over one channel. One I/O thread of its own makes every call on
// the connection, from the handshake on: requests are queued from any thread and wake it,
// several are on the wire at once, and each reply completes its request by id. Nothing of
// the connection is reached from another thread.
//
// The session ends for good when the channel is lost, a packet breaks the protocol (a length
// over 1,048,576 bytes or too short to hold what it says, an unknown id or reply type, a
// VERSION other than 3, more data than a read asked for), nothing arrives for the idle limit
// while a request is outstanding, or `close()` is called: every outstanding and later
// request then fails with that end's error (`CancellationError` for a close).
class SFTPClient {
public:
    // Establishes the channel on the I/O thread; the wait bounds it by the handshake limit
    // and ends it at a close.
    using Connect = std::function<EstablishedChannel(const HandshakeWait& wait)>;

    struct Options {
        std::chrono::milliseconds handshakeLimit{20000};
        // How long an outstanding request may wait without anything arriving.
        std::chrono::milliseconds idleLimit{60000};
        // What the idle limit is measured on: a distance, never dates.
        const StallClock* clock = &systemStallClock();
    };

    SFTPClient(Connect connect, Options options);
    ~SFTPClient();
    SFTPClient(const SFTPClient&) = delete;
    SFTPClient& operator=(const SFTPClient&) = delete;

    // Completes with the host key's fingerprint once the server answered INIT, or fails
    // with what ended the handshake.
    SFTPReply<QString> ready() const { return m_ready; }
    // Ends the session: the channel is closed on the I/O thread and every outstanding
    // request fails as cancelled. Callable from any thread, also more than once.
    void close();

    // Whether the session has ended (see above), so every request would fail at once.
    bool hasEnded() const;

    // Whether VERSION announced the extension with that version ("posix-rename@openssh.com",
    // "1"); false before it arrived.
    bool hasExtension(const QByteArray& name, const QByteArray& version) const;

    // Flags from sftpwire::openFlag; the attribute set sent is always empty.
    SFTPReply<QByteArray> open(const QString& path, std::uint32_t flags);
    SFTPReply<void> closeHandle(const QByteArray& handle);
    // The bytes read, at most `length`; none at the end of the file.
    SFTPReply<QByteArray> read(const QByteArray& handle, std::uint64_t offset,
                               std::uint32_t length);
    SFTPReply<void> write(const QByteArray& handle, std::uint64_t offset, const char* data,
                          std::size_t length);
    SFTPReply<sftpwire::Attributes> stat(const QString& path);
    SFTPReply<sftpwire::Attributes> lstat(const QString& path);
    SFTPReply<sftpwire::Attributes> fstat(const QByteArray& handle);
    SFTPReply<QByteArray> openDirectory(const QString& path);
    // One batch of entries; an empty one at the end of the listing.
    SFTPReply<std::vector<SFTPEntry>> readDirectory(const QByteArray& handle);
    SFTPReply<void> remove(const QString& path);
    SFTPReply<void> makeDirectory(const QString& path);
    SFTPReply<void> removeDirectory(const QString& path);
    SFTPReply<QString> realPath(const QString& path);
    SFTPReply<void> rename(const QString& from, const QString& to);
    // posix-rename@openssh.com: replaces an existing target.
    SFTPReply<void> posixRename(const QString& from, const QString& to);

    // A parsed reply, handed to the request that waits for it on the I/O thread.
    struct Response {
        std::uint8_t type = 0;
        int status = 0;
        QByteArray message;
        QByteArray bytes;
        std::vector<SFTPEntry> entries;
        sftpwire::Attributes attributes;
    };

private:
    using Completion = std::function<void(Response*, std::exception_ptr)>;
    struct Request {
        std::uint8_t type = 0;
        QString path;
        // What a READ asked for; a longer DATA breaks the protocol.
        std::uint32_t asked = 0;
        QByteArray packet;
        Completion completion;
        // Given by `submit`, which writes it into the packet.
        std::uint32_t id = 0;
    };

    // `packet`: built with a request id of 0, which is replaced.
    void submit(Request request);
    template <class T, class Convert>
    SFTPReply<T> request(std::uint8_t type, QString path, QByteArray packet, Convert convert,
                         std::uint32_t asked = 0);
    SFTPReply<void> simple(std::uint8_t type, const QString& path);
    SFTPReply<sftpwire::Attributes> attributes(std::uint8_t type, const QString& path,
                                               const QByteArray& argument);

    // The I/O thread.
    void serve(std::stop_token closing);
    void runSession(SFTPChannel& channel, const HandshakeWait& handshake);
    void takeQueued(QByteArray& outgoing);
    bool handlePacket(const char* data, std::size_t length);
    void failEverything(std::exception_ptr error);

    const Connect m_connect;
    const Options m_options;
    SFTPReply<QString> m_ready;
    WakeSignal m_wake;
    std::stop_source m_stop;

    mutable std::mutex m_lock;
    std::deque<Request> m_queue;
    std::uint32_t m_nextId = 1;
    std::exception_ptr m_ended;
    std::vector<std::pair<QByteArray, QByteArray>> m_extensions;
    bool m_versionSeen = false;

    // Only the I/O thread touches these.
    QString m_fingerprint;
    std::map<std::uint32_t, Request> m_outstanding;

    SessionThread m_thread;
};

} // namespace vistrel
