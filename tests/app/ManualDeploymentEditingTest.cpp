// Opening files and remote editing through the manual deployment model: the executable
// question, openings of both destinations, the watch of a copy on the fake clock, sending with
// its checks, conflicts and comparisons, finishing, the clean-up at quit and the recovery.
#include "app/ConnectionFixture.h"
#include "app/ManualDeploymentEditingFixture.h"
#include "app/ManualDeploymentModelTestAccess.h"
#include "support/WaitFor.h"

#include <QCryptographicHash>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::testing {
namespace {

using Operation = FakeManualAccess::Operation;

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString digestOf(const QByteArray& content) {
    return QString::fromLatin1(
        QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

// The modification date of `file`, read and put back: content changes that keep the size and
// the date are what the quick check of the watch cannot see.
struct FileTimes {
    struct timespec times[2]{};
    explicit FileTimes(const QString& file) {
        struct stat info {};
        ::stat(QFile::encodeName(file).constData(), &info);
        times[0] = info.st_atim;
        times[1] = info.st_mtim;
    }
    void restore(const QString& file) const {
        ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
    }
};

// Nothing in `folder` can be removed while this lives, whoever runs the tests: the immutable
// attribute for root, whom permissions do not stop, the folder's write permission otherwise.
class UnremovableEntries {
public:
    explicit UnremovableEntries(const QString& folder)
        : m_folder(QFile::encodeName(folder)) {
        if (::geteuid() != 0) {
            m_locked = ::chmod(m_folder.constData(), 0555) == 0;
            return;
        }
        m_locked = setImmutable(true);
    }
    ~UnremovableEntries() { unlock(); }
    UnremovableEntries(const UnremovableEntries&) = delete;
    UnremovableEntries& operator=(const UnremovableEntries&) = delete;

    bool locked() const { return m_locked; }
    void unlock() {
        if (!std::exchange(m_locked, false))
            return;
        if (::geteuid() != 0)
            (void)::chmod(m_folder.constData(), 0755);
        else
            setImmutable(false);
    }

private:
    QByteArray m_folder;
    bool m_locked = false;

    bool setImmutable(bool on) const {
        const int descriptor = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(descriptor);
        return done;
    }
};

const char* const openedNames[] = {"README",     "Setup.APP", "deploy.Sh", "x.desktop",
                                   "a.AppImage", "setup.exe", "a.tar.gz"};

bool asksFirst(const QString& name) {
    return name != u"README" && name != u"a.tar.gz";
}

TEST_F(ManualEditingTest, ExecutableLookingServerFilesAskFirstAndLocalFilesNever) {
    std::vector<std::pair<QString, QByteArray>> files;
    for (const char* name : openedNames)
        files.emplace_back(QString::fromUtf8(name), QByteArray("content of ") + name);
    writeBytes(source() + QStringLiteral("/deploy.Sh"), "#!/bin/sh\n");
    openServer(files);
    for (const char* raw : openedNames) {
        const QString name = QString::fromUtf8(raw);
        const std::size_t sessions = manual->editingSessions().size();
        manual->openRemoteFile(name, std::nullopt);
        if (asksFirst(name)) {
            ASSERT_TRUE(manual->executableOpeningRequest()) << raw;
            EXPECT_TRUE(manual->executableOpeningRequest()->editing);
            EXPECT_EQ(manual->executableOpeningRequest()->path, name);
            EXPECT_FALSE(manual->isOpeningFile());
            manual->confirmExecutableOpening();
            EXPECT_FALSE(manual->executableOpeningRequest());
        } else {
            EXPECT_FALSE(manual->executableOpeningRequest()) << raw;
        }
        ASSERT_TRUE(settle([&] { return openingDone(); }));
        ASSERT_EQ(manual->editingSessions().size(), sessions + 1) << raw;
        EXPECT_EQ(manual->editingSessions().back().path, name);
        EXPECT_EQ(launcher->openings.back().file, workspace() + QStringLiteral("/Site/") + name);
    }
    const std::size_t launched = launcher->openings.size();
    manual->openFile(QStringLiteral("deploy.Sh"), ManualPaneSide::local, std::nullopt, false);
    EXPECT_FALSE(manual->executableOpeningRequest());
    ASSERT_TRUE(settle([&] { return openingDone(); }));
    ASSERT_EQ(launcher->openings.size(), launched + 1);
    EXPECT_EQ(launcher->openings.back().file, source() + QStringLiteral("/deploy.Sh"));
    EXPECT_FALSE(manual->errorMessage());
}

TEST_F(ManualEditingTest, LocalTargetFilesAskTheSameAndOpenAsNumberedPrivateCopies) {
    for (const char* name : openedNames)
        writeBytes(target() + u'/' + QString::fromUtf8(name), name);
    writeBytes(target() + QStringLiteral("/a.txt"), "alpha");
    fakes.services.fileLauncher = launcher;
    open(localProfile());
    loadPanes();
    for (const char* raw : openedNames) {
        const QString name = QString::fromUtf8(raw);
        manual->openRemoteFile(name, std::nullopt);
        EXPECT_EQ(manual->executableOpeningRequest().has_value(), asksFirst(name)) << raw;
        if (manual->executableOpeningRequest()) {
            EXPECT_FALSE(manual->executableOpeningRequest()->editing);
        }
        ManualDeploymentModelTestAccess(*manual).setExecutableOpeningRequest(std::nullopt);
        ASSERT_TRUE(settle([&] { return openingDone(); }));
    }
    launcher->openings.clear();
    for (int i = 0; i < 2; ++i) {
        manual->openRemoteFile(QStringLiteral("a.txt"), std::nullopt);
        ASSERT_TRUE(settle([&] { return openingDone(); }));
    }
    ASSERT_EQ(launcher->openings.size(), 2u)
        << manual->errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(launcher->openings[0].file, workspace() + QStringLiteral("/a.txt"));
    EXPECT_EQ(launcher->openings[1].file, workspace() + QStringLiteral("/a (2).txt"));
    for (const auto& opening : launcher->openings) {
        EXPECT_EQ(readBytes(opening.file), QByteArray("alpha"));
        EXPECT_EQ(modeOf(opening.file), 0600);
    }
    // Nothing follows a copy of a local target.
    EXPECT_TRUE(manual->editingSessions().empty());
}

TEST_F(ManualEditingTest, TheEleventhFileIsRefusedButATrackedOneReopens) {
    std::vector<std::pair<QString, QByteArray>> files;
    for (int i = 0; i < 11; ++i)
        files.emplace_back(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i));
    openServer(files);
    for (int i = 0; i < 10; ++i)
        edit(QStringLiteral("f%1.txt").arg(i));
    ASSERT_EQ(manual->editingSessions().size(), 10u);
    const std::size_t downloads = std::size_t(server().calls(Operation::download));
    manual->editRemoteFile(QStringLiteral("f10.txt"), std::nullopt, false);
    EXPECT_FALSE(manual->isOpeningFile());
    EXPECT_EQ(manual->errorMessage(), text("Vous suivez déjà 10 fichiers. Terminez le suivi d’un "
                                           "fichier avant d’en ouvrir un autre."));
    const std::size_t launched = launcher->openings.size();
    edit(QStringLiteral("f3.txt"));
    EXPECT_EQ(manual->editingSessions().size(), 10u);
    ASSERT_EQ(launcher->openings.size(), launched + 1);
    EXPECT_EQ(launcher->openings.back().file, session(3).localURL);
    EXPECT_EQ(std::size_t(server().calls(Operation::download)), downloads);
}

TEST_F(ManualEditingTest, AProfileSwitchDuringTheDownloadOpensNothing) {
    openServer({{QStringLiteral("a.txt"), "alpha"}});
    server().beforeCall = [&](Operation operation, QString) -> QCoro::Task<void> {
        if (operation == Operation::download) {
            SyncProfile other = app->profile();
            other.host = QStringLiteral("elsewhere.example");
            AppModelTestAccess(*app).setProfile(other);
        }
        co_return;
    };
    manual->editRemoteFile(QStringLiteral("a.txt"), std::nullopt, false);
    ASSERT_TRUE(settle([&] { return openingDone(); }));
    EXPECT_EQ(manual->errorMessage(), staleText());
    EXPECT_TRUE(launcher->openings.empty());
    EXPECT_TRUE(manual->editingSessions().empty());
}

// The queue's stop button and the application's stop reach a file still being readied for
// opening (here its password read from the keyring, before any transfer runs): nothing is
// fetched or opened, no session starts, and the stop is no failure to show.
TEST_F(ManualEditingTest, StopCancelsAFileBeingReadiedForOpening) {
    const auto keychain = std::make_shared<RecordingKeychain>();
    fakes.services.keychain = keychain;
    openServer({{QStringLiteral("a.txt"), "alpha"}});
    keychain->put(QStringLiteral("secret"), app->profile().credentialAccount());
    AppModelTestAccess(*app).setPasswordInput(QString());
    const int downloads = server().calls(Operation::download);
    keychain->hold = true;
    manual->editRemoteFile(QStringLiteral("a.txt"), std::nullopt, false);
    ASSERT_EQ(keychain->heldCount(), 1U);
    ASSERT_TRUE(manual->isOpeningFile());
    EXPECT_FALSE(manual->isBusy());
    manual->stop();
    keychain->letAllGo();
    ASSERT_TRUE(settle([&] { return openingDone(); }));
    EXPECT_EQ(server().calls(Operation::download), downloads);
    EXPECT_TRUE(launcher->openings.empty());
    EXPECT_TRUE(manual->editingSessions().empty());
    EXPECT_FALSE(manual->errorMessage());
}

// The answer was about the file of the profile asked with; the same path under another profile
// is another file.
TEST_F(ManualEditingTest, AProfileSwitchDropsThePendingExecutableQuestion) {
    openServer({{QStringLiteral("x.sh"), "#!/bin/sh\n"}});
    const int downloads = server().calls(Operation::download);
    manual->openRemoteFile(QStringLiteral("x.sh"), std::nullopt);
    ASSERT_TRUE(manual->executableOpeningRequest());
    SyncProfile other = app->profile();
    other.host = QStringLiteral("elsewhere.example");
    AppModelTestAccess(*app).setProfile(other);
    AppModelTestAccess(*app).setConnectionState(ConnectionState(ConnectionState::Kind::trusted));
    // The other server lists a file of the same name.
    loadPanes();
    ASSERT_FALSE(manual->remoteEntries().empty());
    EXPECT_FALSE(manual->executableOpeningRequest());
    manual->confirmExecutableOpening();
    ASSERT_TRUE(settle([&] { return openingDone(); }));
    EXPECT_TRUE(launcher->openings.empty());
    EXPECT_TRUE(manual->editingSessions().empty());
    EXPECT_EQ(server().calls(Operation::download), downloads);
}

TEST_F(ManualEditingTest, ACopyAlreadyInPlaceIsKeptUnderADatedName) {
    openServer({{QStringLiteral("web/a.txt"), "new"}});
    openRemoteFolder(QStringLiteral("web"));
    ASSERT_TRUE(QDir().mkpath(workspace() + QStringLiteral("/Site/web")));
    writeBytes(workspace() + QStringLiteral("/Site/web/a.txt"), "old");
    edit(QStringLiteral("web/a.txt"));
    ASSERT_EQ(manual->editingSessions().size(), 1u)
        << manual->errorMessage().value_or(QString()).toStdString();
    const QString copy = workspace() + QStringLiteral("/Site/web/a.txt");
    EXPECT_EQ(readBytes(copy), QByteArray("new"));
    EXPECT_EQ(modeOf(copy), 0600);
    EXPECT_EQ(modeOf(workspace() + QStringLiteral("/Site")), 0700);
    const QStringList kept = QDir(workspace() + QStringLiteral("/Site/web"))
                                 .entryList({QStringLiteral("a (*).txt")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readBytes(workspace() + QStringLiteral("/Site/web/") + kept.front()),
              QByteArray("old"));
    EXPECT_EQ(shownMessage(), text("Une ancienne copie locale a été conservée sous le nom « ") +
                                  kept.front() + text(" »."));
}

TEST_F(ManualEditingTest, TheWatchRecordsSettledSavesOnly) {
    openServer({{QStringLiteral("a.txt"), "v1"}});
    edit(QStringLiteral("a.txt"));
    const QString copy = session().localURL;
    // Two writes between polls: one save, once two polls agree.
    overwrite(copy, "v2-draft");
    overwrite(copy, "v2-final");
    poll();
    EXPECT_EQ(session().state, State::editing);
    poll();
    EXPECT_EQ(session().state, State::modified);
    EXPECT_EQ(session().localSnapshot.sha256, digestOf("v2-final"));
    const std::optional<Date> savedAt = session().lastSavedAt;
    EXPECT_EQ(savedAt, fakes.clock->now());
    // The same content written again changes nothing.
    fakes.clock->advance(10);
    overwrite(copy, "v2-final");
    poll(3);
    EXPECT_EQ(session().state, State::modified);
    EXPECT_EQ(session().lastSavedAt, savedAt);
    // Back to what was downloaded: nothing to send, and no new save time.
    overwrite(copy, "v1");
    poll(3);
    EXPECT_EQ(session().state, State::editing);
    EXPECT_EQ(session().lastSavedAt, savedAt);
    // While size and date hold, the content is never read: a change that keeps both is unseen.
    const FileTimes times(copy);
    overwrite(copy, "v9");
    times.restore(copy);
    poll(10);
    EXPECT_EQ(session().state, State::editing);
    EXPECT_EQ(session().localSnapshot.sha256, digestOf("v1"));
}

TEST_F(ManualEditingTest, AnUnreadableCopyPausesAtTheThirdPollAndIsTrackedAgainOnceBack) {
    const QString unreadable = text("Le fichier local n’est plus accessible. Vérifiez qu’il "
                                    "existe encore et que Vistrel est autorisé à le lire. Aucun "
                                    "nouvel envoi automatique n’est effectué.");
    const QString outside = appFilesDir.path() + QStringLiteral("/outside.txt");
    writeBytes(outside, "secret outside");
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> swaps = {
        {"deleted", [](const QString& copy) { QFile::remove(copy); }},
        {"link",
         [&](const QString& copy) {
             QFile::remove(copy);
             ASSERT_TRUE(QFile::link(outside, copy));
         }},
        {"fifo",
         [](const QString& copy) {
             QFile::remove(copy);
             ASSERT_EQ(::mkfifo(QFile::encodeName(copy).constData(), 0600), 0);
         }},
    };
    std::vector<std::pair<QString, QByteArray>> files;
    for (const auto& swap : swaps)
        files.emplace_back(QString::fromUtf8(swap.first) + QStringLiteral(".txt"), "v1");
    openServer(files);
    for (std::size_t i = 0; i < swaps.size(); ++i) {
        SCOPED_TRACE(swaps[i].first);
        edit(files[i].first);
        const QUuid id = manual->editingSessions().back().id;
        const QString copy = manual->editingSessions().back().localURL;
        swaps[i].second(copy);
        poll(2);
        EXPECT_NE(manual->editingSession(id)->state, State::paused);
        poll();
        EXPECT_EQ(manual->editingSession(id)->state, State::paused);
        EXPECT_EQ(manual->editingSession(id)->message->in(app->appLanguage()), unreadable);
        // A send refuses what is not a regular file, and nothing reaches the server.
        sendAndWait(id);
        EXPECT_EQ(manual->editingSession(id)->state, State::paused);
        EXPECT_EQ(server().calls(Operation::uploadValidated), 0);
        EXPECT_EQ(server().fileContent(files[i].first), QByteArray("v1"));
        // Back as a file: recorded after two equal reads.
        QFile::remove(copy);
        writeBytes(copy, "v2");
        poll();
        EXPECT_EQ(manual->editingSession(id)->state, State::paused);
        poll();
        EXPECT_EQ(manual->editingSession(id)->state, State::modified);
        EXPECT_FALSE(manual->editingSession(id)->message);
        manual->finishEditing(id);
    }
    EXPECT_EQ(readBytes(outside), QByteArray("secret outside"));
}

TEST_F(ManualEditingTest, AutomaticSendingConflictsAndReplacingTheComparedVersion) {
    openServer({{QStringLiteral("a.txt"), "v1"}}, true);
    edit(QStringLiteral("a.txt"));
    const QUuid id = session().id;
    overwrite(session().localURL, "v2");
    poll(2);
    ASSERT_TRUE(settle([&] {
        return idle() && session().state != State::sending && session().state != State::modified;
    }));
    EXPECT_EQ(session().state, State::sent);
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("v2"));
    EXPECT_EQ(session().baselineDigest, digestOf("v2"));
    EXPECT_EQ(manual->rows().back().state, ManualTransferRow::State::succeeded);
    EXPECT_EQ(app->statusDetail(), text("Opération manuelle terminée."));
    // Someone changes the server's file: the next save meets a conflict.
    server().addFile(QStringLiteral("a.txt"), "theirs");
    overwrite(session().localURL, "mine");
    poll(2);
    ASSERT_TRUE(settle([&] { return idle() && session().state == State::conflict; }));
    EXPECT_EQ(shownMessage(), conflictText());
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("theirs"));
    // A plain send of a conflict does nothing.
    manual->sendEditingSession(id, false);
    EXPECT_FALSE(manual->isStartingOperation());
    manual->compareEditingSession(id);
    ASSERT_TRUE(settle([&] { return !manual->isComparing(); }));
    ASSERT_TRUE(session().comparison);
    EXPECT_EQ(session().comparison->localText, QStringLiteral("mine"));
    EXPECT_EQ(session().comparison->remoteText, QStringLiteral("theirs"));
    // The server moves on after the comparison: replacing is refused, the baseline kept.
    server().addFile(QStringLiteral("a.txt"), "theirs again");
    sendAndWait(id, true);
    EXPECT_EQ(session().state, State::conflict);
    EXPECT_EQ(session().baselineDigest, digestOf("v2"));
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("theirs again"));
    manual->compareEditingSession(id);
    ASSERT_TRUE(settle([&] { return !manual->isComparing(); }));
    sendAndWait(id, true);
    EXPECT_EQ(session().state, State::sent);
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("mine"));
    EXPECT_FALSE(session().comparison);
}

