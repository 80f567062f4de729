#pragma once

#include "model/ShortcutConfiguration.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace vistrel {

class AppModel;
class GlobalShortcut;
class QuitFlow;
class TaskHandle;
class WindowRegistry;

// What the application does between its windows: brings the main window back, opens the
// other windows by identifier, and sends every request to quit down the one quit path. The
// main window closed while nothing keeps the application running is a quit once the work
// under way (an analysis, a transfer, the manual deployment's) has ended, unless the window
// comes back before.
class AppController final : public QObject {
    Q_OBJECT
public:
    AppController(AppModel& model, WindowRegistry& windows, QuitFlow& quit,
                  QObject* parent = nullptr);

    void openWindow(const QString& identifier);
    // Opens the main window again when it was closed, un-minimises and activates it; a quit
    // waiting for the work to end is called off.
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
    // Asks to quit once the model is idle, while the close still stands.
    void quitWhenIdle();
    QCoro::Task<void> quitOnceOperationsEnd();
    bool mainWindowShown() const;

    AppModel& m_model;
    WindowRegistry& m_windows;
    QuitFlow& m_quit;
    void updateGlobalShortcut();

    bool m_trayAvailable = false;
    // The main window was closed and the application is to quit once idle.
    bool m_quitWhenIdle = false;
    // Awaiting the model's running operations for that quit.
    std::shared_ptr<TaskHandle> m_idleWait;
    GlobalShortcut* m_shortcut = nullptr;
    std::optional<ShortcutConfiguration> m_registeredShortcut;
};

} // namespace vistrel
