// The deployment section end to end in the program's main window, 1440 × 900, on a real X
// server (scripts/with-xvfb), against the OpenSSH server scripts/with-sshd starts. Profiles
// are made through the model; then only clicks: the server's key trusted in the shell's
// alert, a site of 60 files analysed and transferred, a wrong password, two files changed on
// the server settled one each way, and a decomposed name and a leftover upload repaired
// through the housekeeping sheets. The test writes into the served folder as root and hands
// the files to the server's account. States are pictured from the model's signals, the
// analysis and the transfer held part-way for it.
#include "app/AppModelFixture.h"
#include "app/HeldTransport.h"
#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/RemoteFindingsModel.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "platform/CredentialStore.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/sftp/SFTPService.h"
#include "ui/deployment/AutoDeploymentReportView.h"
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentActionBar.h"
#include "ui/deployment/DeploymentErrorList.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentPathsCard.h"
#include "ui/deployment/DeploymentProgressCard.h"
#include "ui/deployment/PlanCard.h"
#include "ui/deployment/PlanListView.h"
#include "ui/deployment/ProgramWindow.h"
#include "ui/deployment/RemoteChangeCard.h"
#include "ui/deployment/RemoteHousekeepingBanners.h"
#include "ui/deployment/RemoteHousekeepingSheet.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/deployment/SiteTree.h"
#include "ui/design/AppErrorBanner.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/ChangePaginationBar.h"
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/HousekeepingBanner.h"
#include "ui/design/WrappedPlainText.h"

#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUuid>

namespace vistrel {
namespace {

using Kind = AppPhase::Kind;
using Gates = testing::HeldTransport::Gates;

// Gives a file on disk the age a test needs. ReadWrite keeps the content of an existing file, and
// the file must be open for its time to be set. A failed ASSERT leaves this function only; the
// calling test is marked failed but goes on.
void setModificationTime(const QString& path, Date date) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(date.toDateTime(), QFileDevice::FileModificationTime));
}

