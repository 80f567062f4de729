#include "ui/shell/MainWindow.h"

namespace vistrel {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vistrel"));
    resize(1100, 720);
}

} // namespace vistrel
