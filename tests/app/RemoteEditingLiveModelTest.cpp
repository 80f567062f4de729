// A server file edited through the model over a real OpenSSH server: opened into the
// workspace, saved in place and by renaming a new file over the copy, sent automatically, then
// a change on the server, the comparison and the user's version sent over it. Run under
// scripts/with-sshd.
#include "app/AppModelFixture.h"
#include "app/AppSettings.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ManualDeploymentModel.h"
#include "core/TaskHandle.h"
#include "core/WorkerPool.h"
#include "platform/WorkspaceFileLauncher.h"
#include "support/WaitFor.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/sftp/SFTPService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

using State = RemoteEditingSession::State;

class RecordingLauncher final : public FileOpeningApplicationLaunching {
public:
    QStringList opened;
    QCoro::Task<void> open(QString file, std::optional<QString>) override {
        opened << file;
        co_return;
    }
    void reveal(QString) override {}
};

int modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

bool settle(const std::function<bool()>& done) {
    return QTest::qWaitFor([&] { return done(); }, 30000);
}

TEST(RemoteEditingLiveModel, AServerFileIsEditedSentComparedAndReplaced) {
    std::unique_ptr<testing::ManualAccessDestination> served =
        testing::serverDestinationForThisTest(testing::Server::sftp, QStringLiteral("editing-"));
    if (!served)
        GTEST_SKIP() << "needs scripts/with-sshd";
    served->write(QStringLiteral("site/page.txt"), "v1");
    served->handOver();

    QTemporaryDir folder;
    const QString source = folder.path() + QStringLiteral("/source");
    const QString appFiles = folder.path() + QStringLiteral("/app");
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(QDir().mkpath(appFiles));
    const QString temporary = folder.path() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(temporary));
    qputenv("TMPDIR", temporary.toUtf8());

    testing::ModelServices fakes;
    const auto workers = std::make_shared<WorkerPool>();
    fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));
    fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
        nullptr, sftpTransportMaker(workers, fakes.clock), nullptr);
    const auto launcher = std::make_shared<RecordingLauncher>();
    fakes.services.fileLauncher = launcher;
    fakes.settings->setValue(settingsKeys::appFilesRootBookmark, testing::folderBookmark(appFiles));
    fakes.settings->setValue(QStringLiteral("fileOpening.automaticallyUploadEdits"), true);

    // The profile pins the key the server was started with.
    SyncProfile profile = served->profile();
    ASSERT_TRUE(profile.pinnedHostKeyFingerprint);
    profile.name = QStringLiteral("Site");
    profile.sourcePath = source;
    profile.sourceBookmark = testing::folderBookmark(source);
    profile.confirmManualDownload = false;
    testing::waitFor(
        fakes.services.keychain->savePassword(served->password(), profile.credentialAccount()));
    std::unique_ptr<AppModel> app = fakes.makeModel();
    AppModelTestAccess(*app).setProfiles({profile});
    AppModelTestAccess(*app).setSelectedProfileID(profile.id);
    AppModelTestAccess(*app).setProfile(profile);
    fakes.clock->setPassesPauses(true);
    app->testConnection(false);
    ASSERT_TRUE(settle([&] { return !app->phase().isBusy(); }));
    ASSERT_EQ(app->connectionState().kind(), ConnectionState::Kind::trusted)
        << app->phase().message().toStdString();
    // From here the watch's second passes only when the test says so.
    fakes.clock->setPassesPauses(false);

    ManualDeploymentModel& manual = app->manualDeployment();
    manual.setVisible(true);
    manual.openDirectory(QStringLiteral("site"), ManualPaneSide::remote);
    ASSERT_TRUE(settle([&] {
        return !manual.isLoadingRemote() && !manual.remoteEntries().empty();
    })) << manual.errorMessage().value_or(QString()).toStdString();
    manual.editRemoteFile(QStringLiteral("site/page.txt"), std::nullopt, false);
    ASSERT_TRUE(settle([&] {
        return !manual.isOpeningFile() && !manual.isBusy() && manual.editingSessions().size() == 1;
    })) << manual.errorMessage().value_or(QString()).toStdString();
    const QUuid id = manual.editingSessions().front().id;
    const QString copy = manual.editingSessions().front().localURL;
    ASSERT_EQ(launcher->opened, QStringList{copy});
    const QString profileFolder =
        QFileInfo(appFiles).canonicalFilePath() + QStringLiteral("/Espace de travail/Site");
    EXPECT_EQ(copy, profileFolder + QStringLiteral("/site/page.txt"));
    EXPECT_EQ(modeOf(copy), 0600);
    EXPECT_EQ(modeOf(profileFolder), 0700);

    const auto session = [&] { return *manual.editingSession(id); };
    const auto poll = [&](int times) {
        for (int i = 0; i < times; ++i) {
            const std::size_t before = fakes.clock->pauses().size();
            fakes.clock->advance(1);
            ASSERT_TRUE(settle([&] { return fakes.clock->pauses().size() > before; }));
        }
    };
    // Idle includes the reload of the server's pane that follows each send, so that no
    // connection is still opening when the test ends. The session still says "sent" of the
    // last send until the watch has found the next save, which can be after the clock's
    // steps: the server's file tells which send is done.
    const auto sentAndIdle = [&](const QByteArray& content) {
        return [&manual, &session, &served, content] {
            return !manual.isBusy() && !manual.isStartingOperation() && !manual.isLoadingRemote() &&
                   !manual.isPreparingListing() && session().state == State::sent &&
                   served->content(QStringLiteral("site/page.txt")) == content;
        };
    };

    // Saved in place.
    writeFile(copy, "v2 saved in place");
    poll(2);
    ASSERT_TRUE(settle(sentAndIdle("v2 saved in place")))
        << (session().message ? session().message->french() : QString()).toStdString();
    EXPECT_EQ(served->content(QStringLiteral("site/page.txt")), QByteArray("v2 saved in place"));

    // Saved as editors do that write a new file and rename it over the old one.
    writeFile(copy + QStringLiteral(".new"), "v3 renamed over the copy");
    ASSERT_EQ(::rename(QFile::encodeName(copy + QStringLiteral(".new")).constData(),
                       QFile::encodeName(copy).constData()),
              0);
    poll(2);
    ASSERT_TRUE(settle(sentAndIdle("v3 renamed over the copy")))
        << (session().message ? session().message->french() : QString()).toStdString();
    EXPECT_EQ(served->content(QStringLiteral("site/page.txt")),
              QByteArray("v3 renamed over the copy"));

    // Someone else changes the server's file: the next save meets a conflict.
    served->write(QStringLiteral("site/page.txt"), "theirs");
    served->handOver();
    writeFile(copy, "mine");
    poll(2);
    ASSERT_TRUE(settle([&] { return !manual.isBusy() && session().state == State::conflict; }));
    EXPECT_EQ(served->content(QStringLiteral("site/page.txt")), QByteArray("theirs"));

    manual.compareEditingSession(id);
    ASSERT_TRUE(settle([&] { return !manual.isComparing(); }));
    ASSERT_TRUE(session().comparison)
        << (session().message ? session().message->french() : QString()).toStdString();
    EXPECT_EQ(session().comparison->localText, QStringLiteral("mine"));
    EXPECT_EQ(session().comparison->remoteText, QStringLiteral("theirs"));

    // "Envoyer ma version".
    manual.sendEditingSession(id, true);
    ASSERT_TRUE(settle(sentAndIdle("mine")))
        << (session().message ? session().message->french() : QString()).toStdString();
    EXPECT_EQ(served->content(QStringLiteral("site/page.txt")), QByteArray("mine"));

    testing::waitFor(manual.endEditingSessionsForQuit(manual.editingDigestsAtQuitPrompt()));
    EXPECT_FALSE(QFile::exists(copy));
    // As at quit: an opening the last listing began is awaited, not left suspended.
    testing::waitFor(fakes.services.transportFactory->sessions().closeAll());
    qunsetenv("TMPDIR");
}

} // namespace
} // namespace vistrel