// The name of an interrupted upload of `path`: index.html gives index.html.vistrel-temp- followed
// by a UUID of 36 characters. Each call draws a new UUID, so a test must keep the result to find
// the file again.
QString leftoverOf(const QString& path) {
    return path + QStringLiteral(".vistrel-temp-") +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Each test fills the source folder, makes a profile, then creates `program` on the model, in that
// order. The helpers that use `view()` need `program` to exist.
class DeploymentScreenSftpLive : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        // Null when no server was started for the tests. The skip then leaves SetUp before the
        // model is made, and the test body does not run.
        served =
            testing::serverDestinationForThisTest(testing::Server::sftp, QStringLiteral("screen-"));
        if (!served)
            GTEST_SKIP() << "needs scripts/with-sshd";
        ASSERT_TRUE(QDir().mkpath(source()));
        fakes.clock->setPassesPauses(true);
        // The fake clock starts at the real time, so that its now() agrees with the times the file
        // system gives to files written during the test. The ages of the leftover uploads are set
        // from it.
        fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));
        const DestinationTransportFactory::Maker sftp = sftpTransportMaker(workers, fakes.clock);
        // Each SFTP transport the factory makes is wrapped in one that obeys `gates`. The closure
        // holds its own shared pointer to them, so the test and the transports act on the same
        // gates for as long as either lives.
        DestinationTransportFactory::Maker held =
            [sftp, gates = gates](const TransportSettings& settings) {
                return std::make_unique<testing::HeldTransport>(sftp(settings), gates);
            };
        // The other two makers stay null, as these tests connect over SFTP only. The factory must
        // be in the services before the model is made from them.
        fakes.services.transportFactory =
            std::make_shared<DestinationTransportFactory>(nullptr, held, nullptr);
        model = fakes.makeModel();
    }
    // Runs after a skip too, when there is no model to settle.
    void TearDown() override {
        if (!model)
            return;
        // A test that failed part-way can leave an operation held at a gate. Both are opened
        // before the settling, which would otherwise wait for an operation that cannot end, and
        // the operation is over before the members are destroyed.
        gates->scan.open();
        gates->events.open();
        testing::settleOperation(*model);
    }

    QString source() const { return folder.path() + QStringLiteral("/source"); }
    // A profile of the served folder, made as the model's own commands leave it, its password
    // in the keyring; `trusted`: the server's key already pinned.
    void makeProfile(bool trusted, const QString& password) {
        SyncProfile profile = served->profile();
        profile.name = QStringLiteral("Boutique");
        // Without a pinned fingerprint the first connection has to ask about the server's key;
        // with it, the connection goes straight on to the password.
        if (!trusted)
            profile.pinnedHostKeyFingerprint = std::nullopt;
        profile.sourcePath = source();
        profile.sourceBookmark = testing::folderBookmark(source());
        // The password is stored under the account name the profile itself gives, and the wait
        // makes sure it is there before a click can start a connection.
        testing::waitFor(
            fakes.services.keychain->savePassword(password, profile.credentialAccount()));
        // The list, the selection and the current profile are set one by one, so the three must
        // name the same profile.
        AppModelTestAccess(*model).setProfiles({profile});
        AppModelTestAccess(*model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*model).setProfile(profile);
    }
    DeploymentView& view() const { return program->deployment(); }
    // Clicks as a user would and returns once the operation the click started has settled, so the
    // caller can check the final phase at once. What must happen during the operation, a picture
    // or the opening of a gate, has to be arranged before the call. A failed ASSERT returns from
    // this helper alone, not from the test.
    void click(QWidget* button) {
        ASSERT_TRUE(button->isVisible() && button->isEnabled())
            << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        testing::settleOperation(*model);
    }
    // Arms a picture for the next time the phase becomes `kind`. It has to come before the click
    // that leads there, as the click returns only when the operation is over.
    void pictureWhenPhase(Kind kind, const char* state) {
        testing::pictureWhen(*model, &AppModel::phaseChanged, *fakes.clock, program->window(),
                             QString::fromLatin1(state),
                             [this, kind] { return model->phase().kind() == kind; });
    }
    // The paths in the order of the card's blocks, so that index 0 here and `blocks()[0]` are the
    // same file.
    QStringList shownConflicts() const {
        QStringList paths;
        for (const RemoteChangeBlock* block : view().remoteChangeCard()->blocks())
            paths << block->pathText()->text();
        return paths;
    }
    // Opens a banner's sheet without settling, since opening starts no operation. It returns a
    // value, so it can only use EXPECT; nullptr comes back when no sheet opened, and the caller
    // has to assert on it.
    RemoteHousekeepingSheet* openSheet(HousekeepingBanner* banner) {
        EXPECT_TRUE(banner->isVisible());
        QTest::mouseClick(banner->button(), Qt::LeftButton);
        QCoreApplication::processEvents();
        RemoteHousekeepingSheet* sheet = view().housekeepingSheets()->sheet();
        EXPECT_NE(sheet, nullptr);
        if (sheet != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        }
        return sheet;
    }

    std::unique_ptr<testing::ManualAccessDestination> served;
    testing::ScopedDataHome dataHome;
    QTemporaryDir folder;
    testing::ModelServices fakes;
    std::shared_ptr<WorkerPool> workers = std::make_shared<WorkerPool>();
    std::shared_ptr<Gates> gates = std::make_shared<Gates>();
    std::unique_ptr<AppModel> model;
    // Last, so destroyed first: the window goes before the model it shows, and the model before
    // the gates, the workers, the services and the folders it works with.
    std::unique_ptr<testing::ProgramWindow> program;
};

