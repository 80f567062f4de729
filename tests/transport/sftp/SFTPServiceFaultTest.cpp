// The SFTP destination against tests/servers/fault_sftp_server.py, a server that misbehaves on
// purpose.
#include "core/Error.h"
#include "core/WorkerPool.h"
#include "manual/ManualTransferService.h"
#include "model/DestinationTransportFactory.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/ManualTransferError.h"
#include "model/ManualTransferFailureMessage.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"
#include "support/FailureOf.h"
#include "support/FakeClock.h"
#include "support/ManualRunOnServer.h"
#include "support/TemporaryUploads.h"
#include "support/UploadsInTurn.h"
#include "support/WaitFor.h"
#include "transport/common/ParallelTransferRun.h"
#include "transport/common/RemoteListingError.h"
#include "transport/common/RemoteNameError.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/sftp/FaultSFTPServer.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPService.h"
#include "transport/sftp/SFTPWire.h"
#include "transport/sftp/ServicePlans.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::deletion;
using testing::expectCause;
using testing::failureOf;
using testing::FakeClock;
using testing::FaultServer;
using testing::readFile;
using testing::RecordedEvents;
using testing::upload;

// Service calls pass this through CredentialSource::known and manual runs pass it directly, so
// both routes log in to the fault server with the same password.
const QString password = QStringLiteral("secret");

// The text a French SFTP transfer shows for `error`.
QString sftpTransferMessage(const std::exception& error) {
    // Expected row texts are built by this formatter instead of being copied into the tests. The
    // language has to stay the one apply() passes to the service, or every comparison with an
    // outcome's messages would fail.
    return userFacingErrorMessage(error, RemoteProtocol::sftp, OperationContext::transfer,
                                  AppLanguage::french);
}

// Every file below `folder`, relative to it.
QStringList filesBelow(const QString& folder) {
    QStringList found;
    // QDir::Hidden makes a leftover dot file show up, and QDir::Files leaves folders out, so a
    // tree of empty folders gives an empty list.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order. Sorting lets callers compare the whole list with a literal
    // one.
    found.sort();
    return found;
}

// Googletest builds a new fixture for each test, so nothing recorded here passes from one test to
// the next. Within a test, the events and the clock's pauses add up over all the calls made, which
// matters when a test runs several plans or attempts.
class SFTPServiceFaultTest : public ::testing::Test {
protected:
    // Each service made here shares the fixture's workers and fake clock, so the pauses it takes
    // between attempts can be read from m_clock afterwards.
    SFTPService service() { return SFTPService(m_workers, m_clock); }

    // Hands back the task without waiting for it. A test passes it to waitFor when it wants the
    // outcome and to failureOf when it expects the whole plan to throw.
    QCoro::Task<TransferOutcome> apply(SFTPService& service, const FaultServer& server,
                                       std::vector<SyncChange> changes,
                                       ProtectionPolicy protection = allowAll()) {
        // The local root is m_source, so the uploads in `changes` have to be built against that
        // same folder. Every event the run reports ends up in m_events.
        return service.applyChanges({std::move(changes),
                                     m_source.path(),
                                     server.profile(true),
                                     CredentialSource::known(password),
                                     std::move(protection),
                                     AppLanguage::french,
                                     m_events.handler(),
                                     {}});
    }

    // With an empty rule list no path is protected. A test about protection passes its own policy
    // in place of this default.
    static ProtectionPolicy allowAll() { return ProtectionPolicy(std::vector<ProtectionRule>{}); }

    // One attempt at replacing `path` (holding `remote`, or nothing) by `content` on its own,
    // without the retries and the run around it, so its error can be read whole.
    std::exception_ptr attemptOnce(SFTPService& sftp, FaultServer& server, const QString& path,
                                   const QByteArray& content, std::optional<QByteArray> remote) {
        // The local file and the expected digest come from the same bytes, so a digest mismatch
        // can only arise on the way to the server or back.
        testing::writeFile(m_source.path(), path, content);
        // The coroutine reaches its captures through this lambda object, which therefore has to
        // outlive it. Keeping it in a named local that lives until server.session() returns
        // ensures that.
        auto body = [&](SFTPClient& client, QString) -> QCoro::Task<void> {
            auto preparer = std::make_shared<SFTPDirectoryPreparer>(client);
            // The absolute target is the path below the server's root, while the relative form is
            // passed beside it. An empty `remote` means the target is expected to be absent;
            // otherwise the snapshot describes the bytes it should still hold.
            auto uploading = sftp.uploadThroughTemporaryName(
                client, preparer, m_source.filePath(path), u'/' + path, path,
                testing::digestOf(content),
                remote ? std::optional(testing::fileSnapshot(path, *remote)) : std::nullopt, {},
                {});
            co_await uploading;
        };
        // The exception comes back as a pointer with its whole chain, which expectCause and
        // findInChain can then search. A null result means the attempt succeeded.
        return failureOf([&] { server.session(body); });
    }

    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>();
    // The clock starts at zero and lets pauses pass at once, so the waits between attempts cost no
    // real time. It still records their lengths, which the retry test compares.
    std::shared_ptr<FakeClock> m_clock = [] {
        auto clock = std::make_shared<FakeClock>(Date{0});
        clock->setPassesPauses(true);
        return clock;
    }();
    // Holds the local side of the transfers. QTemporaryDir deletes the folder with its contents
    // when the fixture goes.
    QTemporaryDir m_source;
    RecordedEvents m_events;
};

