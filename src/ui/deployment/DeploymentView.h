#pragma once

#include <QWidget>

class QScrollArea;

namespace vistrel {

class ConnectionStatusViewModel;
class DeploymentActionBar;
class DeploymentErrorList;
class DeploymentErrorsViewModel;
class DeploymentHeader;
class DeploymentPathsCard;
class DeploymentPathsViewModel;
class DeploymentProgressCard;
class DeploymentViewModel;
class RemoteChangeCard;
class RemoteHousekeepingBanners;
class RemoteHousekeepingPresenter;
class RemoteHousekeepingViewModel;
class NoProfileCard;
class ScreenSlot;
class ViewModelFactory;

// The deployment section: where the user runs and follows the deployments of the edited
// profile. A scrolling column holds the header with the connection, the places of the error
// list and of the banners, then for a selected profile its folders, the state and progress
// of the work, the remote-change choices and the plan (or, without one, the invitation to
// make a profile); under it, fixed at the bottom of the window, the bar of actions. While
// the model asks for a housekeeping review, the screen shows its sheet over the window. The
// places other parts of the application fill are empty slots (ScreenSlot) named after them.
class DeploymentView final : public QWidget {
    Q_OBJECT
public:
    explicit DeploymentView(const ViewModelFactory& factory, QWidget* parent = nullptr);

    DeploymentViewModel& viewModel() const { return *m_viewModel; }
    DeploymentHeader* header() const { return m_header; }
    DeploymentPathsCard* pathsCard() const { return m_paths; }
    DeploymentProgressCard* progressCard() const { return m_progress; }
    DeploymentActionBar* actionBar() const { return m_actions; }
    DeploymentErrorList* errorList() const { return m_errorList; }
    RemoteChangeCard* remoteChangeCard() const { return m_remoteChanges; }
    // The banners of names to rename and of leftover uploads to remove, in their slots.
    RemoteHousekeepingBanners* namesBanner() const { return m_namesBanner; }
    RemoteHousekeepingBanners* uploadsBanner() const { return m_uploadsBanner; }
    RemoteHousekeepingPresenter* housekeepingSheets() const { return m_housekeepingSheets; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* bottomBar() const { return m_bottomBar; }
    // The plan of the last analysis, or the report of the last transfer, goes here.
    ScreenSlot* planCardSlot() const { return m_planCard; }
    ScreenSlot* slot(const QString& name) const;

private:
    void follow();

    DeploymentViewModel* m_viewModel;
    ConnectionStatusViewModel* m_connection;
    DeploymentPathsViewModel* m_pathsViewModel;
    DeploymentErrorsViewModel* m_errors;
    RemoteHousekeepingViewModel* m_housekeeping;
    QScrollArea* m_scroll;
    DeploymentHeader* m_header;
    QWidget* m_profileContent;
    DeploymentPathsCard* m_paths;
    DeploymentProgressCard* m_progress;
    DeploymentErrorList* m_errorList;
    RemoteHousekeepingBanners* m_namesBanner;
    RemoteHousekeepingBanners* m_uploadsBanner;
    RemoteChangeCard* m_remoteChanges;
    RemoteHousekeepingPresenter* m_housekeepingSheets = nullptr;
    ScreenSlot* m_planCard;
    ScreenSlot* m_noProfileCard;
    NoProfileCard* m_noProfile;
    QWidget* m_bottomBar;
    DeploymentActionBar* m_actions;
};

} // namespace vistrel
