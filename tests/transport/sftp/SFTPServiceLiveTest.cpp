// The SFTP destination against the real sshd of scripts/with-sshd.
#include "core/Clock.h"
#include "core/Error.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "model/RemoteMutationGuard.h"
#include "support/FailureOf.h"
#include "support/TemporaryUploads.h"
#include "support/WaitFor.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/sftp/LiveServer.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPService.h"
#include "transport/sftp/ServicePlans.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::deletion;
using testing::failureOf;
using testing::LiveServer;
using testing::RecordedEvents;
using testing::upload;

// Runs the SFTP service against a live sshd whose served folder the test can also reach as a local
// directory. Tests write and read that folder straight on disk, while the service only sees it
// through the server, so each result can be checked from outside. Files written by the test must
// go through handOver() before the service works on them. The helpers wrap the service's requests
// with one shared profile and gather events in m_analysis and m_events, which grow from call to
// call. GoogleTest builds a new fixture for each test, so only the server, its log and its disk
// carry over.
class SFTPServiceLiveTest : public ::testing::Test {
protected:
    // A port of 0 means there is no server to talk to. The skip leaves SetUp() at once, and
    // GoogleTest then does not run the test body, so nothing below touches the disk.
    void SetUp() override {
        if (m_server.port == 0)
            GTEST_SKIP() << "needs scripts/with-sshd";
        // A folder of its own per test, which the server's account owns.
        m_served =
            m_server.root + u'/' +
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is named after the test, so an earlier run may have left files in it. They
        // have to go first, or listings and counts would include them.
        QDir(m_served).removeRecursively();
        QDir().mkpath(m_served);
        handOver();
    }

    // Gives what the test wrote in the served folder to the server's account.
    void handOver() const {
        // The colon after the user name with no group makes chown set the account's login group
        // too. A chown that cannot be started gives a negative result and fails here as well. The
        // assertion leaves only this helper: called from a test body, it marks the test failed but
        // the body goes on.
        ASSERT_EQ(QProcess::execute(QStringLiteral("chown"),
                                    {QStringLiteral("-R"), m_server.user + u':', m_served}),
                  0);
    }

    // Builds a fresh value on each call, pinned to the server's Ed25519 key, so a test can change
    // its own copy (no fingerprint, another root) without touching the requests that follow.
    SyncProfile profile() const {
        SyncProfile profile = m_server.profile(m_server.fingerprintEd25519);
        // One profile for the whole test: a reading ahead is taken up by its own profile only.
        profile.id = m_profileId;
        // The root is the test's own folder, so the relative paths in plans and snapshots are the
        // same below m_served and below m_source.
        profile.remoteRoot = m_served;
        return profile;
    }

    // An empty rule list protects no path, which lets a test write and delete wherever its plan
    // says.
    static ProtectionPolicy allowAll() { return ProtectionPolicy(std::vector<ProtectionRule>{}); }

    // Starts a scan for the given local snapshots and hands back the task, so a caller can wait
    // for the result or pass the task to failureOf(). Leaving out the password uses the server's
    // right one. Events are added to m_analysis without clearing it: a test that scans more than
    // once clears it in between.
    QCoro::Task<SnapshotsByPath> scan(SnapshotsByPath local,
                                      ProtectionPolicy protection = allowAll(),
                                      std::shared_ptr<RemoteFindingsRecorder> findings = nullptr,
                                      std::optional<QString> password = std::nullopt) {
        // The handler holds a pointer to the fixture, so the task has to end within the test. The
        // event comes by value, which keeps it valid for as long as the handler's coroutine runs.
        AnalysisEventHandler progress = [this](AnalysisEvent event) -> QCoro::Task<void> {
            m_analysis.push_back(std::move(event));
            co_return;
        };
        return m_service.scanDestination(
            {profile(),
             CredentialSource::known(password.value_or(m_server.password)),
             std::move(local),
             {},
             std::move(protection),
             ExclusionPolicy(),
             nullptr,
             std::move(findings),
             {},
             std::move(progress),
             {}});
    }

    // Reads the destination ahead, as an analysis does while it scans the source, and waits
    // until the reading has ended.
    void readAhead(std::optional<QString> password = std::nullopt) {
        // No event handler goes into this request, unlike the one in scan(). The reading is found
        // again by a later scan() because both use profile(), which always carries the same id.
        const auto task =
            m_service.readAhead({profile(),
                                 CredentialSource::known(password.value_or(m_server.password)),
                                 m_source.path(),
                                 allowAll(),
                                 ExclusionPolicy(),
                                 nullptr,
                                 nullptr,
                                 {}});
        // A null task would mean that no reading was started. The assertion leaves this helper
        // before the wait would use the pointer.
        ASSERT_NE(task, nullptr);
        // Waiting for the end fixes the order: whatever a test changes on disk after this call
        // comes after the reading. A reading that failed is not reported here but by the scan that
        // takes it up.
        testing::waitFor(task->wait());
    }

