#pragma once

#include "core/Date.h"

#include <QMutex>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// A destination item that needs housekeeping rather than deployment: a name stored with
// decomposed accents, or a leftover temporary upload.
struct RemoteFinding {
    // As the destination spells it.
    QString relativePath;
    bool isDirectory = false;
    qint64 size = 0;
    std::optional<Date> modifiedAt;

    friend bool operator==(const RemoteFinding&, const RemoteFinding&) = default;
};

// Filled by the concurrent listing tasks of one destination scan, read by the analysis once
// the scan has ended.
class RemoteFindingsRecorder {
public:
    void recordDecomposed(RemoteFinding finding);
    void recordInterrupted(RemoteFinding finding);

    // Copies, in the order recorded.
    std::vector<RemoteFinding> decomposedFindings() const;
    std::vector<RemoteFinding> interruptedFindings() const;

private:
    mutable QMutex m_lock;
    std::vector<RemoteFinding> m_decomposed;
    std::vector<RemoteFinding> m_interrupted;
};

} // namespace vistrel
