#pragma once

#include "app/RulesFeatureModel.h"
#include "rules/ProtectionPolicy.h"

#include <vector>

namespace vistrel {

// The lock of each entry under `policy`, as the remote pane shows it. It reads nothing but its
// arguments, so a pane works its rows' locks out on a worker.
std::vector<RulesFeatureModel::RemoteProtectionState>
remoteProtectionStates(const ProtectionPolicy& policy, const std::vector<FileSnapshot>& entries);

} // namespace vistrel
