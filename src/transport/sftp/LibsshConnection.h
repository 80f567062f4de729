#pragma once

#include "transport/sftp/HandshakeWait.h"
#include "transport/sftp/SSHConnection.h"

#include <QString>

struct ssh_session_struct;
struct ssh_channel_struct;

namespace vistrel {

// Where to connect and as whom.
struct SSHTarget {
    QString host;
    int port = 22;
    QString username;
};

// An SSH connection through libssh, on a socket of our own: resolved with getaddrinfo and
// connected without blocking, so a name that resolves nowhere or a refused port keeps its
// code (SFTPError::hostNotFound, SystemError with errno). libssh reads no configuration file
// (the user's ~/.ssh/config could change the host, the port or the algorithms, or run a
// command) and no known_hosts file (it would put the key types found there first and so
// change the key the server shows). Every step is non-blocking and waits through `wait`.
// The constructor runs the key exchange; the connection is closed with the object.
class LibsshConnection final : public SSHConnection {
public:
    LibsshConnection(const SSHTarget& target, const HandshakeWait& wait);
    ~LibsshConnection() override;

    std::optional<QString> serverKey() override;
    void login(const QString& password) override;
    void openSftp() override;

    int descriptor() const override { return m_socket; }
    short pollEvents(bool haveUnsent) const override;
    std::size_t readSome(char* buffer, std::size_t capacity) override;
    std::size_t writeSome(const char* data, std::size_t length) override;

private:
    // Waits until libssh may go on with a step that answered "again".
    void waitForSocket() const;
    [[noreturn]] void fail(int code) const;
    void release() noexcept;

    const HandshakeWait& m_wait;
    // "sftp host:port", for the log.
    const QString m_endpoint;
    int m_socket = -1;
    ssh_session_struct* m_session = nullptr;
    ssh_channel_struct* m_channel = nullptr;
};

} // namespace vistrel
