#pragma once

#include "model/RemoteFinding.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The housekeeping of the destination that the user may review and start.
enum class RemoteHousekeepingKind {
    names,              // rename names with decomposed accents
    interruptedUploads, // delete leftover temporary uploads
};

QString rawValue(RemoteHousekeepingKind kind);
std::optional<RemoteHousekeepingKind> remoteHousekeepingKindFromRawValue(const QString& raw);

// What an analysis found on the destination beside the plan, offered to the user.
struct RemoteFindingsProposal {
    // Items whose names may be renamed.
    std::vector<RemoteFinding> names;
    // Leftover temporary uploads that may be deleted.
    std::vector<RemoteFinding> interruptedUploads;

    friend bool operator==(const RemoteFindingsProposal&, const RemoteFindingsProposal&) = default;
};

} // namespace vistrel