// Both changes travel in one plan, so the test also shows that a refused replacement fails its own
// row and leaves the rest of the run going.
TEST_F(SFTPServiceFaultTest, WithoutPosixRenameAModifyIsRefusedBeforeAnyOpenAndAnAddStillLands) {
    FaultServer server({QStringLiteral("--no-posix-rename")});
    server.write(QStringLiteral("old.txt"), "before");
    SFTPService sftp = service();
    const TransferOutcome outcome = testing::waitFor(
        apply(sftp, server,
              {upload(m_source.path(), QStringLiteral("old.txt"), "after", "before"),
               upload(m_source.path(), QStringLiteral("new.txt"), "fresh")}));

    // Waiting for the fault first proves that the server really held the extension back. Without
    // this check, a server that ignored the option could make the test fail or pass for the wrong
    // reason.
    EXPECT_FALSE(server.waitForFault(QStringLiteral("posix-rename-withheld")).isEmpty());
    EXPECT_EQ(outcome.transferredPaths, QStringList{QStringLiteral("new.txt")});
    const QString unavailable = sftpTransferMessage(RemoteMutationError(
        RemoteMutationError::Case::replacementUnavailable, QStringLiteral("old.txt")));
    EXPECT_EQ(outcome.failures.value(QStringLiteral("old.txt")), unavailable);
    const auto modify = m_events.of(QStringLiteral("old.txt"));
    // Exactly two events means no retry: a missing extension is final after attempt 1, unlike a
    // corrupted write, which is tried again.
    ASSERT_EQ(modify.size(), 2u);
    EXPECT_EQ(modify[0], TransferEvent::started(QStringLiteral("old.txt"), 1));
    EXPECT_EQ(modify[1], TransferEvent::failed(QStringLiteral("old.txt"), unavailable));
    EXPECT_EQ(readFile(server.root() + QStringLiteral("/old.txt")), "before");
    EXPECT_EQ(readFile(server.root() + QStringLiteral("/new.txt")), "fresh");
    // The prefix also matches a temporary name such as /old.txt.vistrel-temp-…, so this rules out
    // an upload begun beside the file as well as an open of the file itself.
    for (const QString& opened : server.events(QStringLiteral("open ")))
        EXPECT_FALSE(opened.startsWith(QStringLiteral("/old.txt"))) << opened.toStdString();
}

TEST_F(SFTPServiceFaultTest, TheRefusalOfAReplacementNamesTheMissingExtension) {
    FaultServer server({QStringLiteral("--no-posix-rename")});
    server.write(QStringLiteral("old.txt"), "before");
    SFTPService sftp = service();
    // The single attempt keeps the typed error. The outcome of a run carries only its translated
    // text.
    const std::exception_ptr failure =
        attemptOnce(sftp, server, QStringLiteral("old.txt"), "after", "before");
    EXPECT_FALSE(server.waitForFault(QStringLiteral("posix-rename-withheld")).isEmpty());
    const auto* refused = expectCause<RemoteMutationError>(failure);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->errorCase(), RemoteMutationError::Case::replacementUnavailable);
    // The refusal must come before the existing file is touched, so its old bytes are still there.
    EXPECT_EQ(readFile(server.root() + QStringLiteral("/old.txt")), "before");
}

TEST_F(SFTPServiceFaultTest, ACorruptedWriteIsTriedThreeTimesAndWithholdsEveryDeletion) {
    const QString page = QStringLiteral("page.html");
    FaultServer server({QStringLiteral("--flip-byte"), page});
    server.write(page, "old page");
    server.write(QStringLiteral("gone.txt"), "gone");
    server.write(QStringLiteral("also-gone.txt"), "also gone");
    SFTPService sftp = service();

    // One attempt on its own: the server corrupts the copy, and the digest read back is what
    // fails it.
    const std::exception_ptr failure = attemptOnce(sftp, server, page, "new page", "old page");
    // This one corruption stays in the server's log and is counted again below, where the three of
    // the run are added to it.
    EXPECT_EQ(server.waitForFault(QStringLiteral("flipped")).size(), 1);
    const auto* corrupted = expectCause<TransferIntegrityError>(failure);
    ASSERT_NE(corrupted, nullptr);
    EXPECT_EQ(corrupted->errorCase(), TransferIntegrityError::Case::hashMismatch);
    EXPECT_EQ(corrupted->relativePath(), page);
    // The damaged bytes went to a temporary name and the digest check comes before the rename, so
    // the page itself never changes.
    EXPECT_EQ(readFile(server.root() + u'/' + page).toStdString(), "old page");

    // A run tries it three times, each copy under a name of its own, then withholds every
    // deletion.
    const TransferOutcome outcome =
        testing::waitFor(apply(sftp, server,
                               {upload(m_source.path(), page, "new page", "old page"),
                                deletion(QStringLiteral("gone.txt"), "gone"),
                                deletion(QStringLiteral("also-gone.txt"), "also gone")}));
    // Started carries the number of the attempt beginning and Retrying the number of the next one.
    // Three attempts therefore read 1, 2, 2, 3, 3, with both the second and the third announced
    // before they start.
    std::vector<TransferEvent::Kind> kinds;
    std::vector<int> attempts;
    for (const TransferEvent& event : m_events.of(page)) {
        kinds.push_back(event.kind());
        if (const auto* started = event.as<TransferEvent::Started>())
            attempts.push_back(started->attempt);
        if (const auto* retrying = event.as<TransferEvent::Retrying>())
            attempts.push_back(retrying->nextAttempt);
    }
    using K = TransferEvent::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::started, K::retrying, K::started, K::retrying, K::started,
                                     K::failed}));
    EXPECT_EQ(attempts, (std::vector<int>{1, 2, 2, 3, 3}));
    // Two pauses separate three attempts, and none follows the last one. The single attempt above
    // adds nothing here because it goes round the retry loop.
    EXPECT_EQ(m_clock->pauses(), (std::vector<double>{0.4, 0.9}));
    const QStringList flipped = server.faults(QStringLiteral("flipped"));
    // One corruption comes from attemptOnce and three from the run, four in all.
    EXPECT_EQ(flipped.size(), 1 + 3) << flipped.join(u", ").toStdString();
    // A set drops duplicates, so equal sizes prove that the four copies had four different names.
    // A reused name could let one attempt meet what another had left behind.
    EXPECT_EQ(QSet<QString>(flipped.begin(), flipped.end()).size(), flipped.size());
    for (const QString& name : flipped)
        EXPECT_TRUE(name.startsWith(page + QStringLiteral(".vistrel-temp-"))) << name.toStdString();
    const QString mismatch = sftpTransferMessage(*corrupted);
    EXPECT_EQ(outcome.failures.value(page).toStdString(), mismatch.toStdString());
    EXPECT_EQ(m_events.of(page).back(), TransferEvent::failed(page, mismatch));
    EXPECT_EQ(readFile(server.root() + u'/' + page).toStdString(), "old page");

    // The sentence is written out here instead of being built by the formatter, so a change of its
    // wording fails this test.
    const QString skipped = QStringLiteral("Suppression ignorée car un envoi précédent a échoué.");
    for (const QString& path : {QStringLiteral("gone.txt"), QStringLiteral("also-gone.txt")}) {
        EXPECT_EQ(outcome.failures.value(path).toStdString(), skipped.toStdString());
        // The only event is the failure. With no started event before it, the row shows that the
        // deletion was withheld and not tried.
        EXPECT_EQ(m_events.of(path), std::vector{TransferEvent::failed(path, skipped)});
    }
    // The prefixes name the two files because other removals are expected in the log: each failed
    // attempt removes its own temporary copy of the page.
    EXPECT_TRUE(server.events(QStringLiteral("remove /gone")).isEmpty());
    EXPECT_TRUE(server.events(QStringLiteral("remove /also")).isEmpty());
    // Each failed attempt removed its temporary file.
    EXPECT_EQ(filesBelow(server.root()).join(u", ").toStdString(),
              "also-gone.txt, gone.txt, page.html");
}

