#pragma once

#include "app/viewmodels/SettingsViewModel.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollArea;

namespace vistrel {

class DataSettingsPage;
class DeploymentSettingsPage;
class FittingTabBar;
class GeneralSettingsPage;
class QuickAccessSettingsPage;
class SaveChangesButton;
class SettingsErrorBanners;
class TaskHandle;
class ViewModelFactory;

// The settings section: the title with the save button, the banners of the application's
// errors, the four pages under a tab bar that keeps to its width (all titles, the selected
// one's, or symbols), the page shown in a scroll area. The page lives in the model, so the
// section reopens on it. Nothing in it responds while the configuration is being reset. It
// runs the notification update the general page asks for, and opens the reset sheet.
class SettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsView(const ViewModelFactory& viewModels, QWidget* parent = nullptr);
    ~SettingsView() override;

    SettingsViewModel& viewModel() const { return *m_viewModel; }
    // What the shell knows of the desktop: a tray, a grab that reaches the whole desktop.
    void setDesktop(const SettingsDesktop& desktop);

    QLabel* title() const { return m_title; }
    SaveChangesButton* saveButton() const { return m_save; }
    SettingsErrorBanners* errorBanners() const { return m_banners; }
    FittingTabBar* tabBar() const { return m_tabs; }
    QScrollArea* scrollArea() const { return m_scroll; }
    GeneralSettingsPage* generalPage() const { return m_general; }
    DeploymentSettingsPage* deploymentPage() const { return m_deployment; }
    QuickAccessSettingsPage* quickAccessPage() const { return m_quickAccess; }
    DataSettingsPage* dataPage() const { return m_data; }
    QWidget* shownPage() const;

    bool isUpdatingNotifications() const { return m_isUpdatingNotifications; }
    // The notification update the last flip started, for tests.
    const std::shared_ptr<TaskHandle>& notificationUpdate() const { return m_notificationUpdate; }
    QDialog* resetSheet() const { return m_resetSheet; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void retranslate();
    void updateNotifications(bool enabled);
    void openResetSheet();

    SettingsViewModel* m_viewModel;
    QLabel* m_title;
    SaveChangesButton* m_save;
    SettingsErrorBanners* m_banners;
    FittingTabBar* m_tabs;
    QScrollArea* m_scroll;
    GeneralSettingsPage* m_general;
    DeploymentSettingsPage* m_deployment;
    QuickAccessSettingsPage* m_quickAccess;
    DataSettingsPage* m_data;
    bool m_isUpdatingNotifications = false;
    std::shared_ptr<TaskHandle> m_notificationUpdate;
    QPointer<QDialog> m_resetSheet;
};

} // namespace vistrel