    // Counts over the server's log, which other tests have written to as well, so only the
    // difference between two counts means something.
    int logins() const { return m_server.logLinesContaining(QStringLiteral("Accepted password")); }
    // sshd writes its log from its own process, so a line can appear later than the client sees
    // the login succeed. The wanted count says how many lines to look for before comparing.
    int loginsOnceThere(int wanted) const {
        return m_server.logLinesContainingOnceThere(QStringLiteral("Accepted password"), wanted);
    }

    // Runs a plan from m_source to the served folder and waits for its outcome, with no way to
    // stop it. The events go to m_events. The language is French, which is why tests look for
    // French words in the failure messages.
    TransferOutcome apply(const std::vector<SyncChange>& plan) {
        return testing::waitFor(m_service.applyChanges({plan,
                                                        m_source.path(),
                                                        profile(),
                                                        CredentialSource::known(m_server.password),
                                                        allowAll(),
                                                        AppLanguage::french,
                                                        m_events.handler(),
                                                        {}}));
    }

    // Reads from the disk and not over SFTP, so the check does not lean on the service it is
    // checking.
    QByteArray served(const QString& path) const {
        return testing::readFile(m_served + u'/' + path);
    }

    const LiveServer m_server = LiveServer::fromEnvironment();
    // Declared before m_service because members are initialised in this order and the service's
    // initialiser uses the pool.
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>();
    SFTPService m_service{m_workers, std::make_shared<SystemClock>()};
    QString m_served;
    // Drawn once per fixture: the same for each request of a test, different from one test to the
    // next.
    const QUuid m_profileId = QUuid::createUuid();
    QTemporaryDir m_source;
    // Filled by the handler in scan(), in the order the events arrive.
    std::vector<AnalysisEvent> m_analysis;
    RecordedEvents m_events;
};

// Goes through three contacts in turn: an unknown host key, the pinned key with the right
// password, and a root that does not exist.
TEST_F(SFTPServiceLiveTest, TheConnectionTestAsksForApprovalFirstThenOpensTheRoot) {
    SyncProfile firstContact = profile();
    // With no pinned key and no credentials in the request, the question about the host key has to
    // come before a login is tried. A failed login would give another error here.
    firstContact.pinnedHostKeyFingerprint.reset();
    const std::exception_ptr approval = failureOf(m_service.testConnection({firstContact, {}, {}}));
    const auto* asked = findInChain<SFTPConnectionError>(approval);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->errorCase(), SFTPConnectionError::Case::hostKeyApprovalRequired);

    const ConnectionTestResult opened = testing::waitFor(
        m_service.testConnection({profile(), CredentialSource::known(m_server.password), {}}));
    EXPECT_EQ(opened.openedPath, m_served);
    // The result names the key the server showed, which has to be the pinned one.
    EXPECT_EQ(opened.hostKeyFingerprint, m_server.fingerprintEd25519);

    // A root OpenSSH does not have: its "no such file", which says the item is not there.
    SyncProfile missing = profile();
    // Key and password are right, so the only thing left to fail is opening the root.
    missing.remoteRoot = m_served + QStringLiteral("/missing");
    const std::exception_ptr refused = failureOf(
        m_service.testConnection({missing, CredentialSource::known(m_server.password), {}}));
    const auto* status = testing::expectCause<SFTPError>(refused);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->errorCase(), SFTPError::Case::status);
    EXPECT_EQ(status->fileSystemFailure(), FileSystemFailure::notFound);
}