TEST_F(ManualEditingTest, ASaveDuringTheUploadKeepsTheSessionModifiedAndAFinishingOneIsSentAgain) {
    openServer({{QStringLiteral("a.txt"), "v1"}});
    edit(QStringLiteral("a.txt"));
    const QUuid id = session().id;
    const QString copy = session().localURL;
    Gate gate;
    gate.close();
    bool uploading = false;
    server().beforeCall = [&](Operation operation, QString) -> QCoro::Task<void> {
        if (operation == Operation::uploadValidated && !uploading) {
            uploading = true;
            auto passing = gate.pass({});
            co_await passing;
        }
    };
    overwrite(copy, "v2");
    poll(2);
    manual->requestFinishEditing(id);
    ASSERT_TRUE(settle([&] { return uploading; }));
    EXPECT_EQ(session().state, State::sending);
    // Finishing a session being sent does nothing.
    manual->finishEditing(id);
    ASSERT_TRUE(manual->editingSession(id));
    overwrite(copy, "v3");
    poll(2);
    EXPECT_EQ(session().state, State::sending);
    gate.open();
    // The first sending leaves it modified, the mark sends it again, and then it ends.
    ASSERT_TRUE(settle([&] { return manual->editingSessions().empty() && idle(); }));
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("v3"));
    EXPECT_EQ(server().calls(Operation::uploadValidated), 2);
    // The copy goes with the folder it leaves empty.
    EXPECT_TRUE(settle([&] { return !QDir(workspace() + QStringLiteral("/Site")).exists(); }));
}

