#include "ui/shell/MainWindow.h"

#include "app/AppModel.h"
#include "app/SettingsStore.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/shell/MainWindowFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QShowEvent>

namespace vistrel {

MainWindow::MainWindow(const AppModel& model, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model) {
    // The desktop keeps its title bar: without one the window could not be moved or tiled.
    setEnvironmentTextSize(this, m_model.appTextSize());
    connect(&m_model, &AppModel::appTextSizeChanged, this,
            [this] { setEnvironmentTextSize(this, m_model.appTextSize()); });
    retranslate();
    // A Wayland client cannot place its own window, so only the size is taken there.
    const bool sizeOnly = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    if (m_model.preferences())
        mainWindowFrame::restore(*this, *m_model.preferences(), sizeOnly);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible())
            saveFrame();
    });
}

void MainWindow::saveFrame() {
    if (m_model.preferences())
        mainWindowFrame::save(*this, *m_model.preferences());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveFrame();
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        Q_EMIT appeared();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate() {
    // The product's name, the same in every language.
    setWindowTitle(QStringLiteral("Vistrel"));
    // Numbers and dates in the window and the dialogs it opens follow the interface
    // language, not the system's locale.
    setEnvironmentLanguage(this, m_model.appLanguage());
}

} // namespace vistrel