// Expects numbers in names to be compared as numbers and case to be ignored: File1, file2, File10.
// Plain character order would put both capitalised names first, with File10 before file2. The
// .DS_Store file and the name with the temporary upload pattern are left out of the listing.
TEST_F(SFTPServiceLiveTest, AFolderIsListedInFileManagerOrderAndNeverThroughALink) {
    for (const QString& name :
         {QStringLiteral("File10"), QStringLiteral("file2"), QStringLiteral("File1"),
          QStringLiteral(".DS_Store"),
          QStringLiteral("x.vistrel-temp-0f8fad5b-d9cb-469f-a165-70867728950e")})
        testing::writeFile(m_served, QStringLiteral("site/") + name, "x");
    QDir().mkpath(m_served + QStringLiteral("/site/sub"));
    // The target comes first and the new link second. The link points to the folder just filled,
    // so link/sub exists when links are followed.
    QFile::link(m_served + QStringLiteral("/site"), m_served + QStringLiteral("/link"));
    handOver();

    const std::vector<FileSnapshot> listed =
        testing::waitFor(m_service.listDirectory({profile(),
                                                  CredentialSource::known(m_server.password),
                                                  QStringLiteral("site"),
                                                  {}}))
            .entries;
    QStringList paths;
    for (const FileSnapshot& snapshot : listed)
        paths << snapshot.relativePath;
    EXPECT_EQ(paths, (QStringList{QStringLiteral("site/File1"), QStringLiteral("site/file2"),
                                  QStringLiteral("site/File10"), QStringLiteral("site/sub")}));
    EXPECT_EQ(listed.back().kind, SnapshotKind::directory);

    // Since link/sub can be reached through the link, the refusal comes from the link itself and
    // not from a missing folder.
    const std::exception_ptr throughLink = failureOf(m_service.listDirectory(
        {profile(), CredentialSource::known(m_server.password), QStringLiteral("link/sub"), {}}));
    const auto* refused = findInChain<RemoteMutationError>(throughLink);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->errorCase(), RemoteMutationError::Case::cannotVerify);
}

// Sets the frame the next test relies on: one inventory event before the walk, then a last
// inventory event and the opening verification event, with counts of 0.
TEST_F(SFTPServiceLiveTest, AnEmptyRootGivesOnlyTheEventsAroundTheWalk) {
    EXPECT_TRUE(testing::waitFor(scan({})).isEmpty());
    EXPECT_EQ(m_analysis, (std::vector{AnalysisEvent::remoteInventory(0, QString()),
                                       AnalysisEvent::remoteInventory(0, QString()),
                                       AnalysisEvent::verification(0, 0, QString())}));
}

TEST_F(SFTPServiceLiveTest, TheWalkReportsEveryThirtySecondSnapshot) {
    // The two sides of the limit: 31 snapshots must give no event during the walk, the 32nd must
    // give exactly one.
    for (int count : {31, 32}) {
        SCOPED_TRACE(count);
        QDir(m_served).removeRecursively();
        for (int i = 0; i < count; ++i)
            testing::writeFile(m_served, QStringLiteral("f%1").arg(i, 2, 10, QChar(u'0')), "x");
        // The files were just written anew by the test's account, so they have to be handed over
        // in each round.
        handOver();
        m_analysis.clear();
        const SnapshotsByPath scanned = testing::waitFor(scan({}));
        EXPECT_EQ(scanned.size(), count);
        // Cuts off the first event and the last two, which also come for an empty root. With 32
        // files four events arrive, and the range keeps the one at index 1.
        std::vector<AnalysisEvent> walk(m_analysis.begin() + 1, m_analysis.end() - 2);
        if (count == 31) {
            EXPECT_TRUE(walk.empty());
        } else {
            ASSERT_EQ(walk.size(), 1u);
            EXPECT_EQ(walk[0].completed, 32);
            EXPECT_FALSE(walk[0].path.isEmpty());
        }
    }
}

// Four files are served and three entries come back: same.txt, remote-only.txt and the folder
// private without its content. The leftover of an upload goes to the recorder instead of the
// snapshots.
TEST_F(SFTPServiceLiveTest, TheScanHashesExactlyThePathsToVerifyAndKeepsLeftoversAsFindings) {
    testing::writeFile(m_served, QStringLiteral("same.txt"), "same");
    testing::writeFile(m_served, QStringLiteral("remote-only.txt"), "remote only");
    testing::writeFile(m_served, QStringLiteral("private/secret.txt"), "secret");
    testing::writeFile(m_served,
                       QStringLiteral("a.txt.vistrel-temp-0f8fad5b-d9cb-469f-a165-70867728950e"),
                       "half");
    handOver();
    const std::vector<ProtectionRule> rules{ProtectionRule{
        QStringLiteral("r"), QStringLiteral("r"), ProtectionCategory::siteData,
        ProtectionRuleKind::directoryPath, QStringLiteral("private"), true, std::nullopt}};
    SnapshotsByPath local;
    // The only path known locally, so the only one to verify. Its local content "x" differs from
    // the served "same", so the digest expected below can only come from reading the served file.
    local.insert(QStringLiteral("same.txt"),
                 testing::fileSnapshot(QStringLiteral("same.txt"), "x"));
    auto findings = std::make_shared<RemoteFindingsRecorder>();
    const SnapshotsByPath scanned =
        testing::waitFor(scan(local, ProtectionPolicy(rules), findings));

    EXPECT_EQ(scanned.size(), 3);
    EXPECT_EQ(scanned.value(QStringLiteral("same.txt")).sha256, testing::digestOf("same"));
    // A file with no local counterpart has nothing to be compared with, so it is listed without a
    // hash.
    EXPECT_FALSE(scanned.value(QStringLiteral("remote-only.txt")).sha256);
    // The protected folder itself stays visible as an entry. With the total of three above, this
    // shows that secret.txt was not listed.
    EXPECT_EQ(scanned.value(QStringLiteral("private")).kind, SnapshotKind::directory);
    EXPECT_EQ(scanned.value(QStringLiteral("private")).size, 0);
    ASSERT_EQ(findings->interruptedFindings().size(), 1u);
    EXPECT_TRUE(findings->interruptedFindings()[0].relativePath.startsWith(u"a.txt.vistrel-temp-"));
    // One path to verify gives a count of 1 of 1, and remote-only.txt does not enter the total.
    EXPECT_EQ(m_analysis.back(), AnalysisEvent::verification(1, 1, QStringLiteral("same.txt")));
}

