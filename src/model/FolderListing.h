#pragma once

#include "model/EntryRefusal.h"
#include "model/FileSnapshot.h"

#include <vector>

namespace vistrel {

// One folder of a destination as a browser shows it: what may be acted on, and the entries
// left out for their names alone, which the browser reports.
struct FolderListing {
    std::vector<FileSnapshot> entries;
    std::vector<SkippedEntry> skipped;
};

} // namespace vistrel
