#pragma once

#include "model/DestinationRequests.h"
#include "model/FileSnapshot.h"
#include "model/FolderListing.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>
#include <stop_token>

namespace vistrel {

// A destination kept open between operations: the manual panes and the destination browser
// list folder after folder on one login instead of a login per folder. Opened by
// `DestinationTransport::openSession` with the checks of any operation (an SFTP host key
// pinned before a password is sent, an FTPS certificate verified), used by any number of
// operations one after the other or at once, and closed by its owner
// (`DestinationSessionCache`), which awaits `close` before it lets the session and its
// transport go.
//
// A stop of one operation ends that operation, never the session: its requests already on
// the wire finish, and the operation then ends with `CancellationError`.
class DestinationSession {
public:
    virtual ~DestinationSession() = default;

    // The direct children of one folder (the empty path is the root), after checking the
    // path, as `DestinationTransport::listDirectory` gives them.
    virtual QCoro::Task<FolderListing> list(QString relativePath, std::stop_token stop) = 0;
    // The item at the path as its parent folder lists it through the manual access (the same
    // bytes first, else a canonically equal name); none when the folder holds no such item.
    virtual QCoro::Task<std::optional<FileSnapshot>> stat(QString relativePath,
                                                          std::stop_token stop);
    // Lends the manual access on the open destination for one body, as
    // `DestinationTransport::runWithManualAccess` does: each body has its own lending, whose
    // operations fail without touching the destination once the body has ended.
    virtual QCoro::Task<void> runWithManualAccess(ManualAccessBody body, std::stop_token stop) = 0;

    // False once the connection is known lost (the server closed it, a request found it gone)
    // or the session was closed: its owner then drops it.
    virtual bool isUsable() const = 0;
    // Closes the connection; operations still running end with `CancellationError`. Returns
    // once nothing of the session runs any more. Callable more than once.
    virtual QCoro::Task<void> close() = 0;
};

} // namespace vistrel
