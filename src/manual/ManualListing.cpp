/*
 * Fetches one remote folder through whichever call the access offers, checks each returned path,
 * and only then filters out what the pane does not show.
 */
#include "manual/ManualListing.h"

#include "core/RelativePath.h"
#include "manual/ManualPaths.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"

namespace vistrel {

QCoro::Task<FolderListing> listRemoteDirectory(ManualRemoteAccess& access, QString folder) {
    FolderListing listed;
    if (access.browse) {
        auto browsing = access.browse(folder);
        listed = co_await browsing;
    } else {
        auto listing = access.list(folder);
        listed.entries = co_await listing;
    }
    // Checked before the filter below, so a misplaced link or internal item also fails the whole
    // listing instead of being dropped quietly.
    for (const FileSnapshot& entry : listed.entries) {
        if (!isValidRelativePath(entry.relativePath, false) ||
            !manualpaths::liesDirectlyIn(entry.relativePath, folder))
            throw ManualTransferError::invalidPath(entry.relativePath);
    }
    std::erase_if(listed.entries, [](const FileSnapshot& entry) {
        return entry.kind == SnapshotKind::symbolicLink || isInternalItem(entry.relativePath);
    });
    co_return listed;
}

} // namespace vistrel
