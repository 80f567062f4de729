#include "ui/shell/MainWindow.h"

#include <QApplication>

// The composition root: the one place that builds the real services and hands them on.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setOrganizationDomain(QStringLiteral("dunmere.be"));
    QApplication::setDesktopFileName(QStringLiteral("be.dunmere.Vistrel"));

    vistrel::MainWindow window;
    window.show();
    return QApplication::exec();
}
