#include "app/AppModel.h"
#include "app/AppVersion.h"
#include "app/CompositionRoot.h"
#include "app/viewmodels/ShellViewModel.h"
#include "app/viewmodels/StatusViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/MemoryUse.h"
#include "core/TaskHandle.h"
#include "model/MakerSiteError.h"
#include "platform/DesktopIdentity.h"
#include "ui/design/ApplicationAppearance.h"
#include "ui/design/DesignSetup.h"
#include "ui/design/SystemColorScheme.h"
#include "ui/design/SystemMotionPreference.h"
#include "ui/dialogs/DesktopFolderChooser.h"
#include "ui/dialogs/DesktopOpenFilePicker.h"
#include "ui/dialogs/DesktopSaveFilePicker.h"
#include "ui/shell/AppController.h"
#include "ui/shell/AppMenus.h"
#include "ui/shell/BrandPicture.h"
#include "ui/shell/FeedbackImagePicking.h"
#include "ui/shell/GlobalShortcut.h"
#include "ui/shell/InterfaceLanguage.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/ReopenChannel.h"
#include "ui/shell/RootPrompts.h"
#include "ui/shell/RootView.h"
#include "ui/shell/SecondaryWindows.h"
#include "ui/shell/SingleInstanceLock.h"
#include "ui/shell/StatusItem.h"
#include "ui/shell/TerminationSignals.h"
#include "ui/shell/TrayIcon.h"
#include "ui/shell/WindowRegistry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace {

const QString applicationIdentifier = QString::fromUtf16(vistrel::desktopEntryName);

// --help and --version are answered before anything else, with no display, lock or model, so
// they work on a machine without a desktop and while a copy runs. Any other argument is left
// alone: the start goes on and, with a copy running, raises it as a start without does.
void answerInformationOptions(int argc, char* argv[]) {
    bool asked = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        asked = asked || argument == "-h" || argument == "--help" || argument == "--help-all" ||
                argument == "-v" || argument == "--version";
    }
    if (!asked)
        return;
    const QCoreApplication information(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vistrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VISTREL_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Publishes a local folder to an FTP, FTPS or SFTP server, or to another "
                       "folder, and keeps the two in step."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Prints what was asked, or the option it does not know, and ends the program.
    parser.process(information);
}

