#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace vistrel {

class AppController;
class ShellViewModel;
struct ShortcutConfiguration;

// The menu bar of the main window: "Vistrel" (the windows, the update check, the connection
// test, the analyses, the settings and "Quitter Vistrel"), "Fichier" (saving) and "Aide".
// Titles, enabling and the transfer shortcut follow the shell's view model.
class AppMenus final : public QObject {
    Q_OBJECT
public:
    AppMenus(ShellViewModel& shell, AppController& controller, QMenuBar& bar);

    // The menu item's key combination for the configured global shortcut, if it is usable:
    // enabled, and modifiers of at most four bits, at least two of them, one being Command or
    // Control. Command is the Super key (Meta), as on the desktop the shortcut uses.
    static std::optional<QKeySequence> transferShortcut(const ShortcutConfiguration& shortcut);
    void refresh();

private:
    QAction* add(QMenu* menu, const QKeySequence& keys = {});
    void transferCommand();

    ShellViewModel& m_shell;
    AppController& m_controller;
    QMenu* m_application;
    QMenu* m_file;
    QMenu* m_help;
    QAction* m_about;
    QAction* m_releaseNotes;
    QAction* m_updateCheck;
    QAction* m_connectionTest;
    QAction* m_newAnalysis;
    QAction* m_transfer;
    QAction* m_settings;
    QAction* m_quit;
    QAction* m_save;
    QAction* m_welcome;
    QAction* m_userGuide;
    QAction* m_feedback;
};

} // namespace vistrel