// The read-back's open goes out with the close of the written file: a close that fails must
// still fail the attempt, and the file opened for reading must be closed again.
TEST_F(SFTPServiceFaultTest, AFailedCloseOfTheWrittenFileFailsTheAttemptAndLeavesNothingOpen) {
    // Only page.html has its close refused. other.html goes through the same run and shows that
    // the failure stays with one file.
    FaultServer server({QStringLiteral("--fail-close"), QStringLiteral("page.html")});
    SFTPService sftp = service();
    const TransferOutcome outcome = testing::waitFor(
        apply(sftp, server,
              {upload(m_source.path(), QStringLiteral("page.html"), "new page", std::nullopt),
               upload(m_source.path(), QStringLiteral("other.html"), "other page", std::nullopt)}));

    const QString page = QStringLiteral("page.html");
    const QStringList failedCloses = server.waitForFault(QStringLiteral("close-failed"));
    // One refused close for each of the three attempts. A refusal that was overlooked would let
    // the first attempt succeed and leave the count at one.
    EXPECT_EQ(failedCloses.size(), 3) << failedCloses.join(u", ").toStdString();
    EXPECT_TRUE(outcome.failures.contains(page));
    EXPECT_EQ(outcome.transferredPaths, QStringList{QStringLiteral("other.html")});
    // Its attributes, asked for with the rename, describe the placed file.
    EXPECT_EQ(outcome.placed.value(QStringLiteral("other.html")).size, 10);
    ASSERT_FALSE(m_events.of(page).empty());
    EXPECT_EQ(m_events.of(page).back().kind(), TransferEvent::Kind::failed);
    EXPECT_EQ(filesBelow(server.root()), QStringList{QStringLiteral("other.html")});
    // Every file opened was closed: the two of each attempt at page.html, and other.html's.
    const QStringList opened = server.events(QStringLiteral("open "));
    // Each attempt opens its temporary file once to write and once to read back. Three attempts at
    // page.html make 6 opens and the single one at other.html makes 2, so 8 are expected.
    EXPECT_EQ(opened.size(), 3 * 2 + 2);
    // Equal counts show that the read handle is closed even when the close of the written file is
    // what failed. A handle left behind on each failed attempt would make the closes fall short by
    // three.
    EXPECT_EQ(server.events(QStringLiteral("close ")).size(), opened.size());

    // What failed the attempt is the server's refusal of the close, not the read-back.
    const std::exception_ptr failure = attemptOnce(sftp, server, page, "new page", std::nullopt);
    // The log still holds the run's three refusals, and this extra attempt adds the fourth.
    EXPECT_EQ(server.faults(QStringLiteral("close-failed")).size(), 4);
    const auto* refused = expectCause<SFTPError>(failure);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->errorCase(), SFTPError::Case::status);
    // The status alone could belong to any request. The request type pins the refusal to the
    // close.
    EXPECT_EQ(refused->request(), sftpwire::type::close);
    // An integrity error anywhere in the chain would mean that the read-back had replaced the real
    // cause.
    EXPECT_EQ(findInChain<TransferIntegrityError>(failure), nullptr);
    // The row of the earlier run has to show this same refusal, which ties the typed error seen
    // here to the text a user reads.
    EXPECT_EQ(outcome.failures.value(page), sftpTransferMessage(*refused));
    EXPECT_EQ(filesBelow(server.root()), QStringList{QStringLiteral("other.html")});
}

TEST_F(SFTPServiceFaultTest, AConnectionCutAfterTwoUploadsStartsNothingMore) {
    // The server drops the connection once it has counted two renames, while most of the nine
    // changes are still to come.
    FaultServer server({QStringLiteral("--cut-after-renames"), QStringLiteral("2")});
    server.write(QStringLiteral("old.txt"), "old");
    std::vector<SyncChange> plan;
    // Each file repeats a letter of its own, from a to h, so no two of them have the same
    // contents.
    for (int i = 0; i < 8; ++i)
        plan.push_back(upload(m_source.path(), QStringLiteral("file%1.txt").arg(i),
                              QByteArray(40000, char('a' + i))));
    // The deletion comes last in the plan, behind uploads that the cut leaves unfinished, so it
    // must not be carried out.
    plan.push_back(deletion(QStringLiteral("old.txt"), "old"));
    SFTPService sftp = service();
    const TransferOutcome outcome = testing::waitFor(apply(sftp, server, plan));

    EXPECT_EQ(server.waitForFault(QStringLiteral("cut")).size(), 1);
    ASSERT_TRUE(outcome.interruptionMessage);
    EXPECT_EQ(*outcome.interruptionMessage, sftpTransferMessage(SFTPError::connectionLost()));
    EXPECT_FALSE(outcome.targetUnavailable);
    // The deletion never had its turn, yet it still gets a row, and that row gives the lost
    // connection as the reason.
    EXPECT_EQ(outcome.failures.value(QStringLiteral("old.txt")), *outcome.interruptionMessage);
    EXPECT_TRUE(m_events.of(QStringLiteral("old.txt")).size() == 1);
    // Walks the events in the order they were reported. From the first failure on, no started
    // event may appear; late results of uploads already under way are allowed.
    bool cut = false;
    for (const TransferEvent& event : m_events.events) {
        if (event.kind() == TransferEvent::Kind::failed) {
            cut = true;
        } else if (cut) {
            EXPECT_NE(event.kind(), TransferEvent::Kind::started) << event.path().toStdString();
        }
    }
    // A change without any event, or whose first event is not a start, never began and must carry
    // the interruption's message. Changes that did start are left out, since they may have been
    // placed or may have failed before the cut.
    for (const SyncChange& change : plan) {
        const auto events = m_events.of(change.relativePath);
        if (events.empty() || events.front().kind() != TransferEvent::Kind::started) {
            EXPECT_EQ(outcome.failures.value(change.relativePath), *outcome.interruptionMessage)
                << change.relativePath.toStdString();
        }
    }
    EXPECT_EQ(readFile(server.root() + QStringLiteral("/old.txt")), "old");
    // The bound allows one rename beyond the two the option names, so the test does not depend on
    // exactly where the cut falls among uploads running side by side.
    EXPECT_LE(server.events(QStringLiteral("rename ")).size(), 3);
}

