#pragma once

namespace vistrel {

// Decides, from both sides of an analysis and the last verified manifest, what to deploy.
class SyncPlanner {};

} // namespace vistrel
