#pragma once

#include "model/AnalysisEvent.h"
#include "model/FileSnapshot.h"

#include <QString>

#include <functional>
#include <stop_token>

namespace vistrel {

class ExclusionPolicy;
class ExcludedItemsRecorder;
class ProtectionPolicy;

// Reads the source folder of a deployment at the start of every analysis: every item that
// may be deployed with its size and modification date, and the SHA-256 of every file the
// protection rules allow to change; excluded items go to the recorder instead. The analysis
// reaches it only through this interface, so tests and other sources can stand in for the
// local scanner.
class SourceScanner {
public:
    // Called on the scanning thread; the scan waits for it to return.
    using Progress = std::function<void(const AnalysisEvent&)>;

    virtual ~SourceScanner() = default;

    // Blocking; run it on a worker. A failure or a stop (CancellationError) discards
    // everything: there is no partial result.
    virtual SnapshotsByPath scan(const QString& sourceFolder, const ExclusionPolicy& exclusions,
                                 ExcludedItemsRecorder* recorder,
                                 const ProtectionPolicy& protection, const Progress& progress,
                                 std::stop_token stop = {}) const = 0;
};

} // namespace vistrel
