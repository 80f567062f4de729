#include "sync/CloudSyncTransport.h"

namespace vistrel {

using Case = CloudSyncTransportError::Case;

QString CloudSyncTransportError::description() const {
    // Shown to no one: the sync controller words the failure from the case.
    switch (m_case) {
    case Case::unavailable:
        return QStringLiteral("CloudSyncTransportError.unavailable");
    case Case::quotaExceeded:
        return QStringLiteral("CloudSyncTransportError.quotaExceeded");
    case Case::network:
        return QStringLiteral("CloudSyncTransportError.network");
    case Case::deletedByUser:
        return QStringLiteral("CloudSyncTransportError.deletedByUser");
    case Case::keyMismatch:
        return QStringLiteral("CloudSyncTransportError.keyMismatch");
    }
    return {};
}

} // namespace vistrel