TEST_F(DeploymentScreenSftpLive, TheServerIsTrustedThenTheSiteAnalysedAndTransferred) {
    testing::writeSite(source());
    // The right password but no pinned key, so the key is the one thing left to settle.
    makeProfile(false, served->password());
    program = std::make_unique<testing::ProgramWindow>(*model);
    program->show();
    testing::pictureStandardVariants(program->window(), QStringLiteral("idle"));

    // The first contact only learns the server's key; the shell asks whether to trust it.
    click(view().header()->status()->testButton());
    QMessageBox* alert = program->prompts().hostKeyAlert();
    ASSERT_NE(alert, nullptr) << model->statusDetail().toStdString();
    // The button is found by its label among the alert's buttons and stays null when none bears
    // it.
    QAbstractButton* trust = nullptr;
    for (QAbstractButton* button : alert->buttons())
        if (button->text() == QStringLiteral("Faire confiance"))
            trust = button;
    ASSERT_NE(trust, nullptr);
    // Accepting the key carries the connection on, and `click` waits for its end, so the state can
    // be checked next.
    click(trust);
    ASSERT_EQ(model->connectionState().kind(), ConnectionState::Kind::trusted)
        << model->statusDetail().toStdString();

    // "Analyser et transférer", pictured while the server's tree is being read and once a
    // few files are across.
    DeploymentActionButton* primary = view().actionBar()->primaryButton();
    ASSERT_EQ(primary->title(), QStringLiteral("Analyser et transférer"));
    // Closed before the click, so that the reading of the server's tree stops there until its
    // picture is taken. The three pictures below are armed first because the single click on
    // `primary` runs through analysis and transfer without returning.
    gates->scan.close();
    testing::pictureWhen(
        *model, &AppModel::statusDetailChanged, *fakes.clock, program->window(),
        QStringLiteral("analysing"),
        [this] {
            // The status text changes at other steps as well, so both the phase and the exact
            // words are required. Once the picture is taken, the last callback opens the gate and
            // the analysis goes on.
            return model->phase().kind() == Kind::analyzing &&
                   model->statusDetail() == QStringLiteral("Lecture de l’arborescence du serveur…");
        },
        [this] { gates->scan.open(); });
    // The transfer is held after 20 events. They must bring at least three files across, or the
    // condition below would not be met and nothing would open the gate.
    gates->eventsBeforeHold = 20;
    testing::pictureWhen(
        *model, &AppModel::progressChanged, *fakes.clock, program->window(),
        QStringLiteral("transferring"),
        [this] {
            return model->phase().kind() == Kind::transferring &&
                   model->progress().completedFiles >= 3;
        },
        [this] {
            // The limit is lifted before the gate opens, so that the events that follow are not
            // held again.
            gates->eventsBeforeHold = -1;
            gates->events.open();
        });
    pictureWhenPhase(Kind::completed, "completed");
    click(primary);
    ASSERT_EQ(model->phase().kind(), Kind::completed) << model->statusDetail().toStdString();
    // Compares paths and contents, so a file missing, added or altered on the server fails the
    // test.
    EXPECT_EQ(testing::filesUnder(served->served()), testing::filesUnder(source()));
    EXPECT_EQ(view().pathsCard()->summaryLabel()->text(),
              QStringLiteral("Analyse terminée • transfert appliqué"));
    // Analysis and transfer from one click count as a single deployment.
    EXPECT_EQ(model->deploymentHistory().history().size(), 1u);
    // The report of the 60 files, thirty a page, once its page has followed its rows.
    fakes.clock->advance(DeploymentPlanViewModel::reportPace);
    QCoreApplication::processEvents();
    const AutoDeploymentReportView& report =
        *view().planCardSlot()->findChild<PlanCard*>()->reportView();
    ASSERT_TRUE(report.pager()->isVisible());
    EXPECT_EQ(report.pager()->captionText(), QStringLiteral("Page 1 sur 2"));
    // 60 files at 30 a page make two pages, the first of them full.
    EXPECT_EQ(report.list()->model()->rowCount(), 30);
}

