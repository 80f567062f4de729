#include "app/viewmodels/SaveChangesViewModel.h"

#include "app/AppModel.h"
#include "app/SettingsFeatureModel.h"

namespace vistrel {

SaveChangesViewModel::SaveChangesViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [this] { return project(m_model); }) {
    m_binding.watch(&model, &AppModel::automaticSavingEnabledChanged, &AppModel::phaseChanged,
                    &AppModel::isSavingChangesChanged, &AppModel::configurationNeedsSavingChanged,
                    &AppModel::profileChanged, &AppModel::profilesChanged);
    m_binding.watch(&model.settings(), &SettingsFeatureModel::settingsNeedSavingChanged);
    // The password drafts that make a change unsaved move with the typed password, and a
    // draft stored by a save that a later one follows goes with the stored password alone.
    m_binding.watch(&model, &AppModel::passwordInputChanged, &AppModel::rememberPasswordChanged,
                    &AppModel::lastStoredPasswordChanged);
}

SaveChangesViewModel::State SaveChangesViewModel::project(const AppModel& model) {
    State state;
    state.isShown = !model.automaticSavingEnabled();
    state.isEnabled =
        model.hasUnsavedChanges() && !model.phase().isBusy() && !model.isSavingChanges();
    return state;
}

bool SaveChangesViewModel::save(const std::function<bool()>& beforeSaving) {
    if (beforeSaving && !beforeSaving())
        return false;
    if (m_model.phase().isBusy() || m_model.configurationLoadFailed() ||
        m_model.isPreparingAppFiles())
        return false;
    m_model.saveChanges();
    m_binding.refresh();
    return true;
}

} // namespace vistrel
