#pragma once

#include "model/FileSnapshot.h"
#include "model/FolderListing.h"
#include "model/ManualRemoteAccess.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <vector>

namespace vistrel {

// One folder of the destination as the manual deployment's pane shows it: the access's
// listing without links and the program's own items, in the destination's order. A listing
// that names anything but a direct child of the folder is refused whole with
// `ManualTransferError::invalidPath`, since the pane would otherwise offer an item elsewhere.
// Entries the access leaves out for their names alone come in `skipped`, for the pane to tell.
QCoro::Task<FolderListing> listRemoteDirectory(ManualRemoteAccess& access, QString folder);

} // namespace vistrel