TEST_F(SFTPServiceFaultTest, ARefusedPlanThrowsBeforeAnyConnection) {
    FaultServer server({});
    SyncChange empty = upload(m_source.path(), QStringLiteral("a.txt"), "a");
    // The change is valid except for its path, so the refusal can only come from the empty path.
    empty.relativePath.clear();
    SyncChange conflicted = upload(m_source.path(), QStringLiteral("b.txt"), "b");
    conflicted.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    const SyncChange protectedOne = upload(m_source.path(), QStringLiteral("wp-config.php"), "p");
    // A valid change goes first in each of the three plans. If the service checked changes one at
    // a time while running them, this one would be uploaded before the bad one was met.
    SyncChange fine = upload(m_source.path(), QStringLiteral("fine.txt"), "fine");

    SFTPService sftp = service();
    const std::exception_ptr noPath = failureOf(apply(sftp, server, {fine, empty}));
    ASSERT_NE(findInChain<RemoteMutationError>(noPath), nullptr);
    EXPECT_EQ(findInChain<RemoteMutationError>(noPath)->errorCase(),
              RemoteMutationError::Case::cannotVerify);
    const std::exception_ptr conflict = failureOf(apply(sftp, server, {fine, conflicted}));
    ASSERT_NE(findInChain<RemoteMutationError>(conflict), nullptr);
    EXPECT_EQ(findInChain<RemoteMutationError>(conflict)->errorCase(),
              RemoteMutationError::Case::unresolvedConflict);
    // The rule names exactly the path of the second change, and only this call uses it. The two
    // calls above run with allowAll(), so their refusals cannot come from protection.
    const std::vector<ProtectionRule> rules{ProtectionRule{
        QStringLiteral("r"), QStringLiteral("r"), ProtectionCategory::siteData,
        ProtectionRuleKind::exactFile, QStringLiteral("wp-config.php"), true, std::nullopt}};
    const std::exception_ptr guarded =
        failureOf(apply(sftp, server, {fine, protectedOne}, ProtectionPolicy(rules)));
    const auto* stillProtected = findInChain<ManualTransferError>(guarded);
    ASSERT_NE(stillProtected, nullptr);
    EXPECT_EQ(stillProtected->errorCase(), ManualTransferError::Case::protectedPath);

    // Checked once after the three refusals: none of them reported an event or reached the server,
    // so a refused plan leaves no half-finished run.
    EXPECT_TRUE(m_events.events.empty());
    EXPECT_TRUE(server.events(QStringLiteral("connection")).isEmpty());
}

TEST_F(SFTPServiceFaultTest, AServerThatRefusesTheRootIsServedInTheLoginFolder) {
    FaultServer server(
        {QStringLiteral("--refuse-root"), QStringLiteral("--home"), QStringLiteral("home")});
    // The folder the server starts sessions in has to exist on disk, with a subfolder, so that the
    // scan and the transfers below have something to work on.
    QDir(server.root()).mkpath(QStringLiteral("home/site"));
    server.write(QStringLiteral("home/index.html"), "old index");
    server.write(QStringLiteral("home/site/page.html"), "page");
    SFTPService sftp = service();
    SyncProfile profile = server.profile(true);

    const ConnectionTestResult tested =
        testing::waitFor(sftp.testConnection({profile, CredentialSource::known(password), {}}));
    // The test reports the folder that was really opened, as the server names it, and not the root
    // from the profile.
    EXPECT_EQ(tested.openedPath, QStringLiteral("/home"));
    EXPECT_FALSE(server.waitForFault(QStringLiteral("root-refused")).isEmpty());

    // Only index.html has a local counterpart, and only its digest is checked below. For
    // site/page.html the scan has to give no more than an entry.
    SnapshotsByPath local;
    local.insert(QStringLiteral("index.html"),
                 testing::fileSnapshot(QStringLiteral("index.html"), "new index"));
    const SnapshotsByPath scanned =
        testing::waitFor(sftp.scanDestination({profile,
                                               CredentialSource::known(password),
                                               local,
                                               {},
                                               allowAll(),
                                               ExclusionPolicy(),
                                               nullptr,
                                               nullptr,
                                               {},
                                               {},
                                               {}}));
    // The two paths are relative to the login folder: index.html, not home/index.html. The plan
    // below uses them in that same form.
    EXPECT_EQ(scanned.size(), 2);
    ASSERT_TRUE(scanned.contains(QStringLiteral("index.html")));
    EXPECT_EQ(scanned.value(QStringLiteral("index.html")).sha256, testing::digestOf("old index"));
    EXPECT_TRUE(scanned.contains(QStringLiteral("site/page.html")));

    // One modify, one add in a subfolder and one deletion, so each kind of change has to resolve
    // against the fallback folder.
    const TransferOutcome outcome = testing::waitFor(
        apply(sftp, server,
              {upload(m_source.path(), QStringLiteral("index.html"), "new index", "old index"),
               upload(m_source.path(), QStringLiteral("site/new.html"), "new"),
               deletion(QStringLiteral("site/page.html"), "page")}));
    // Googletest evaluates the streamed text only when the check fails. That matters here, because
    // reading the first value of an empty map would be invalid.
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.begin().value().toStdString();
    EXPECT_EQ(readFile(server.root() + QStringLiteral("/home/index.html")), "new index");
    // The complete list shows three things at once: the deleted page is gone, no temporary file is
    // left, and nothing was written outside the login folder.
    EXPECT_EQ(filesBelow(server.root()), (QStringList{QStringLiteral("home/index.html"),
                                                      QStringLiteral("home/site/new.html")}));
}

