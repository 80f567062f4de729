/*
 * Builds a new view model on each call and passes it `owner`, which decides how long it lives.
 * Nothing is cached, so two calls to the same method give two separate objects over the same
 * application model. The factory's only state is its reference to that model, which must therefore
 * outlive the factory. The methods differ in what they hand over: the whole application model in
 * most cases, a single feature model for badges and feedback. The view model headers are included
 * here because `new` needs complete types, while the factory's own header only declares them.
 */
#include "app/viewmodels/ViewModelFactory.h"

#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "app/FeedbackModel.h"
#include "app/viewmodels/ArchivesViewModel.h"
#include "app/viewmodels/BadgeBannerViewModel.h"
#include "app/viewmodels/BadgesViewModel.h"
#include "app/viewmodels/CloudBannersViewModel.h"
#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/ExclusionsViewModel.h"
#include "app/viewmodels/FeedbackViewModel.h"
#include "app/viewmodels/HistoryViewModel.h"
#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualQueueViewModel.h"
#include "app/viewmodels/ManualSheetsViewModel.h"
#include "app/viewmodels/ManualTransferSettingsViewModel.h"
#include "app/viewmodels/ProfileEditorViewModel.h"
#include "app/viewmodels/PromptsViewModel.h"
#include "app/viewmodels/RemoteEditingViewModel.h"
#include "app/viewmodels/RemoteHousekeepingViewModel.h"
#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "app/viewmodels/RulesViewModel.h"
#include "app/viewmodels/SaveChangesViewModel.h"
#include "app/viewmodels/SessionProtectionsViewModel.h"
#include "app/viewmodels/SettingsViewModel.h"
#include "app/viewmodels/SyncViewModel.h"
#include "app/viewmodels/TransferConfirmationViewModel.h"

namespace vistrel {

// `const` on the method does not make the referenced model const, so `m_model` can still be passed
// to a constructor that takes a plain `AppModel&`.
DeploymentViewModel* ViewModelFactory::deployment(QObject* owner) const {
    return new DeploymentViewModel(m_model, owner);
}

ConnectionStatusViewModel* ViewModelFactory::connectionStatus(QObject* owner) const {
    return new ConnectionStatusViewModel(m_model, owner);
}

DeploymentPathsViewModel* ViewModelFactory::deploymentPaths(QObject* owner) const {
    return new DeploymentPathsViewModel(m_model, owner);
}

// The only method here that passes a third argument: the error sources are fixed to the deployment
// ones, so the caller has no say in them.
DeploymentErrorsViewModel* ViewModelFactory::deploymentErrors(QObject* owner) const {
    return new DeploymentErrorsViewModel(m_model, DeploymentErrorsViewModel::deploymentSources,
                                         owner);
}

RemoteHousekeepingViewModel* ViewModelFactory::remoteHousekeeping(QObject* owner) const {
    return new RemoteHousekeepingViewModel(m_model, owner);
}

HistoryViewModel* ViewModelFactory::history(QObject* owner) const {
    return new HistoryViewModel(m_model, owner);
}

RuleTemplatesViewModel* ViewModelFactory::ruleTemplates(QObject* owner) const {
    return new RuleTemplatesViewModel(m_model, owner);
}

RulesViewModel* ViewModelFactory::rules(QObject* owner) const {
    return new RulesViewModel(m_model, owner);
}

ExclusionsViewModel* ViewModelFactory::exclusions(QObject* owner) const {
    return new ExclusionsViewModel(m_model, owner);
}

SessionProtectionsViewModel* ViewModelFactory::sessionProtections(QObject* owner) const {
    return new SessionProtectionsViewModel(m_model, owner);
}

ProfileEditorViewModel* ViewModelFactory::profileEditor(QObject* owner) const {
    return new ProfileEditorViewModel(m_model, owner);
}

ArchivesViewModel* ViewModelFactory::archives(QObject* owner) const {
    return new ArchivesViewModel(m_model, owner);
}

ManualDeploymentViewModel* ViewModelFactory::manualDeployment(QObject* owner) const {
    return new ManualDeploymentViewModel(m_model, owner);
}

ManualSheetsViewModel* ViewModelFactory::manualSheets(QObject* owner) const {
    return new ManualSheetsViewModel(m_model, owner);
}

ManualQueueViewModel* ViewModelFactory::manualQueue(QObject* owner) const {
    return new ManualQueueViewModel(m_model, owner);
}

RemoteEditingViewModel* ViewModelFactory::remoteEditing(QObject* owner) const {
    return new RemoteEditingViewModel(m_model, owner);
}

ManualTransferSettingsViewModel* ViewModelFactory::manualTransferSettings(QObject* owner) const {
    return new ManualTransferSettingsViewModel(m_model, owner);
}

// Hands over the badges model alone, and `badges` below passes the same one, so the banner and the
// badges screen work from one shared badge state.
BadgeBannerViewModel* ViewModelFactory::badgeBanner(QObject* owner) const {
    return new BadgeBannerViewModel(m_model.badges(), owner);
}

BadgesViewModel* ViewModelFactory::badges(QObject* owner) const {
    return new BadgesViewModel(m_model.badges(), owner);
}

FeedbackViewModel* ViewModelFactory::feedback(QObject* owner) const {
    return new FeedbackViewModel(m_model.feedback(), owner);
}

// Takes the whole application model rather than its cloud part, because the projection also reads
// the phase, the profiles, the unsaved changes and the archive encryption. With a null `owner` the
// object has no parent, and the caller must delete it.
SyncViewModel* ViewModelFactory::sync(QObject* owner) const {
    return new SyncViewModel(m_model, owner);
}

CloudBannersViewModel* ViewModelFactory::cloudBanners(QObject* owner) const {
    return new CloudBannersViewModel(m_model, owner);
}

SettingsViewModel* ViewModelFactory::settings(QObject* owner) const {
    return new SettingsViewModel(m_model, owner);
}

// Each screen that shows the button asks with its own `owner`, so closing one screen leaves the
// view model of another in place.
SaveChangesViewModel* ViewModelFactory::saveChanges(QObject* owner) const {
    return new SaveChangesViewModel(m_model, owner);
}

PromptsViewModel* ViewModelFactory::prompts(QObject* owner) const {
    return new PromptsViewModel(m_model, owner);
}

// The state is already filled when this returns, since the binding projects in its constructor
// without waiting for the event loop. The view model keeps a plain reference to the model, so the
// model must outlive `owner`.
TransferConfirmationViewModel* ViewModelFactory::transferConfirmation(QObject* owner) const {
    return new TransferConfirmationViewModel(m_model, owner);
}

} // namespace vistrel