TEST_F(ManualEditingTest, StoppingASendingPausesTheSessionAndCancelsItsRow) {
    openServer({{QStringLiteral("a.txt"), "v1"}});
    edit(QStringLiteral("a.txt"));
    const QUuid id = session().id;
    Gate gate;
    gate.close();
    bool checking = false;
    // Held while the sending downloads the server's version to compare it.
    server().beforeCall = [&](Operation operation, QString) -> QCoro::Task<void> {
        if (operation == Operation::download) {
            checking = true;
            auto passing = gate.pass({});
            co_await passing;
        }
    };
    overwrite(session().localURL, "v2");
    poll(2);
    manual->sendEditingSession(id, false);
    ASSERT_TRUE(settle([&] { return checking; }));
    EXPECT_TRUE(manual->isBusy());
    manual->stop();
    gate.open();
    ASSERT_TRUE(settle([&] { return idle() && session().state != State::sending; }));
    EXPECT_EQ(session().state, State::paused);
    EXPECT_EQ(shownMessage(), text("L’envoi a été arrêté. Votre copie locale est conservée."));
    EXPECT_EQ(manual->rows().back().state, ManualTransferRow::State::cancelled);
    EXPECT_EQ(app->statusDetail(), text("Transfert manuel arrêté."));
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("v1"));
    EXPECT_FALSE(manual->errorMessage());
}