TEST_F(SFTPServiceFaultTest, WithoutRealPathsARefusedRootFailsTheTestAndTheScan) {
    // Finding the login folder needs the real path, so refusing that too takes the fallback away
    // and leaves the refusal of the root as the error to report.
    FaultServer server({QStringLiteral("--refuse-root"), QStringLiteral("--refuse-realpath"),
                        QStringLiteral("--home"), QStringLiteral("home")});
    QDir(server.root()).mkpath(QStringLiteral("home"));
    SFTPService sftp = service();
    const SyncProfile profile = server.profile(true);
    // Each fails at the refused root, as the server refused it.
    const std::exception_ptr failures[] = {
        failureOf(sftp.testConnection({profile, CredentialSource::known(password), {}})),
        failureOf(sftp.scanDestination({profile,
                                        CredentialSource::known(password),
                                        {},
                                        {},
                                        allowAll(),
                                        ExclusionPolicy(),
                                        nullptr,
                                        nullptr,
                                        {},
                                        {},
                                        {}})),
        failureOf(apply(sftp, server, {upload(m_source.path(), QStringLiteral("a"), "a")}))};
    // The connection test, the scan and the transfer must all end with the same typed error, even
    // though the transfer reports ordinary file failures in its outcome instead of throwing.
    for (const std::exception_ptr& failure : failures) {
        const auto* refused = expectCause<SFTPError>(failure);
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->errorCase(), SFTPError::Case::status);
        EXPECT_EQ(refused->fileSystemFailure(), FileSystemFailure::accessDenied);
    }
    // Shows that the fallback was tried and refused. The errors above name only the refused root,
    // so they could not tell this case from a service that never asked.
    EXPECT_FALSE(server.waitForFault(QStringLiteral("realpath-refused")).isEmpty());
    EXPECT_FALSE(server.faults(QStringLiteral("root-refused")).isEmpty());
    // The home folder made above does not appear here, since filesBelow lists files only. An empty
    // list therefore means that nothing was uploaded.
    EXPECT_TRUE(filesBelow(server.root()).isEmpty());
    EXPECT_TRUE(server.events(QStringLiteral("open ")).isEmpty());
}

TEST_F(SFTPServiceFaultTest, ShortReadsAndMissingSizesStillGiveTheFilesDigests) {
    // Each pass starts a server of its own, so the fault found at the end belongs to the option
    // under test.
    for (const QString& flag : {QStringLiteral("--short-reads"), QStringLiteral("--no-sizes")}) {
        SCOPED_TRACE(flag.toStdString());
        FaultServer server({flag});
        // That is 5,242,897 bytes, an odd number, so the last read is a partial one for any even
        // block size. The end of the file has to be found correctly even when no size was given.
        QByteArray big(5 * 1024 * 1024 + 17, 'x');
        // Every 4099th byte gets the low byte of its own position: 0 at 0, 3 at 4099, 6 at 8198.
        // The marks differ from block to block, so blocks that were dropped, repeated or put in
        // the wrong order change the digest.
        for (int i = 0; i < big.size(); i += 4099)
            big[i] = char(i);
        server.write(QStringLiteral("big.bin"), big);
        SnapshotsByPath local;
        // The local snapshot holds other bytes under the same name, so a digest equal to that of
        // `big` can only come from reading the remote file.
        local.insert(QStringLiteral("big.bin"),
                     testing::fileSnapshot(QStringLiteral("big.bin"), "other"));
        SFTPService sftp = service();
        const SnapshotsByPath scanned =
            testing::waitFor(sftp.scanDestination({server.profile(true),
                                                   CredentialSource::known(password),
                                                   local,
                                                   {},
                                                   allowAll(),
                                                   ExclusionPolicy(),
                                                   nullptr,
                                                   nullptr,
                                                   {},
                                                   {},
                                                   {}}));
        EXPECT_EQ(scanned.value(QStringLiteral("big.bin")).sha256, testing::digestOf(big));
        // The server logs each fault under a name that differs from the option switching it on.
        const QString fault = flag == u"--short-reads" ? QStringLiteral("short-read")
                                                       : QStringLiteral("sizes-withheld");
        EXPECT_FALSE(server.waitForFault(fault).isEmpty());
    }
}

// Each folder of --hostile-names holds a plain "café" and one entry that no relative path can
// address or whose size no file has, with the refusal that must name it.
struct HostileFolder {
    // Created below the server's root by the tests. The same text, with or without a leading
    // slash, is what the refusal must give as its folder.
    const char* folder;
    // The name as a message shows it, in UTF-8, not the raw bytes the server sends. "a\\x00b" is
    // six visible characters with no NUL among them, whereas the backslash in "evil\\0.txt" is
    // itself part of the name.
    const char* shownName;
    EntryRefusal reason;
    // The scan reads one name sent twice as one item; only the manual access, which may act on
    // it, refuses it.
    bool stopsTheScan = true;
};
// A row added here is tried by both the manual listing test and the scan test. Setting the last
// member to false keeps it out of the scan test only.
const HostileFolder hostileFolders[] = {
    {"slash", "a/b", EntryRefusal::slash},
    {"nul", "a\\x00b", EntryRefusal::controlCharacter},
    {"latin1", "caf\\xe9", EntryRefusal::notUTF8},
    {"empty", "", EntryRefusal::emptyName},
    {"control", "a\\x01b", EntryRefusal::controlCharacter},
    {"twice", "caf\xc3\xa9", EntryRefusal::duplicate, false},
    {"huge", "big", EntryRefusal::invalidSize},
    {"backslash", "evil\\0.txt", EntryRefusal::backslash},
};

// The refusal names the entry as shown, escaped, and the message carries none of the server's
// control bytes.
void expectRefused(const std::exception_ptr& failure, const QString& folder,
                   const HostileFolder& hostile) {
    // A failed ASSERT leaves only this function, so the calling test still goes on to its
    // remaining folders.
    const auto* refused = findInChain<RemoteNameError>(failure);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->errorCase(), RemoteNameError::Case::refused);
    EXPECT_EQ(refused->folder(), folder);
    EXPECT_EQ(refused->name(), QString::fromUtf8(hostile.shownName));
    EXPECT_EQ(refused->refusal(), hostile.reason);
    const QString message = refused->message(AppLanguage::french, false);
    EXPECT_TRUE(message.contains(u"« " + QString::fromUtf8(hostile.shownName) + u" »"))
        << message.toStdString();
    // Looks for raw code units from 0 to 31. The escaped text \x01 passes, being four printable
    // characters, while the byte it stands for would be caught.
    EXPECT_FALSE(std::any_of(message.begin(), message.end(), [](QChar c) {
        return c.unicode() < 0x20;
    })) << message.toStdString();
}

