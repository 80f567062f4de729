/*
 * Gates the password behind the host key: the fingerprint is compared with the pin first, and a
 * missing or different key throws before `login` is reached.
 */
#include "transport/sftp/SSHConnection.h"

#include "transport/common/SFTPConnectionError.h"
#include "transport/sftp/HostKeyFingerprint.h"

namespace vistrel {

QString probedFingerprint(SSHConnection& connection) {
    const std::optional<QString> key = connection.serverKey();
    if (!key)
        throw SFTPConnectionError::invalidRemoteEntry(QStringLiteral("clé d’hôte absente"));
    return hostKeyFingerprint(*key);
}

// Owns the connection throughout, so an exception at any step destroys it; success hands it on
// with the fingerprint that matched.
EstablishedChannel establishPinnedChannel(std::unique_ptr<SSHConnection> connection,
                                          const QString& pin, const QString& password) {
    const QString fingerprint = probedFingerprint(*connection);
    if (fingerprint != pin)
        throw SFTPConnectionError::hostKeyChanged(pin, fingerprint);
    connection->login(password);
    connection->openSftp();
    return {std::move(connection), fingerprint};
}

} // namespace vistrel
