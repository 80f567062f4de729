#include "engine/DeploymentState.h"

namespace vistrel {

void resetProgress(DeploymentState& state) {
    state.autoDeploymentReport.reset();
    state.progress = TransferProgress{};
    state.analysisProgress = AnalysisProgress{};
    state.showsAnalysisProgress = false;
    state.showTransferConfirmation = false;
}

std::optional<double> operationDurations(const AnalysisProgress& analysisProgress) {
    const auto& started = analysisProgress.startedAt;
    const auto& finished = analysisProgress.finishedAt;
    if (!started || !finished || !(analysisProgress.fraction >= 1.0))
        return std::nullopt;
    const double seconds = finished->secondsSince(*started);
    return seconds >= 0 ? seconds : 0.0;
}

ElapsedTimes updateElapsedTimes(const DeploymentState& state, Date now) {
    if (state.showsAnalysisProgress) {
        const AnalysisProgress& analysis = state.analysisProgress;
        if (!analysis.startedAt)
            return {0.0, std::nullopt};
        const double seconds = analysis.finishedAt.value_or(now).secondsSince(*analysis.startedAt);
        return {seconds >= 0 ? seconds : 0.0, std::nullopt};
    }
    const TransferProgress& transfer = state.progress;
    if (!transfer.startedAt)
        return {};
    return {operationDurations(state.analysisProgress),
            transfer.finishedAt.value_or(now).secondsSince(*transfer.startedAt)};
}

bool hasPendingTransfer(const AppPhase& phase) {
    return phase.kind() == AppPhase::Kind::awaitingConfirmation ||
           phase.kind() == AppPhase::Kind::partialFailure;
}

} // namespace vistrel
