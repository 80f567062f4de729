#include "ui/shell/MainWindow.h"

#include "app/AppModel.h"

#include <QEvent>
#include <QLocale>

namespace vistrel {

MainWindow::MainWindow(const AppModel& model, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model) {
    resize(1100, 720);
    retranslate();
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
    setLocale(QLocale(localeIdentifier(m_model.appLanguage())));
}

} // namespace vistrel
