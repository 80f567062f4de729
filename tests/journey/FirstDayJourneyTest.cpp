// A person's first day with Vistrel, in the program's main window as src/main.cpp builds it, on
// the real composition of services (the desktop keyring of scripts/with-secret-service, the
// real SFTP destination against the OpenSSH of scripts/with-sshd, a fresh home folder), driven
// only with mouse and keys once the program has started: the welcome tour, a new SFTP profile
// typed in the profile pages, its server's key trusted, a site analysed and published with one
// file left out, a file changed on the server kept through the conflict card, and the history of
// both deployments. Only the folder dialog is answered by the test. A picture is taken at each
// step; their index is the walkthrough.
#include "app/AppModel.h"
#include "app/CompositionRoot.h"
#include "app/FakeFileDialogs.h"
#include "app/viewmodels/PlanListRoles.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "support/WidgetDriving.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/sftp/LiveServer.h"
#include "ui/deployment/ChangeRowDelegate.h"
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentActionBar.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/deployment/PlanCard.h"
#include "ui/deployment/PlanListView.h"
#include "ui/deployment/ProgramWindow.h"
#include "ui/deployment/RemoteChangeCard.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/deployment/SiteTree.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/EditableDeploymentPathField.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/NoProfileCard.h"
#include "ui/design/Switch.h"
#include "ui/design/UnderlineTab.h"
#include "ui/history/HistoryPage.h"
#include "ui/profiles/ConnectionView.h"
#include "ui/profiles/LocationView.h"
#include "ui/profiles/ProfileDeploymentView.h"
#include "ui/profiles/ProfileView.h"
#include "ui/shell/RootPrompts.h"
#include "ui/shell/SecondaryWindows.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/WelcomeView.h"

#include <QAbstractItemView>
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
        if (server.port == 0 || !served)
            GTEST_SKIP() << "needs scripts/with-sshd";
        ASSERT_TRUE(QDir().mkpath(source()));
        site = testing::writeSite(source());
        chooser->answer = source();
        ServiceOptions options;
        options.folderChooser = chooser;
        model = makeModel(options);
        program = std::make_unique<testing::ProgramWindow>(*model);
        registerSecondaryWindows(program->windows, program->shell, program->controller);
        program->show();
        settle();
    }
    void TearDown() override {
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
    void picture(const char* state) {
        settle();
        testing::pictureStandardVariants(program->window(), QString::fromLatin1(state));
    }
    // Runs a press of the deployment screen through to the end of what it started.
    void press(QWidget* button) {
        click(button);
        testing::settleOperation(*model);
    }

    FreshHome home;
    testing::LiveServer server;
    std::unique_ptr<testing::ManualAccessDestination> served;
    QStringList site;
    const std::shared_ptr<testing::FakeFolderChooser> chooser =
        std::make_shared<testing::FakeFolderChooser>();
    std::unique_ptr<AppModel> model;
    std::unique_ptr<testing::ProgramWindow> program;
};