// A plan of adds, modifications and deletions of every size class, deployed in one run.
TEST_F(SFTPServiceLiveTest, ATwoHundredChangePlanLeavesTheServedFolderEqualToTheSource) {
    const QByteArray sizes[] = {QByteArray(), QByteArray(32000, 'a'), QByteArray(65536, 'b'),
                                QByteArray(5 * 1024 * 1024, 'c')};
    std::vector<SyncChange> plan;
    for (int i = 0; i < 200; ++i) {
        // Keeps the 5 MiB size rare. For i = 7, i % 4 is 3 but i % 40 is 7, so index 2 (65536
        // bytes) is used. For i = 43, i % 40 is 3 and index 3 stays. Only 3, 43, 83, 123 and 163
        // get the large content.
        QByteArray content = sizes[i % 4 == 3 && i % 40 != 3 ? 2 : i % 4];
        // The number makes the contents differ, so a file written to the wrong path shows up in
        // the diff. It also moves the length past the round size: i = 2 gives 65537 bytes.
        content.append(QByteArray::number(i));
        // Takes the number off again, since every fourth file is meant to be empty.
        if (i % 4 == 0)
            content.clear();
        // Seven folders shared by turns, so additions, replacements and deletions meet in the same
        // folder.
        const QString path = QStringLiteral("d%1/f%2.bin").arg(i % 7).arg(i);
        // 0 to 119 are additions, 120 to 169 replacements of a served file, and 170 to 199
        // deletions.
        if (i < 120) {
            plan.push_back(upload(m_source.path(), path, content));
        } else if (i < 170) {
            testing::writeFile(m_served, path, "old " + QByteArray::number(i));
            // The last argument is the old content the plan expects on the server. It must match
            // what was just written, or the service would see a change since the analysis.
            plan.push_back(upload(m_source.path(), path, content, "old " + QByteArray::number(i)));
        } else {
            testing::writeFile(m_served, path, "gone");
            plan.push_back(deletion(path, "gone"));
        }
    }
    handOver();
    RecordedEvents events;
    const TransferOutcome outcome =
        testing::waitFor(m_service.applyChanges({plan,
                                                 m_source.path(),
                                                 profile(),
                                                 CredentialSource::known(m_server.password),
                                                 allowAll(),
                                                 AppLanguage::french,
                                                 events.handler(),
                                                 {}}));

    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_FALSE(outcome.interruptionMessage);
    std::vector<SyncChange> ordered = plan;
    // The outcome is compared with the order in which changes apply, not the order of the plan.
    // The stable sort keeps the plan's order between changes that neither precede nor follow each
    // other.
    std::stable_sort(ordered.begin(), ordered.end(), SyncChange::appliesBefore);
    QStringList inOrder;
    for (const SyncChange& change : ordered)
        inOrder << change.relativePath;
    EXPECT_EQ(outcome.transferredPaths, inOrder);
    for (const SyncChange& change : plan) {
        const auto own = events.of(change.relativePath, true);
        ASSERT_GE(own.size(), 2u);
        EXPECT_EQ(own.front(), TransferEvent::started(change.relativePath, 1));
        EXPECT_EQ(own.back().kind(), TransferEvent::Kind::succeeded);
        // Between the first and last event only progress is allowed. A second attempt would put
        // another started event here and fail the test.
        for (std::size_t i = 1; i + 1 < own.size(); ++i)
            EXPECT_EQ(own[i].kind(), TransferEvent::Kind::transferred);
    }
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-r"), m_source.path(), m_served});
    ASSERT_TRUE(diff.waitForFinished(60000));
    // diff gives 0 only when both trees hold the same names and contents. The deleted paths were
    // never written to the source, so one that survived would be reported as present on one side
    // only.
    EXPECT_EQ(diff.exitCode(), 0) << diff.readAllStandardOutput().toStdString();
    QDirIterator it(m_served, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        EXPECT_FALSE(it.next().contains(u".vistrel-temp-"));
}

// Asks for the stop from inside the event handler, at the first sign of progress, so that it comes
// while data is on its way. Six files of 8 MiB leave enough work for uploads to be cut short or
// not begun.
TEST_F(SFTPServiceLiveTest, AStopDuringATransferEndsWithTheCancellationAndClosesTheSession) {
    std::vector<SyncChange> plan;
    for (int i = 0; i < 6; ++i)
        plan.push_back(upload(m_source.path(), QStringLiteral("big%1.bin").arg(i),
                              QByteArray(8 * 1024 * 1024, char('a' + i))));
    // sshd cleans a session up once its connection is gone.
    const int closedBefore = m_server.logLinesContaining(QStringLiteral("do_cleanup"));
    std::stop_source stop;
    QStringList started;
    QStringList atTheStop;
    TransferEventHandler report = [this, &stop, &started,
                                   &atTheStop](TransferEvent event) -> QCoro::Task<void> {
        if (event.kind() == TransferEvent::Kind::started)
            started << event.path();
        // Later progress events can still arrive after the stop. The check keeps them from
        // overwriting what was seen at the first one.
        if (event.kind() == TransferEvent::Kind::transferred && !stop.stop_requested()) {
            // Looks at the folder before asking for the stop, since the run may remove its
            // temporary files as soon as it has been asked.
            atTheStop = testing::temporaryUploadsBelow(m_served);
            stop.request_stop();
        }
        co_return;
    };
    const std::exception_ptr failure = failureOf(m_service.applyChanges(
        {plan, m_source.path(), profile(), CredentialSource::known(m_server.password), allowAll(),
         AppLanguage::french, report, stop.get_token()}));
    // The stop comes out as an exception and not as an outcome with failures.
    EXPECT_NE(findInChain<CancellationError>(failure), nullptr);
    EXPECT_LE(started.size(), 3);
    // The log line can come after the client has finished, so the count waits for one more line
    // than before the run.
    EXPECT_GT(m_server.logLinesContainingOnceThere(QStringLiteral("do_cleanup"), closedBefore + 1),
              closedBefore);
    // A big file under its final name would mean that an upload was put in place despite the stop.
    for (const QString& name : QDir(m_served).entryList(QDir::Files))
        EXPECT_FALSE(name.startsWith(u"big") && !name.contains(u".vistrel-temp-"))
            << name.toStdString();
    // The stopped uploads' temporary files were there when the stop came, and the run removed
    // them before it ended.
    EXPECT_FALSE(atTheStop.isEmpty());
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_served).isEmpty())
        << testing::temporaryUploadsBelow(m_served).join(u' ').toStdString();
}

