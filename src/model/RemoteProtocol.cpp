/*
 * Maps protocols and conflict policies to and from their raw text, and gives a protocol its label,
 * default port and encryption flag. Writing and parsing share one name table per enum, so the two
 * directions agree; the rest depends on the enum value alone.
 */
#include "model/RemoteProtocol.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString rawValue(RemoteProtocol protocol) {
    return remoteProtocolNames.nameOf(protocol);
}

std::optional<RemoteProtocol> remoteProtocolFromRawValue(const QString& raw) {
    return remoteProtocolNames.parse(raw);
}

QString displayName(RemoteProtocol protocol) {
    switch (protocol) {
    case RemoteProtocol::sftp:
        return Fr::text("SFTP");
    case RemoteProtocol::ftp:
        return Fr::text("FTPS - TLS explicite");
    case RemoteProtocol::ftpsImplicit:
        return Fr::text("FTPS - TLS implicite");
    case RemoteProtocol::ftpPlain:
        return Fr::text("FTP - non chiffré");
    case RemoteProtocol::local:
        return Fr::text("Destination locale");
    }
    return {};
}

// Explicit TLS starts on the plain FTP port and then upgrades, so `ftp` shares 21 with `ftpPlain`;
// implicit TLS has its own port, 990. A value outside the enumerators falls through to 22.
int defaultPort(RemoteProtocol protocol) {
    switch (protocol) {
    case RemoteProtocol::ftp:
    case RemoteProtocol::ftpPlain:
        return 21;
    case RemoteProtocol::ftpsImplicit:
        return 990;
    case RemoteProtocol::sftp:
    case RemoteProtocol::local:
        return 22;
    }
    return 22;
}

bool isEncrypted(RemoteProtocol protocol) {
    return protocol == RemoteProtocol::sftp || protocol == RemoteProtocol::ftp ||
           protocol == RemoteProtocol::ftpsImplicit;
}

QString rawValue(AutoRemoteConflictPolicy policy) {
    return autoRemoteConflictPolicyNames.nameOf(policy);
}

std::optional<AutoRemoteConflictPolicy> autoRemoteConflictPolicyFromRawValue(const QString& raw) {
    return autoRemoteConflictPolicyNames.parse(raw);
}

} // namespace vistrel
