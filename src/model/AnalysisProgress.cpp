#include "model/AnalysisProgress.h"

#include <algorithm>

namespace vistrel {

namespace {

// `bottom + width * min(completed / total, 1)`, in this order of operations: the bar is
// compared with values computed elsewhere the same way, so the rounding has to match.
double verificationFraction(double bottom, double width, qint64 completed, qint64 total) {
    if (total <= 0)
        return bottom + width;
    const double ratio = static_cast<double>(completed) / static_cast<double>(total);
    if (!(ratio >= 0))
        return bottom;
    return bottom + width * std::min(ratio, 1.0);
}

} // namespace

void AnalysisProgress::apply(const AnalysisEvent& event) {
    if (finishedAt)
        return;
    currentPath = event.path;
    double candidate = 0;
    switch (event.kind) {
    case AnalysisEvent::Kind::localInventory:
        localFiles = std::max(localFiles, event.completed);
        candidate = 0.02;
        break;
    case AnalysisEvent::Kind::localVerification:
        verifiedFiles = std::max<qint64>(event.completed, 0);
        candidate = verificationFraction(0.05, 0.35, event.completed, event.total);
        break;
    case AnalysisEvent::Kind::remoteInventory:
        remoteFiles = std::max(remoteFiles, event.completed);
        candidate = 0.4;
        break;
    case AnalysisEvent::Kind::verification:
        verifiedFiles = std::max<qint64>(event.completed, 0);
        candidate = verificationFraction(0.5, 0.45, event.completed, event.total);
        break;
    }
    if (fraction <= candidate)
        fraction = candidate;
}

} // namespace vistrel
