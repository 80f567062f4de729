/*
 * Computes from the deployment state what the screen shows: the elapsed times of analysis and
 * transfer, and whether a plan is waiting to be transferred. The state overload of
 * `updateElapsedTimes` forwards to the one taking three values, which calls `operationDurations`
 * once the analysis no longer shows.
 */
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
    // Written as a negation so that a NaN fraction also counts as unfinished.
    if (!started || !finished || !(analysisProgress.fraction >= 1.0))
        return std::nullopt;
    const double seconds = finished->secondsSince(*started);
    return seconds >= 0 ? seconds : 0.0;
}

ElapsedTimes updateElapsedTimes(const DeploymentState& state, Date now) {
    return updateElapsedTimes(state.showsAnalysisProgress, state.analysisProgress, state.progress,
                              now);
}

ElapsedTimes updateElapsedTimes(bool showsAnalysisProgress, const AnalysisProgress& analysis,
                                const TransferProgress& transfer, Date now) {
    if (showsAnalysisProgress) {
        if (!analysis.startedAt)
            return {0.0, std::nullopt};
        // Counts up to `now` until a finish time is set, then stays fixed.
        const double seconds = analysis.finishedAt.value_or(now).secondsSince(*analysis.startedAt);
        return {seconds >= 0 ? seconds : 0.0, std::nullopt};
    }
    // Before a transfer starts both times are absent, even when an analysis has finished.
    if (!transfer.startedAt)
        return {};
    return {operationDurations(analysis),
            transfer.finishedAt.value_or(now).secondsSince(*transfer.startedAt)};
}

bool hasPendingTransfer(const AppPhase& phase) {
    return phase.kind() == AppPhase::Kind::awaitingConfirmation ||
           phase.kind() == AppPhase::Kind::partialFailure;
}

} // namespace vistrel
