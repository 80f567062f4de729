/*
 * Converts housekeeping kinds to raw names and back through one table, whose names must follow the
 * order of the enumerators.
 */
#include "model/RemoteFindingsProposal.h"

#include "core/ValueNames.h"

namespace vistrel {

constexpr auto remoteHousekeepingKindNames =
    valueNames<RemoteHousekeepingKind>({u"names", u"interruptedUploads"});

QString rawValue(RemoteHousekeepingKind kind) {
    return remoteHousekeepingKindNames.nameOf(kind);
}

std::optional<RemoteHousekeepingKind> remoteHousekeepingKindFromRawValue(const QString& raw) {
    return remoteHousekeepingKindNames.parse(raw);
}

} // namespace vistrel
