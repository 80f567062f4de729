#include "manual/ManualListing.h"

#include "core/RelativePath.h"
#include "manual/ManualPaths.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"

namespace vistrel {

QCoro::Task<std::vector<FileSnapshot>> listRemoteDirectory(ManualRemoteAccess& access,
                                                           QString folder) {
    auto listing = access.list(folder);
    std::vector<FileSnapshot> entries = co_await listing;
    for (const FileSnapshot& entry : entries) {
        if (!isValidRelativePath(entry.relativePath, false) ||
            !manualpaths::liesDirectlyIn(entry.relativePath, folder))
            throw ManualTransferError::invalidPath(entry.relativePath);
    }
    std::erase_if(entries, [](const FileSnapshot& entry) {
        return entry.kind == SnapshotKind::symbolicLink || isInternalItem(entry.relativePath);
    });
    co_return entries;
}

} // namespace vistrel