// A page that became a folder, a folder that became a file: each upload removes the old item of
// the other kind the plan deletes, the deletion's own turn then has nothing left to do.
TEST_F(SFTPServiceLiveTest, AnUploadReplacesTheItemOfTheOtherKindOnItsPath) {
    testing::writeFile(m_served, QStringLiteral("page"), "old page");
    testing::writeFile(m_served, QStringLiteral("dir/a.html"), "a");
    testing::writeFile(m_served, QStringLiteral("dir/sub/b.html"), "b");
    // Empty folders that no change of the plan names. They must go with the rest of dir, or the
    // file could not take its place.
    QDir().mkpath(m_served + QStringLiteral("/dir/empty/deeper"));
    handOver();
    const std::vector<SyncChange> plan{
        deletion(QStringLiteral("page"), "old page"),
        upload(m_source.path(), QStringLiteral("page/index.html"), "new page"),
        upload(m_source.path(), QStringLiteral("page/about.html"), "about"),
        deletion(QStringLiteral("dir/a.html"), "a"),
        deletion(QStringLiteral("dir/sub/b.html"), "b"),
        upload(m_source.path(), QStringLiteral("dir"), "now a file")};
    const TransferOutcome outcome = apply(plan);

    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.values().join(u' ').toStdString();
    // The two uploads below page, the one to dir and the three deletions all count as transferred,
    // even where an upload had already removed the item.
    EXPECT_EQ(outcome.transferredPaths.size(), 6);
    EXPECT_EQ(served(QStringLiteral("page/index.html")), "new page");
    EXPECT_EQ(served(QStringLiteral("page/about.html")), "about");
    EXPECT_EQ(served(QStringLiteral("dir")), "now a file");
    // Even with its item already gone, a deletion reports a start and a success, with 0 bytes.
    for (const QString& path : {QStringLiteral("page"), QStringLiteral("dir/a.html")})
        EXPECT_EQ(m_events.of(path), (std::vector{TransferEvent::started(path, 1),
                                                  TransferEvent::succeeded(path, 0)}));
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_served).isEmpty());
}

