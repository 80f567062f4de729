// A person's first day with Vistrel, in the program's main window as src/main.cpp builds it, on
// the real composition of services (the desktop keyring of scripts/with-secret-service, the
// real destinations against the OpenSSH of scripts/with-sshd and the ProFTPD of
// scripts/with-ftp-servers, a fresh home folder), driven only with mouse and keys once the
// program has started: the welcome tour, a new SFTP profile typed in the profile pages, its
// server's key trusted, a site analysed and published with one file left out, a file changed on
// the server kept through the conflict card, the history, then a second profile for explicit
// FTPS, first with a wrong password, deployed the same way, a quit asked during a transfer held
// by the test and called off, the source folder removed while the window shows it, and last a
// quit when idle. Only the folder dialog is answered by the test. A picture is taken at
// each step; their index is the walkthrough.
#include "app/AppModel.h"
#include "app/CompositionRoot.h"
#include "app/FakeFileDialogs.h"
#include "app/HeldTransport.h"
#include "app/viewmodels/PlanListRoles.h"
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
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/Card.h"
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/EditableDeploymentPathField.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/NoProfileCard.h"
#include "ui/design/Switch.h"
#include "ui/design/UnderlineTab.h"
#include "ui/history/HistoryPage.h"
#include "ui/profiles/ConnectionView.h"
#include "ui/profiles/LocationView.h"
#include "ui/profiles/ProfileActionBar.h"
#include "ui/profiles/ProfileDeploymentView.h"
#include "ui/profiles/ProfileView.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/RootPrompts.h"
#include "ui/shell/SecondaryWindows.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/WelcomeView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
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
namespace {

using testing::buttonReading;

// Bounds that only turn a hang into a failure.
constexpr int bound = 60'000;

void settle() {
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    settle();
}

void pick(QComboBox* menu, const QString& entry) {
    const int index = menu->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    menu->showPopup();
    QAbstractItemView* list = menu->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(index, 0)).center());
    settle();
}

void type(QLineEdit* field, const QString& text) {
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
        ServiceOptions options;
        options.folderChooser = chooser;
        // The test servers' authority, as a system would have it in its store.
        options.ftpExtraCAFile = ftp.caFile;
        // Every destination as the program has it, with gates the test may close to hold an
        // operation where it wants to look.
        options.wrapTransport = [gates = gates](std::unique_ptr<DestinationTransport> made) {
            return std::make_unique<testing::HeldTransport>(std::move(made), gates);
        };
        model = makeModel(options);
        program = std::make_unique<testing::ProgramWindow>(*model);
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

    FreshHome home;
    testing::LiveServer server;
    std::unique_ptr<testing::ManualAccessDestination> served;
    testing::FTPServers ftp;
    std::unique_ptr<testing::ManualAccessDestination> ftpServed;
    QStringList site;
    const std::shared_ptr<testing::FakeFolderChooser> chooser =
        std::make_shared<testing::FakeFolderChooser>();
    const std::shared_ptr<testing::HeldTransport::Gates> gates =
        std::make_shared<testing::HeldTransport::Gates>();
    std::unique_ptr<AppModel> model;
    std::unique_ptr<testing::ProgramWindow> program;
    int quitsAsked = 0;
};