TEST_F(SFTPServiceFaultTest,
       aManualListingRefusesAnUnusableEntryByNameAndABrowsedOneSkipsABackslash) {
    FaultServer server({QStringLiteral("--hostile-names")});
    SFTPService sftp = service();
    // Opens manual access for each call, runs the body and gives back what it threw, or null.
    // Bodies that need to return a listing write it to a variable of the test, which outlives the
    // call.
    auto inAccess = [&](std::function<QCoro::Task<void>(ManualRemoteAccess&)> body) {
        return failureOf(sftp.withManualAccess(server.profile(true),
                                               CredentialSource::known(password), body, {}));
    };
    for (const HostileFolder& hostile : hostileFolders) {
        const QString folder = QString::fromUtf8(hostile.folder);
        SCOPED_TRACE(hostile.folder);
        // The folder is empty on disk. What the listing returns for it, the plain name and the
        // unusable one, is made up by the server.
        ASSERT_TRUE(QDir(server.root()).mkdir(folder));
        // Listing refuses all eight rows, the backslash and the repeated name included, because
        // what it returns may be acted on.
        expectRefused(inAccess([folder](ManualRemoteAccess& access) -> QCoro::Task<void> {
                          co_await access.list(folder);
                      }),
                      folder, hostile);
        // Lives outside the coroutine so that it still holds the listing once the access has
        // ended.
        FolderListing browsed;
        const std::exception_ptr browsing =
            inAccess([folder, &browsed](ManualRemoteAccess& access) -> QCoro::Task<void> {
                browsed = co_await access.browse(folder);
            });
        if (folder == QStringLiteral("control")) {
            // The browser has only names to show: it leaves the entry out and tells it.
            const FolderListing shown = testing::waitFor(sftp.listDirectory(
                {server.profile(true), CredentialSource::known(password), folder, {}}));
            EXPECT_EQ(shown.skipped,
                      (std::vector<SkippedEntry>{{QStringLiteral("a\\x01b"), hostile.reason}}));
        }
        // Browsing is as strict as listing for every reason but the backslash, so the other seven
        // rows are finished here.
        if (hostile.reason != EntryRefusal::backslash) {
            expectRefused(browsing, folder, hostile);
            continue;
        }
        // The rest of the folder can be browsed; the entry is told, not acted on.
        ASSERT_EQ(browsing, nullptr);
        // Only the plain "café" is left as an entry. The name with the backslash must not appear
        // both here and among the skipped ones.
        ASSERT_EQ(browsed.entries.size(), 1u);
        EXPECT_EQ(browsed.entries.front().relativePath, folder + QStringLiteral("/caf\u00e9"));
        EXPECT_EQ(browsed.skipped,
                  (std::vector<SkippedEntry>{{QStringLiteral("evil\\0.txt"), hostile.reason}}));
        // The folder browser and the manual access have to agree on the same folder, in what they
        // show and in what they say was left out.
        const FolderListing shown = testing::waitFor(sftp.listDirectory(
            {server.profile(true), CredentialSource::known(password), folder, {}}));
        EXPECT_EQ(shown.entries, browsed.entries);
        EXPECT_EQ(shown.skipped, browsed.skipped);
    }
    // Confirms that the server sent an unusable name for every row. The log gives the folders as
    // absolute paths, hence the slash put in front.
    for (const HostileFolder& hostile : hostileFolders)
        EXPECT_TRUE(server.waitForFault(QStringLiteral("hostile-name"))
                        .contains(u'/' + QString::fromUtf8(hostile.folder)))
            << hostile.folder;
    // This folder is not in the table, and only the type of the refusal is checked for it.
    ASSERT_TRUE(QDir(server.root()).mkdir(QStringLiteral("twins")));
    EXPECT_NE(
        findInChain<RemoteNameError>(inAccess([](ManualRemoteAccess& access) -> QCoro::Task<void> {
            co_await access.list(QStringLiteral("twins"));
        })),
        nullptr);
    // The whole test reads folders only, so no file may have been opened, whether the entry was
    // refused or skipped.
    EXPECT_TRUE(server.events(QStringLiteral("open ")).isEmpty());
}

// A deployment's scan stops at every such entry, the backslash included, naming it.
TEST_F(SFTPServiceFaultTest, TheScanStopsAtAnUnusableEntryNamingIt) {
    FaultServer server({QStringLiteral("--hostile-names")});
    SFTPService sftp = service();
    for (const HostileFolder& hostile : hostileFolders) {
        if (!hostile.stopsTheScan)
            continue;
        // The remote root is absolute, so the refusal is expected to name "/slash" here, where the
        // manual listing names "slash".
        const QString folder = u'/' + QString::fromUtf8(hostile.folder);
        SCOPED_TRACE(hostile.folder);
        // The leading slash has to go before mkdir: QDir takes a path that starts with one as
        // absolute and would create the folder at the root of this machine's file system.
        ASSERT_TRUE(QDir(server.root()).mkdir(folder.mid(1)));
        SyncProfile profile = server.profile(true);
        // The unusable entry sits directly in the scanned root, so each row needs a profile of its
        // own.
        profile.remoteRoot = folder;
        expectRefused(failureOf(sftp.scanDestination({profile,
                                                      CredentialSource::known(password),
                                                      {},
                                                      {},
                                                      allowAll(),
                                                      ExclusionPolicy(),
                                                      nullptr,
                                                      nullptr,
                                                      {},
                                                      {},
                                                      {}})),
                      folder, hostile);
        EXPECT_TRUE(server.waitForFault(QStringLiteral("hostile-name")).contains(folder));
    }
    EXPECT_TRUE(server.events(QStringLiteral("open ")).isEmpty());
}

// A folder whose READDIR never ends (100 new names each time) is read up to the listing's
// limit, as an FTP listing is, and the scan ends naming it.
TEST_F(SFTPServiceFaultTest, AListingThatNeverEndsStopsAtTheLimitNamingTheFolder) {
    FaultServer server({QStringLiteral("--endless-folder"), QStringLiteral("endless")});
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("endless")));
    // An ordinary file beside the endless folder gives the scan a root it can read, so the limit
    // is met one level down.
    server.write(QStringLiteral("index.html"), "home");
    SFTPService sftp = service();
    const std::exception_ptr failure =
        failureOf(sftp.scanDestination({server.profile(true),
                                        CredentialSource::known(password),
                                        {},
                                        {},
                                        allowAll(),
                                        ExclusionPolicy(),
                                        nullptr,
                                        nullptr,
                                        {},
                                        {},
                                        {}}));
    const auto* tooLarge = findInChain<RemoteListingError>(failure);
    ASSERT_NE(tooLarge, nullptr) << errorChainText(failure).toStdString();
    EXPECT_EQ(tooLarge->errorCase(), RemoteListingError::Case::tooLarge);
    // The folder is named relative to the scanned root, while the server's log below has the
    // absolute form.
    EXPECT_EQ(tooLarge->folder(), QStringLiteral("endless"));
    // A single record shows that the folder was read once. Passing the limit is not retried, which
    // would fetch the whole flood again.
    EXPECT_EQ(server.waitForFault(QStringLiteral("endless-folder")),
              QStringList{QStringLiteral("/endless")});
    // Names of about 10 bytes and long names of about 60 held in UTF-16 beside their records:
    // some 250,000 names make 64 MiB.
    const QStringList sent = server.faults(QStringLiteral("endless-folder-names"));
    ASSERT_FALSE(sent.isEmpty());
    // 64 MiB over 250,000 names is about 268 bytes each: some 140 for the 70 characters in UTF-16
    // and the rest for the record. The bound sits well above that estimate, so a modest change in
    // record size passes while a listing without a limit does not.
    EXPECT_LE(sent.last().toInt(), 400'000);
}

