// The remote editing card on OpenSSH (scripts/with-sshd): a server file edited, sent from the
// card, changed on the server, compared with both versions shown, and replaced through the
// card's confirmation; the server's file then equals the copy.
#include "app/AppModelFixture.h"
#include "app/AppModelTestAccess.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ManualDeploymentModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/WorkerPool.h"
#include "platform/CredentialStore.h"
#include "platform/WorkspaceFileLauncher.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/sftp/SFTPService.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/manual/RemoteEditingCard.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using State = RemoteEditingSession::State;

// Stands in for the desktop so that opening a file starts no editor. open() completes as soon as
// it is awaited, and the test then plays the editor itself by writing to the local copy.
class NoLaunch final : public FileOpeningApplicationLaunching {
public:
    QCoro::Task<void> open(QString, std::optional<QString>) override { co_return; }
    void reveal(QString) override {}
};

// Runs the event loop until the condition holds and returns false if 30 seconds pass first. The
// loop has to run because the model's work and the card's repainting advance on it.
bool settle(const std::function<bool()>& done) {
    return QTest::qWaitFor([&] { return done(); }, 30000);
}

// Truncating keeps no tail of a longer earlier text. The file is closed, and so flushed, when the
// function returns, which lets a following poll() read the new bytes. A failed assertion leaves
// this helper but not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(ManualEditingCardLive, SentComparedAndReplacedThroughTheCard) {
    std::unique_ptr<testing::ManualAccessDestination> served =
        testing::serverDestinationForThisTest(testing::Server::sftp, QStringLiteral("card-"));
    if (!served)
        GTEST_SKIP() << "needs scripts/with-sshd";
    served->write(QStringLiteral("page.txt"), "v1");
    served->handOver();

    QTemporaryDir folder;
    const QString source = folder.path() + QStringLiteral("/source");
    const QString appFiles = folder.path() + QStringLiteral("/app");
    const QString temporary = folder.path() + QStringLiteral("/tmp");
    for (const QString& made : {source, appFiles, temporary})
        ASSERT_TRUE(QDir().mkpath(made));
    // Read before the override so that the end of the test can put it back. Qt takes its temporary
    // folder from TMPDIR on Unix, hence the change comes before the model is made.
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.toUtf8());

    testing::ModelServices fakes;
    const auto workers = std::make_shared<WorkerPool>();
    fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));
    // Only the SFTP maker is supplied and the two other places are null, so the profile must be
    // one that is served over SFTP.
    fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
        nullptr, sftpTransportMaker(workers, fakes.clock), nullptr);
    fakes.services.fileLauncher = std::make_shared<NoLaunch>();
    fakes.settings->setValue(settingsKeys::appFilesRootBookmark, testing::folderBookmark(appFiles));
    SyncProfile profile = served->profile();
    profile.name = QStringLiteral("Site");
    profile.sourcePath = source;
    profile.sourceBookmark = testing::folderBookmark(source);
    profile.confirmManualDownload = false;
    // Stored before the profile is opened, under the account name that the finished profile
    // yields, so that the connection finds the password without asking.
    testing::waitFor(
        fakes.services.keychain->savePassword(served->password(), profile.credentialAccount()));
    std::unique_ptr<AppModel> app = fakes.makeModel();
    fakes.clock->setPassesPauses(true);
    testing::openTrustedProfile(*app, profile);
    ManualDeploymentModel& manual = app->manualDeployment();
    manual.setVisible(true);
    manual.reloadPane(ManualPaneSide::remote, true);
    // Both conditions matter: "not loading" is already true before a listing has begun, while
    // entries show that one has arrived.
    ASSERT_TRUE(settle([&] {
        return !manual.isLoadingRemote() && !manual.remoteEntries().empty();
    })) << manual.errorMessage().value_or(QString()).toStdString();
    // Pauses let through while the profile opened now have to wait for the test to advance the
    // clock, which is what lets poll() step the watching of the copy.
    fakes.clock->setPassesPauses(false);

    ViewModelFactory factory(*app);
    QWidget window;
    setEnvironmentLanguage(&window, AppLanguage::french);
    auto* layout = new QVBoxLayout(&window);
    // The layout hands the card to the window. The window is declared after the factory and the
    // model, so it is destroyed before them and the card does not outlive what it shows.
    auto* card = new RemoteEditingCard(*factory.remoteEditing(&window));
    layout->addWidget(card);
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    manual.editRemoteFile(QStringLiteral("page.txt"), std::nullopt, false);
    ASSERT_TRUE(settle([&] {
        return !manual.isOpeningFile() && manual.editingSessions().size() == 1;
    })) << manual.errorMessage().value_or(QString()).toStdString();
    const QUuid id = manual.editingSessions().front().id;
    const QString copy = manual.editingSessions().front().localURL;
    // Looks the session up afresh at each call and returns a copy, so a waiting condition sees the
    // current state. The session must still exist, as the result is dereferenced directly.
    const auto session = [&] { return *manual.editingSession(id); };
    // Steps the clock twice and waits each time for one more recorded pause, the sign that the
    // woken work has run and gone back to waiting. With 5 pauses recorded, the rounds end at 6 and
    // 7 or more. The count is taken before advancing, or a pause begun at once would be missed.
    const auto poll = [&] {
        for (int i = 0; i < 2; ++i) {
            const std::size_t before = fakes.clock->pauses().size();
            fakes.clock->advance(1);
            ASSERT_TRUE(settle([&] { return fakes.clock->pauses().size() > before; }));
        }
    };
    // Finds the button by object name, whatever the language, and searches the row again on every
    // try because the card may rebuild it. Waiting for it to be enabled matters, since a click on
    // a disabled button does nothing.
    const auto press = [&](const char* name) {
        QPushButton* button = nullptr;
        ASSERT_TRUE(settle([&] {
            QWidget* row = card->row(id);
            button = row ? row->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
            return button && button->isEnabled();
        })) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    };
    // Used together with the session's state, so that the next step does not start while a
    // transfer or the listing around it is still running.
    const auto quiet = [&] {
        return !manual.isBusy() && !manual.isStartingOperation() && !manual.isLoadingRemote() &&
               !manual.isPreparingListing();
    };

    writeFile(copy, "mine v2");
    poll();
    ASSERT_TRUE(settle([&] { return session().state == State::modified; }));
    press("send");
    ASSERT_TRUE(settle([&] { return quiet() && session().state == State::sent; }))
        << (session().message ? session().message->french() : QString()).toStdString();
    EXPECT_EQ(served->content(QStringLiteral("page.txt")), QByteArray("mine v2"));

    // Both sides now differ from the "mine v2" last sent: the server holds "theirs" and the copy
    // "mine v3". Sending must therefore end in a conflict instead of overwriting the server's
    // text.
    served->write(QStringLiteral("page.txt"), "theirs");
    served->handOver();
    writeFile(copy, "mine v3");
    poll();
    ASSERT_TRUE(settle([&] { return session().state == State::modified; }));
    press("send");
    ASSERT_TRUE(settle([&] { return quiet() && session().state == State::conflict; }));
    press("compare");
    ASSERT_TRUE(settle([&] { return !manual.isComparing() && session().comparison; }));
    // The comparison being ready in the model does not mean that it is drawn yet, so the two text
    // panes are awaited separately.
    ASSERT_TRUE(settle([&] {
        QWidget* row = card->row(id);
        QWidget* local = row ? row->findChild<QWidget*>(QStringLiteral("local")) : nullptr;
        QWidget* remote = row ? row->findChild<QWidget*>(QStringLiteral("remote")) : nullptr;
        return local && remote &&
               local->findChild<QPlainTextEdit*>()->toPlainText() == QStringLiteral("mine v3") &&
               remote->findChild<QPlainTextEdit*>()->toPlainText() == QStringLiteral("theirs");
    }));
    // This press alone replaces nothing: the card first shows a confirmation, and its destructive
    // button sends the copy.
    press("sendMine");
    ASSERT_TRUE(settle([&] { return card->confirmation() != nullptr; }));
    QTest::mouseClick(card->confirmation()->findChild<QPushButton*>(QStringLiteral("destructive")),
                      Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return quiet() && session().state == State::sent; }))
        << (session().message ? session().message->french() : QString()).toStdString();
    EXPECT_EQ(served->content(QStringLiteral("page.txt")), QByteArray("mine v3"));

    testing::waitFor(manual.endEditingSessionsForQuit(manual.editingDigestsAtQuitPrompt()));
    // As at quit: an opening the last listing began is awaited, not left suspended.
    testing::waitFor(fakes.services.transportFactory->sessions().closeAll());
    // qgetenv gives an empty value both for an unset variable and for an empty one, so in both
    // cases the variable ends up unset.
    if (savedTemporary.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemporary);
}

} // namespace
} // namespace vistrel