// The session connects with the profile it was opened with and the password of the current
// one: after any edit of where or how it connects, neither may go out.
TEST_F(ManualEditingTest, AnEditedProfileNeitherSendsNorComparesWithTheOldCopy) {
    const std::vector<std::pair<const char*, std::function<void(SyncProfile&)>>> edits = {
        {"host", [](SyncProfile& p) { p.host = QStringLiteral("attacker.example"); }},
        {"port", [](SyncProfile& p) { p.port = 2222; }},
        {"user", [](SyncProfile& p) { p.username = QStringLiteral("mallory"); }},
        {"protocol", [](SyncProfile& p) { p.connectionProtocol = RemoteProtocol::ftp; }},
        {"root", [](SyncProfile& p) { p.remoteRoot = QStringLiteral("/other"); }},
        {"pinned key",
         [](SyncProfile& p) { p.pinnedHostKeyFingerprint = QStringLiteral("SHA256:other"); }},
    };
    std::vector<std::pair<QString, QByteArray>> files;
    for (const auto& edit : edits)
        files.emplace_back(
            QString::fromUtf8(edit.first).replace(u' ', u'-') + QStringLiteral(".txt"), "v1");
    openServer(files);
    const SyncProfile original = app->profile();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(edits[i].first);
        AppModelTestAccess(*app).setProfile(original);
        AppModelTestAccess(*app).setConnectionState(
            ConnectionState(ConnectionState::Kind::trusted));
        loadPanes();
        edit(files[i].first);
        const QUuid id = manual->editingSessions().back().id;
        overwrite(manual->editingSession(id)->localURL, "v2");
        poll(2);
        ASSERT_EQ(manual->editingSession(id)->state, State::modified);
        SyncProfile edited = original;
        edits[i].second(edited);
        AppModelTestAccess(*app).setProfile(edited);
        AppModelTestAccess(*app).setConnectionState(
            ConnectionState(ConnectionState::Kind::trusted));
        const std::size_t openings = destination->manualOpenings.size();
        sendAndWait(id);
        EXPECT_EQ(manual->editingSession(id)->state, State::paused);
        EXPECT_EQ(manual->editingSession(id)->message->in(app->appLanguage()), staleText());
        manual->compareEditingSession(id);
        ASSERT_TRUE(settle([&] { return !manual->isComparing(); }));
        EXPECT_EQ(manual->editingSession(id)->message->in(app->appLanguage()), staleText());
        EXPECT_FALSE(manual->editingSession(id)->comparison);
        EXPECT_EQ(destination->manualOpenings.size(), openings);
        EXPECT_EQ(server().fileContent(files[i].first), QByteArray("v1"));
    }
}

