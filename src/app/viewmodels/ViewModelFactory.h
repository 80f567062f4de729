#pragma once

class QObject;

namespace vistrel {

class AppModel;
class ArchivesViewModel;
class BadgeBannerViewModel;
class BadgesViewModel;
class CloudBannersViewModel;
class ConnectionStatusViewModel;
class DeploymentErrorsViewModel;
class DeploymentPathsViewModel;
class DeploymentViewModel;
class ExclusionsViewModel;
class FeedbackViewModel;
class HistoryViewModel;
class ManualDeploymentViewModel;
class ManualQueueViewModel;
class ManualSheetsViewModel;
class ManualTransferSettingsViewModel;
class RemoteEditingViewModel;
class ProfileEditorViewModel;
class PromptsViewModel;
class RemoteHousekeepingViewModel;
class RuleTemplatesViewModel;
class RulesViewModel;
class SessionProtectionsViewModel;
class SyncViewModel;
class SaveChangesViewModel;
class SettingsViewModel;
class TransferConfirmationViewModel;

// Makes each screen's view model over the one model. The composition holds it and hands it
// to the root view, so screens get their view models without seeing the model itself. Each
// view model belongs to `owner` (the screen that shows it) and lives as long as it.
class ViewModelFactory {
public:
    explicit ViewModelFactory(AppModel& model)
        : m_model(model) {}

    DeploymentViewModel* deployment(QObject* owner) const;
    ConnectionStatusViewModel* connectionStatus(QObject* owner) const;
    DeploymentPathsViewModel* deploymentPaths(QObject* owner) const;
    ArchivesViewModel* archives(QObject* owner) const;
    // The deployment screen's error banners: the operation's, the application folder's and
    // the connection's while it failed.
    DeploymentErrorsViewModel* deploymentErrors(QObject* owner) const;
    RemoteHousekeepingViewModel* remoteHousekeeping(QObject* owner) const;
    HistoryViewModel* history(QObject* owner) const;
    // The profile editor's "Protections", "Exclusions" and "Cette session" pages.
    RulesViewModel* rules(QObject* owner) const;
    // The rule templates' menu, sheets and change banner of one rule page.
    RuleTemplatesViewModel* ruleTemplates(QObject* owner) const;
    ExclusionsViewModel* exclusions(QObject* owner) const;
    SessionProtectionsViewModel* sessionProtections(QObject* owner) const;
    ManualDeploymentViewModel* manualDeployment(QObject* owner) const;
    // The manual screen's sheets, transfer queue and remote editing card, and the settings'
    // manual transfer section.
    ManualSheetsViewModel* manualSheets(QObject* owner) const;
    ManualQueueViewModel* manualQueue(QObject* owner) const;
    RemoteEditingViewModel* remoteEditing(QObject* owner) const;
    ManualTransferSettingsViewModel* manualTransferSettings(QObject* owner) const;
    ProfileEditorViewModel* profileEditor(QObject* owner) const;
    BadgeBannerViewModel* badgeBanner(QObject* owner) const;
    BadgesViewModel* badges(QObject* owner) const;
    FeedbackViewModel* feedback(QObject* owner) const;
    // The sync page of the settings and its first-sync sheet.
    SyncViewModel* sync(QObject* owner) const;
    // The cloud banners of the deployment, manual and folders screens.
    CloudBannersViewModel* cloudBanners(QObject* owner) const;
    SettingsViewModel* settings(QObject* owner) const;
    // The save button of the manual saving mode, for each screen that shows it.
    SaveChangesViewModel* saveChanges(QObject* owner) const;
    // The main window's alerts and sheets, and the transfer confirmation among those sheets.
    PromptsViewModel* prompts(QObject* owner) const;
    TransferConfirmationViewModel* transferConfirmation(QObject* owner) const;

private:
    AppModel& m_model;
};

} // namespace vistrel