// Three ways in which an old item no longer fits the plan: another content of another length,
// another content of the same length, and a folder holding a file the plan does not know. In each
// case both the upload and the deletions it depends on must leave the server as it was.
TEST_F(SFTPServiceLiveTest, AnOldItemChangedSinceTheAnalysisIsNeitherReplacedNorRemoved) {
    testing::writeFile(m_served, QStringLiteral("page"), "edited since");
    // The same size: only the content tells it from what the analysis saw.
    testing::writeFile(m_served, QStringLiteral("dir/a.html"), "A");
    testing::writeFile(m_served, QStringLiteral("keep/x.html"), "x");
    // A file the plan does not delete keeps its folder, and the planned deletion waits.
    testing::writeFile(m_served, QStringLiteral("keep/not-ours.txt"), "not ours");
    handOver();
    // The contents given to the deletions are what the analysis saw: "old page" against "edited
    // since" on the server, and "a" against "A". Only keep/x.html still matches, and its neighbour
    // holds it back.
    const std::vector<SyncChange> plan{
        deletion(QStringLiteral("page"), "old page"),
        upload(m_source.path(), QStringLiteral("page/index.html"), "new"),
        deletion(QStringLiteral("dir/a.html"), "a"),
        upload(m_source.path(), QStringLiteral("dir"), "file"),
        deletion(QStringLiteral("keep/x.html"), "x"),
        upload(m_source.path(), QStringLiteral("keep"), "file")};
    const TransferOutcome outcome = apply(plan);

    // Covers the deletions too: keep/x.html is unchanged, yet it may not count as done while the
    // upload to keep is refused.
    EXPECT_TRUE(outcome.transferredPaths.isEmpty());
    for (const QString& path :
         {QStringLiteral("page/index.html"), QStringLiteral("dir"), QStringLiteral("keep")}) {
        EXPECT_TRUE(outcome.failures.value(path).contains(QStringLiteral("depuis l’analyse")))
            << path.toStdString() << ": " << outcome.failures.value(path).toStdString();
        // Two events are one start and one end. A second attempt would add more.
        EXPECT_EQ(m_events.of(path).size(), 2u) << "never tried again: " << path.toStdString();
    }
    EXPECT_EQ(served(QStringLiteral("page")), "edited since");
    EXPECT_EQ(served(QStringLiteral("dir/a.html")), "A");
    EXPECT_EQ(served(QStringLiteral("keep/x.html")), "x");
    EXPECT_EQ(served(QStringLiteral("keep/not-ours.txt")), "not ours");
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_served).isEmpty());
}

