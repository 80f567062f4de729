/*
 * Runs a LocalTransport on real files in a temporary directory and checks what ends up in the
 * target, the trash, the folder of kept versions and the outcome. The helpers write a change's
 * files to the source or target tree and take its snapshots from the same bytes; apply() runs the
 * plan to its end, and the test reads the disk back. Events are stored with the fake clock's time
 * before onEvent sees them, so a test can stop the run or swap the target at a chosen moment. To
 * get stale data, a test alters a file or snapshot between the helper call and apply().
 */
#include "core/Cancellation.h"
#include "local/LocalTransport.h"
#include "model/RemoteMutationGuard.h"
#include "support/FakeClock.h"
#include "support/TemporaryUploads.h"
#include "support/WaitFor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

QString transferSha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A file that can't be opened reads as "<missing>" and not as empty bytes, so a lost file is told
// apart from the zero-length ones that the first test transfers.
QByteArray readTransferred(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// The folder is the path without its last part: "/t/site/a.html" gives "/t/site". A second write
// to the same path replaces the bytes, which is how tests edit a file after its snapshot. A failed
// ASSERT leaves this helper but not its caller.
void write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(path.section(u'/', 0, -2)));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

// Size and hash come from the bytes passed in and not from the disk, so the snapshot goes stale
// when the file is overwritten later.
FileSnapshot snapshotOf(const QString& relative, const QByteArray& bytes) {
    return {relative, bytes.size(), std::nullopt, transferSha256Hex(bytes),
            SnapshotKind::regularFile};
}

struct Recorded {
    TransferEvent event;
    // By the test's clock, which moves only by the pauses the transport asks for.
    Date at;
};

// The source, target and application folders are siblings in one temporary directory, so a rename
// between them stays in one file system. Tests adjust the transport before apply(); events pile up
// over several calls of apply() in one test.
class LocalTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(targetPath()));
        ASSERT_TRUE(QDir().mkpath(sourcePath()));
        ASSERT_TRUE(QDir().mkpath(appPath()));
        transport.io = std::make_shared<LocalIO>();
        transport.stallTimeout = 10;
        // Pauses pass at once on the fake clock, so retries cost no real time, yet they still move
        // now() and are listed in pauses().
        clock->setPassesPauses(true);
        transport.clock = clock;
        transport.resolveTarget = [this](const SyncProfile&) {
            return LocalTarget{targetPath(), std::nullopt, std::nullopt, appPath()};
        };
        profile.connectionProtocol = RemoteProtocol::local;
    }

    QString targetPath() const { return m_dir.path() + QStringLiteral("/target"); }
    QString sourcePath() const { return m_dir.path() + QStringLiteral("/source"); }
    QString appPath() const { return m_dir.path() + QStringLiteral("/app"); }

    SyncChange addition(const QString& relative, const QByteArray& bytes) {
        write(sourcePath() + u'/' + relative, bytes);
        SyncChange change{relative, ChangeAction::add};
        change.local = snapshotOf(relative, bytes);
        change.isSelected = true;
        return change;
    }

    // The old bytes go to the target first, then addition() does the source side; the action is
    // changed afterwards and the remote snapshot added. Both snapshots match the disk when this
    // returns.
    SyncChange modification(const QString& relative, const QByteArray& oldBytes,
                            const QByteArray& newBytes) {
        write(targetPath() + u'/' + relative, oldBytes);
        SyncChange change = addition(relative, newBytes);
        change.action = ChangeAction::modify;
        change.remote = snapshotOf(relative, oldBytes);
        return change;
    }

    SyncChange deletion(const QString& relative, const QByteArray& bytes) {
        write(targetPath() + u'/' + relative, bytes);
        SyncChange change{relative, ChangeAction::delete_};
        change.remote = snapshotOf(relative, bytes);
        change.isSelected = true;
        return change;
    }

    // Waits until the transport's task ends. An exception that ends the task comes out here, which
    // the EXPECT_THROW checks rely on. By default no rule protects a path, and the empty stop
    // token can't be stopped.
    TransferOutcome
    apply(std::vector<SyncChange> changes,
          ProtectionPolicy protection = ProtectionPolicy(std::vector<ProtectionRule>{}),
          std::stop_token stop = {}) {
        TransferEventHandler report = [this](TransferEvent event) -> QCoro::Task<void> {
            // Stored first, so events.back() already holds the event when onEvent runs, and the
            // time is taken before onEvent can move the clock.
            events.push_back({event, clock->now()});
            if (onEvent)
                onEvent(event);
            co_return;
        };
        return testing::waitFor(transport.applyChanges({std::move(changes),
                                                        sourcePath(),
                                                        profile,
                                                        {},
                                                        std::move(protection),
                                                        AppLanguage::french,
                                                        report,
                                                        stop}));
    }

    QStringList temporaryNames() const { return testing::temporaryUploadsBelow(targetPath()); }
    // Where this run keeps what it replaces or deletes, by the clock's date.
    QString keptPath(const QString& relative) const {
        return appPath() + QStringLiteral("/Versions remplacées/Mon site/2026-01-02 03-04-05/") +
               relative;
    }

    // The date names the folder of kept versions: "2026-01-02 03-04-05".
    std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>(
        Date::fromDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::LocalTime)));
    LocalTransport transport;
    SyncProfile profile{QUuid::createUuid(), QStringLiteral("Mon site")};
    std::vector<Recorded> events;
    // Runs inside the report, before the report returns to the transport. Tests rely on this to
    // request a stop or replace the target at a known point.
    std::function<void(const TransferEvent&)> onEvent;

