#include "ui/shell/AppController.h"

#include "app/AppModel.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/WindowRegistry.h"

namespace vistrel {

AppController::AppController(AppModel& model, WindowRegistry& windows, QuitFlow& quit,
                             QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_windows(windows)
    , m_quit(quit) {
    connect(&m_windows, &WindowRegistry::windowCreated, this,
            [this](const QString& identifier, QWidget* window) {
                if (identifier != QStringLiteral("main"))
                    return;
                if (auto* main = qobject_cast<MainWindow*>(window))
                    // Queued: the window is hidden by then, so a quit called off can show it again.
                    connect(main, &MainWindow::closed, this, &AppController::mainWindowClosed,
                            Qt::QueuedConnection);
            });
    m_quit.setShowMainWindow([this] { showMainWindow(); });
}

void AppController::openWindow(const QString& identifier) {
    m_windows.open(identifier);
}

void AppController::showMainWindow() {
    m_windows.open(QStringLiteral("main"));
}

void AppController::setTrayAvailable(bool available) {
    if (m_trayAvailable == available)
        return;
    m_trayAvailable = available;
    Q_EMIT trayAvailabilityChanged();
}

void AppController::requestQuit() {
    m_quit.requestQuit();
}

void AppController::mainWindowClosed() {
    if (!keepsRunningWhenWindowClosed(m_model.keepRunningWhenWindowClosed(), m_trayAvailable))
        requestQuit();
}

} // namespace vistrel
