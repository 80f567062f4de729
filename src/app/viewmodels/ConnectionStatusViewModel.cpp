/*
 * Projects the selected profile, its connection and the right to test it for the title area, and
 * starts the test. testConnection projects again from the model instead of reading the bound
 * state, so the decision rests on the model's values at the moment of the click.
 */
#include "app/viewmodels/ConnectionStatusViewModel.h"

#include "app/AppModel.h"

namespace vistrel {

ConnectionStatusViewModel::ConnectionStatusViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(&model, &AppModel::profilesChanged, &AppModel::selectedProfileIDChanged,
                    &AppModel::profileChanged, &AppModel::connectionStateChanged,
                    &AppModel::phaseChanged, &AppModel::isPreparingAppFilesChanged,
                    &AppModel::isTerminatingChanged);
}

ConnectionStatusViewModel::~ConnectionStatusViewModel() = default;

ConnectionStatusViewModel::State ConnectionStatusViewModel::project(const AppModel& model) {
    State state;
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.profileName = model.profile().name;
    state.protocol = model.profile().connectionProtocol;
    state.connectionState = model.connectionState();
    state.isBusy = model.phase().isBusy();
    // All four conditions must hold: with a profile selected and an idle phase, preparing the
    // application files is enough to disable the button.
    state.canTestConnection = state.hasSelectedProfile && !state.isBusy &&
                              !model.isPreparingAppFiles() && !model.isTerminating();
    state.testTitle = model.connectionTestTitle();
    return state;
}

void ConnectionStatusViewModel::testConnection() {
    if (project(m_model).canTestConnection)
        m_model.testConnection(true);
}

} // namespace vistrel