TEST_F(FirstDayJourney, FromTheWelcomeTourToASecondDeploymentAndItsHistory) {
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

    // A new profile from the profile editor's card.
    openSection(QStringLiteral("Profils"));
    auto& profiles = page<ProfileView>();
    ASSERT_TRUE(profiles.noProfileCard()->isVisible());
    picture("02-no-profile");
    click(profiles.noProfileCard()->createButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->profiles().size() == 1; }, bound));
    settle();

    // The connection typed in.
    auto* connection = profiles.findChild<ConnectionView*>();
    ASSERT_NE(connection, nullptr);
    pick(connection->protocolMenu(), QStringLiteral("SFTP"));
    type(connection->hostField(), QStringLiteral("127.0.0.1"));
    type(connection->portField(), QString::number(server.port));
    type(connection->usernameField(), server.user);
    type(connection->passwordField(), server.password);
    picture("03-connection-typed");

    // The folders: the served folder typed in place, the site chosen in the folder dialog.
    openTab(profiles, 1);
    auto* folders = profiles.findChild<LocationView*>();
    ASSERT_NE(folders, nullptr);
    QWidget* remotePath = folders->remoteColumn()->pathArea();
    QTest::mouseDClick(remotePath, Qt::LeftButton, {}, remotePath->rect().center());
    settle();
    ASSERT_NE(folders->remoteEditor(), nullptr);
    QTest::keyClicks(folders->remoteEditor(), served->profile().remoteRoot);
    QTest::keyClick(folders->remoteEditor(), Qt::Key_Return);
    settle();
    click(folders->sourceColumn()->chooseButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->profile().sourcePath == source(); }, bound));
    picture("04-folders");

    // How it deploys: analysis and transfer apart, a transfer without a confirmation, and
    // the server's changes offered at each analysis.
    openTab(profiles, 2);
    auto* deploying = profiles.findChild<ProfileDeploymentView*>();
    ASSERT_NE(deploying, nullptr);
    if (deploying->combinedSwitch()->isChecked())
        click(deploying->combinedSwitch());
    if (!deploying->withoutConfirmationSwitch()->isChecked())
        click(deploying->withoutConfirmationSwitch());
    pick(deploying->policyMenu(), QStringLiteral("Demander à chaque analyse"));
    picture("05-deployment-settings");

    // The test: the server's key offered before any login, then trusted.
    openTab(profiles, 0);
    const int attempts = server.logLinesContaining(QStringLiteral("userauth-request"));
    click(connection->testButton());
    RootPrompts& prompts = program->prompts();
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.hostKeyAlert() != nullptr; }, bound))
        << model->statusDetail().toStdString();
    EXPECT_EQ(server.logLinesContaining(QStringLiteral("userauth-request")), attempts)
        << "no password before the key is trusted";
    testing::pictureStandardVariants(*prompts.hostKeyAlert(), QStringLiteral("06-host-key"));
    click(buttonReading(prompts.hostKeyAlert(), QStringLiteral("Faire confiance")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return model->connectionState().kind() == ConnectionState::Kind::trusted &&
                   !model->phase().isBusy();
        },
        bound))
        << model->statusDetail().toStdString();
    picture("07-trusted");

    // The first deployment: the plan read, one file left out, the rest published.
    openSection(QStringLiteral("Auto-déploiement"));
    auto& deployment = page<DeploymentView>();
    DeploymentActionBar& actions = *deployment.actionBar();
    press(actions.analysisButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
        << model->statusDetail().toStdString();
    PlanCard& plan = *deployment.planCardSlot()->findChild<PlanCard*>();
    PlanGroupSection& additions = *plan.section(ChangeGroup::add);
    EXPECT_EQ(additions.title()->text(), QStringLiteral("À ajouter (60)"));
    PlanListView& rows = *additions.list();
    const QModelIndex first = rows.model()->index(0, 0);
    const QString leftOut = first.data(RelativePathRole).toString();
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                      ChangeRowDelegate::boxRect(rows.visualRect(first)).center());
    settle();
    ASSERT_EQ(first.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    picture("08-plan-one-left-out");
    press(actions.transferButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::completed)
        << model->statusDetail().toStdString();
    QMap<QString, QByteArray> expected = testing::filesUnder(source());
    expected.remove(leftOut);
    EXPECT_EQ(testing::filesUnder(served->served()), expected) << "byte for byte";
    picture("09-first-deployment");

    // Two files changed here and one on the server: the server's change is offered and kept.
    testing::writeBytes(source() + u'/' + site[1], "changed here");
    testing::writeBytes(source() + u'/' + site[2], "changed here too");
    const QString theirs = site[3];
    served->write(theirs, "changed on the server");
    served->handOver();
    press(actions.analysisButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
        << model->statusDetail().toStdString();
    RemoteChangeCard& conflicts = *deployment.remoteChangeCard();
    ASSERT_TRUE(conflicts.isVisible());
    ASSERT_EQ(conflicts.blocks().size(), 1u);
    EXPECT_EQ(conflicts.blocks()[0]->path(), theirs);
    picture("10-server-change-offered");
    click(conflicts.blocks()[0]->keepButton());
    press(actions.transferButton());
    ASSERT_EQ(model->phase().kind(), AppPhase::Kind::completed)
        << model->statusDetail().toStdString();
    EXPECT_EQ(served->content(theirs), "changed on the server");
    EXPECT_EQ(served->content(site[1]), "changed here");
    EXPECT_EQ(served->content(site[2]), "changed here too");
    picture("11-second-deployment");

    // The history: both deployments, the newest first.
    openSection(QStringLiteral("Historique"));
    auto& history = page<HistoryPage>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return history.rows().size() == 2; }, bound));
    picture("12-history");
}

} // namespace
} // namespace vistrel
