#pragma once

#include <QWidget>

#include <vector>

class QLabel;

namespace vistrel {

class AppErrorBanner;
class Card;
class DeploymentErrorList;
class SettingsViewModel;
class Switch;

// The errors that concern the whole application (its own, the application folder's, the
// backups'), one banner per distinct text with its way out: the profile key's access, the
// folder's choice, or its recovery through the sync. Dismissing one clears each source only
// while it still holds that text.
class SettingsErrorBanners final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsErrorBanners(SettingsViewModel& viewModel, QWidget* parent = nullptr);
    std::vector<AppErrorBanner*> banners() const;

private:
    DeploymentErrorList* m_list;
};

// The switch between saving every edit at once and saving with the save button, and what the
// chosen mode means.
class AutomaticSavingCard final : public QWidget {
    Q_OBJECT
public:
    explicit AutomaticSavingCard(SettingsViewModel& viewModel, QWidget* parent = nullptr);
    Switch* toggle() const { return m_switch; }
    QLabel* note() const { return m_note; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();

    SettingsViewModel& m_viewModel;
    QLabel* m_title;
    Switch* m_switch;
    QLabel* m_note;
};

// Whether an edited copy of a server file goes back to the server as soon as it is saved.
class RemoteEditingSettingsCard final : public QWidget {
    Q_OBJECT
public:
    explicit RemoteEditingSettingsCard(SettingsViewModel& viewModel, QWidget* parent = nullptr);
    Switch* toggle() const { return m_switch; }
    QLabel* note() const { return m_note; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();

    SettingsViewModel& m_viewModel;
    QLabel* m_title;
    QLabel* m_rowTitle;
    Switch* m_switch;
    QLabel* m_note;
};

} // namespace vistrel
