#include "model/RemoteFindingsProposal.h"

namespace vistrel {

QString rawValue(RemoteHousekeepingKind kind) {
    switch (kind) {
    case RemoteHousekeepingKind::names:
        return QStringLiteral("names");
    case RemoteHousekeepingKind::interruptedUploads:
        return QStringLiteral("interruptedUploads");
    }
    Q_UNREACHABLE();
}

std::optional<RemoteHousekeepingKind> remoteHousekeepingKindFromRawValue(const QString& raw) {
    for (const auto kind :
         {RemoteHousekeepingKind::names, RemoteHousekeepingKind::interruptedUploads})
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}

} // namespace vistrel
