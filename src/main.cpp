#include "app/CompositionRoot.h"
#include "ui/shell/InterfaceLanguage.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setOrganizationDomain(QStringLiteral("dunmere.be"));
    QApplication::setDesktopFileName(QStringLiteral("be.dunmere.Vistrel"));

    const std::unique_ptr<vistrel::AppModel> model = vistrel::makeModel();
    const vistrel::InterfaceLanguage language(*model);
    vistrel::MainWindow window(*model);
    window.show();
    return QApplication::exec();
}