TEST_F(FirstDayJourney, FromTheWelcomeTourToDeploymentsOnTwoServersAndTheirHistory) {
    // First start: the tour, closed with "Commencer".
    QWidget* welcome = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (welcome = program->windows.window(QStringLiteral("welcome"))) != nullptr; },
        bound))
        << "the tour opens at the first start";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(welcome));
    testing::pictureStandardVariants(*welcome, QStringLiteral("01-welcome"));
    const QPointer<QWidget> tour(welcome);
    click(welcome->findChild<WelcomeView*>()->startButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tour || !tour->isVisible(); }, bound));

    // A new profile from the profile editor's card, for the SFTP server.
    openSection(QStringLiteral("Profils"));
    ASSERT_TRUE(page<ProfileView>().noProfileCard()->isVisible());
    picture("02", "no-profile");
    click(page<ProfileView>().noProfileCard()->createButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->profiles().size() == 1; }, bound));
    settle();
    setUpProfile({QStringLiteral("SFTP"), server.port, server.user, server.password,
                  served->profile().remoteRoot},
                 source(), "03");

    // The test: the server's key offered before any login, then trusted.
    const int attempts = server.logLinesContaining(QStringLiteral("userauth-request"));
    click(page<ProfileView>().findChild<ConnectionView*>()->testButton());
    RootPrompts& prompts = program->prompts();
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.hostKeyAlert() != nullptr; }, bound))
        << model->statusDetail().toStdString();
    EXPECT_EQ(server.logLinesContaining(QStringLiteral("userauth-request")), attempts)
        << "no password before the key is trusted";
    testing::pictureStandardVariants(*prompts.hostKeyAlert(), QStringLiteral("04-host-key"));
    click(buttonReading(prompts.hostKeyAlert(), QStringLiteral("Faire confiance")));
    waitUntilTrusted();
    picture("04", "trusted");

    // The first deployment: the plan read, one file left out, the rest published.
    openSection(QStringLiteral("Auto-déploiement"));
    const QString leftOut = analyseAndTransfer(true, "05");
    QMap<QString, QByteArray> expected = testing::filesUnder(source());
    expected.remove(leftOut);
    EXPECT_EQ(testing::filesUnder(served->served()), expected) << "byte for byte";

    // Two files changed here and one on the server: the server's change is offered and kept.
    testing::writeBytes(source() + u'/' + site[1], "changed here");
    testing::writeBytes(source() + u'/' + site[2], "changed here too");
    const QString theirs = site[3];
    served->write(theirs, "changed on the server");
    served->handOver();
    auto& conflicted = page<DeploymentView>();
    press(conflicted.actionBar()->analysisButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
        << model->statusDetail().toStdString();
    RemoteChangeCard& conflicts = *conflicted.remoteChangeCard();
    ASSERT_TRUE(conflicts.isVisible());
    ASSERT_EQ(conflicts.blocks().size(), 1u);
    EXPECT_EQ(conflicts.blocks()[0]->path(), theirs);
    picture("06", "server-change-offered");
    click(conflicts.blocks()[0]->keepButton());
    press(conflicted.actionBar()->transferButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::completed)
        << model->statusDetail().toStdString();
    EXPECT_EQ(served->content(theirs), "changed on the server");
    EXPECT_EQ(served->content(site[1]), "changed here");
    EXPECT_EQ(served->content(site[2]), "changed here too");
    picture("06", "second-deployment");

    // The history: both deployments.
    openSection(QStringLiteral("Historique"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HistoryPage>().rows().size() == 2; }, bound));
    picture("07", "history");

    // A second profile, for explicit FTPS on ProFTPD, its certificate checked against the
    // test authority, deployed the same way.
    openSection(QStringLiteral("Profils"));
    click(page<ProfileView>().actionBar()->button(ProfileActionBar::Action::create));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->profiles().size() == 2; }, bound));
    settle();
    const QString secondSite = home.folder.path() + QStringLiteral("/second-site");
    ASSERT_TRUE(QDir().mkpath(secondSite));
    testing::writeSite(secondSite);
    setUpProfile({QStringLiteral("FTPS - TLS explicite"), ftp.explicitPort, ftp.user,
                  QStringLiteral("not-the-password"), ftpServed->profile().remoteRoot},
                 secondSite, "08");

    // A wrong password: the server's refusal in the window, and nothing published.
    auto* connection = page<ProfileView>().findChild<ConnectionView*>();
    click(connection->testButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return connection->errorCard()->isVisible() && !model->phase().isBusy(); }, bound))
        << model->statusDetail().toStdString();
    EXPECT_NE(model->connectionState().kind(), ConnectionState::Kind::trusted);
    EXPECT_TRUE(testing::filesUnder(ftpServed->served()).isEmpty());
    picture("08", "wrong-password");
    type(connection->passwordField(), ftp.password);
    click(connection->testButton());
    waitUntilTrusted();
    EXPECT_FALSE(connection->errorCard()->isVisible());
    openSection(QStringLiteral("Auto-déploiement"));
    analyseAndTransfer(false, "09");
    EXPECT_EQ(testing::filesUnder(ftpServed->served()), testing::filesUnder(secondSite));

    // Quitting while a transfer runs asks first; called off, the transfer goes on to its end.
    testing::writeBytes(secondSite + u'/' + site[5], "changed before quitting");
    auto& held = page<DeploymentView>();
    press(held.actionBar()->analysisButton());
    gates->transfer.close();
    click(held.actionBar()->transferButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::transferring);
    quitWithTheKeyboard();
    QMessageBox* asked = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (auto* box : program->window().findChildren<QMessageBox*>())
                if (box->isVisible())
                    asked = box;
            return asked != nullptr;
        },
        bound))
        << "a quit during a transfer is asked first";
    EXPECT_EQ(asked->text(), QStringLiteral("Arrêter et quitter ?"));
    testing::pictureStandardVariants(*asked, QStringLiteral("10-quit-asked"));
    click(buttonReading(asked, QStringLiteral("Annuler")));
    EXPECT_EQ(program->quit.state(), QuitFlow::State::running);
    gates->transfer.open();
    testing::settleOperation(*model);
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::completed)
        << model->statusDetail().toStdString();
    EXPECT_EQ(ftpServed->content(site[5]), "changed before quitting");
    EXPECT_EQ(quitsAsked, 0);

    // The source folder removed while the window shows it: the message, and nothing deleted
    // on the server.
    const QMap<QString, QByteArray> published = testing::filesUnder(ftpServed->served());
    ASSERT_TRUE(QDir().rename(secondSite, secondSite + QStringLiteral("-moved")));
    auto& deployment = page<DeploymentView>();
    press(deployment.actionBar()->analysisButton());
    settle();
    EXPECT_TRUE(model->errorMessage().has_value()) << "the missing folder is said";
    EXPECT_FALSE(deployment.errorList()->banners().empty());
    EXPECT_EQ(testing::filesUnder(ftpServed->served()), published);
    picture("11", "source-removed");

    // The history repeats a pending error in an alert, read and closed.
    openSection(QStringLiteral("Historique"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HistoryPage>().rows().size() >= 4; }, bound));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->prompts().errorAlert() != nullptr; }, bound));
    EXPECT_EQ(program->prompts().errorAlert()->informativeText(), *model->errorMessage());
    picture("12", "history");
    click(program->prompts().errorAlert()->buttons().value(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->prompts().errorAlert() == nullptr; }, bound));

    // Idle, a quit goes through without a question, once the work and the saves have ended.
    quitWithTheKeyboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return quitsAsked == 1; }, bound)) << [&] {
        std::string open = "quit state " + std::to_string(int(program->quit.state()));
        for (auto* box : program->window().findChildren<QMessageBox*>())
            if (box->isVisible())
                open += "; asked: " + box->text().toStdString();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                open += "; shown: " + std::string(top->metaObject()->className()) + " " +
                        top->objectName().toStdString();
        if (QWidget* modal = QApplication::activeModalWidget())
            open += "; modal: " + modal->objectName().toStdString();
        return open;
    }();
    EXPECT_EQ(program->quit.state(), QuitFlow::State::quitting);
}

} // namespace
} // namespace vistrel