// The check before the write reads only the upload's own name; the one before the rename lists
// the folder, so a twin in the other Unicode spelling, which only a listing shows, still stops
// the upload before anything takes its place.
TEST_F(SFTPServiceLiveTest, ATwinInAnotherUnicodeSpellingStopsTheUploadBeforeItIsPlaced) {
    // The same visible name in two spellings: U+00E9 as one character, or e followed by the
    // combining accent U+0301. Their bytes differ, so the test needs a file system that keeps both
    // side by side.
    const QString composed = QStringLiteral("caf\u00e9.html");
    const QString decomposed = QStringLiteral("cafe\u0301.html");
    const QString tea = QStringLiteral("th\u00e9.html");
    const QString teaDecomposed = QStringLiteral("the\u0301.html");
    // An addition whose name now exists decomposed; a replacement whose expected file is still
    // there, but with a decomposed twin beside it.
    testing::writeFile(m_served, QStringLiteral("add/") + decomposed, "theirs");
    testing::writeFile(m_served, QStringLiteral("modify/") + tea, "old");
    testing::writeFile(m_served, QStringLiteral("modify/") + teaDecomposed, "twin");
    handOver();
    const QString added = QStringLiteral("add/") + composed;
    const QString replaced = QStringLiteral("modify/") + tea;
    // The first upload expects nothing at its path, the second expects "old". Asking for either
    // exact name gives just that answer, so only the twin stands in the way.
    const std::vector<SyncChange> plan{upload(m_source.path(), added, "ours"),
                                       upload(m_source.path(), replaced, "new", "old")};
    const TransferOutcome outcome = apply(plan);

    EXPECT_TRUE(outcome.transferredPaths.isEmpty());
    EXPECT_TRUE(outcome.failures.value(added).contains(QStringLiteral("depuis l’analyse")))
        << outcome.failures.value(added).toStdString();
    // The twin is not a change since the analysis but a folder the listing refuses: it is
    // tried again like any such failure, and every attempt stops before the rename.
    EXPECT_FALSE(outcome.failures.value(replaced).isEmpty());
    const std::vector<TransferEvent> events = m_events.of(added);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), TransferEvent::started(added, 1));
    EXPECT_EQ(events.back().kind(), TransferEvent::Kind::failed);
    // Counts the starts and not the events, so progress reported before the refusal does not
    // matter.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const TransferEvent& event) {
                                return event.kind() == TransferEvent::Kind::started;
                            }),
              1)
        << "never tried again";
    // Compares the names code by code: the single entry must still be the decomposed one, with no
    // composed name beside it.
    EXPECT_EQ(QDir(m_served + QStringLiteral("/add")).entryList(QDir::Files),
              QStringList{decomposed});
    EXPECT_EQ(served(QStringLiteral("add/") + decomposed), "theirs");
    EXPECT_EQ(served(replaced), "old");
    EXPECT_EQ(served(QStringLiteral("modify/") + teaDecomposed), "twin");
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_served).isEmpty());
}

// Their temporary names are shortened to fit the server's 255 bytes.
TEST_F(SFTPServiceLiveTest, NamesUpToTheServersLimitAreAddedAndReplaced) {
    // In the leftover names used above, ".vistrel-temp-" and the identifier add 14 + 36 = 50
    // bytes. A name of 200 bytes then comes to 250 and fits, while 206 comes to 256, one too many.
    // The other characters take two, three and four bytes in UTF-8, so the limit has to be counted
    // in bytes and not in characters.
    const QString names[] = {
        testing::nameOfBytes(200, QStringLiteral("a")),
        testing::nameOfBytes(206, QStringLiteral("b")),
        testing::nameOfBytes(240, QStringLiteral("\u00e9")),
        testing::nameOfBytes(255, QStringLiteral("\u20ac")),
        testing::nameOfBytes(255, QString::fromUcs4(U"\U0001F600", 1)),
        QStringLiteral("d/") + testing::nameOfBytes(255, QStringLiteral("c")),
    };
    std::vector<SyncChange> plan;
    for (const QString& name : names) {
        // Only the name inside d/ is an addition. The others replace a served file, so the long
        // names go through both paths.
        const bool replaced = !name.startsWith(u"d/");
        if (replaced)
            testing::writeFile(m_served, name, "old");
        // Each content carries its own name, which tells the files apart should two shortened
        // names collide.
        plan.push_back(upload(m_source.path(), name, "new " + name.toUtf8(),
                              replaced ? std::optional<QByteArray>("old") : std::nullopt));
    }
    handOver();
    const TransferOutcome outcome = apply(plan);

    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.values().join(u' ').toStdString();
    for (const QString& name : names)
        EXPECT_EQ(served(name), "new " + name.toUtf8()) << name.toStdString();
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_served).isEmpty());
}

// The events of a scan, its verification events apart: they come in completion order.
struct ScanEvents {
    std::vector<AnalysisEvent> inOrder;
    QSet<QString> verified;

    explicit ScanEvents(const std::vector<AnalysisEvent>& events) {
        qint64 count = 0;
        for (const AnalysisEvent& event : events) {
            // The opening verification event has a count of 0 and a fixed place, so it stays with
            // the ordered events.
            if (event.kind == AnalysisEvent::Kind::verification && event.completed > 0) {
                // The paths may come in a different order in each scan, but the numbers must still
                // run 1, 2, 3 without a gap.
                EXPECT_EQ(event.completed, ++count) << "numbered in the order reported";
                verified.insert(event.path);
            } else {
                inOrder.push_back(event);
            }
        }
    }
};