TEST_F(ManualEditingTest, AHostEditedWhileTheServerIsCheckedStopsTheUpload) {
    openServer({{QStringLiteral("a.txt"), "v1"}});
    edit(QStringLiteral("a.txt"));
    const QUuid id = session().id;
    overwrite(session().localURL, "v2");
    poll(2);
    const int downloads = server().calls(Operation::download);
    server().beforeCall = [&](Operation operation, QString) -> QCoro::Task<void> {
        if (operation == Operation::download) {
            SyncProfile edited = app->profile();
            edited.host = QStringLiteral("attacker.example");
            AppModelTestAccess(*app).setProfile(edited);
            AppModelTestAccess(*app).setConnectionState(
                ConnectionState(ConnectionState::Kind::trusted));
        }
        co_return;
    };
    sendAndWait(id);
    EXPECT_GT(server().calls(Operation::download), downloads);
    EXPECT_EQ(server().calls(Operation::uploadValidated), 0);
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("v1"));
    EXPECT_EQ(manual->editingSession(id)->state, State::paused);
}

// A switch that comes too late to stop the upload: the server holds the new content, so the
// session must hold it as its baseline, or the next sending reports a conflict that is not one.
TEST_F(ManualEditingTest, AnUploadPastItsLastCheckWhenTheProfileChangesKeepsItsNewBaseline) {
    openServer({{QStringLiteral("a.txt"), "v1"}});
    edit(QStringLiteral("a.txt"));
    const QUuid id = session().id;
    const SyncProfile original = app->profile();
    server().beforeCall = [&](Operation operation, QString) -> QCoro::Task<void> {
        if (operation == Operation::uploadValidated) {
            SyncProfile other = original;
            other.host = QStringLiteral("elsewhere.example");
            AppModelTestAccess(*app).setProfile(other);
        }
        co_return;
    };
    overwrite(session().localURL, "v2");
    poll(2);
    sendAndWait(id);
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("v2"));
    EXPECT_EQ(session().baselineDigest, digestOf("v2"));
    EXPECT_EQ(session().state, State::paused);
    EXPECT_EQ(shownMessage(), text("Le profil a changé. Votre fichier reste sur cet "
                                   "ordinateur. Revenez au profil d’origine pour l’envoyer."));

    server().beforeCall = nullptr;
    AppModelTestAccess(*app).setProfile(original);
    AppModelTestAccess(*app).setConnectionState(ConnectionState(ConnectionState::Kind::trusted));
    overwrite(session().localURL, "v3");
    poll(2);
    sendAndWait(id);
    EXPECT_EQ(session().state, State::sent) << shownMessage().value_or(QString()).toStdString();
    EXPECT_EQ(server().fileContent(QStringLiteral("a.txt")), QByteArray("v3"));
}

