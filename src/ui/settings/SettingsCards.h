#pragma once

#include "ui/design/Symbol.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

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

// A card of one switch that a setting of the view model holds: its heading, the switch and
// the note under it, worded again at each change of language and whenever the model changes;
// a click on the switch hands the value to the model.
class SettingsSwitchCard : public QWidget {
    Q_OBJECT
public:
    Switch* toggle() const { return m_switch; }
    QLabel* note() const { return m_note; }

protected:
    SettingsSwitchCard(SettingsViewModel& viewModel, const QString& name, const QString& switchName,
                       const QString& noteName, QWidget* parent);

    // The card that fills the widget, opened by its heading with `control` (if any) on its
    // row; its column, for what follows.
    QVBoxLayout* fill(const QString& surfaceName, Symbol symbol, const QString& titleName,
                      QWidget* control);
    // Follows the model from now on, and hands it each click through `flip`.
    void bind(std::function<void(bool)> flip);
    virtual void follow() = 0;
    void changeEvent(QEvent* event) override;

    SettingsViewModel& m_viewModel;
    QLabel* m_title = nullptr;
    Switch* m_switch;
    QLabel* m_note;
};

// The switch between saving every edit at once and saving with the save button, and what the
// chosen mode means.
class AutomaticSavingCard final : public SettingsSwitchCard {
    Q_OBJECT
public:
    explicit AutomaticSavingCard(SettingsViewModel& viewModel, QWidget* parent = nullptr);

private:
    void follow() override;
};

// Whether an edited copy of a server file goes back to the server as soon as it is saved.
class RemoteEditingSettingsCard final : public SettingsSwitchCard {
    Q_OBJECT
public:
    explicit RemoteEditingSettingsCard(SettingsViewModel& viewModel, QWidget* parent = nullptr);

private:
    void follow() override;

    QLabel* m_rowTitle;
};

} // namespace vistrel