private:
    QTemporaryDir m_dir;
};

TEST_F(LocalTransferTest, APlanOfAdditionsArrivesIntact) {
    // By i % 3 a file has 0, 262144 or 600000 bytes, except that i = 7, 57, 107 and 157 get
    // 5,000,000. The 200 files share 28 folders, d0/e0 to d3/e6, so several copies need the same
    // new folder.
    const qsizetype sizes[] = {0, 262144, 600000};
    std::vector<SyncChange> changes;
    for (int i = 0; i < 200; ++i) {
        const qsizetype size = i % 50 == 7 ? 5 * 1000 * 1000 : sizes[i % 3];
        QByteArray bytes(size, char('a' + i % 26));
        // Files 1 and 79 both hold 262144 times the letter 'b'; the middle byte, 1 against 79,
        // tells them apart, so swapped contents would show. An empty array has no middle byte to
        // set.
        if (size > 0)
            bytes[size / 2] = char(i);
        changes.push_back(
            addition(QStringLiteral("d%1/e%2/f%3.bin").arg(i % 4).arg(i % 7).arg(i), bytes));
    }
    const TransferOutcome outcome = apply(changes);
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(outcome.transferredPaths.size(), 200);
    EXPECT_FALSE(outcome.interruptionMessage);
    for (const SyncChange& change : changes) {
        const QString target = targetPath() + u'/' + change.relativePath;
        EXPECT_EQ(readTransferred(target),
                  readTransferred(sourcePath() + u'/' + change.relativePath));
        struct stat info {};
        ASSERT_EQ(::stat(target.toUtf8().constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0644u);
        // What the manifest will record of the placed file is what the target holds.
        const PlacedFile placed = outcome.placed.value(change.relativePath);
        EXPECT_EQ(placed.size, info.st_size);
        ASSERT_TRUE(placed.modifiedAt);
        EXPECT_EQ(qint64(placed.modifiedAt->secondsSince1970()), qint64(info.st_mtime));
    }
    EXPECT_TRUE(temporaryNames().isEmpty());
}

TEST_F(LocalTransferTest, ProgressComesAtMostOncePerMebibyteAndAddsUpToTheFile) {
    const qint64 mebibyte = 1024 * 1024;
    // This makes 5255225 bytes. Steps of at least 1 MiB fit into it 5 times, so at most 5 reports
    // may come, and the last may fall short of the full size. The total is therefore taken from
    // the Succeeded event.
    const qint64 size = 5 * mebibyte + 12345;
    const SyncChange large = addition(QStringLiteral("big.bin"), QByteArray(size, 'b'));
    const SyncChange small = addition(QStringLiteral("small.txt"), "petit");
    const TransferOutcome outcome = apply({large, small});
    ASSERT_EQ(outcome.transferredPaths.size(), 2);

    std::vector<qint64> reported;
    qint64 accounted = -1;
    for (const Recorded& recorded : events) {
        if (const auto* transferred = recorded.event.as<TransferEvent::Transferred>()) {
            EXPECT_EQ(transferred->path, QStringLiteral("big.bin"));
            reported.push_back(transferred->fileBytes);
        } else if (const auto* succeeded = recorded.event.as<TransferEvent::Succeeded>()) {
            if (succeeded->path == QStringLiteral("big.bin"))
                accounted = succeeded->accountedBytes;
        }
    }
    EXPECT_EQ(accounted, size);
    ASSERT_FALSE(reported.empty());
    EXPECT_LE(reported.size(), std::size_t(size / mebibyte));
    qint64 previous = 0;
    for (const qint64 bytes : reported) {
        EXPECT_GE(bytes - previous, mebibyte);
        EXPECT_LE(bytes, size);
        previous = bytes;
    }
}

// Stopped between two shares of a large copy, with its temporary file in the target folder, or
// at the gate before its final check, the run removes that file before it ends.
TEST_F(LocalTransferTest, AStopMidCopyLeavesNoTemporaryFileBehind) {
    // Each round has its own path and stop source. The flag decides whether the event handler or
    // the hook asks for the stop, while the other stays idle. The file spans several mebibytes so
    // that progress is reported during its copy.
    for (const bool atTheFinalCheck : {false, true}) {
        SCOPED_TRACE(atTheFinalCheck ? "before the final check" : "between two shares");
        const QString path = QStringLiteral("site/big%1.bin").arg(int(atTheFinalCheck));
        const SyncChange large = addition(path, QByteArray(5 * 1024 * 1024, 'b'));
        std::stop_source stop;
        QStringList atTheStop;
        auto stopHere = [&] {
            // More reports may follow the first; a later call would overwrite the list taken at
            // the moment of the stop.
            if (stop.stop_requested())
                return;
            atTheStop = temporaryNames();
            stop.request_stop();
        };
        onEvent = [&](const TransferEvent& event) {
            if (!atTheFinalCheck && event.kind() == TransferEvent::Kind::transferred)
                stopHere();
        };
        transport.hooks.beforeFinalCheck = [&](const QString&) {
            if (atTheFinalCheck)
                stopHere();
        };
        EXPECT_THROW(
            apply({large}, ProtectionPolicy(std::vector<ProtectionRule>{}), stop.get_token()),
            CancellationError);
        EXPECT_EQ(atTheStop.size(), 1) << "the stop came with the temporary file in place";
        EXPECT_TRUE(temporaryNames().isEmpty()) << temporaryNames().join(u' ').toStdString();
    }
}

TEST_F(LocalTransferTest, ADiskThatBlocksBeforeTheRenameFailsTheCopyAndLeavesNothing) {
    // The stall limit of 0.3 s is far below the hook's bound of 30 s, so the run gives up while
    // the hook is still waiting.
    transport.transferConcurrency = 1;
    transport.stallTimeout = 0.3;
    // The disk answers once the run has given up on it. The bound only turns a watchdog that
    // never fires into a failure instead of a hang.
    std::promise<void> diskAnswers;
    std::shared_future<void> answered = diskAnswers.get_future().share();
    transport.hooks.beforeFinalCheck = [answered](const QString&) {
        answered.wait_for(std::chrono::seconds(30));
    };
    const TransferOutcome outcome = apply({addition(QStringLiteral("site/page.html"), "page")});
    // Has to come before the io is released below: that release waits for the blocked work, which
    // would otherwise sit out the 30 s.
    diskAnswers.set_value();
    EXPECT_TRUE(outcome.targetUnavailable);
    EXPECT_TRUE(outcome.failures.contains(QStringLiteral("site/page.html")));
    EXPECT_TRUE(outcome.transferredPaths.isEmpty());

    // The abandoned run goes on once the disk answers, and must then stop short of the rename;
    // the runner's release waits for it.
    transport.io.reset();
    EXPECT_TRUE(temporaryNames().isEmpty());
    EXPECT_FALSE(QFile::exists(targetPath() + QStringLiteral("/site/page.html")));
}

TEST_F(LocalTransferTest, AReplacedFileKeepsItsModeAndItsOldBytes) {
    const SyncChange change =
        modification(QStringLiteral("site/index.html"), "old page", "new page");
    // Owner read and write plus group read make 0400 + 0200 + 0040 = 0640. A new file gets 0644,
    // so the check below can tell a mode carried over from the old file from the default one.
    ASSERT_TRUE(QFile::setPermissions(targetPath() + QStringLiteral("/site/index.html"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const TransferOutcome outcome = apply({change});
    EXPECT_EQ(outcome.transferredPaths, QStringList{QStringLiteral("site/index.html")});
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/site/index.html")), "new page");
    struct stat info {};
    ASSERT_EQ(
        ::stat((targetPath() + QStringLiteral("/site/index.html")).toUtf8().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(readTransferred(keptPath(QStringLiteral("site/index.html"))), "old page");
}

TEST_F(LocalTransferTest, AFileThatNeverVerifiesIsTriedThreeTimesAndBlocksDeletions) {
    SyncChange change = modification(QStringLiteral("page.html"), "before", "after");
    // The copied bytes are right, but the expected hash belongs to other bytes, so verification
    // fails at each attempt.
    change.local->sha256 = transferSha256Hex("something else");
    const SyncChange removal = deletion(QStringLiteral("old.html"), "old");
    // The deletion stands first in the plan, yet it depends on the copy: it is skipped once the
    // copy has failed.
    const TransferOutcome outcome = apply({removal, change});

    std::vector<TransferEvent> copyEvents;
    std::vector<Date> times;
    for (const Recorded& recorded : events)
        if (recorded.event.path() == QStringLiteral("page.html") &&
            recorded.event.kind() != TransferEvent::Kind::transferred) {
            copyEvents.push_back(recorded.event);
            times.push_back(recorded.at);
        }
    ASSERT_EQ(copyEvents.size(), 6u);
    const TransferEvent::Kind expected[] = {
        TransferEvent::Kind::started,  TransferEvent::Kind::retrying, TransferEvent::Kind::started,
        TransferEvent::Kind::retrying, TransferEvent::Kind::started,  TransferEvent::Kind::failed};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(copyEvents[i].kind(), expected[i]) << i;
    EXPECT_EQ(copyEvents[2].as<TransferEvent::Started>()->attempt, 2);
    EXPECT_EQ(copyEvents[3].as<TransferEvent::Retrying>()->nextAttempt, 3);
    EXPECT_EQ(copyEvents[4].as<TransferEvent::Started>()->attempt, 3);
    // 0.4 s, then 0.9 s, each between the report of the retry and the next attempt.
    EXPECT_EQ(clock->pauses(), (std::vector<double>{0.4, 0.9}));
    // An attempt takes no time on the fake clock, so the first start and the first retry report
    // carry the same time. The second start comes 0.4 s later, and the third 0.4 + 0.9 = 1.3 s
    // after the first.
    EXPECT_EQ(times[1], times[0]);
    EXPECT_NEAR(times[2].secondsSince(times[1]), 0.4, 1e-6);
    EXPECT_EQ(times[3], times[2]);
    EXPECT_NEAR(times[4].secondsSince(times[3]), 0.9, 1e-6);

    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/page.html")), "before");
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/old.html")), "old");
    EXPECT_EQ(outcome.failures.value(QStringLiteral("old.html")),
              QStringLiteral("Suppression ignorée car une copie précédente a échoué."));
    EXPECT_TRUE(outcome.failures.contains(QStringLiteral("page.html")));
    EXPECT_TRUE(outcome.transferredPaths.isEmpty());
    EXPECT_TRUE(temporaryNames().isEmpty());
}

TEST_F(LocalTransferTest, AStopDuringThePauseBeforeARetryEndsTheRunAtOnce) {
    // A pause now stays pending until the clock is advanced, so the stop can arrive in the middle
    // of it.
    clock->setPassesPauses(false);
    SyncChange change = modification(QStringLiteral("page.html"), "before", "after");
    change.local->sha256 = transferSha256Hex("something else");
    std::stop_source stop;
    bool pausing = false;
    onEvent = [&](const TransferEvent& event) {
        if (event.kind() != TransferEvent::Kind::retrying)
            return;
        // The transport starts its pause right after this report; stop once the loop turns.
        QTimer::singleShot(0, [&] {
            // One pending wake-up shows that the pause had begun when the stop was requested;
            // otherwise the test would prove nothing about pauses.
            pausing = clock->pendingWakeUps() == 1;
            stop.request_stop();
        });
    };
    // Only a pause that ignores the stop still waits then: it is let through, so the test fails
    // instead of hanging.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
        // Advancing by 1 s goes past the pending 0.4 s, and later pauses pass at once, so a run
        // that ignored the stop still reaches its end.
        clock->setPassesPauses(true);
        clock->advance(1);
    });
    bound.start(std::chrono::seconds(30));
    EXPECT_THROW(apply({change}, ProtectionPolicy(std::vector<ProtectionRule>{}), stop.get_token()),
                 CancellationError);
    EXPECT_TRUE(pausing);
    EXPECT_EQ(clock->pauses(), std::vector<double>{0.4});
    EXPECT_EQ(clock->pendingWakeUps(), 0u);
    EXPECT_EQ(events.back().event.kind(), TransferEvent::Kind::retrying)
        << "no attempt after the stop";
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/page.html")), "before");
    EXPECT_TRUE(temporaryNames().isEmpty());
}

TEST_F(LocalTransferTest, ATargetReplacedMidRunStopsEveryChangeNotStarted) {
    transport.transferConcurrency = 1;
    std::vector<SyncChange> changes;
    for (int i = 0; i < 4; ++i)
        changes.push_back(addition(QStringLiteral("f%1.txt").arg(i), "x"));
    bool replaced = false;
    onEvent = [&](const TransferEvent& event) {
        if (!replaced && event.kind() == TransferEvent::Kind::succeeded) {
            // The old folder is moved aside with f0.txt in it, and an empty one takes over its
            // path. A check that the path exists would therefore still pass. The flag keeps a
            // later success from doing the swap again.
            replaced = true;
            ASSERT_TRUE(QDir().rename(targetPath(), targetPath() + QStringLiteral("-ejected")));
            ASSERT_TRUE(QDir().mkdir(targetPath()));
        }
    };
    const TransferOutcome outcome = apply(changes);
    EXPECT_TRUE(outcome.targetUnavailable);
    ASSERT_TRUE(outcome.interruptionMessage);
    EXPECT_EQ(outcome.transferredPaths, QStringList{QStringLiteral("f0.txt")});
    ASSERT_EQ(outcome.failures.size(), 3);
    // f1.txt is one of the three failures, but its message isn't compared, since it may have been
    // under way already. The other two must carry the interruption's own message.
    for (int i = 2; i < 4; ++i)
        EXPECT_EQ(outcome.failures.value(QStringLiteral("f%1.txt").arg(i)),
                  *outcome.interruptionMessage);
    EXPECT_TRUE(QDir(targetPath()).isEmpty());
}

TEST_F(LocalTransferTest, DeletionsGoToTheTrashOrKeepACopyAndSpareChangedFiles) {
    const QString dataHome = appPath() + QStringLiteral("/../data");
    ASSERT_TRUE(QDir().mkpath(dataHome));
    // The variable belongs to the whole process, so its old value is put back after the run. A
    // null result means that it was unset, and it is then unset again instead of being left empty.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QDir(dataHome).canonicalPath().toUtf8());
    SyncChange edited = deletion(QStringLiteral("docs/edited.txt"), "as analysed");
    write(targetPath() + QStringLiteral("/docs/edited.txt"), "edited since");
    // 246 bytes plus the 10 of ".trashinfo" make 256, one more than a file name may have. Cut to
    // 245, the info file's name has exactly 255.
    const QString longName = QStringLiteral("docs/") + QString(246, u'N');
    const TransferOutcome outcome = apply(
        {deletion(QStringLiteral("docs/gone.txt"), "bye"), edited, deletion(longName, "long")});
    qputenv("XDG_DATA_HOME", previous);
    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");

    EXPECT_EQ(outcome.transferredPaths, (QStringList{longName, QStringLiteral("docs/gone.txt")}));
    EXPECT_FALSE(QFile::exists(targetPath() + QStringLiteral("/docs/gone.txt")));
    EXPECT_EQ(readTransferred(dataHome + QStringLiteral("/Trash/files/gone.txt")), "bye");
    // Dated by the transport's clock, in local time.
    EXPECT_TRUE(readTransferred(dataHome + QStringLiteral("/Trash/info/gone.txt.trashinfo"))
                    .contains("\nDeletionDate=2026-01-02T03:04:05\n"));
    // A name whose info file would pass 255 bytes is shortened in the Trash.
    EXPECT_EQ(readTransferred(dataHome + QStringLiteral("/Trash/files/") + QString(245, u'N')),
              "long");
    EXPECT_TRUE(outcome.failures.contains(QStringLiteral("docs/edited.txt")));
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/docs/edited.txt")), "edited since");

    // Where the Trash refuses, the old bytes are kept before the file is removed.
    transport.trash = [](const QString&) -> std::optional<QString> { throw SystemError(EXDEV); };
    const TransferOutcome kept = apply({deletion(QStringLiteral("docs/other.txt"), "kept")});
    EXPECT_EQ(kept.transferredPaths, QStringList{QStringLiteral("docs/other.txt")});
    EXPECT_FALSE(QFile::exists(targetPath() + QStringLiteral("/docs/other.txt")));
    EXPECT_EQ(readTransferred(keptPath(QStringLiteral("docs/other.txt"))), "kept");
}

// Puts a plain folder beside the target in place of the trash, so these tests can look up trashed
// files by name without changing XDG_DATA_HOME.
class LocalKindChangeTest : public LocalTransferTest {
protected:
    void SetUp() override {
        LocalTransferTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(trashPath()));
        transport.trash = [this](const QString& path) -> std::optional<QString> {
            // The folder part is dropped: dir/sub/b.html lands as b.html. QDir's rename doesn't
            // overwrite, so two deleted files with the same name in one test would end in EIO.
            const QString placed = trashPath() + u'/' + QFileInfo(path).fileName();
            if (!QDir().rename(path, placed))
                throw SystemError(EIO);
            return placed;
        };
    }

    QString trashPath() const { return appPath() + QStringLiteral("/../trash"); }
};

TEST_F(LocalKindChangeTest, AFileBecomesAFolderAndTheOldFileIsKept) {
    // The target has a file where the source has a folder, so the old file must give way before
    // the additions can create theirs. It is looked for among the kept versions and not in the
    // trash folder.
    const TransferOutcome outcome = apply({deletion(QStringLiteral("page"), "old page"),
                                           addition(QStringLiteral("page/index.html"), "new page"),
                                           addition(QStringLiteral("page/about.html"), "about")});
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.values().join(u' ').toStdString();
    EXPECT_EQ(outcome.transferredPaths.size(), 3);
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/page/index.html")), "new page");
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/page/about.html")), "about");
    EXPECT_EQ(readTransferred(keptPath(QStringLiteral("page"))), "old page");
    EXPECT_TRUE(temporaryNames().isEmpty());
}

TEST_F(LocalKindChangeTest, AFolderBecomesAFileAndItsFilesGoToTheTrash) {
    ASSERT_TRUE(QDir().mkpath(targetPath() + QStringLiteral("/dir/empty/deeper")));
    // An empty folder that an earlier run left gives way to a file as well.
    ASSERT_TRUE(QDir().mkpath(targetPath() + QStringLiteral("/blank/inner")));
    // The two deletions take the files out of dir, which the addition of the same name then
    // replaces. The folder blank has no deletion in the plan, as it holds no files.
    const TransferOutcome outcome = apply({deletion(QStringLiteral("dir/a.html"), "a"),
                                           deletion(QStringLiteral("dir/sub/b.html"), "b"),
                                           addition(QStringLiteral("dir"), "now a file"),
                                           addition(QStringLiteral("blank"), "blank file")});
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.values().join(u' ').toStdString();
    EXPECT_EQ(outcome.transferredPaths.size(), 4);
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/dir")), "now a file");
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/blank")), "blank file");
    EXPECT_EQ(readTransferred(trashPath() + QStringLiteral("/a.html")), "a");
    EXPECT_EQ(readTransferred(trashPath() + QStringLiteral("/b.html")), "b");
    EXPECT_TRUE(temporaryNames().isEmpty());
}

TEST_F(LocalKindChangeTest, AnOldItemChangedSinceTheAnalysisIsNeitherReplacedNorRemoved) {
    const SyncChange page = deletion(QStringLiteral("page"), "old page");
    write(targetPath() + QStringLiteral("/page"), "edited since");
    const SyncChange inner = deletion(QStringLiteral("dir/a.html"), "a");
    write(targetPath() + QStringLiteral("/dir/a.html"), "edited too");
    // A file the plan does not delete keeps its folder.
    write(targetPath() + QStringLiteral("/other/keep.txt"), "not ours");
    // The additions need paths that are still taken: page/index.html needs the file page gone,
    // while dir and other need their folders gone. Files edited since their snapshots block the
    // first two, and a file outside the plan blocks the third.
    const TransferOutcome outcome =
        apply({page, addition(QStringLiteral("page/index.html"), "new"), inner,
               addition(QStringLiteral("dir"), "file"), addition(QStringLiteral("other"), "file")});
    EXPECT_TRUE(outcome.transferredPaths.isEmpty());
    for (const QString& path : {QStringLiteral("page/index.html"), QStringLiteral("dir")})
        EXPECT_TRUE(outcome.failures.value(path).contains(QStringLiteral("depuis l’analyse")))
            << outcome.failures.value(path).toStdString();
    EXPECT_TRUE(outcome.failures.contains(QStringLiteral("other")));
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/page")), "edited since");
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/dir/a.html")), "edited too");
    EXPECT_EQ(readTransferred(targetPath() + QStringLiteral("/other/keep.txt")), "not ours");
    // An empty trash shows that the run didn't move an old item first and notice the change
    // afterwards.
    EXPECT_TRUE(QDir(trashPath()).isEmpty());
    EXPECT_TRUE(temporaryNames().isEmpty());
}

TEST_F(LocalTransferTest, NamesUpToTheFileSystemLimitAreAddedAndReplaced) {
    // The limit counts bytes and not characters: in UTF-8 the euro sign takes 3 and the emoji 4.
    // The emoji is built from its code point, which a QString stores as two 16-bit units.
    const QString euro = QStringLiteral("\u20ac");
    const QString smile = QString::fromUcs4(U"\U0001F600", 1);
    const QString names[] = {
        testing::nameOfBytes(200, QStringLiteral("a")),
        testing::nameOfBytes(206, QStringLiteral("b")),
        testing::nameOfBytes(240, QStringLiteral("\u00e9")),
        testing::nameOfBytes(255, euro),
        testing::nameOfBytes(255, smile),
        QStringLiteral("d/") + testing::nameOfBytes(255, QStringLiteral("c")),
    };
    std::vector<SyncChange> changes;
    // The one name that begins with d lies in a folder new to the target, so it is added; the
    // others replace a file. The contents include the name, so files mixed up with each other
    // would show.
    for (const QString& name : names)
        changes.push_back(name.startsWith(u'd')
                              ? addition(name, "new " + name.toUtf8())
                              : modification(name, "old", "new " + name.toUtf8()));
    const TransferOutcome outcome = apply(changes);
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.keys().join(u' ').toStdString();
    for (const QString& name : names) {
        EXPECT_EQ(readTransferred(targetPath() + u'/' + name), "new " + name.toUtf8());
        if (!name.startsWith(u'd')) {
            EXPECT_EQ(readTransferred(keptPath(name)), "old");
        }
    }
    EXPECT_TRUE(temporaryNames().isEmpty());
    EXPECT_TRUE(testing::temporaryUploadsBelow(appPath()).isEmpty());
}

TEST_F(LocalTransferTest, StagingLeftInTheKeptVersionsByAnInterruptedRunIsRemoved) {
    const QString earlier =
        appPath() + QStringLiteral("/Versions remplacées/Mon site/2026-01-01 00-00-00/site");
    // The two temporary names share one UUID and differ in letter case alone, so their age has to
    // decide between them.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString abandoned = earlier + QStringLiteral("/vistrel-temp-") + uuid;
    const QString recent = earlier + QStringLiteral("/vistrel-temp-") + uuid.toUpper();
    const QString kept = earlier + QStringLiteral("/vistrel-temp-notes.txt");
    const QString otherProfile = appPath() + QStringLiteral("/Versions remplacées/Autre/x/") +
                                 QStringLiteral("vistrel-temp-") + uuid;
    // Ages count back from the fake clock, not from real time. 3601 s is old enough for removal
    // and 3000 s is not, so the limit lies in between. The two files of 7200 s must stay for other
    // reasons: one name doesn't end in a UUID, and the other file is in another profile's folder.
    const double now = clock->now().secondsSince1970();
    for (const auto& [path, age] : {std::pair{abandoned, 3601.0}, std::pair{recent, 3000.0},
                                    std::pair{kept, 7200.0}, std::pair{otherProfile, 7200.0}}) {
        write(path, "partial");
        // Set after the write, which would otherwise leave the real time on the file. The second
        // entry is the modification time.
        const struct timespec times[2] = {{time_t(now - age), 0}, {time_t(now - age), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.toUtf8().constData(), times, 0), 0);
    }
    const TransferOutcome outcome =
        apply({modification(QStringLiteral("site/page.html"), "old", "new")});
    EXPECT_EQ(outcome.transferredPaths.size(), 1);
    EXPECT_FALSE(QFile::exists(abandoned));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(QFile::exists(otherProfile));
    EXPECT_EQ(QDir(keptPath(QStringLiteral("site"))).entryList(QDir::Files),
              QStringList{QStringLiteral("page.html")});
}

TEST_F(LocalTransferTest, RefusedRequestsTouchNothing) {
    // In the first two plans a.txt could be copied by itself; one unacceptable change has to
    // refuse the whole plan before that happens.
    SyncChange conflicted = addition(QStringLiteral("b.txt"), "b");
    conflicted.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    EXPECT_THROW(apply({addition(QStringLiteral("a.txt"), "a"), conflicted}), RemoteMutationError);

    const std::vector<ProtectionRule> rules{ProtectionRule{
        QStringLiteral("r"), QStringLiteral("r"), ProtectionCategory::siteData,
        ProtectionRuleKind::exactFile, QStringLiteral("config.php"), true, std::nullopt}};
    try {
        apply({addition(QStringLiteral("a.txt"), "a"), addition(QStringLiteral("config.php"), "c")},
              ProtectionPolicy(rules));
        FAIL() << "no failure";
    } catch (const LocalDestinationError& error) {
        EXPECT_EQ(error.errorCase(), LocalDestinationError::Case::stillProtected);
    }
    // The path climbs out of the target. addition() writes its source file one level above the
    // source folder, still inside the temporary directory.
    EXPECT_THROW(apply({addition(QStringLiteral("../escape.txt"), "x")}), RemoteMutationError);
    EXPECT_TRUE(QDir(targetPath()).isEmpty());
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace vistrel