TEST_F(ManualEditingTest, FinishingRemovesOnlyUnchangedCopies) {
    openServer({{QStringLiteral("d/a.txt"), "a"},
                {QStringLiteral("d/b.txt"), "b"},
                {QStringLiteral("d/c.txt"), "c"}});
    openRemoteFolder(QStringLiteral("d"));
    for (const char* name : {"d/a.txt", "d/b.txt", "d/c.txt"})
        edit(QString::fromUtf8(name));
    ASSERT_EQ(manual->editingSessions().size(), 3u);
    const RemoteEditingSession unchanged = session(0);
    const RemoteEditingSession savedJustNow = session(1);
    const RemoteEditingSession conflicting = session(2);
    server().addFile(QStringLiteral("d/c.txt"), "c theirs");
    overwrite(conflicting.localURL, "c mine");
    poll(2);
    sendAndWait(conflicting.id);
    ASSERT_EQ(manual->editingSession(conflicting.id)->state, State::conflict);
    // Saved just before finishing, before any poll saw it: the removal checks the digest.
    overwrite(savedJustNow.localURL, "b changed");
    for (const RemoteEditingSession& s : {unchanged, savedJustNow, conflicting})
        manual->finishEditing(s.id);
    EXPECT_TRUE(manual->editingSessions().empty());
    // The removed copy's record goes with the removal; the kept copies' are gone at once.
    ASSERT_TRUE(settle([&] {
        return !QFile::exists(unchanged.localURL) &&
               app->fileOpeningPreferences().remoteEditingCopies().empty();
    }));
    drain();
    EXPECT_EQ(readBytes(savedJustNow.localURL), QByteArray("b changed"));
    EXPECT_EQ(readBytes(conflicting.localURL), QByteArray("c mine"));
}

// A finished session whose copy stays keeps the copy's record, so the next start's recovery
// removes it; until the copy can go, each attempt names it.
TEST_F(ManualEditingTest, ACopyThatCannotBeRemovedAtTheFinishIsNamedAndTidiedAtALaterStart) {
    openServer({{QStringLiteral("d/a.txt"), "a"}});
    openRemoteFolder(QStringLiteral("d"));
    edit(QStringLiteral("d/a.txt"));
    const RemoteEditingSession finished = session();
    const std::vector<RemoteEditingCopyRecord> record{
        {QStringLiteral("Site/d/a.txt"), finished.baselineDigest}};
    const QString named =
        text("La copie « Site/d/a.txt » n’a pas pu être supprimée de l’Espace de travail. ");
    UnremovableEntries locked(QFileInfo(finished.localURL).path());
    if (!locked.locked())
        GTEST_SKIP() << "this system lets no folder be made unremovable";

    manual->finishEditing(finished.id);
    EXPECT_TRUE(manual->editingSessions().empty());
    ASSERT_TRUE(settle([&] { return manual->errorMessage().has_value(); }));
    EXPECT_TRUE(manual->errorMessage()->startsWith(named)) << manual->errorMessage()->toStdString();
    EXPECT_TRUE(
        manual->errorMessage()->endsWith(text(" Vistrel réessaiera au prochain démarrage.")));
    EXPECT_TRUE(QFile::exists(finished.localURL));
    EXPECT_EQ(manual->finishedCopyRecords(), record);
    EXPECT_EQ(app->fileOpeningPreferences().remoteEditingCopies(), record);

    // A start while the folder still refuses: the record stays for the one after.
    ManualDeploymentModel refused(app.get(), nullptr, nullptr, launcher);
    EXPECT_EQ(refused.unrecoveredCopyRecords(), record);
    testing::waitFor(refused.recoverEditingCopies());
    EXPECT_TRUE(QFile::exists(finished.localURL));
    EXPECT_TRUE(refused.errorMessage().value_or(QString()).startsWith(named));
    EXPECT_EQ(app->fileOpeningPreferences().remoteEditingCopies(), record);

    locked.unlock();
    ManualDeploymentModel tidying(app.get(), nullptr, nullptr, launcher);
    EXPECT_EQ(tidying.unrecoveredCopyRecords(), record);
    testing::waitFor(tidying.recoverEditingCopies());
    EXPECT_FALSE(QFile::exists(finished.localURL));
    EXPECT_FALSE(QFile::exists(workspace() + QStringLiteral("/Site/d")));
    EXPECT_FALSE(tidying.errorMessage());
    EXPECT_TRUE(app->fileOpeningPreferences().remoteEditingCopies().empty());
}

