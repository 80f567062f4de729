// A person's first day with Vistrel, in the program's main window as src/main.cpp builds it, on
// the real composition of services (the desktop keyring of scripts/with-secret-service, the
// real destinations against the OpenSSH of scripts/with-sshd and the ProFTPD of
// scripts/with-ftp-servers, a fresh home folder), driven only with mouse and keys once the
// program has started: the welcome tour, a new SFTP profile typed in the profile pages, its
// server's key trusted, a site analysed and published with one file left out, a file changed on
// the server kept through the conflict card, the history, a protection rule that keeps a file
// off the next deployment, the manual deployment (both panes browsed, a file dragged onto the
// server's pane with the real pointer, renamed, deleted, and the deletion of a file under the
// rule refused), then a second profile for explicit FTPS, first with a wrong
// password, deployed the same way, the dark look and Italian in the settings, an encrypted
// archive exported, the configuration reset and the archive imported (folders, host key and
// passwords given again, then a deployment), the server stopped during a held transfer and the
// retry once it is back, a quit asked during a transfer held by the test and called off, the
// source folder removed while the window shows it, and last a quit when idle. Only the file
// dialogs are answered by the test. A picture is taken at each step; their index is the
// walkthrough.
#include "journey/FirstDayJourney.h"

#include <gtest/gtest.h>

namespace vistrel::journey {
namespace {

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
    setUpProfile({QStringLiteral("SFTP"), relay->port(), server.user, server.password,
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

    protectWithARule();
    deployByHand();

    // A second profile, for explicit FTPS on ProFTPD, its certificate checked against the
    // test authority, deployed the same way.
    openSection(QStringLiteral("Profils"));
    click(page<ProfileView>().actionBar()->button(ProfileActionBar::Action::create));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->profiles().size() == 2; }, bound));
    settle();
    const QString ftpsProfile = model->profile().name;
    const QString secondSite = this->secondSite();
    ASSERT_TRUE(QDir().mkpath(secondSite));
    testing::writeSite(secondSite);
    setUpProfile({QStringLiteral("FTPS - TLS explicite"), ftp.explicitPort, ftp.user,
                  QStringLiteral("not-the-password"), ftpServed->profile().remoteRoot},
                 secondSite, "10");

    // A wrong password: the server's refusal in the window, and nothing published.
    auto* connection = page<ProfileView>().findChild<ConnectionView*>();
    click(connection->testButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return connection->errorCard()->isVisible() && !model->phase().isBusy(); }, bound))
        << model->statusDetail().toStdString();
    EXPECT_NE(model->connectionState().kind(), ConnectionState::Kind::trusted);
    EXPECT_TRUE(testing::filesUnder(ftpServed->served()).isEmpty());
    picture("10", "wrong-password");
    type(connection->passwordField(), ftp.password);
    click(connection->testButton());
    waitUntilTrusted();
    EXPECT_FALSE(connection->errorCard()->isVisible());
    openSection(QStringLiteral("Auto-déploiement"));
    analyseAndTransfer(false, "11");
    EXPECT_EQ(testing::filesUnder(ftpServed->served()), testing::filesUnder(secondSite));

    followTheSettings();
    archiveResetAndImport();
    stopTheServerDuringATransfer();
    chooseProfile(ftpsProfile);
    openSection(QStringLiteral("Auto-déploiement"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page<DeploymentView>().actionBar()->analysisButton()->isEnabled(); }, bound))
        << int(model->phase().kind()) << " " << int(model->connectionState().kind()) << " "
        << model->statusDetail().toStdString();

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
    testing::pictureStandardVariants(*asked, QStringLiteral("15-quit-asked"));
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
    picture("16", "source-removed");

    // The history repeats a pending error in an alert, read and closed.
    openSection(QStringLiteral("Historique"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HistoryPage>().rows().size() >= 4; }, bound));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->prompts().errorAlert() != nullptr; }, bound));
    EXPECT_EQ(program->prompts().errorAlert()->informativeText(), *model->errorMessage());
    picture("17", "history");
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
} // namespace vistrel::journey
