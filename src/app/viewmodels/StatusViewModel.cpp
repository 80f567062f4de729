#include "app/viewmodels/StatusViewModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/ShellViewModel.h"

namespace vistrel {

StatusViewModel::StatusViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(&model, &AppModel::appLanguageChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::profileChanged,
                    &AppModel::connectionStateChanged, &AppModel::phaseChanged,
                    &AppModel::showsAnalysisProgressChanged, &AppModel::analysisProgressChanged,
                    &AppModel::progressChanged, &AppModel::combinedTransferEnabledChanged,
                    &AppModel::changesChanged, &AppModel::isPreparingAppFilesChanged,
                    &AppModel::isTerminatingChanged, &AppModel::isClearingHistoryChanged,
                    &AppModel::keepRunningWhenWindowClosedChanged);
}

StatusViewModel::~StatusViewModel() = default;

StatusViewModel::State StatusViewModel::project(const AppModel& model) {
    State state;
    state.language = model.appLanguage();
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.profileName = model.profile().name;
    state.protocol = model.profile().connectionProtocol;
    state.connectionState = model.connectionState();
    state.phase = model.phase();
    state.showsAnalysisProgress = model.showsAnalysisProgress();
    state.analysisProgress = model.analysisProgress();
    state.progress = model.progress();
    state.combinedTransfer = model.isCombinedTransferEnabled();
    state.canTransfer = model.canTransfer();
    state.transferCommandTitle = ShellViewModel::transferCommandTitle(model);
    state.transferCommandEnabled = ShellViewModel::transferCommandEnabled(model);
    state.keepRunningWhenWindowClosed = model.keepRunningWhenWindowClosed();
    return state;
}

bool StatusViewModel::waitsInMainWindow() const {
    return m_model.hasConflictingChanges() || m_model.showTransferConfirmation();
}

bool StatusViewModel::analyzeAndTransfer() {
    m_model.analyzeAndTransfer();
    return waitsInMainWindow();
}

bool StatusViewModel::confirmTransfer() {
    m_model.confirmTransfer();
    return waitsInMainWindow();
}

void StatusViewModel::stop() {
    if (m_model.phase().isBusy())
        m_model.stopOperation();
}

void StatusViewModel::showDeployment() {
    m_model.selectSection(AppSection::deployment);
}

} // namespace vistrel
