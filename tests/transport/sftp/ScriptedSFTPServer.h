#pragma once

#include "transport/sftp/SFTPClient.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace vistrel::testing {

// A channel over one end of a socket pair, so a test plays the server on the other end,
// byte for byte.
std::unique_ptr<SFTPChannel> socketChannel(int descriptor);

// The server's end: reads the client's packets and writes replies, blocking.
class ScriptedSFTPServer {
public:
    ScriptedSFTPServer();
    ~ScriptedSFTPServer();

    // The channel for the client's connect step; taken once.
    SFTPClient::Connect connect();
    // A client on this server, its handshake answered with VERSION 3 and posix-rename.
    std::unique_ptr<SFTPClient> startClient(SFTPClient::Options options = {});

    // The next packet's body (type byte onward); empty once the client closed.
    QByteArray readPacket();
    // The id of a request body.
    static std::uint32_t idOf(const QByteArray& body);
    void send(const QByteArray& bytes);
    void sendStatus(std::uint32_t id, std::uint32_t status, const QByteArray& message = {});
    void hangUp();

private:
    int m_client = -1;
    int m_server = -1;
};

} // namespace vistrel::testing
