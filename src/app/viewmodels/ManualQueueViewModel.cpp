#include "app/viewmodels/ManualQueueViewModel.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/SettingsFeatureModel.h"

namespace vistrel {

ManualQueueViewModel::ManualQueueViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_manual(model.manualDeployment())
    , m_rows(new ManualQueueModel(m_manual, model.clock(), rowPace, this))
    , m_binding(*this, [this] { return project(m_model, m_manual); }) {
    m_binding.watch(&model, &AppModel::profileChanged, &AppModel::appLanguageChanged);
    m_binding.watch(&model.settings(), &SettingsFeatureModel::manualTransferSettingsChanged,
                    &SettingsFeatureModel::appTextSizeChanged);
    m_binding.watch(&m_manual, &ManualDeploymentModel::isBusyChanged,
                    &ManualDeploymentModel::rowsChanged);
    // Only a row's change of state can change whether finished rows exist, and the rows
    // follow those changes at their pace: the state follows the rows' tally.
    connect(m_rows, &ManualQueueModel::tallyChanged, this, [this] { m_binding.markStale(); });
    m_binding.follows(&m_manual, &ManualDeploymentModel::rowChanged);
    // At once: the card's state follows on the next turn and finds its rows in their new words.
    m_rows->setLanguage(model.appLanguage());
    connect(&model, &AppModel::appLanguageChanged, m_rows,
            [this] { m_rows->setLanguage(m_model.appLanguage()); });
}

ManualQueueViewModel::~ManualQueueViewModel() = default;

ManualQueueViewModel::State ManualQueueViewModel::project(const AppModel& model,
                                                          const ManualDeploymentModel& manual) {
    State state;
    state.isBusy = manual.isBusy();
    state.hasFinishedRows = manual.hasFinishedRows();
    state.isLocalTarget = model.profile().connectionProtocol == RemoteProtocol::local;
    state.folderColor = model.settings().manualTransferSettings().folderColor;
    state.textSize = model.settings().appTextSize();
    state.language = model.appLanguage();
    return state;
}

void ManualQueueViewModel::clearFinishedRows() {
    m_manual.clearFinishedRows();
}

void ManualQueueViewModel::stop() {
    m_manual.stop();
}

} // namespace vistrel
