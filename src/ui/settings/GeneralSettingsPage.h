/*
 * Declares a settings page that holds pointers to its controls and a reference to the view model
 * that feeds them. Choices go out through the view model, or through notificationsFlipped() for
 * the notification switch, and come back through follow(), which redraws from the state. The
 * accessors give access to the live controls, not to copies of their values.
 */
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace vistrel {

class AutomaticSavingCard;
class BusyIndicator;
class Card;
class ProfilePageHeader;
class SettingsViewModel;
class Switch;
class SymbolLabel;

// The general page of the settings: the look (theme, folder colour, text size), the interface
// language, the notifications of finished work, automatic saving, the update check and the way
// to send feedback. The notification switch only asks: the screen runs the update and says
// while it runs (`setUpdatingNotifications`).
class GeneralSettingsPage final : public QWidget {
    Q_OBJECT
public:
    // Keeps a reference to `viewModel`, which must therefore outlive the page.
    explicit GeneralSettingsPage(SettingsViewModel& viewModel, QWidget* parent = nullptr);

    // Call with true when the update starts and with false when it ends, on failure too, or the
    // switch stays closed.
    void setUpdatingNotifications(bool updating);

    ProfilePageHeader* header() const { return m_header; }
    Card* appearanceCard() const { return m_appearanceCard; }
    QComboBox* themePicker() const { return m_theme; }
    QComboBox* folderColorPicker() const { return m_folderColor; }
    QComboBox* textSizePicker() const { return m_textSize; }
    QComboBox* languagePicker() const { return m_language; }
    QLabel* translationNote() const { return m_translationNote; }
    Switch* notificationSwitch() const { return m_notifications; }
    BusyIndicator* notificationProgress() const { return m_notificationProgress; }
    SymbolLabel* notificationMessage() const { return m_notificationMessage; }
    AutomaticSavingCard* automaticSavingCard() const { return m_automaticSaving; }
    Switch* updateSwitch() const { return m_updates; }
    QLabel* updateStatus() const { return m_updateStatus; }
    QPushButton* checkNowButton() const { return m_checkNow; }
    QPushButton* feedbackButton() const { return m_feedback; }

Q_SIGNALS:
    // Carries the wanted value. At that moment the switch has been set back to the previous one,
    // so receivers must use `enabled` and not read the switch.
    void notificationsFlipped(bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The make functions each fill the members of their card and are called once, from the
    // constructor, before the first follow().
    Card* makeAppearanceCard();
    Card* makeLanguageCard();
    Card* makeNotificationCard();
    Card* makeUpdateCard();
    Card* makeFeedbackCard();
    void follow();

    SettingsViewModel& m_viewModel;
    // Combined with the state in follow(); it closes the switch and shows the indicator.
    bool m_updatingNotifications = false;
    ProfilePageHeader* m_header;
    // This pointer and those below are null until the constructor's body has run; the page does
    // not reassign them afterwards.
    Card* m_appearanceCard = nullptr;
    QLabel* m_appearanceTitle = nullptr;
    QLabel* m_themeTitle = nullptr;
    QComboBox* m_theme = nullptr;
    QLabel* m_folderColorTitle = nullptr;
    QComboBox* m_folderColor = nullptr;
    QLabel* m_textSizeTitle = nullptr;
    QComboBox* m_textSize = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_languageTitle = nullptr;
    QComboBox* m_language = nullptr;
    QLabel* m_translationNote = nullptr;
    QLabel* m_notificationTitle = nullptr;
    Switch* m_notifications = nullptr;
    QLabel* m_notificationNote = nullptr;
    BusyIndicator* m_notificationProgress = nullptr;
    SymbolLabel* m_notificationMessage = nullptr;
    AutomaticSavingCard* m_automaticSaving = nullptr;
    QLabel* m_updatesTitle = nullptr;
    Switch* m_updates = nullptr;
    QLabel* m_updatesNote = nullptr;
    QLabel* m_updateStatus = nullptr;
    QPushButton* m_checkNow = nullptr;
    QLabel* m_feedbackTitle = nullptr;
    QPushButton* m_feedback = nullptr;
    QLabel* m_feedbackNote = nullptr;
};

} // namespace vistrel
