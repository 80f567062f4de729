#pragma once

#include "transport/sftp/SFTPChannel.h"

#include <QString>

#include <memory>
#include <optional>

namespace vistrel {

// An SSH connection past its key exchange, on the way to an SFTP channel: the server's key,
// the password login and the "sftp" subsystem, each a step the caller orders. Once
// `openSftp` succeeded the connection is the channel's byte stream. Every call is made on the
// one thread that made the connection.
class SSHConnection : public SFTPChannel {
public:
    // The host key the server showed in the key exchange, in the OpenSSH text form (type, a
    // space, the Base64 blob), or nothing when none could be read.
    virtual std::optional<QString> serverKey() = 0;
    // Throws SFTPError::loginRefused when the server refuses the password.
    virtual void login(const QString& password) = 0;
    virtual void openSftp() = 0;
};

// Steps on `connection` in the one order that keeps the password from an unapproved server:
// the host key, its fingerprint compared with `pin`, and only then the login and the channel.
// No key read fails closed with SFTPConnectionError::invalidRemoteEntry("clé d’hôte absente");
// another key fails with SFTPConnectionError::hostKeyChanged(pin, fingerprint).
EstablishedChannel establishPinnedChannel(std::unique_ptr<SSHConnection> connection,
                                          const QString& pin, const QString& password);

// The fingerprint of the key `connection` shows; nothing is sent to log in.
QString probedFingerprint(SSHConnection& connection);

} // namespace vistrel
