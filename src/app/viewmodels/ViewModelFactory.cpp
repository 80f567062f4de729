#include "app/viewmodels/ViewModelFactory.h"

#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/HistoryViewModel.h"
#include "app/viewmodels/ManualDeploymentViewModel.h"

namespace vistrel {

DeploymentViewModel* ViewModelFactory::deployment(QObject* owner) const {
    return new DeploymentViewModel(m_model, owner);
}

ConnectionStatusViewModel* ViewModelFactory::connectionStatus(QObject* owner) const {
    return new ConnectionStatusViewModel(m_model, owner);
}

DeploymentPathsViewModel* ViewModelFactory::deploymentPaths(QObject* owner) const {
    return new DeploymentPathsViewModel(m_model, owner);
}

HistoryViewModel* ViewModelFactory::history(QObject* owner) const {
    return new HistoryViewModel(m_model, owner);
}

ManualDeploymentViewModel* ViewModelFactory::manualDeployment(QObject* owner) const {
    return new ManualDeploymentViewModel(m_model, owner);
}

} // namespace vistrel
