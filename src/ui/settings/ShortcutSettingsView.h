#pragma once

#include "model/ShortcutConfiguration.h"

#include <QAbstractButton>
#include <QWidget>

#include <array>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QLabel;

namespace vistrel {

class SettingsViewModel;
class SymbolLabel;
class Switch;

// One key of the shortcut as a rounded cap: a letter in a cap 34 points wide, a modifier's
// word in a cap as wide as the word needs.
class KeyCap final : public QWidget {
    Q_OBJECT
public:
    explicit KeyCap(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
};

// A modifier the shortcut holds or not: its key's word on a rounded key, filled in the accent
// colour while held.
class ModifierToggle final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ModifierToggle(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The global shortcut that starts "Analyser et transférer" from anywhere: on or off, the four
// modifiers (Super, Alt, Ctrl, Maj) as toggles, the letter from a menu, the combination drawn as
// key caps, and the warning: the combination's own validation first, then where the desktop
// takes no grab, else why the shell could not register it. Every edit goes to the model at
// once; with the shortcut off the editor is disabled, the switch never. The preview goes under
// the controls when the two do not fit side by side.
class ShortcutSettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutSettingsView(SettingsViewModel& viewModel, QWidget* parent = nullptr);

    Switch* enabledSwitch() const { return m_switch; }
    // In the order shown: Super, Alt, Ctrl, Maj.
    const std::array<ModifierToggle*, 4>& modifierToggles() const { return m_toggles; }
    QComboBox* letterMenu() const { return m_letter; }
    QWidget* editor() const { return m_editor; }
    QWidget* preview() const { return m_preview; }
    std::vector<KeyCap*> keyCaps() const;
    SymbolLabel* warning() const { return m_warning; }
    // Whether the preview stands beside the controls.
    bool isWide() const;

    // The modifiers in the order of the toggles, with their keys: the word on the toggle and
    // the name it is announced by.
    struct Modifier {
        quint8 member;
        QString word; // a key
        QString name; // a key
    };
    static const std::array<Modifier, 4>& modifiers();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void arrange();
    void toggleModifier(int index, bool present);

    SettingsViewModel& m_viewModel;
    QLabel* m_title;
    Switch* m_switch;
    QLabel* m_note;
    QWidget* m_editor;
    QBoxLayout* m_editorLayout;
    QWidget* m_controls;
    std::array<ModifierToggle*, 4> m_toggles{};
    QComboBox* m_letter;
    QWidget* m_preview;
    QBoxLayout* m_capsRow;
    QLabel* m_rule;
    SymbolLabel* m_warning;
};

} // namespace vistrel
