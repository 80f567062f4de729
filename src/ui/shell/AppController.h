#pragma once

#include <QObject>
#include <QString>

namespace vistrel {

class AppModel;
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
    void mainWindowClosed();

    AppModel& m_model;
    WindowRegistry& m_windows;
    QuitFlow& m_quit;
    bool m_trayAvailable = false;
};

} // namespace vistrel