// A password the server refuses: the test fails, nothing may be analysed, and the banner of
// the failed connection offers the test again.
TEST_F(DeploymentScreenSftpLive, AWrongPasswordFailsWithItsBanner) {
    testing::writeSite(source());
    // The key is already pinned, so the refusal comes from the password and no question about the
    // key gets in the way.
    makeProfile(true, QStringLiteral("not the password"));
    program = std::make_unique<testing::ProgramWindow>(*model);
    program->show();
    pictureWhenPhase(Kind::failed, "failed");
    click(view().header()->status()->testButton());
    ASSERT_EQ(model->phase().kind(), Kind::failed);
    EXPECT_EQ(model->connectionState().kind(), ConnectionState::Kind::failed);
    EXPECT_FALSE(view().actionBar()->primaryButton()->isEnabled());
    ASSERT_EQ(view().errorList()->banners().size(), 1u);
    EXPECT_EQ(view().errorList()->banners()[0]->actionButton()->text(),
              QStringLiteral("Tester la connexion"));
    EXPECT_EQ(view().errorList()->banners()[0]->message(),
              model->connectionErrorMessage().value_or(QString()));
    EXPECT_FALSE(view().pathsCard()->summaryLabel()->isVisible()) << "said once, by the banner";
    // The source holds 60 files, so an empty tree shows that the refusal came before any transfer.
    EXPECT_TRUE(served->tree().isEmpty()) << "nothing sent";
}

