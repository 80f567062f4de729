#pragma once

#include "model/SyncChange.h"

#include <QString>

namespace vistrel {

// The path the change's item has, or will have, on the destination: the analysis's spelling
// first, then the planner's spelling for folders stored in another Unicode form, else the
// precomposed form.
QString destinationPath(const SyncChange& change);

} // namespace vistrel
