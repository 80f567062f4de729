#include "model/RemoteProtocol.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString rawValue(RemoteProtocol protocol) {
    switch (protocol) {
    case RemoteProtocol::sftp:
        return QStringLiteral("sftp");
    case RemoteProtocol::ftp:
        return QStringLiteral("ftp");
    case RemoteProtocol::ftpsImplicit:
        return QStringLiteral("ftpsImplicit");
    case RemoteProtocol::ftpPlain:
        return QStringLiteral("ftpPlain");
    case RemoteProtocol::local:
        return QStringLiteral("local");
    }
    return {};
}

std::optional<RemoteProtocol> remoteProtocolFromRawValue(const QString& raw) {
    for (RemoteProtocol protocol : allRemoteProtocols) {
        if (rawValue(protocol) == raw)
            return protocol;
    }
    return std::nullopt;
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
    switch (policy) {
    case AutoRemoteConflictPolicy::local:
        return QStringLiteral("local");
    case AutoRemoteConflictPolicy::remote:
        return QStringLiteral("remote");
    case AutoRemoteConflictPolicy::ask:
        return QStringLiteral("ask");
    }
    return {};
}

std::optional<AutoRemoteConflictPolicy> autoRemoteConflictPolicyFromRawValue(const QString& raw) {
    for (AutoRemoteConflictPolicy policy : allAutoRemoteConflictPolicies) {
        if (rawValue(policy) == raw)
            return policy;
    }
    return std::nullopt;
}

} // namespace vistrel
