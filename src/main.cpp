#include "app/AppVersion.h"
#include "app/CompositionRoot.h"
#include "model/MakerSiteError.h"
#include "ui/shell/InterfaceLanguage.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QDebug>

#include <cstdlib>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setApplicationVersion(QStringLiteral(VISTREL_VERSION));
    application.setProperty(vistrel::appBuildProperty, QStringLiteral(VISTREL_BUILD));
    QApplication::setOrganizationDomain(QStringLiteral("dunmere.be"));
    QApplication::setDesktopFileName(QStringLiteral("be.dunmere.Vistrel"));

    std::unique_ptr<vistrel::AppModel> model;
    try {
        model = vistrel::makeModel();
    } catch (const vistrel::MakerSiteError& error) {
        // A build given an unusable site says so and stops, rather than run without updates
        // or feedback and never tell.
        qCritical().noquote() << error.description();
        return EXIT_FAILURE;
    }
    const vistrel::InterfaceLanguage language(*model);
    vistrel::MainWindow window(*model);
    window.show();
    return QApplication::exec();
}