// A server holds names no local folder can: downloading one fails its row with that reason,
// before anything is read on the server or written here.
TEST_F(SFTPServiceFaultTest, DownloadingANameTooLongForALocalFolderFailsItsRowSayingSo) {
    FaultServer server({QStringLiteral("--hostile-names")});
    ASSERT_TRUE(QDir(server.root()).mkdir(QStringLiteral("long")));
    SFTPService sftp = service();
    WorkerPool pool(2);
    // The run works on the SFTPService handed to runManualTransferOn, so the factory's three
    // transports can stay null.
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(pool, transports);
    QTemporaryDir local;
    // The last part is 300 characters long, above the 255 that common file systems allow for one
    // name. The folder in front of it is short, so only the file name is at fault.
    const QString path = QStringLiteral("long/") + QString(300, u'n');
    std::vector<ManualTransferEvent> events;
    ManualTransferArguments arguments;
    arguments.from = ManualPaneSide::remote;
    arguments.paths = {path};
    arguments.preserveRelativePaths = true;
    arguments.localRoot = local.path();
    arguments.destinationProtocol = RemoteProtocol::sftp;
    arguments.fileConcurrency = 3;
    // The handler appends to a local vector through a reference, so `events` has to outlive the
    // run.
    arguments.report = [&events](ManualTransferEvent event) -> QCoro::Task<void> {
        events.push_back(std::move(event));
        co_return;
    };
    testing::runManualTransferOn(sftp, manual, server.profile(true), password, arguments);

    std::vector<QString> failures;
    for (const ManualTransferEvent& event : events)
        if (const auto* failed = event.as<ManualTransferEvent::Failed>())
            failures.push_back(failed->message);
    // Comparing the whole vector also checks the number: one row fails, once, with the reason and
    // the path in its text.
    EXPECT_EQ(failures,
              std::vector<QString>{ManualTransferError::nameTooLong(path).localizedMessage(
                  AppLanguage::french, false)});
    // The remote folder was listed, so the name was found on the server before it was refused for
    // the local side.
    EXPECT_EQ(server.faults(QStringLiteral("hostile-name")), QStringList{QStringLiteral("/long")});
    EXPECT_TRUE(server.events(QStringLiteral("open ")).isEmpty());
    // Folders count as well as files here. Not even the parent folder "long" may have been created
    // for a download that cannot happen.
    EXPECT_TRUE(QDir(local.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// Files selected one by one are one upload each. The run lists their folder once; each upload
// looks its one name up, and the listing before its rename stays: a name stored in another
// Unicode form after the run's listing is refused there, before anything is placed.
TEST_F(SFTPServiceFaultTest,
       filesSelectedOneByOneListTheirFolderOnceAndKeepTheCheckBeforeTheRename) {
    FaultServer server({});
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("dest/sub")));
    server.write(QStringLiteral("dest/sub/old.txt"), "old");
    const QString served = server.root() + QStringLiteral("/dest/sub/");
    SFTPService sftp = service();
    WorkerPool pool(2);
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(pool, transports);
    QStringList selection;
    // The number is padded to two digits, so the names run from f00.txt to f11.txt.
    for (int i = 0; i < 12; ++i)
        selection << QStringLiteral("f%1.txt").arg(i, 2, 10, QChar(u'0'));
    // old.txt already exists on the server and is a replacement. The accented name, with é as the
    // single character U+00E9, goes last so that the twin can be stored before its turn. The
    // selection is now 14 files.
    selection << QStringLiteral("old.txt") << QStringLiteral("zo\u00e9.txt");
    // Each file contains its own name, so contents placed under the wrong name would be noticed.
    for (const QString& name : selection)
        testing::writeFile(m_source.path(), name, name.toUtf8());
    testing::ManualRunRows rows;
    // Another program stores the twin once the run has listed the folder.
    rows.onSucceeded = [&](const QString& path) {
        // The first success proves that the run's listing is already done. The twin spells é as e
        // followed by U+0301, which looks the same but is a different string of bytes.
        if (path == QStringLiteral("f00.txt"))
            server.write(QStringLiteral("dest/sub/zoe\u0301.txt"), "twin");
    };
    ManualTransferArguments arguments;
    arguments.paths = selection;
    arguments.destinationDirectory = QStringLiteral("dest/sub");
    arguments.localRoot = m_source.path();
    arguments.protection = allowAll();
    arguments.destinationProtocol = RemoteProtocol::sftp;
    arguments.fileConcurrency = 3;
    arguments.report = rows.handler();
    testing::runManualTransferOn(sftp, manual, server.profile(true), password, arguments);

    // The first 13 are f00 to f11 and old.txt. Comparing lists checks their order too.
    EXPECT_EQ(rows.succeeded, selection.mid(0, 13));
    // The expected text comes from the formatter used for manual failures, given the full
    // destination path, so the row has to name the file inside dest/sub.
    const auto changed = std::make_exception_ptr(RemoteMutationError(
        RemoteMutationError::Case::changedAfterAnalysis, QStringLiteral("dest/sub/zo\u00e9.txt")));
    EXPECT_EQ(rows.failed,
              (QMap<QString, QString>{
                  {QStringLiteral("zo\u00e9.txt"),
                   manualTransferFailureMessage(changed, AppLanguage::french, RemoteProtocol::sftp,
                                                OperationContext::transfer)}}));
    for (const QString& name : selection.mid(0, 13)) {
        QFile placed(served + name);
        ASSERT_TRUE(placed.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(placed.readAll(), name.toUtf8());
    }
    // Thirteen placed files and the twin make 14. A temporary file left by the refused upload
    // would be counted as well and make it 15.
    EXPECT_EQ(QDir(served).entryList(QDir::Files).size(), 14);
    // The twin's upload went as far as its read-back: the listing before the rename refused it.
    EXPECT_EQ(server.events(QStringLiteral("open /dest/sub/zo\u00e9.txt.vistrel-temp-")).size(), 2);
    // No rename was sent for the refused name, so the refusal happened before the file could be
    // placed.
    EXPECT_EQ(server.events(QStringLiteral("rename ")).size(), 13);
    // The run's one listing of the folder, then the one before each of the 14 renames.
    EXPECT_EQ(server.events(QStringLiteral("list /dest/sub")).size(), 1 + 14);
}

// Files selected one by one go up several at once: the first three are held until all three
// are under way, then placed in the opposite order (the server's renames show it), while the
// rows hear each item's events together and in the selection's order.
TEST_F(SFTPServiceFaultTest, FilesSelectedOneByOneGoSeveralAtOnceAndReportInTheirOrder) {
    FaultServer server({});
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("dest")));
    SFTPService sftp = service();
    WorkerPool pool(2);
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(pool, transports);
    QStringList selection;
    // The files differ both in letter and in size, from 50,000 to 50,005 bytes, so swapped
    // contents could not go unnoticed.
    for (int i = 0; i < 6; ++i) {
        selection << QStringLiteral("f%1.txt").arg(i);
        testing::writeFile(m_source.path(), selection.back(),
                           QByteArray(50'000 + i, char('a' + i)));
    }
    std::vector<ManualTransferEvent> events;
    ManualTransferArguments arguments =
        testing::oneFileItems(selection, m_source.path(), RemoteProtocol::sftp, events);
    // This is the order in which the held uploads are let go, the reverse of the selection. If the
    // run sent files one at a time, the three would never be under way together.
    testing::UploadsInTurn turns({QStringLiteral("dest/f2.txt"), QStringLiteral("dest/f1.txt"),
                                  QStringLiteral("dest/f0.txt")});
    // The wrapper stands between the run and the access it was lent, so the uploads pass through
    // `turns` while the server and the service stay the real ones.
    testing::runManualTransferOn(sftp, manual, server.profile(true), password, arguments,
                                 [&](const ManualRemoteAccess& lent) { return turns.wrap(lent); });

    EXPECT_EQ(testing::itemsReportedTogether(events), selection);
    int succeeded = 0;
    for (const ManualTransferEvent& event : events) {
        EXPECT_FALSE(event.as<ManualTransferEvent::Failed>()) << event.id().toStdString();
        succeeded += event.as<ManualTransferEvent::Succeeded>() ? 1 : 0;
    }
    EXPECT_EQ(succeeded, 6);
    const QStringList renamed = server.events(QStringLiteral("rename "));
    // Gives the position of the rename in the server's log, or -1 when there is none.
    const auto renameOf = [&](const char* name) {
        return renamed.indexOf(QStringLiteral("/dest/") + QString::fromLatin1(name));
    };
    // Needed because -1 would pass the "less than" check below. Once f2.txt is known to be
    // present, the two comparisons also prove that f1.txt and f0.txt are.
    EXPECT_GE(renameOf("f2.txt"), 0) << renamed.join(u", ").toStdString();
    EXPECT_LT(renameOf("f2.txt"), renameOf("f1.txt")) << renamed.join(u", ").toStdString();
    EXPECT_LT(renameOf("f1.txt"), renameOf("f0.txt")) << renamed.join(u", ").toStdString();
    for (const QString& name : selection)
        EXPECT_EQ(readFile(server.root() + QStringLiteral("/dest/") + name),
                  readFile(m_source.path() + u'/' + name))
            << name.toStdString();
    // Each upload was read back before its rename.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(server.events(QStringLiteral("open /dest/f%1.txt.vistrel-temp-").arg(i)).size(),
                  2)
            << i;
    EXPECT_TRUE(testing::temporaryUploadsBelow(server.root()).isEmpty());
}

// A connection cut while several files selected one by one are under way ends the run at the
// first item, in the selection's order, that met the cut: the items before it read as placed,
// it reads as the lost connection, and none after it is reported or started. (It, or one after
// it, may have been renamed into place just before the cut; its row then reads as the loss.)
TEST_F(SFTPServiceFaultTest, ACutConnectionEndsAManualRunAtTheFirstItemThatMetIt) {
    // The server counts renames whichever item they belong to, and with several uploads at once
    // the two that pass need not be the first two of the selection.
    FaultServer server({QStringLiteral("--cut-after-renames"), QStringLiteral("2")});
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("dest")));
    SFTPService sftp = service();
    WorkerPool pool(2);
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(pool, transports);
    QStringList selection;
    for (int i = 0; i < 8; ++i) {
        selection << QStringLiteral("f%1.txt").arg(i);
        testing::writeFile(m_source.path(), selection.back(), QByteArray(40000, char('a' + i)));
    }
    std::vector<ManualTransferEvent> events;
    ManualTransferArguments arguments =
        testing::oneFileItems(selection, m_source.path(), RemoteProtocol::sftp, events);
    std::exception_ptr failure;
    // A lost connection leaves the run as an exception and not as a row alone. If nothing is
    // thrown, `failure` stays null and the check below stops the test.
    try {
        testing::runManualTransferOn(sftp, manual, server.profile(true), password, arguments);
    } catch (...) {
        failure = std::current_exception();
    }

    EXPECT_EQ(server.waitForFault(QStringLiteral("cut")).size(), 1);
    ASSERT_NE(failure, nullptr);
    const auto* lost = findInChain<SFTPError>(failure);
    ASSERT_NE(lost, nullptr) << errorChainText(failure).toStdString();
    EXPECT_EQ(lost->errorCase(), SFTPError::Case::connectionLost);
    // The exception has to be recognised as a transport error in the form it leaves the run, with
    // whatever was wrapped around it.
    EXPECT_TRUE(classifyTransportError(failure));

    // Which item met the cut first varies from run to run, so no fixed row is expected. The helper
    // is given the events, the selection and both folders to check against.
    testing::expectEndedAtTheItemThatMetIt(events, selection, failure, RemoteProtocol::sftp,
                                           m_source.path(), server.root());
    // As with a deployment, one rename beyond the two counted is allowed. More would mean that the
    // run kept placing files after the loss.
    EXPECT_LE(server.events(QStringLiteral("rename ")).size(), 3);
}

} // namespace
} // namespace vistrel
