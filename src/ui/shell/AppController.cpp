#include "ui/shell/AppController.h"

#include "app/AppModel.h"
#include "app/SettingsStore.h"
#include "app/viewmodels/ShellViewModel.h"
#include "core/TaskHandle.h"
#include "ui/shell/GlobalShortcut.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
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
    // A quit waiting for the work looks again whenever the work may have ended.
    connect(&m_model, &AppModel::phaseChanged, this, &AppController::quitWhenIdle);
    connect(&m_model, &AppModel::manualDeploymentBusyChanged, this, &AppController::quitWhenIdle);
    // Coming back to the application is when another computer's changes are most wanted.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    return;
                CloudSyncModel& sync = m_model.cloudSync();
                sync.syncCloudNow();
                sync.attemptCloudRestore();
                QTimer::singleShot(0, &sync, &CloudSyncModel::resumeCloudSync);
            });
}

void AppController::openWindow(const QString& identifier) {
    m_windows.open(identifier);
}

void AppController::showMainWindow() {
    m_quitWhenIdle = false;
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
    if (keepsRunningWhenWindowClosed(m_model.keepRunningWhenWindowClosed(), m_trayAvailable))
        return;
    // Closing the window is no request to stop the work: the quit waits for its end, and
    // then asks only what is still at stake.
    m_quitWhenIdle = true;
    quitWhenIdle();
}

bool AppController::mainWindowShown() const {
    const QWidget* window = m_windows.window(QStringLiteral("main"));
    return window != nullptr && window->isVisible();
}

void AppController::quitWhenIdle() {
    // One wait at a time; a change of the work during it is read when it ends.
    if (!m_quitWhenIdle || (m_idleWait && !m_idleWait->isFinished()))
        return;
    m_idleWait = TaskHandle::start([this](std::stop_token) { return quitOnceOperationsEnd(); });
}

QCoro::Task<void> AppController::quitOnceOperationsEnd() {
    const QPointer<AppController> self(this);
    const QPointer<AppModel> model(&m_model);
    // An analysis that goes on into its transfer passes through an idle phase between the
    // two: the operation's task spans both.
    co_await m_model.waitForRunningOperations();
    if (!self || !model || !m_quitWhenIdle)
        co_return;
    // Still busy (work started meanwhile, or a stop that has not ended): the change that ends
    // it looks again.
    if (m_model.isBusy())
        co_return;
    m_quitWhenIdle = false;
    if (mainWindowShown() ||
        keepsRunningWhenWindowClosed(m_model.keepRunningWhenWindowClosed(), m_trayAvailable))
        co_return;
    requestQuit();
}

} // namespace vistrel
