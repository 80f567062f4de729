/*
 * Builds the text by which log lines name a destination: a protocol word, a space, then the
 * server's endpoint or the local folder's path.
 */
#include "model/DestinationLabel.h"

namespace vistrel {

QString serverEndpoint(const QString& host, qint64 port) {
    const QString trimmed = host.trimmed();
    // A colon in the host is taken as the sign of an IPv6 address, and the brackets set its colons
    // apart from the port's: "::1" with port 22 gives "[::1]:22", while " example.org " gives
    // "example.org:22".
    const QString name = trimmed.contains(u':')
                             ? QString(QStringLiteral("[") + trimmed + QStringLiteral("]"))
                             : trimmed;
    return name + u':' + QString::number(port);
}

namespace {

QString destinationLabelProtocol(RemoteProtocol protocol) {
    switch (protocol) {
    case RemoteProtocol::sftp:
        return QStringLiteral("sftp");
    case RemoteProtocol::ftp:
        return QStringLiteral("ftps");
    case RemoteProtocol::ftpsImplicit:
        return QStringLiteral("ftps-implicit");
    case RemoteProtocol::ftpPlain:
        return QStringLiteral("ftp");
    case RemoteProtocol::local:
        return QStringLiteral("local");
    }
    return {};
}

} // namespace

QString destinationLabel(const SyncProfile& profile) {
    const QString protocol = destinationLabelProtocol(profile.connectionProtocol);
    // A local target is named by its folder; its host and port are not looked at.
    if (profile.connectionProtocol == RemoteProtocol::local)
        return protocol + u' ' + profile.targetPath;
    return protocol + u' ' + serverEndpoint(profile.host, profile.port);
}

} // namespace vistrel