// Forty files; the source folder holds the first thirty. The scan's local snapshots name
// f00 to f28 (f29 is hashed ahead for nothing) and, in the first round, f35 as well (left out
// by the reading, verified by the scan over a session of its own).
TEST_F(SFTPServiceLiveTest, AScanTakesUpWhatWasReadAheadAsIfItHadReadItItself) {
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("f%1").arg(i, 2, 10, QChar(u'0'));
        const QByteArray content = "content " + QByteArray::number(i % 10);
        testing::writeFile(m_served, name, content);
        if (i < 30)
            testing::writeFile(m_source.path(), name, content);
    }
    handOver();
    for (const bool withRemoteOnly : {true, false}) {
        SCOPED_TRACE(withRemoteOnly);
        SnapshotsByPath local;
        // The first round goes up to 35 and skips 29 to 34, which leaves f00 to f28 and f35. The
        // second stops after f28.
        for (int i = 0; i < (withRemoteOnly ? 36 : 29); ++i) {
            if (i >= 29 && i < 35)
                continue;
            const QString name = QStringLiteral("f%1").arg(i, 2, 10, QChar(u'0'));
            local.insert(name,
                         testing::fileSnapshot(name, "content " + QByteArray::number(i % 10)));
        }
        // Puts back the content that the round before had changed, so that the reference scan and
        // the reading start from the same file.
        testing::writeFile(m_served, QStringLiteral("f00"), "content 0");
        m_analysis.clear();
        // The reference: a scan with no reading waiting for it. Its result and events are what the
        // second scan has to reproduce.
        const SnapshotsByPath expected = testing::waitFor(scan(local));
        const ScanEvents reference(m_analysis);

        m_analysis.clear();
        readAhead();
        EXPECT_TRUE(m_analysis.empty()) << "nothing is reported before the scan's turn";
        // Changed once read: the scan keeps what the reading saw.
        testing::writeFile(m_served, QStringLiteral("f00"), "CONTENT 0");
        // Taken after the reading has ended, so that the difference below is about the scan's own
        // logins.
        const int loginsBefore = logins();
        const SnapshotsByPath scanned = testing::waitFor(scan(local));

        // Also shows that f00 was not read again: its digest is still that of "content 0", though
        // the server now holds "CONTENT 0".
        EXPECT_EQ(scanned, expected);
        // f29 was hashed ahead because the source has it, but the scan's local snapshots do not
        // name it, so that hash must not reach the result.
        EXPECT_FALSE(scanned.value(QStringLiteral("f29")).sha256);
        const ScanEvents taken(m_analysis);
        EXPECT_EQ(taken.inOrder, reference.inOrder);
        EXPECT_EQ(taken.verified, reference.verified);
        // One more login in the first round, for f35, which only the scan knew it had to verify.
        // None in the second, where the reading had covered everything.
        EXPECT_EQ(loginsOnceThere(loginsBefore + (withRemoteOnly ? 1 : 0)) - loginsBefore,
                  withRemoteOnly ? 1 : 0);
    }
}

// The same events, then the same error, as when the scan itself meets the failure.
TEST_F(SFTPServiceLiveTest, AFailedReadingIsReportedByTheScanAfterTheSameEvents) {
    testing::writeFile(m_served, QStringLiteral("open/a.html"), "a");
    QDir().mkpath(m_served + QStringLiteral("/open/locked"));
    handOver();
    // With no permissions left, not even the owning account can list the folder. The walk gets
    // through the root and open before it fails, so there are events to compare.
    ASSERT_TRUE(QFile::setPermissions(m_served + QStringLiteral("/open/locked"), {}));
    struct Case {
        const char* name;
        // Empty means the right password, as in scan() and readAhead(). The locked folder stays
        // there in both cases, but a refused password fails before the walk reaches it.
        std::optional<QString> password;
    };
    for (const Case& failing : {Case{"an unreadable folder", std::nullopt},
                                Case{"a refused password", QStringLiteral("wrong")}}) {
        SCOPED_TRACE(failing.name);
        m_analysis.clear();
        // Fails without a reading ahead and gives the error and the events that the second way has
        // to match.
        const std::exception_ptr direct =
            failureOf(scan({}, allowAll(), nullptr, failing.password));
        const std::vector<AnalysisEvent> directEvents = m_analysis;
        m_analysis.clear();
        // Passes although the reading fails: the error is kept for the scan, and no event is given
        // out yet.
        readAhead(failing.password);
        EXPECT_TRUE(m_analysis.empty());
        const std::exception_ptr taken = failureOf(scan({}, allowAll(), nullptr, failing.password));

        const auto* expected = findInChain<Error>(direct);
        const auto* got = findInChain<Error>(taken);
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(got, nullptr);
        // The two errors are separate objects from separate runs, so their descriptions are
        // compared.
        EXPECT_EQ(got->debugDescription(), expected->debugDescription());
        EXPECT_EQ(m_analysis, directEvents);
    }
}

} // namespace
} // namespace vistrel
