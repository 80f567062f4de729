#pragma once

#include "model/RemoteProtocol.h"
#include "model/SyncChange.h"

#include <vector>

namespace vistrel {

// Settles, right after an analysis, the remote conflicts that the profile lets settle without
// asking: under `local` the local version is sent (deletions included), under `remote` the
// destination's version stays for this transfer. Conflicts under a protection stay for the
// user, and `ask` leaves the whole plan as it is. Same length and order as the plan given.
std::vector<SyncChange> applyAutoDeploymentAction(std::vector<SyncChange> changes,
                                                  AutoRemoteConflictPolicy policy);

} // namespace vistrel
