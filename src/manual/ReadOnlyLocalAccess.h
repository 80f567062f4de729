#pragma once

#include "model/ManualRemoteAccess.h"

#include <QString>

#include <stop_token>

namespace vistrel {

class WorkerPool;

// Lets a transfer read another local folder as if it were a destination (items dropped from
// the file manager into the local pane): it lists and copies with verification; every write
// fails at once with `ManualTransferError::invalidPath` naming the path it was given.
ManualRemoteAccess makeReadOnlyLocalAccess(WorkerPool& pool, QString root, std::stop_token stop);

} // namespace vistrel
