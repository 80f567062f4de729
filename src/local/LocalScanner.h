#pragma once

#include "model/SourceScanner.h"

#include <QString>

#include <functional>
#include <stop_token>

namespace vistrel {

// Reads the local source folder at the start of every analysis: every item that may be
// deployed with its size and modification date, and the SHA-256 of every file the protection
// rules allow to change. Internal items are left out, excluded items go to the recorder
// instead, protected folders with nothing unlocked below them stay single entries, and
// symbolic links are recorded as links, never followed.
//
// The walk is sequential; several workers hash the files it finds as it goes on, while the
// verification events still come in queue order with the counts of a one-by-one pass. A
// failure or a stop discards everything: there is no partial result.
class LocalScanner final : public SourceScanner {
public:
    // Hashes one file for a worker; throws as `hashFile` does.
    using FileHasher = std::function<DigestText(const QString& path, std::stop_token stop)>;

    // `hashingWorkers` 0: `defaultHashingWorkers()`. `hasher` empty: `hashFile`.
    explicit LocalScanner(int hashingWorkers = 0, FileHasher hasher = {});

    // Half the processors, at least 2.
    static int defaultHashingWorkers();

    // Blocking; run it on a worker. Throws `LocalScanError`, `CancellationError` or the file
    // system's `SystemError`.
    SnapshotsByPath scan(const QString& sourceFolder, const ExclusionPolicy& exclusions,
                         ExcludedItemsRecorder* recorder, const ProtectionPolicy& protection,
                         const Progress& progress, std::stop_token stop = {}) const override;

    int hashingWorkers() const { return m_hashingWorkers; }

    // The SHA-256 of one file as lower-case hexadecimal.
    static DigestText hashFile(const QString& path, std::stop_token stop = {});

private:
    int m_hashingWorkers;
    FileHasher m_hasher;
};

} // namespace vistrel
