#pragma once

#include "model/LocalVolumeIdentity.h"
#include "model/SyncProfile.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace vistrel {

// Checks the folders of `candidate`, a local-target profile with a folder just chosen, as a
// deployment would open them: its target resolved from the bookmark and opened as a safe place
// to write, and with `requireSource` its source too. Gives the identity of the target's
// volume. Runs off the main thread under the stall watch, so a share that stopped answering
// fails the check instead of freezing the window; throws `LocalDestinationError`.
using LocalFolderCheck =
    std::function<QCoro::Task<LocalVolumeIdentity>(SyncProfile candidate, bool requireSource)>;

} // namespace vistrel
