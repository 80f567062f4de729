#pragma once

#include "app/viewmodels/ProfileEditorViewModel.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QFrame;
class QScrollArea;
class QStackedWidget;

namespace vistrel {

class ConnectionStatusViewModel;
class CloudBannersViewModel;
class DeploymentPathsViewModel;
class DeploymentHeader;
class FittingTabBar;
class NoProfileCard;
class ProfileActionBar;
class ProfileCard;
class TaskHandle;
class ViewModelFactory;

// The Profiles section, the profile editor: the header with the connection, the profile
// actions, the card that picks and renames the edited profile, the tabs of its six pages and
// the page of the selected tab. Without any profile, the invitation to create one stands in
// their place. Deleting asks first, naming what goes; "Exporter puis supprimer" first writes
// an encrypted copy to a file the user picks, and says the settings need an archive password
// when none is set. Both answers apply to the profile they were asked for only: should another
// profile be edited meanwhile, the alert closes and nothing is deleted or exported.
class ProfileView final : public QWidget {
    Q_OBJECT
public:
    explicit ProfileView(const ViewModelFactory& factory, QWidget* parent = nullptr);
    ~ProfileView() override;

    ProfileEditorViewModel& viewModel() const { return *m_viewModel; }
    DeploymentHeader* header() const { return m_header; }
    ProfileActionBar* actionBar() const { return m_actions; }
    ProfileCard* profileCard() const { return m_card; }
    FittingTabBar* tabBar() const { return m_tabs; }
    QFrame* divider() const { return m_divider; }
    QStackedWidget* pages() const { return m_pages; }
    QWidget* page(ProfilePage page) const;
    QScrollArea* noProfileArea() const { return m_noProfileArea; }
    NoProfileCard* noProfileCard() const { return m_noProfile; }
    // The alerts while they are open.
    QMessageBox* deletionAlert() const { return m_deletionAlert; }
    QMessageBox* encryptionAlert() const { return m_encryptionAlert; }
    // The export under way after "Exporter puis supprimer", for tests to await.
    const std::shared_ptr<TaskHandle>& exportTask() const { return m_export; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* makePage(ProfilePage page, const ViewModelFactory& factory);
    // The header's pill of a failed connection: the folders page shows the reason itself,
    // every other page sends the user to the connection page's.
    void revealConnectionError();
    void confirmDeletion();
    void exportThenDelete(const QUuid& profileID);
    void askForEncryption();
    void follow();

    ProfileEditorViewModel* m_viewModel;
    ConnectionStatusViewModel* m_connection;
    DeploymentPathsViewModel* m_paths;
    CloudBannersViewModel* m_cloudBanners;
    DeploymentHeader* m_header;
    ProfileActionBar* m_actions;
    ProfileCard* m_card;
    FittingTabBar* m_tabs;
    QFrame* m_divider;
    QStackedWidget* m_pages;
    QWidget* m_unselected;
    QScrollArea* m_noProfileArea;
    NoProfileCard* m_noProfile;
    QPointer<QMessageBox> m_deletionAlert;
    QPointer<QMessageBox> m_encryptionAlert;
    // The profile the deletion alert was opened for.
    std::optional<QUuid> m_deletionProfile;
    std::shared_ptr<TaskHandle> m_export;
};

} // namespace vistrel
