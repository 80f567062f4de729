/*
 * Resolves a change to one destination path: a remote or server spelling is returned untouched,
 * only the fallback is normalised.
 */
#include "transport/common/DestinationPath.h"

#include "core/Unicode.h"

namespace vistrel {

QString destinationPath(const SyncChange& change) {
    if (change.remote)
        return change.remote->relativePath;
    if (change.serverPath)
        return *change.serverPath;
    return unicode::nfc(change.relativePath);
}

} // namespace vistrel
