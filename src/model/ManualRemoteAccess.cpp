#include "model/ManualRemoteAccess.h"

#include "core/Unicode.h"

#include <algorithm>

namespace vistrel {

void sortSnapshotsByPath(std::vector<FileSnapshot>& snapshots) {
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const FileSnapshot& a, const FileSnapshot& b) {
                         return unicode::canonicalLess(a.relativePath, b.relativePath);
                     });
}

} // namespace vistrel
