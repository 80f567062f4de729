#pragma once

// The fixture of the first-day journey (FirstDayJourneyTest.cpp): a fresh home, the servers of
// the run, the program's window built as src/main.cpp builds it, and the gestures the steps
// share. The later steps are in FirstDayJourneySteps.cpp.
#include "app/AppModel.h"
#include "app/CompositionRoot.h"
#include "app/FakeFileDialogs.h"
#include "app/HeldTransport.h"
#include "app/viewmodels/PlanListRoles.h"
#include "journey/ServerRelay.h"
#include "model/ManualTransferRecords.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "support/WidgetDriving.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/sftp/LiveServer.h"
#include "ui/deployment/ChangeRowDelegate.h"
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentActionBar.h"
#include "ui/deployment/DeploymentErrorList.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/deployment/PlanCard.h"
#include "ui/deployment/PlanListView.h"
#include "ui/deployment/ProgramWindow.h"
#include "ui/deployment/RemoteChangeCard.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/deployment/SiteTree.h"
#include "ui/design/ApplicationAppearance.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/Card.h"
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/EditableDeploymentPathField.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/NoProfileCard.h"
#include "ui/design/Switch.h"
#include "ui/design/SystemColorScheme.h"
#include "ui/design/UnderlineTab.h"
#include "ui/history/HistoryPage.h"
#include "ui/profiles/ConnectionView.h"
#include "ui/profiles/LocationView.h"
#include "ui/profiles/ProfileActionBar.h"
#include "ui/profiles/ProfileDeploymentView.h"
#include "ui/profiles/ProfileView.h"
#include "ui/shell/InterfaceLanguage.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/RootPrompts.h"
#include "ui/shell/SecondaryWindows.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/WelcomeView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
class ManualDeploymentView;
class ManualFileTable;
} // namespace vistrel

namespace vistrel::journey {

using testing::buttonReading;

// Bounds that only turn a hang into a failure.
constexpr int bound = 60'000;

inline void settle() {
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

inline void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is hidden";
    ASSERT_TRUE(widget->isEnabled()) << widget->objectName().toStdString() << " is disabled";
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    settle();
}

inline void pick(QComboBox* menu, const QString& entry) {
    const int index = menu->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    click(menu);
    QAbstractItemView* list = menu->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Walked to with the arrows and taken with Return, as a press on a row of a popup that
    // has just opened may land before the popup takes presses.
    const int from = list->currentIndex().row();
    for (int step = from; step != index; step += index > from ? 1 : -1)
        QTest::keyClick(list, index > from ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    ASSERT_EQ(menu->currentIndex(), index) << entry.toStdString();
}

inline void type(QLineEdit* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    settle();
}

// A fresh home: the program's settings, data and caches start empty, in folders of the test.
struct FreshHome {
    QTemporaryDir folder;
    FreshHome() {
        for (const auto& [variable, below] :
             {std::pair{"HOME", ""}, std::pair{"XDG_CONFIG_HOME", "/.config"},
              std::pair{"XDG_DATA_HOME", "/.local/share"}, std::pair{"XDG_CACHE_HOME", "/.cache"},
              std::pair{"XDG_STATE_HOME", "/.local/state"}}) {
            const QString path = folder.path() + QString::fromLatin1(below);
            QDir().mkpath(path);
            qputenv(variable, path.toLocal8Bit());
        }
    }
};

class FirstDayJourney : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        server = testing::LiveServer::fromEnvironment();
        served = testing::serverDestinationForThisTest(testing::Server::sftp,
                                                       QStringLiteral("journey-"));
        ftpServed =
            testing::serverDestinationForThisTest(testing::Server::ftp, QStringLiteral("journey-"));
        if (server.port == 0 || !served || !ftpServed)
            GTEST_SKIP() << "needs scripts/with-sshd and scripts/with-ftp-servers";
        ftp = testing::FTPServers::fromEnvironment();
        ASSERT_TRUE(QDir().mkpath(source()));
        site = testing::writeSite(source());
        chooser->answer = source();
        relay = std::make_unique<testing::ServerRelay>(server.port);
        ServiceOptions options;
        options.folderChooser = chooser;
        options.saveFilePicker = savePicker;
        options.openFilePicker = openPicker;
        // The test servers' authority, as a system would have it in its store.
        options.ftpExtraCAFile = ftp.caFile;
        // Every destination as the program has it, with gates the test may close to hold an
        // operation where it wants to look.
        options.wrapTransport = [gates = gates](std::unique_ptr<DestinationTransport> made) {
            return std::make_unique<testing::HeldTransport>(std::move(made), gates);
        };
        model = makeModel(options);
        program = std::make_unique<testing::ProgramWindow>(*model);
        // As src/main.cpp keeps the application in the chosen look and language.
        language = std::make_unique<InterfaceLanguage>(program->shell);
        appearance = std::make_unique<ApplicationAppearance>(*qApp, colorScheme);
        appearance->apply(model->settings().appAppearance());
        QObject::connect(&model->settings(), &SettingsFeatureModel::appAppearanceChanged,
                         appearance.get(),
                         [this] { appearance->apply(model->settings().appAppearance()); });
        registerSecondaryWindows(program->windows, program->shell, program->controller);
        program->quit.setQuitApplication([this] { ++quitsAsked; });
        program->show();
        settle();
    }
    void TearDown() override {
        gates->transfer.open();
        if (model)
            testing::settleOperation(*model);
    }

