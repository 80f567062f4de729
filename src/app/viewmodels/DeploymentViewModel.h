#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/AnalysisProgress.h"
#include "model/AppPhase.h"
#include "model/ConnectionState.h"
#include "model/TransferProgress.h"

#include <QString>

namespace vistrel {

class AppModel;
class DeploymentPlanViewModel;

// The deployment section: the phase and progress of the analysis or transfer, the status
// line, the confirmation the transfer waits for, and the commands that start, confirm and
// stop the work. The plan's rows and the transfer report are item models of their own.
class DeploymentViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        AppLanguage language = AppLanguage::french;
        bool hasSelectedProfile = false;
        // The destination is a local target folder, which the texts name instead of a server.
        bool isLocalTarget = false;
        AppPhase phase;
        ConnectionState connectionState;
        bool showsAnalysisProgress = false;
        AnalysisProgress analysisProgress;
        TransferProgress progress;
        QString statusDetail;
        bool combinedTransfer = true;
        bool showsTransferConfirmation = false;
        bool hasConflicts = false;
        bool canAnalyze = false;
        bool canTransfer = false;
        // An operation or the manual deployment is running: the stop command applies.
        bool isBusy = false;
        bool isTerminating = false;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit DeploymentViewModel(AppModel& model, QObject* parent = nullptr);
    ~DeploymentViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }
    // The plan card's view model: the plan by group and page, or the transfer report.
    DeploymentPlanViewModel& plan() const { return *m_plan; }

    // The main action: an analysis that chains the transfer, the conflicts of a pending plan
    // to settle, or the transfer of a pending plan (through its confirmation when the profile
    // asks for one). Refused while the work may not start.
    void analyzeOrTransfer();
    void stop();
    // The confirmation sheet's "transfer" and "cancel".
    void confirmTransfer();
    void cancelTransfer();

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
    DeploymentPlanViewModel* m_plan;
};

} // namespace vistrel
