#pragma once

#include "model/ShortcutConfiguration.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vistrel {

class AppModel;
class GlobalShortcut;
class QuitFlow;
class WindowRegistry;

// What the application does between its windows: brings the main window back, opens the
// other windows by identifier, and sends every request to quit down the one quit path.
class AppController final : public QObject {
    Q_OBJECT
public:
    AppController(AppModel& model, WindowRegistry& windows, QuitFlow& quit,
                  QObject* parent = nullptr);

    void openWindow(const QString& identifier);
    // Opens the main window again when it was closed, un-minimises and activates it.
    void showMainWindow();
    void requestQuit();

    // Registers the model's shortcut with `shortcut` now and whenever the setting changes,
    // and keeps the reason it failed in the model's shortcutError.
    void followGlobalShortcut(GlobalShortcut& shortcut);
    // What the global shortcut runs: the analyse-and-transfer command when it is available
    // (bringing the main window forward when a choice or a confirmation waits there), a beep
    // otherwise.
    void transferShortcutPressed();

    // Whether the tray can show an icon; without one the application cannot keep running
    // unseen.
    void setTrayAvailable(bool available);
    bool trayAvailable() const { return m_trayAvailable; }

    // Keeping running with the main window closed needs both the setting and a tray icon to
    // come back through.
    static bool keepsRunningWhenWindowClosed(bool setting, bool trayAvailable) {
        return setting && trayAvailable;
    }

Q_SIGNALS:
    void trayAvailabilityChanged();

private:
    void mainWindowAppeared();
    void mainWindowClosed();

    AppModel& m_model;
    WindowRegistry& m_windows;
    QuitFlow& m_quit;
    void updateGlobalShortcut();

    bool m_trayAvailable = false;
    GlobalShortcut* m_shortcut = nullptr;
    std::optional<ShortcutConfiguration> m_registeredShortcut;
};

} // namespace vistrel