TEST_F(DeploymentScreenSftpLive, ChangesOnTheServerAreSettledAndItsNamesAndLeftoversRepaired) {
    // Each file holds "local " and its own name, as in "local replaced.html", so the checks at the
    // end can tell the local version from the one edited on the server.
    for (const char* page : {"kept.html", "replaced.html", "index.html"})
        testing::writeBytes(source() + u'/' + QString::fromLatin1(page),
                            QByteArray("local ") + page);
    makeProfile(true, served->password());
    program = std::make_unique<testing::ProgramWindow>(*model);
    program->show();
    click(view().header()->status()->testButton());
    DeploymentActionButton* primary = view().actionBar()->primaryButton();
    // This first transfer puts the three pages on the server. Without it the later edits there
    // would not be changes to files already deployed.
    click(primary);
    ASSERT_EQ(model->phase().kind(), Kind::completed) << model->statusDetail().toStdString();

    // Two files edited on the server since; a decomposed name and two leftover uploads, one
    // two hours old and one of 59 minutes.
    served->write(QStringLiteral("kept.html"), "edited on the server");
    served->write(QStringLiteral("replaced.html"), "edited on the server too");
    // Each é is an e followed by a combining accent: 12 characters here, and 10 in the composed
    // form the repair gives.
    const QString decomposed = QStringLiteral("Re\u0301sume\u0301.txt");
    served->write(decomposed, "summary");
    const QString old = leftoverOf(QStringLiteral("index.html"));
    const QString recent = leftoverOf(QStringLiteral("kept.html"));
    served->write(old, "half a page");
    served->write(recent, "half another page");
    // After the last write, since files written by root have to belong to the server's account
    // before it can rename or delete them.
    served->handOver();
    const Date now = fakes.clock->now();
    // The times are set after the contents, as writing a file makes it new again. The two files
    // become 7,200 and 3,540 seconds old.
    setModificationTime(served->at(old), now.addingSeconds(-2 * 3600));
    setModificationTime(served->at(recent), now.addingSeconds(-59 * 60));
    // With `ask`, the same button that went straight to the transfer above now stops for a
    // decision on each conflict.
    model->setAutoRemoteConflictPolicy(AutoRemoteConflictPolicy::ask);

    click(primary);
    ASSERT_EQ(model->phase().kind(), Kind::awaitingConfirmation)
        << model->statusDetail().toStdString();
    RemoteChangeCard& card = *view().remoteChangeCard();
    ASSERT_TRUE(card.isVisible());
    // Only the two edited pages are conflicts; the decomposed name and the leftovers are left to
    // the banners.
    EXPECT_EQ(shownConflicts(),
              (QStringList{QStringLiteral("kept.html"), QStringLiteral("replaced.html")}));
    EXPECT_EQ(card.title()->text(), QStringLiteral("Modifications détectées sur le serveur"));
    EXPECT_EQ(card.blocks()[0]->keepButton()->text(),
              QStringLiteral("Conserver la version distante"));
    // Both pointers are kept to the end of the test: the banners are shown and hidden, not
    // replaced.
    HousekeepingBanner* names = view().namesBanner()->namesBanner();
    HousekeepingBanner* uploads = view().uploadsBanner()->uploadsBanner();
    EXPECT_TRUE(names->isVisible());
    EXPECT_TRUE(uploads->isVisible());
    testing::pictureStandardVariants(program->window(), QStringLiteral("conflicts-server"));

    // A plain mouse click, as a choice starts no operation to settle. The block of a settled file
    // leaves the card, so index 0 is kept.html here and replaced.html at the second click.
    QTest::mouseClick(card.blocks()[0]->keepButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(shownConflicts(), QStringList{QStringLiteral("replaced.html")});
    QTest::mouseClick(card.blocks()[0]->replaceButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(card.isVisible());
    // With no conflict left the button carries on with the transfer, following the two choices.
    click(primary);
    ASSERT_EQ(model->phase().kind(), Kind::completed) << model->statusDetail().toStdString();
    // Keeping leaves the server's bytes alone; replacing sends the local file over them.
    EXPECT_EQ(served->content(QStringLiteral("kept.html")), "edited on the server");
    EXPECT_EQ(served->content(QStringLiteral("replaced.html")), "local replaced.html");

    // A transfer clears what the analysis found; "Analyser" finds it again.
    click(view().progressCard()->analyzeButton());
    ASSERT_TRUE(names->isVisible());
    ASSERT_TRUE(uploads->isVisible());
    testing::pictureStandardVariants(program->window(), QStringLiteral("housekeeping-banners"));

    RemoteHousekeepingSheet* sheet = openSheet(names);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Renommer 1 élément"));
    click(sheet->actionButton());
    EXPECT_EQ(view().housekeepingSheets()->sheet(), nullptr) << "closed once the run started";
    // The text after << is evaluated only when the check fails, that is when there is a message to
    // read.
    EXPECT_FALSE(model->errorMessage()) << model->errorMessage()->toStdString();
    QStringList tree = served->tree();
    // Present under the new name and absent under the old, with the same content: the file was
    // renamed, not copied.
    EXPECT_TRUE(tree.contains(unicode::nfc(decomposed)));
    EXPECT_FALSE(tree.contains(decomposed));
    EXPECT_EQ(served->content(unicode::nfc(decomposed)), "summary");

    // The first sheet has closed, so its pointer is replaced before anything uses it again.
    sheet = openSheet(uploads);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->findings()->rowCount(), 1) << "the one of 59 minutes is not offered";
    EXPECT_EQ(sheet->actionButton()->text(), QStringLiteral("Supprimer 1 fichier"));
    click(sheet->actionButton());
    EXPECT_FALSE(model->errorMessage()) << model->errorMessage()->toStdString();
    // The tree is a copy taken at one moment and has to be read again after the deletion.
    tree = served->tree();
    EXPECT_FALSE(tree.contains(old));
    EXPECT_TRUE(tree.contains(recent));
    // The 59-minute leftover is still on the server, yet the banner goes: it is shown for uploads
    // that can be deleted, not for those still too recent.
    EXPECT_FALSE(names->isVisible());
    EXPECT_FALSE(uploads->isVisible());
}

} // namespace
} // namespace vistrel
