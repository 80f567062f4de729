/*
 * Carries two manual transfer switches between the settings model and a view. Signals of the
 * application and settings models make the binding project a new state, and each setter writes one
 * field to the settings model, then refreshes the binding.
 */
#include "app/viewmodels/ManualTransferSettingsViewModel.h"

#include "app/AppModel.h"
#include "app/SettingsFeatureModel.h"

namespace vistrel {

ManualTransferSettingsViewModel::ManualTransferSettingsViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [this] { return project(m_model); }) {
    m_binding.watch(&model, &AppModel::phaseChanged, &AppModel::isSavingChangesChanged);
    m_binding.watch(&model.settings(), &SettingsFeatureModel::manualTransferSettingsChanged);
}

ManualTransferSettingsViewModel::~ManualTransferSettingsViewModel() = default;

ManualTransferSettingsViewModel::State
ManualTransferSettingsViewModel::project(const AppModel& model) {
    State state;
    state.doubleClickTransfers = model.settings().manualTransferSettings().doubleClickTransfers;
    state.preserveRelativePaths = model.settings().manualTransferSettings().preserveRelativePaths;
    state.isEnabled = model.settings().manualTransferSettingsMayChange();
    return state;
}

void ManualTransferSettingsViewModel::setDoubleClickTransfers(bool value) {
    m_model.settings().updateManualTransferSettings(
        SettingsFeatureModel::ManualTransferField::doubleClickTransfers, value);
    // The state is projected from the model again rather than set from `value`, so it shows what
    // the model holds after the call, even if that differs from what was asked.
    m_binding.refresh();
}

void ManualTransferSettingsViewModel::setPreserveRelativePaths(bool value) {
    m_model.settings().updateManualTransferSettings(
        SettingsFeatureModel::ManualTransferField::preserveRelativePaths, value);
    m_binding.refresh();
}

} // namespace vistrel
