#include "model/DestinationLabel.h"

namespace vistrel {

QString serverEndpoint(const QString& host, qint64 port) {
    const QString trimmed = host.trimmed();
    const QString name = trimmed.contains(u':')
                             ? QString(QStringLiteral("[") + trimmed + QStringLiteral("]"))
                             : trimmed;
    return name + u':' + QString::number(port);
}

QString destinationLabel(const SyncProfile& profile) {
    const QString protocol = rawValue(profile.connectionProtocol);
    if (profile.connectionProtocol == RemoteProtocol::local)
        return protocol + u' ' + profile.targetPath;
    return protocol + u' ' + serverEndpoint(profile.host, profile.port);
}

} // namespace vistrel