TEST_F(ManualEditingTest, QuittingRemovesUnchangedCopiesAndWithDiscardEveryOneNotBeingSent) {
    openServer({{QStringLiteral("a.txt"), "a"}, {QStringLiteral("b.txt"), "b"}});
    edit(QStringLiteral("a.txt"));
    edit(QStringLiteral("b.txt"));
    const RemoteEditingSession unchanged = session(0);
    const RemoteEditingSession modified = session(1);
    // Counted while nothing was unsent: no question, and a save since then is kept.
    const RemoteEditingQuitDigests nothingCounted = manual->editingDigestsAtQuitPrompt();
    overwrite(modified.localURL, "b changed");
    poll(2);
    EXPECT_EQ(manual->unsentEditingSessions(), 1);
    EXPECT_TRUE(manual->hasUnsentEditingChanges());
    testing::waitFor(manual->endEditingSessionsForQuit(nothingCounted));
    EXPECT_FALSE(QFile::exists(unchanged.localURL));
    EXPECT_TRUE(QFile::exists(modified.localURL));
    ASSERT_EQ(manual->editingSessions().size(), 1u);
    // The survivor keeps its record, for the recovery of the next launch.
    const std::vector<RemoteEditingCopyRecord> records =
        app->fileOpeningPreferences().remoteEditingCopies();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().relativePath, QStringLiteral("Site/b.txt"));
    // Counted now, and the user agreed to drop it.
    testing::waitFor(manual->endEditingSessionsForQuit(manual->editingDigestsAtQuitPrompt()));
    EXPECT_FALSE(QFile::exists(modified.localURL));
    EXPECT_TRUE(manual->editingSessions().empty());
    EXPECT_TRUE(app->fileOpeningPreferences().remoteEditingCopies().empty());
}

// The prompt counts, then the quit waits for running work: a save noticed meanwhile was never
// part of what the user agreed to drop.
TEST_F(ManualEditingTest, QuittingWithDiscardKeepsCopiesSavedAfterTheCount) {
    openServer({{QStringLiteral("a.txt"), "a"},
                {QStringLiteral("b.txt"), "b"},
                {QStringLiteral("c.txt"), "c"},
                {QStringLiteral("d.txt"), "d"}});
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        edit(QString::fromUtf8(name));
    const RemoteEditingSession counted = session(0);
    const RemoteEditingSession countedThenSaved = session(1);
    const RemoteEditingSession savedAfter = session(2);
    const RemoteEditingSession unchanged = session(3);
    overwrite(counted.localURL, "a changed");
    overwrite(countedThenSaved.localURL, "b changed");
    poll(2);
    ASSERT_EQ(manual->unsentEditingSessions(), 2);
    const RemoteEditingQuitDigests digests = manual->editingDigestsAtQuitPrompt();
    overwrite(countedThenSaved.localURL, "b changed again");
    overwrite(savedAfter.localURL, "c changed");
    poll(2);
    ASSERT_EQ(manual->unsentEditingSessions(), 3);
    testing::waitFor(manual->endEditingSessionsForQuit(digests));
    EXPECT_FALSE(QFile::exists(counted.localURL));
    EXPECT_FALSE(QFile::exists(unchanged.localURL));
    EXPECT_EQ(readBytes(countedThenSaved.localURL), QByteArray("b changed again"));
    EXPECT_EQ(readBytes(savedAfter.localURL), QByteArray("c changed"));
    std::vector<QUuid> kept;
    for (const RemoteEditingSession& s : manual->editingSessions())
        kept.push_back(s.id);
    EXPECT_EQ(kept, (std::vector<QUuid>{countedThenSaved.id, savedAfter.id}));
    QStringList records;
    for (const RemoteEditingCopyRecord& record :
         app->fileOpeningPreferences().remoteEditingCopies())
        records << record.relativePath;
    EXPECT_EQ(records, (QStringList{QStringLiteral("Site/b.txt"), QStringLiteral("Site/c.txt")}));
}

