#include "app/viewmodels/DeploymentViewModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/DeploymentPlanViewModel.h"

namespace vistrel {

DeploymentViewModel::DeploymentViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding([&model] { return project(model); }, [this] { Q_EMIT changed(); })
    , m_plan(new DeploymentPlanViewModel(model, this)) {
    m_binding.watch(&model, &AppModel::appLanguageChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::profileChanged,
                    &AppModel::phaseChanged, &AppModel::connectionStateChanged,
                    &AppModel::showsAnalysisProgressChanged, &AppModel::analysisProgressChanged,
                    &AppModel::progressChanged, &AppModel::statusDetailChanged,
                    &AppModel::combinedTransferEnabledChanged,
                    &AppModel::showTransferConfirmationChanged, &AppModel::changesChanged,
                    &AppModel::isPreparingAppFilesChanged, &AppModel::isTerminatingChanged,
                    &AppModel::isClearingHistoryChanged, &AppModel::manualDeploymentBusyChanged);
}

DeploymentViewModel::~DeploymentViewModel() = default;

DeploymentViewModel::State DeploymentViewModel::project(const AppModel& model) {
    State state;
    state.language = model.appLanguage();
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.isLocalTarget = model.profile().connectionProtocol == RemoteProtocol::local;
    state.phase = model.phase();
    state.connectionState = model.connectionState();
    state.showsAnalysisProgress = model.showsAnalysisProgress();
    state.analysisProgress = model.analysisProgress();
    state.progress = model.progress();
    state.statusDetail = model.statusDetail();
    state.combinedTransfer = model.isCombinedTransferEnabled();
    state.showsTransferConfirmation = model.showTransferConfirmation();
    state.hasConflicts = model.hasConflictingChanges();
    state.canAnalyze = model.canAnalyze();
    state.canTransfer = model.canTransfer();
    state.isBusy = model.isBusy();
    state.isTerminating = model.isTerminating();
    return state;
}

void DeploymentViewModel::analyzeOrTransfer() {
    m_model.analyzeOrTransfer();
}

void DeploymentViewModel::stop() {
    if (m_model.isBusy())
        m_model.stopOperation();
}

void DeploymentViewModel::confirmTransfer() {
    m_model.startTransfer();
}

void DeploymentViewModel::cancelTransfer() {
    m_model.closeTransferConfirmation();
}

} // namespace vistrel
