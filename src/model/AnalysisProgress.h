#pragma once

#include "core/Date.h"
#include "model/AnalysisEvent.h"

#include <QString>

#include <optional>

namespace vistrel {

// How far an analysis has come. The default value is the empty progress shown before any
// analysis: nothing counted, no path, no dates.
struct AnalysisProgress {
    // 0 to 1; never lowered by an event.
    double fraction = 0;
    // Items of the local source counted so far.
    qint64 localFiles = 0;
    // Items of the destination counted so far.
    qint64 remoteFiles = 0;
    // Files verified so far in the verification stage that reported last.
    qint64 verifiedFiles = 0;
    // The item being read or verified; empty when none.
    QString currentPath;
    std::optional<Date> startedAt;
    // Once set, events no longer change the value.
    std::optional<Date> finishedAt;

    // Folds one scan event in. Each stage owns a fixed band of the fraction (listing the
    // source up to 0.05, digesting it 0.05 to 0.4, listing the destination 0.4, verifying it
    // 0.5 to 0.95), so stages that report out of order move the counters but never pull the
    // bar back. A finished analysis ignores late events.
    void apply(const AnalysisEvent& event);

    friend bool operator==(const AnalysisProgress&, const AnalysisProgress&) = default;
};

} // namespace vistrel