TEST_F(ManualEditingTest, RecoveryRemovesUnchangedCopiesAndNothingOutsideTheWorkspace) {
    openServer({{QStringLiteral("held.txt"), "held"}});
    edit(QStringLiteral("held.txt"));
    const QString held = session().localURL;
    // A leftover of an earlier run at the live session's place: left, not counted.
    overwrite(held, "held, changed by the earlier run");
    ASSERT_TRUE(QDir().mkpath(workspace() + QStringLiteral("/Old/deep/er")));
    writeBytes(workspace() + QStringLiteral("/Old/deep/er/same.txt"), "same");
    writeBytes(workspace() + QStringLiteral("/Old/one.txt"), "one, edited");
    writeBytes(workspace() + QStringLiteral("/Old/two.txt"), "two, edited");
    const QString outside = appFilesDir.path() + QStringLiteral("/x");
    writeBytes(outside, "outside");
    const std::vector<RemoteEditingCopyRecord> earlier = {
        {QStringLiteral("Old/deep/er/same.txt"), digestOf("same")},
        {QStringLiteral("Old/one.txt"), digestOf("one")},
        {QStringLiteral("Old/two.txt"), digestOf("two")},
        {QStringLiteral("../x"), digestOf("outside")},
        {QStringLiteral("Old/../../x"), digestOf("outside")},
        {outside, digestOf("outside")},
    };
    // The records as a model built at launch finds them.
    app->fileOpeningPreferences().setRemoteEditingCopies(earlier);
    ManualDeploymentModel recovering(app.get(), nullptr, nullptr, launcher);
    EXPECT_EQ(recovering.unrecoveredCopyRecords(), earlier);
    testing::waitFor(recovering.recoverEditingCopies());
    EXPECT_FALSE(QFile::exists(workspace() + QStringLiteral("/Old/deep")));
    EXPECT_TRUE(QFile::exists(workspace() + QStringLiteral("/Old/one.txt")));
    EXPECT_TRUE(QFile::exists(workspace() + QStringLiteral("/Old/two.txt")));
    EXPECT_EQ(readBytes(outside), QByteArray("outside"));
    EXPECT_EQ(recovering.errorMessage().value_or(QString()).toStdString(),
              text("Vistrel ne s’est pas fermé normalement. 2 copies modifiées et non envoyées "
                   "ont été conservées dans l’Espace de travail.")
                  .toStdString());
    EXPECT_TRUE(recovering.unrecoveredCopyRecords().empty());
    // The live model's session was not part of the recovering model: only what it tracks stays.
    EXPECT_TRUE(app->fileOpeningPreferences().remoteEditingCopies().empty());
    // With the live session, its record is held and the copy left.
    std::vector<RemoteEditingCopyRecord> withHeld = earlier;
    withHeld.push_back({QStringLiteral("Site/held.txt"), digestOf("held")});
    app->fileOpeningPreferences().setRemoteEditingCopies(withHeld);
    ManualDeploymentModel again(app.get(), nullptr, nullptr, launcher);
    std::vector<RemoteEditingSession> live = manual->editingSessions();
    ManualDeploymentModelTestAccess(again).setEditingSessions(live);
    testing::waitFor(again.recoverEditingCopies());
    EXPECT_EQ(readBytes(held), QByteArray("held, changed by the earlier run"));
    EXPECT_EQ(again.errorMessage(),
              text("Vistrel ne s’est pas fermé normalement. 2 copies modifiées et non envoyées "
                   "ont été conservées dans l’Espace de travail."));
    ASSERT_EQ(app->fileOpeningPreferences().remoteEditingCopies().size(), 1u);
    EXPECT_EQ(app->fileOpeningPreferences().remoteEditingCopies().front().relativePath,
              QStringLiteral("Site/held.txt"));
}

TEST_F(ManualEditingTest, RenamingATrackedFileOrItsFolderIsRefused) {
    openServer({{QStringLiteral("web/a.txt"), "a"}, {QStringLiteral("web/b.txt"), "b"}});
    openRemoteFolder(QStringLiteral("web"));
    edit(QStringLiteral("web/a.txt"));
    const QString refusal = text("Terminez d’abord le suivi de ce fichier dans Édition distante, "
                                 "puis renommez-le.");
    manual->renameItem(QStringLiteral("web/a.txt"), QStringLiteral("c.txt"),
                       ManualPaneSide::remote);
    EXPECT_EQ(manual->errorMessage(), refusal);
    openRemoteFolder(QString());
    ManualDeploymentModelTestAccess(*manual).setErrorMessage(std::nullopt);
    manual->renameItem(QStringLiteral("web"), QStringLiteral("www"), ManualPaneSide::remote);
    EXPECT_EQ(manual->errorMessage(), refusal);
    EXPECT_EQ(server().calls(Operation::rename), 0);
}

} // namespace
} // namespace vistrel::testing
