#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

class BusyIndicator;
class ConfigurationArchivePage;
class DefaultProfilePicker;
class ProfilePageHeader;
class RemoteEditingSettingsCard;
class ScreenSlot;
class SettingsViewModel;
class ShortcutSettingsView;
class Switch;
class SymbolLabel;
class ViewModelFactory;

// The deployment page: where the transfer confirmations are set instead, the manual
// deployment's own preferences (their slot) and the remote editing card.
class DeploymentSettingsPage final : public QWidget {
    Q_OBJECT
public:
    explicit DeploymentSettingsPage(SettingsViewModel& viewModel, QWidget* parent = nullptr);
    ScreenSlot* manualTransferSettingsSlot() const { return m_manualSlot; }
    RemoteEditingSettingsCard* remoteEditingCard() const { return m_remoteEditing; }

private:
    ScreenSlot* m_manualSlot;
    RemoteEditingSettingsCard* m_remoteEditing;
};

// The quick-access page: the automatic connection with its default profile, running on with
// the window closed (off, with a note, where no tray can bring the window back), and the
// global shortcut.
class QuickAccessSettingsPage final : public QWidget {
    Q_OBJECT
public:
    explicit QuickAccessSettingsPage(SettingsViewModel& viewModel, QWidget* parent = nullptr);

    Switch* automaticConnectionSwitch() const { return m_connection; }
    DefaultProfilePicker* defaultProfilePicker() const { return m_picker; }
    Switch* backgroundSwitch() const { return m_background; }
    QLabel* backgroundNote() const { return m_backgroundNote; }
    QLabel* noTrayNote() const { return m_noTrayNote; }
    QWidget* shortcutCard() const { return m_shortcutCard; }
    ShortcutSettingsView* shortcutSettings() const { return m_shortcut; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();

    SettingsViewModel& m_viewModel;
    QLabel* m_connectionTitle;
    Switch* m_connection;
    QLabel* m_connectionNote;
    DefaultProfilePicker* m_picker;
    QLabel* m_backgroundTitle;
    Switch* m_background;
    QLabel* m_backgroundNote;
    QLabel* m_noTrayNote;
    QWidget* m_shortcutCard;
    ShortcutSettingsView* m_shortcut;
};

// The data page: the configuration's archives (the archives' own page), the sync section's
// place, and the reset of the whole application behind its confirmation sheet.
class DataSettingsPage final : public QWidget {
    Q_OBJECT
public:
    DataSettingsPage(SettingsViewModel& viewModel, const ViewModelFactory& viewModels,
                     QWidget* parent = nullptr);

    ConfigurationArchivePage* archivePage() const { return m_archives; }
    ScreenSlot* syncPageSlot() const { return m_syncSlot; }
    QWidget* resetCard() const { return m_resetCard; }
    SymbolLabel* resetMessage() const { return m_resetMessage; }
    BusyIndicator* resetProgress() const { return m_resetProgress; }
    QPushButton* resetButton() const { return m_resetButton; }

Q_SIGNALS:
    // The reset button was pressed while a reset may still start.
    void resetRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();

    SettingsViewModel& m_viewModel;
    ConfigurationArchivePage* m_archives;
    ScreenSlot* m_syncSlot;
    QWidget* m_resetCard;
    QLabel* m_resetTitle;
    QLabel* m_resetText;
    SymbolLabel* m_resetMessage;
    BusyIndicator* m_resetProgress;
    QPushButton* m_resetButton;
};

} // namespace vistrel
