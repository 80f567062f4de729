#include "app/viewmodels/ManualTransferSettingsViewModel.h"

#include "app/AppModel.h"

namespace vistrel {

ManualTransferSettingsViewModel::ManualTransferSettingsViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [this] { return project(m_model); }) {
    m_binding.watch(&model, &AppModel::manualTransferSettingsChanged, &AppModel::phaseChanged,
                    &AppModel::isSavingChangesChanged);
}

ManualTransferSettingsViewModel::~ManualTransferSettingsViewModel() = default;

ManualTransferSettingsViewModel::State
ManualTransferSettingsViewModel::project(const AppModel& model) {
    State state;
    state.doubleClickTransfers = model.manualTransferSettings().doubleClickTransfers;
    state.preserveRelativePaths = model.manualTransferSettings().preserveRelativePaths;
    state.isEnabled = model.manualTransferSettingsMayChange();
    return state;
}

void ManualTransferSettingsViewModel::setDoubleClickTransfers(bool value) {
    m_model.updateManualTransferSettings(AppModel::ManualTransferField::doubleClickTransfers,
                                         value);
    m_binding.refresh();
}

void ManualTransferSettingsViewModel::setPreserveRelativePaths(bool value) {
    m_model.updateManualTransferSettings(AppModel::ManualTransferField::preserveRelativePaths,
                                         value);
    m_binding.refresh();
}

} // namespace vistrel
