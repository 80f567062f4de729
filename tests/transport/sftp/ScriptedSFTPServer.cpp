/*
 * Plays an SFTP server by hand over a local socket pair, so a test decides each reply the client
 * receives. The client's end is non-blocking and passes through `connect()` into a
 * `SocketChannel`, which closes it when destroyed. The server's end stays blocking, so
 * `readPacket()` waits for a whole request before the test answers with `send()` or
 * `sendStatus()`. `startClient()` runs the handshake first, and requests come after it.
 */
#include "transport/sftp/ScriptedSFTPServer.h"

#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPWire.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel::testing {

namespace {

class SocketChannel final : public SFTPChannel {
public:
    explicit SocketChannel(int descriptor)
        : m_descriptor(descriptor) {}
    ~SocketChannel() override { ::close(m_descriptor); }

    int descriptor() const override { return m_descriptor; }
    short pollEvents(bool haveUnsent) const override {
        return haveUnsent ? POLLIN | POLLOUT : POLLIN;
    }
    // Zero means nothing to read yet. End of stream, where `read` itself returns 0, throws like
    // any other failure, so the caller can't mistake a closed peer for a quiet one.
    std::size_t readSome(char* buffer, std::size_t capacity) override {
        const ssize_t count = ::read(m_descriptor, buffer, capacity);
        if (count > 0)
            return std::size_t(count);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return 0;
        throw SFTPError::connectionLost();
    }
    std::size_t writeSome(const char* data, std::size_t length) override {
        const ssize_t count = ::send(m_descriptor, data, length, MSG_NOSIGNAL);
        if (count >= 0)
            return std::size_t(count);
        if (errno == EAGAIN || errno == EINTR)
            return 0;
        throw SFTPError::connectionLost();
    }

private:
    int m_descriptor;
};

void readExactly(int descriptor, char* into, std::size_t length) {
    while (length > 0) {
        const ssize_t count = ::read(descriptor, into, length);
        if (count <= 0)
            throw std::runtime_error("closed");
        into += count;
        length -= std::size_t(count);
    }
}

} // namespace

std::unique_ptr<SFTPChannel> socketChannel(int descriptor) {
    return std::make_unique<SocketChannel>(descriptor);
}

ScriptedSFTPServer::ScriptedSFTPServer() {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        throw std::runtime_error("socketpair");
    m_client = pair[0];
    m_server = pair[1];
    ::fcntl(m_client, F_SETFL, ::fcntl(m_client, F_GETFL) | O_NONBLOCK);
}

ScriptedSFTPServer::~ScriptedSFTPServer() {
    hangUp();
    if (m_client >= 0)
        ::close(m_client);
}

SFTPClient::Connect ScriptedSFTPServer::connect() {
    // The lambda carries the descriptor away, and -1 keeps the destructor from closing a number
    // the channel now owns.
    const int descriptor = m_client;
    m_client = -1;
    return [descriptor](const HandshakeWait&) {
        return EstablishedChannel{socketChannel(descriptor), QStringLiteral("SHA256:scripted")};
    };
}

std::unique_ptr<SFTPClient> ScriptedSFTPServer::startClient(SFTPClient::Options options) {
    auto client = std::make_unique<SFTPClient>(connect(), options);
    // The client speaks first, so its opening packet must be taken off the stream here, or the
    // test's first `readPacket()` would return it instead of a request.
    readPacket();
    send(sftpwire::PacketWriter(sftpwire::type::version)
             .u32(3)
             .string(QByteArrayLiteral("posix-rename@openssh.com"))
             .string(QByteArrayLiteral("1"))
             .finish());
    client->ready().wait();
    return client;
}

QByteArray ScriptedSFTPServer::readPacket() {
    try {
        // Four length bytes come before the body and are left out of it: a length of 5 gives a
        // 5-byte array starting with the type.
        char head[4];
        readExactly(m_server, head, 4);
        const std::uint32_t length = sftpwire::PacketReader(head, 4).u32();
        QByteArray body(qsizetype(length), '\0');
        readExactly(m_server, body.data(), length);
        return body;
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::uint32_t ScriptedSFTPServer::idOf(const QByteArray& body) {
    sftpwire::PacketReader reader(body);
    reader.u8();
    return reader.u32();
}

void ScriptedSFTPServer::send(const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    while (left > 0) {
        // A send may take part of the bytes, hence the loop. `MSG_NOSIGNAL` turns a closed client
        // into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t count = ::send(m_server, data, left, MSG_NOSIGNAL);
        if (count <= 0)
            return;
        data += count;
        left -= std::size_t(count);
    }
}

void ScriptedSFTPServer::sendStatus(std::uint32_t id, std::uint32_t status,
                                    const QByteArray& message) {
    send(sftpwire::PacketWriter(sftpwire::type::status)
             .u32(id)
             .u32(status)
             .string(message)
             .string(QByteArrayLiteral("en"))
             .finish());
}

void ScriptedSFTPServer::hangUp() {
    if (m_server >= 0) {
        ::close(m_server);
        // The destructor calls this again, so the reset prevents a second close.
        m_server = -1;
    }
}

} // namespace vistrel::testing