    QString source() const { return home.folder.path() + QStringLiteral("/site"); }
    RootView& root() const { return program->root(); }
    template <class Page>
    Page& page() const {
        auto* shown = root().sectionPage()->findChild<Page*>();
        if (!shown)
            shown = qobject_cast<Page*>(root().sectionPage());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // A press on the sidebar's row that reads `title`.
    void openSection(const QString& title) {
        QListWidget* sections = root().sidebar()->sectionList();
        for (int row = 0; row < sections->count(); ++row) {
            if (sections->item(row)->text() != title)
                continue;
            QTest::mouseClick(sections->viewport(), Qt::LeftButton, {},
                              sections->visualItemRect(sections->item(row)).center());
            settle();
            return;
        }
        FAIL() << "no section " << title.toStdString();
    }
    void openTab(ProfileView& profiles, int index) {
        click(profiles.tabBar()->tab(index));
        ASSERT_EQ(profiles.tabBar()->selectedIndex(), index);
    }
    void picture(const char* step, const char* state) {
        settle();
        const QString name = QString::fromLatin1(step) + u'-' + QString::fromLatin1(state);
        testing::pictureStandardVariants(program->window(), name);
        testing::pictureStandardVariants(program->window(), name, AppTextSize::large);
    }
    // "Quitter Vistrel" from the menu's shortcut, Ctrl+Q.
    void quitWithTheKeyboard() {
        // The shortcut belongs to the main window, which must be the active one again once an
        // alert over it has closed.
        QApplication::setActiveWindow(&program->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program->window()));
        QTest::keyClick(&program->window(), Qt::Key_Q, Qt::ControlModifier);
        settle();
    }
    // Runs a press of the deployment screen through to the end of what it started.
    void press(QWidget* button) {
        click(button);
        testing::settleOperation(*model);
    }

