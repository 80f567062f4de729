#pragma once

#include "model/DestinationTransport.h"
#include "transport/sftp/SFTPService.h"

#include <QSet>

namespace vistrel {

// What a walk of the destination gathers, and what it needs to decide on each entry.
struct SFTPService::WalkState {
    ProtectionPolicy protection;
    ExclusionPolicy exclusion;
    std::shared_ptr<ExcludedItemsRecorder> excludedItems;
    std::shared_ptr<RemoteFindingsRecorder> findings;
    AnalysisEventHandler progress;
    // Keyed by the NFC form of the path.
    SnapshotsByPath results;
    // Files the server listed without a size: their digest reads to the end, whatever it is.
    QSet<QString> unsized;
};

} // namespace vistrel