// The same words in every language: the model that knows the language is not built yet. The
// alert is the program's only window, shown by the program's one event loop, which ends when
// the alert is closed.
void showLockFailure() {
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QStringLiteral("Vistrel"));
    box.setText(QStringLiteral("Vistrel ne peut pas démarrer en toute sécurité"));
    box.setInformativeText(QStringLiteral("Le verrou de lancement est indisponible. Fermez "
                                          "Vistrel, puis réessayez. Aucun profil ni transfert "
                                          "n’a été ouvert."));
    box.addButton(QStringLiteral("Fermer"), QMessageBox::AcceptRole);
    QObject::connect(&box, &QDialog::finished, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    box.show();
    QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    answerInformationOptions(argc, argv);
    vistrel::settleAllocator();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setApplicationVersion(QStringLiteral(VISTREL_VERSION));
    application.setProperty(vistrel::appBuildProperty, QStringLiteral(VISTREL_BUILD));
    QApplication::setOrganizationDomain(QStringLiteral("dunmere.be"));
    QApplication::setDesktopFileName(applicationIdentifier);
    // The installed icon, as the desktop entry names it; the built-in logo when not installed.
    QApplication::setWindowIcon(QIcon::fromTheme(
        applicationIdentifier, QIcon(vistrel::brandPicturePath(QStringLiteral("VistrelLogo")))));
    // Closing the main window is a quit request like any other, decided by the quit flow.
    QApplication::setQuitOnLastWindowClosed(false);

    // One copy per user, decided before the model is built, so a refused copy opens no
    // profile, configuration or transfer.
    const QString runtimeFolder = vistrel::SingleInstanceLock::runtimeFolder();
    std::optional<vistrel::SingleInstanceLock> lock;
    try {
        lock = vistrel::SingleInstanceLock::acquire(
            vistrel::SingleInstanceLock::lockFilePath(applicationIdentifier, runtimeFolder));
    } catch (const vistrel::Error& error) {
        qCritical().noquote() << "The single-instance lock is unusable:"
                              << error.debugDescription();
        showLockFailure();
        return EXIT_FAILURE;
    }
    const QString reopenPath = vistrel::ReopenChannel::socketPath(runtimeFolder);
    if (!lock) {
        vistrel::ReopenChannel::sendReopen(reopenPath);
        return EXIT_SUCCESS;
    }
    vistrel::ReopenChannel reopen;
    if (!reopen.listen(reopenPath))
        qWarning() << "A second start cannot reach this copy: listening failed at" << reopenPath;

    vistrel::installDesign(application);

    // The file dialogs belong to the main window while it is shown. The registry comes after
    // the model, which its windows need; the pointer clears when the registry goes.
    QPointer<vistrel::WindowRegistry> registry;
    const vistrel::DialogWindow dialogWindow = [&registry]() -> QWidget* {
        QWidget* main = registry ? registry->window(QStringLiteral("main")) : nullptr;
        return main && main->isVisible() ? main : nullptr;
    };
    std::unique_ptr<vistrel::AppModel> model;
    try {
        vistrel::ServiceOptions options;
        options.notificationsAllowed = true;
        options.cloudSyncAllowed = true;
        options.isForeground = [] {
            return QGuiApplication::applicationState() == Qt::ApplicationActive;
        };
        options.folderChooser = std::make_shared<vistrel::DesktopFolderChooser>(dialogWindow);
        options.saveFilePicker = std::make_shared<vistrel::DesktopSaveFilePicker>(dialogWindow);
        options.openFilePicker = std::make_shared<vistrel::DesktopOpenFilePicker>(dialogWindow);
        options.clipboardContent = vistrel::systemClipboardContent;
        model = vistrel::makeModel(options);
    } catch (const vistrel::MakerSiteError& error) {
        // A build given an unusable site says so and stops, rather than run without updates
        // or feedback and never tell.
        qCritical().noquote() << error.description();
        return EXIT_FAILURE;
    }
    // Every window and view of the shell reads the model through these two.
    vistrel::ShellViewModel shell(*model);
    vistrel::StatusViewModel status(*model);
    // The sections' view models, each made for the screen that shows it.
    const vistrel::ViewModelFactory viewModels(*model);
    const vistrel::InterfaceLanguage language(shell);
    const vistrel::SystemColorScheme colorScheme;
    const vistrel::SystemMotionPreference motionPreference;
    vistrel::ApplicationAppearance appearance(application, colorScheme);
    appearance.apply(model->settings().appAppearance());
    QObject::connect(&model->settings(), &vistrel::SettingsFeatureModel::appAppearanceChanged,
                     &appearance, [&] { appearance.apply(model->settings().appAppearance()); });

    vistrel::WindowRegistry windows;
    registry = &windows;
    vistrel::MessageBoxQuitPrompts prompts([&] { return windows.window(QStringLiteral("main")); });
    vistrel::QuitFlow quit(shell, prompts);
    vistrel::AppController controller(*model, windows, quit);
    windows.registerWindow(QStringLiteral("main"), [&] {
        auto* window = new vistrel::MainWindow(shell);
        new vistrel::AppMenus(shell, controller, *window->menuBar());
        auto* root = new vistrel::RootView(shell, controller, viewModels);
        root->setPrompts(new vistrel::RootPrompts(viewModels, root));
        window->setCentralWidget(root);
        return window;
    });
    vistrel::registerSecondaryWindows(windows, shell, controller);
    reopen.setReopenHandler([&] { controller.showMainWindow(); });
    // An opened notification leads to its section of the main window; one opened while the
    // application was starting is applied here.
    model->notificationService()->setDestinationHandler(
        [&](vistrel::OperationNotificationDestination destination) {
            model->selectSection(destination == vistrel::OperationNotificationDestination::history
                                     ? vistrel::AppSection::history
                                     : vistrel::AppSection::deployment);
            controller.showMainWindow();
        });
    vistrel::SystemTrayIcon tray;
    const vistrel::StatusItem statusItem(status, controller, tray);
    vistrel::GlobalShortcut shortcut;
    controller.followGlobalShortcut(shortcut);

    const vistrel::TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &vistrel::TerminationSignals::received, &controller,
                     &vistrel::AppController::requestQuit);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &controller,
                     [&](QSessionManager&) { controller.requestQuit(); });

    controller.showMainWindow();
    // Copies an abnormal end left in the editing workspace are examined once per launch.
    if (!model->fileOpeningPreferences().remoteEditingCopies().empty())
        vistrel::TaskHandle::start(
            [&](std::stop_token) { return model->manualDeployment().recoverEditingCopies(); });
    return QApplication::exec();
}