    // A profile's server and folders typed in its pages, and how it deploys set: analysis and
    // transfer apart, a transfer without a confirmation, the server's changes offered at each
    // analysis. `step` prefixes the pictures.
    struct Destination {
        QString protocol;
        int port;
        QString user;
        QString password;
        QString remoteRoot;
    };
    void setUpProfile(const Destination& destination, const QString& folder, const char* step) {
        auto& profiles = page<ProfileView>();
        auto* connection = profiles.findChild<ConnectionView*>();
        ASSERT_NE(connection, nullptr);
        pick(connection->protocolMenu(), destination.protocol);
        type(connection->hostField(), QStringLiteral("127.0.0.1"));
        type(connection->portField(), QString::number(destination.port));
        type(connection->usernameField(), destination.user);
        type(connection->passwordField(), destination.password);
        picture(step, "connection-typed");

        // The served folder typed in place, the site chosen in the folder dialog.
        openTab(profiles, 1);
        auto* folders = profiles.findChild<LocationView*>();
        ASSERT_NE(folders, nullptr);
        QWidget* remotePath = folders->remoteColumn()->pathArea();
        QTest::mouseDClick(remotePath, Qt::LeftButton, {}, remotePath->rect().center());
        settle();
        ASSERT_NE(folders->remoteEditor(), nullptr);
        QTest::keyClicks(folders->remoteEditor(), destination.remoteRoot);
        QTest::keyClick(folders->remoteEditor(), Qt::Key_Return);
        settle();
        chooser->answer = folder;
        click(folders->sourceColumn()->chooseButton());
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->profile().sourcePath == folder; }, bound));
        picture(step, "folders");

        openTab(profiles, 2);
        auto* deploying = profiles.findChild<ProfileDeploymentView*>();
        ASSERT_NE(deploying, nullptr);
        if (deploying->combinedSwitch()->isChecked())
            click(deploying->combinedSwitch());
        if (!deploying->withoutConfirmationSwitch()->isChecked())
            click(deploying->withoutConfirmationSwitch());
        pick(deploying->policyMenu(), QStringLiteral("Demander à chaque analyse"));
        picture(step, "deployment-settings");
        openTab(profiles, 0);
    }
    void waitUntilTrusted() {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return model->connectionState().kind() == ConnectionState::Kind::trusted &&
                       !model->phase().isBusy();
            },
            bound))
            << model->statusDetail().toStdString();
    }
    // An analysis and its plan, the first addition left out when `leaveOut`, then the
    // transfer; returns the path left out, if any.
    QString analyseAndTransfer(bool leaveOut, const char* step) {
        auto& deployment = page<DeploymentView>();
        DeploymentActionBar& actions = *deployment.actionBar();
        press(actions.analysisButton());
        EXPECT_EQ(model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
            << model->statusDetail().toStdString();
        QString leftOut;
        if (leaveOut) {
            PlanCard& plan = *deployment.planCardSlot()->findChild<PlanCard*>();
            PlanGroupSection& additions = *plan.section(ChangeGroup::add);
            EXPECT_EQ(additions.title()->text(), QStringLiteral("À ajouter (60)"));
            PlanListView& rows = *additions.list();
            const QModelIndex first = rows.model()->index(0, 0);
            leftOut = first.data(RelativePathRole).toString();
            QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                              ChangeRowDelegate::boxRect(rows.visualRect(first)).center());
            settle();
            EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        }
        picture(step, "plan");
        press(actions.transferButton());
        EXPECT_EQ(model->phase().kind(), AppPhase::Kind::completed)
            << model->statusDetail().toStdString();
        picture(step, "deployed");
        return leftOut;
    }

    // The manual deployment (FirstDayJourneyManual.cpp): the panes browsed, a file dragged
    // onto the server's pane, renamed, deleted, and a protected folder's deletion refused.
    void deployByHand();
    ManualDeploymentView& manual();
    ManualFileTable* manualTable(ManualPaneSide side);
    // Whether the pane lists `path` and takes clicks: its listing landed, its rows derived.
    bool manualPaneShows(ManualPaneSide side, const QString& path);
    void waitForManualRow(ManualPaneSide side, const QString& path);
    QPoint manualRowCentre(ManualPaneSide side, const QString& path);
    // A click on the row's name, which makes it the selection.
    void clickManualRow(ManualPaneSide side, const QString& path);
    // Ctrl+`key` on the server pane's row of `path`: the deletion's sheet, or none.
    QDialog* askToDelete(const QString& path, Qt::Key key);
    // The screen's sheet `name` once it is on screen, or none after the bound.
    QDialog* waitForManualSheet(const QString& name);

    // The steps of FirstDayJourneySteps.cpp, in the journey's order.
    // A protection rule added in the rules page keeps a changed file off the next deployment.
    void protectWithARule();
    // Dark and Italian in the settings, the window following at once, then back.
    void followTheSettings();
    // An encrypted archive exported, the configuration reset, the archive imported; both
    // profiles completed again and the first one deployed.
    void archiveResetAndImport();
    // The server stopped while a transfer is held part-way: a partial failure, then a retry
    // once it is back.
    void stopTheServerDuringATransfer();

    // The profile named `name` chosen in the profile editor's picker.
    void chooseProfile(const QString& name);
    // The password and the source folder of an imported profile typed again.
    void completeImportedProfile(const QString& name, const QString& password,
                                 const QString& folder);
    QString secondSite() const { return home.folder.path() + QStringLiteral("/second-site"); }

    FreshHome home;
    testing::LiveServer server;
    // The SFTP profile reaches sshd through it, so the test can stop "the server".
    std::unique_ptr<testing::ServerRelay> relay;
    std::unique_ptr<testing::ManualAccessDestination> served;
    testing::FTPServers ftp;
    std::unique_ptr<testing::ManualAccessDestination> ftpServed;
    QStringList site;
    const std::shared_ptr<testing::FakeFolderChooser> chooser =
        std::make_shared<testing::FakeFolderChooser>();
    const std::shared_ptr<testing::FakeSaveFilePicker> savePicker =
        std::make_shared<testing::FakeSaveFilePicker>();
    const std::shared_ptr<testing::FakeOpenFilePicker> openPicker =
        std::make_shared<testing::FakeOpenFilePicker>();
    const std::shared_ptr<testing::HeldTransport::Gates> gates =
        std::make_shared<testing::HeldTransport::Gates>();
    std::unique_ptr<AppModel> model;
    std::unique_ptr<testing::ProgramWindow> program;
    const SystemColorScheme colorScheme;
    std::unique_ptr<InterfaceLanguage> language;
    std::unique_ptr<ApplicationAppearance> appearance;
    int quitsAsked = 0;
};

} // namespace vistrel::journey
