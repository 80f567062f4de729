#include "ui/shell/AppController.h"

#include "app/AppModel.h"
#include "app/SettingsStore.h"
#include "app/viewmodels/ShellViewModel.h"
#include "ui/shell/GlobalShortcut.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/WindowRegistry.h"

#include <QApplication>
#include <QTimer>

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
                auto* main = qobject_cast<MainWindow*>(window);
                if (main == nullptr)
                    return;
                // Queued: the window is hidden by then, so a quit called off can show it again.
                connect(main, &MainWindow::closed, this, &AppController::mainWindowClosed,
                        Qt::QueuedConnection);
                // Queued: the tour opens over the main window, once that is on screen.
                connect(main, &MainWindow::appeared, this, &AppController::mainWindowAppeared,
                        Qt::QueuedConnection);
            });
    m_quit.setShowMainWindow([this] { showMainWindow(); });
    // Coming back to the application is when another computer's changes are most wanted.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    return;
                m_model.syncCloudNow();
                m_model.attemptCloudRestore();
                QTimer::singleShot(0, &m_model, &AppModel::resumeCloudSync);
            });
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

void AppController::followGlobalShortcut(GlobalShortcut& shortcut) {
    m_shortcut = &shortcut;
    m_registeredShortcut.reset();
    connect(&m_model, &AppModel::shortcutConfigurationChanged, this,
            &AppController::updateGlobalShortcut);
    updateGlobalShortcut();
}

void AppController::updateGlobalShortcut() {
    if (m_shortcut == nullptr || m_registeredShortcut == m_model.shortcutConfiguration())
        return;
    m_registeredShortcut = m_model.shortcutConfiguration();
    const std::optional<QString> failure =
        m_shortcut->registerShortcut(*m_registeredShortcut, [this] { transferShortcutPressed(); });
    m_model.reportShortcutFailure(failure);
}

void AppController::transferShortcutPressed() {
    if (!ShellViewModel::transferCommandEnabled(m_model)) {
        QApplication::beep();
        return;
    }
    m_model.analyzeAndTransfer();
    if (m_model.hasConflictingChanges() || m_model.showTransferConfirmation()) {
        m_model.selectSection(AppSection::deployment);
        showMainWindow();
    }
}

void AppController::mainWindowAppeared() {
    // The tour marks itself seen whenever it shows; until then every appearance offers it.
    const std::shared_ptr<SettingsStore>& preferences = m_model.preferences();
    if (preferences && !preferences->boolean(QStringLiteral("hasSeenWelcome")))
        openWindow(QStringLiteral("welcome"));
}

void AppController::mainWindowClosed() {
    if (!keepsRunningWhenWindowClosed(m_model.keepRunningWhenWindowClosed(), m_trayAvailable))
        requestQuit();
}

} // namespace vistrel
