#include "ui/shell/MainWindow.h"

#include "app/viewmodels/ShellViewModel.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/shell/MainWindowFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QShowEvent>

namespace vistrel {

MainWindow::MainWindow(const ShellViewModel& shell, QWidget* parent)
    : QMainWindow(parent)
    , m_shell(shell) {
    // The desktop keeps its title bar: without one the window could not be moved or tiled.
    setEnvironmentTextSize(this, m_shell.state().textSize);
    connect(&m_shell, &ShellViewModel::changed, this, &MainWindow::followShell);
    retranslate();
    // A Wayland client cannot place its own window, so only the size is taken there.
    const bool sizeOnly = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    if (const auto preferences = m_shell.preferences())
        mainWindowFrame::restore(*this, *preferences, sizeOnly);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible())
            saveFrame();
    });
}

void MainWindow::saveFrame() {
    if (const auto preferences = m_shell.preferences())
        mainWindowFrame::save(*this, *preferences);
}

void MainWindow::followShell() {
    // Setting the size again would resolve every font of the window for nothing.
    if (environmentTextSize(this) != m_shell.state().textSize)
        setEnvironmentTextSize(this, m_shell.state().textSize);
    if (environmentLanguage(this) != m_shell.state().language)
        retranslate();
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
    setEnvironmentLanguage(this, m_shell.state().language);
}

} // namespace vistrel
