#pragma once

#include "core/Date.h"
#include "model/AnalysisProgress.h"
#include "model/AppPhase.h"
#include "model/AutoDeploymentReport.h"
#include "model/DeploymentRecord.h"
#include "model/SyncChange.h"
#include "model/TransferProgress.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The part of the application model that the deployment flow reads and writes, as one value,
// so that the rules over it run and are tested without the model. The model holds the same
// fields as published properties.
struct DeploymentState {
    AppPhase phase;
    // The plan of the last analysis.
    std::vector<SyncChange> changes;
    QString statusDetail;
    // The transfer under way or just finished.
    TransferProgress progress;
    AnalysisProgress analysisProgress;
    bool showsAnalysisProgress = false;
    bool showTransferConfirmation = false;
    std::optional<AutoDeploymentReport> autoDeploymentReport;
    // When the current transfer began; the history measures the transfer's duration from it.
    std::optional<Date> transferStartedAt;
    // One entry per change of the transfer, settled as its files finish.
    std::vector<DeploymentRecord::FileResult> transferFileResults;

    friend bool operator==(const DeploymentState&, const DeploymentState&) = default;
};

// Forgets everything a plan's analysis and transfer showed: the report, both progress values
// and the two progress flags. The plan, the phase and the status text stay with the caller,
// which decides what replaces them.
void resetProgress(DeploymentState& state);

// How long the analysis took, known only for an analysis that ran to its end; a clock that
// went backwards counts 0.
std::optional<double> operationDurations(const AnalysisProgress& analysisProgress);

struct ElapsedTimes {
    std::optional<double> analysis;
    std::optional<double> transfer;

    friend bool operator==(const ElapsedTimes&, const ElapsedTimes&) = default;
};

// The two times of the deployment screen at `now`: the running analysis alone while its
// progress shows, else, once a transfer has started, the finished analysis and the transfer.
ElapsedTimes updateElapsedTimes(const DeploymentState& state, Date now);
// The same from the three values it reads, for a caller that holds them apart from a plan it
// would otherwise copy (the screen asks once a second).
ElapsedTimes updateElapsedTimes(bool showsAnalysisProgress, const AnalysisProgress& analysis,
                                const TransferProgress& transfer, Date now);

// Whether the main action can transfer without a new analysis: a plan awaits confirmation, or
// the failures of the last transfer are still selected.
bool hasPendingTransfer(const AppPhase& phase);

} // namespace vistrel
