/*
 * Runs the local transport against real files in a temporary directory and checks what a
 * destination scan, a folder listing, a read-ahead and a clean-up of leftover uploads report or
 * refuse. The fixture builds the folders and points the transport at them; its scan() helper runs
 * one scan to the end and gathers snapshots, progress events and French status texts. Tests lay
 * out files first, then scan, then compare. Events, statuses and recorders belong to the fixture
 * and add up over several scans in one test unless cleared. A hook called on progress events lets
 * a test change the disk in the middle of a scan.
 */
#include "core/Cancellation.h"
#include "local/LocalTransport.h"
#include "local/files/FolderNameCase.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/RemoteMutationGuard.h"
#include "support/DeepFile.h"
#include "support/EventLoopTurn.h"
#include "support/FailureOf.h"
#include "support/UnreadableName.h"
#include "support/WaitFor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <numeric>
#include <unistd.h>

namespace vistrel {
namespace {

// Builds an enabled rule, with the id standing in for the second field as well, so a test only
// states what it varies: kind and pattern.
ProtectionRule rule(const QString& id, ProtectionRuleKind kind, const QString& pattern) {
    return ProtectionRule{id, id, ProtectionCategory::siteData, kind, pattern, true, std::nullopt};
}

// With no rules at all nothing is protected, so the walk opens folders freely. This differs from a
// policy holding an invalid rule, under which only the top level is read.
ProtectionPolicy allowingEverything() {
    return ProtectionPolicy(std::vector<ProtectionRule>{});
}

QString scanSha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

using testing::failureOf;

// Looks through the whole error chain, so a mutation error wrapped in another one is still found.
// Without one it returns nullopt and leaves path untouched, which makes a comparison with an
// expected case fail as a normal mismatch.
std::optional<RemoteMutationError::Case> mutationCase(const std::exception_ptr& error,
                                                      QString* path = nullptr) {
    const auto* found = findInChain<RemoteMutationError>(error);
    if (!found)
        return std::nullopt;
    if (path)
        *path = found->relativePath();
    return found->errorCase();
}

// Gives each test its own temporary directory with the target in a subfolder. That leaves room
// beside the target for the app folder, a source folder, an ejected target or a file that must not
// be reached.
class LocalDestinationScanTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so tests can count on the target and
    // app folders being there.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(targetPath()));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/app")));
        transport.io = std::make_shared<LocalIO>();
        transport.stallTimeout = 5;
        // Works out the target on each call instead of holding a fixed value. Tests replace this
        // function to add a source folder, the third field, or to make the target unavailable.
        transport.resolveTarget = [this](const SyncProfile&) {
            return LocalTarget{targetPath(), std::nullopt, std::nullopt,
                               m_dir.path() + QStringLiteral("/app")};
        };
    }

    QString targetPath() const { return m_dir.path() + QStringLiteral("/target"); }
    QString at(const QString& relative) const { return targetPath() + u'/' + relative; }

    // Creates the parent folders, then writes the file, replacing what an earlier call wrote. The
    // default text is 7 bytes long, and later size checks rely on that. A failed ASSERT only
    // leaves this helper; the calling test goes on.
    void file(const QString& relative, const QByteArray& bytes = "content") {
        const QString path = at(relative);
        // Drops the last path section to get the parent, so "target/a/b.txt" creates "target/a".
        ASSERT_TRUE(QDir().mkpath(path.section(u'/', 0, -2)));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    void folder(const QString& relative) { ASSERT_TRUE(QDir().mkpath(at(relative))); }

    // Puts a new, empty folder at the same path and keeps the old one under another name. The path
    // still opens, but it leads to a different folder.
    void replaceTarget() {
        ASSERT_TRUE(QDir().rename(targetPath(), m_dir.path() + QStringLiteral("/ejected")));
        ASSERT_TRUE(QDir().mkdir(targetPath()));
    }

    // Runs one scan with the fixture's profile, manifest and recorders and returns its snapshots,
    // or lets its failure through as an exception. Events and statuses are appended, not reset, so
    // a test that scans twice and compares them has to clear them in between.
    SnapshotsByPath scan(const ProtectionPolicy& protection, const SnapshotsByPath& local = {},
                         const ExclusionPolicy& exclusion = ExclusionPolicy::none()) {
        AnalysisEventHandler progress = [this](AnalysisEvent event) -> QCoro::Task<void> {
            // Stored before the hook runs, so the hook sees the current event already counted in
            // events.size().
            events.push_back(event);
            if (onEvent)
                onEvent(event);
            co_return;
        };
        ScanStatusHandler status = [this](LocalizableText text) -> QCoro::Task<void> {
            // Rendered in French at once, which is why the expected status texts in the tests are
            // French.
            statuses.push_back(text.in(AppLanguage::french));
            co_return;
        };
        return testing::waitFor(transport.scanDestination({profile,
                                                           {},
                                                           local,
                                                           manifest,
                                                           protection,
                                                           exclusion,
                                                           excluded,
                                                           findings,
                                                           status,
                                                           progress,
                                                           {}}));
    }

    // Local snapshots naming the paths as regular files, so the scan hashes them.
    static SnapshotsByPath localFiles(const QStringList& paths) {
        SnapshotsByPath local;
        // Size 1 and digest "x" match no real file here. The scan is still expected to hash these
        // paths: naming a file is what asks for its digest, not agreement on size.
        for (const QString& path : paths)
            local.insert(path, FileSnapshot{path, 1, std::nullopt, QStringLiteral("x"),
                                            SnapshotKind::regularFile});
        return local;
    }

    // Lists a single folder level and keeps the order the transport chose, so tests can check that
    // order. An empty path means the target itself.
    std::vector<FileSnapshot> list(const QString& relative) {
        return testing::waitFor(transport.listDirectory({profile, {}, relative, {}})).entries;
    }

    QString sourcePath() const { return m_dir.path() + QStringLiteral("/source"); }

    SyncProfile profile{QUuid::createUuid(), QStringLiteral("Site")};
    ManifestEntriesByPath manifest;
    LocalTransport transport;
    std::shared_ptr<ExcludedItemsRecorder> excluded = std::make_shared<ExcludedItemsRecorder>();
    std::shared_ptr<RemoteFindingsRecorder> findings = std::make_shared<RemoteFindingsRecorder>();
    std::vector<AnalysisEvent> events;
    QStringList statuses;
    // Runs inside the progress handler, before that handler completes, so a test can alter the
    // target at a known stage of the scan.
    std::function<void(const AnalysisEvent&)> onEvent;

private:
    QTemporaryDir m_dir;
};

TEST_F(LocalDestinationScanTest, AnEmptyTargetReportsItsStagesInOrder) {
    EXPECT_TRUE(scan(allowingEverything()).isEmpty());
    // Even with nothing to hash, the scan announces verification as 0 of 0. That announcement
    // brings no status text, so the reading message stays the only one.
    const std::vector<AnalysisEvent> expected{
        AnalysisEvent::remoteInventory(0, QString()), AnalysisEvent::remoteInventory(0, QString()),
        AnalysisEvent::remoteInventory(0, QString()), AnalysisEvent::verification(0, 0, QString())};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Lecture du dossier local cible…")});
}

// Mixes ordinary files with items the walk treats specially: an empty folder, a trash folder at
// the top and one deeper down, a symbolic link, Finder files and leftover uploads. Only the
// top-level .Trashes is left out; the one inside sub is walked like any folder.
TEST_F(LocalDestinationScanTest, TheWalkReportsWhatThePlannerNeeds) {
    file(QStringLiteral("index.html"), "<html>");
    file(QStringLiteral("assets/css/site.css"), "body{}");
    folder(QStringLiteral("empty"));
    folder(QStringLiteral(".Trashes/inside"));
    file(QStringLiteral("sub/.Trashes/kept.txt"));
    folder(QStringLiteral("linked"));
    file(QStringLiteral("linked/secret.txt"));
    // The link points to a folder beside it. The walk must report the link itself and not follow
    // it, or secret.txt would turn up a second time below link.
    ASSERT_EQ(::symlink("linked", at(QStringLiteral("link")).toUtf8().constData()), 0);
    file(QStringLiteral(".DS_Store"));
    const QString temporary = QStringLiteral("page.html.vistrel-temp-") +
                              QUuid::createUuid().toString(QUuid::WithoutBraces);
    file(QStringLiteral("sub/") + temporary, "partial");
    // A leftover name behind a "._" prefix must give neither a snapshot nor an interrupted
    // finding, so the findings below hold one entry, not two.
    file(QStringLiteral("._x.vistrel-temp-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The planner matches containers by the target's own case rule, which the scan records
    // over whatever stood there before.
    const FileHandle root(::open(targetPath().toUtf8().constData(), O_RDONLY | O_DIRECTORY));
    // Asks the file system holding the target, so the test holds on volumes that ignore case and
    // on those that do not.
    const bool ignoresCase = folderNamesIgnoreCase(root.descriptor());
    // Records the opposite answer first. The check at the end can then only pass if the scan wrote
    // its own answer over it.
    findings->recordNamesIgnoreCase(!ignoresCase);

    const SnapshotsByPath result =
        scan(allowingEverything(),
             localFiles({QStringLiteral("index.html"), QStringLiteral("assets/css/site.css")}));

    QStringList paths = result.keys();
    paths.sort();
    // Folders the walk entered leave no snapshot of their own, or the planner would take them
    // for unread folders and protect everything below them.
    EXPECT_EQ(paths,
              (QStringList{QStringLiteral("assets/css/site.css"), QStringLiteral("index.html"),
                           QStringLiteral("link"), QStringLiteral("linked/secret.txt"),
                           QStringLiteral("sub/.Trashes/kept.txt")}));
    EXPECT_EQ(result[QStringLiteral("index.html")].sha256, scanSha256Hex("<html>"));
    EXPECT_EQ(result[QStringLiteral("index.html")].size, 6);
    EXPECT_TRUE(result[QStringLiteral("index.html")].modifiedAt);
    EXPECT_EQ(result[QStringLiteral("assets/css/site.css")].sha256, scanSha256Hex("body{}"));
    // Found by the walk, as the path list shows, but absent from the local files, so it is
    // reported without being hashed.
    EXPECT_FALSE(result[QStringLiteral("linked/secret.txt")].sha256);
    EXPECT_EQ(result[QStringLiteral("link")].kind, SnapshotKind::symbolicLink);
    // For a symbolic link the size is the length of the text it holds: "linked" has 6 characters.
    EXPECT_EQ(result[QStringLiteral("link")].size, 6);

    const auto interrupted = findings->interruptedFindings();
    ASSERT_EQ(interrupted.size(), 1u);
    EXPECT_EQ(interrupted[0].relativePath, QStringLiteral("sub/") + temporary);
    EXPECT_EQ(interrupted[0].size, 7);
    EXPECT_FALSE(interrupted[0].isDirectory);
    EXPECT_TRUE(findings->decomposedFindings().empty());
    EXPECT_EQ(findings->namesIgnoreCase(), ignoresCase);
}

// Runs three scans over the same files to show when a folder is opened: under a protection rule,
// with one file inside freed, and with rules that are invalid.
TEST_F(LocalDestinationScanTest, ProtectionsAndExclusionsKeepFoldersClosed) {
    file(QStringLiteral("uploads/2024/photo.jpg"));
    file(QStringLiteral("uploads/keep.txt"));
    file(QStringLiteral("node_modules/a/b.js"));
    file(QStringLiteral("page.html"));
    const std::vector<ProtectionRule> rules{
        rule(QStringLiteral("r1"), ProtectionRuleKind::directoryPath, QStringLiteral("uploads"))};
    const ExclusionPolicy exclusion(
        {ExclusionRule{QStringLiteral("x"), ProtectionRuleKind::directoryName,
                       QStringLiteral("node_modules"), true}});

    SnapshotsByPath result = scan(ProtectionPolicy(rules), {}, exclusion);
    // The protected folder appears as a single directory snapshot of size 0, standing for content
    // that was not read. The excluded folder gives no snapshot and goes to the recorder instead,
    // which leaves uploads and page.html.
    EXPECT_EQ(result.size(), 2);
    EXPECT_EQ(result[QStringLiteral("uploads")].kind, SnapshotKind::directory);
    EXPECT_EQ(result[QStringLiteral("uploads")].size, 0);
    EXPECT_TRUE(result.contains(QStringLiteral("page.html")));
    EXPECT_EQ(excluded->items(),
              (std::vector<ExcludedItem>{{QStringLiteral("node_modules"), true}}));

    // A session override freeing an item inside opens the protected folder.
    const ProtectionPolicy freed(rules, {}, {}, {},
                                 {{QStringLiteral("uploads/2024/photo.jpg"), false, false}});
    result = scan(freed, localFiles({QStringLiteral("uploads/2024/photo.jpg"),
                                     QStringLiteral("uploads/keep.txt")}));
    // Once the folder is opened its own snapshot must go, or it would still read as closed. Only
    // the freed photo gets a digest; keep.txt has a local counterpart too but remains protected.
    EXPECT_FALSE(result.contains(QStringLiteral("uploads")));
    EXPECT_TRUE(result[QStringLiteral("uploads/2024/photo.jpg")].sha256);
    EXPECT_FALSE(result[QStringLiteral("uploads/keep.txt")].sha256);

    // Invalid rules: only the top level is read and nothing is hashed.
    const ProtectionPolicy invalid(
        std::vector<ProtectionRule>{rule(QStringLiteral("bad"), ProtectionRuleKind::fileName, {})});
    result = scan(invalid, localFiles({QStringLiteral("page.html")}));
    EXPECT_EQ(result[QStringLiteral("uploads")].kind, SnapshotKind::directory);
    EXPECT_FALSE(result[QStringLiteral("page.html")].sha256);
    EXPECT_FALSE(result.contains(QStringLiteral("uploads/keep.txt")));
}

TEST_F(LocalDestinationScanTest, VerificationCountsEveryFileOnceInCompletionOrder) {
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths << QStringLiteral("dir/f%1.txt").arg(i);
        file(paths.last(), QByteArray::number(i));
    }
    const SnapshotsByPath result = scan(allowingEverything(), localFiles(paths));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(result[paths[i]].sha256, scanSha256Hex(QByteArray::number(i)));
    // One status for reading the target plus one for each of the 10 files. The files finish in no
    // fixed order, so the checks below pin the count in each text but not the file number after
    // "dir/f".
    ASSERT_EQ(statuses.size(), 11);
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(statuses[i].startsWith(QStringLiteral("Vérification %1/10 • dir/f").arg(i)))
            << statuses[i].toStdString();
    std::vector<qint64> counts;
    for (const AnalysisEvent& event : events)
        if (event.kind == AnalysisEvent::Kind::verification)
            counts.push_back(event.completed);
    EXPECT_EQ(counts, (std::vector<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Folders are listed and files hashed several to a blocking step, cut by count and by size;
// each file must still be found and get its own digest and its own report, whatever the cut.
TEST_F(LocalDestinationScanTest, VerificationOfManyFilesGivesEachItsOwnDigestAndReport) {
    QStringList paths;
    QHash<QString, QByteArray> contents;
    for (int i = 0; i < 150; ++i) {
        const QString path = QStringLiteral("d%1/sub/f%2.txt").arg(i % 40).arg(i);
        const QByteArray bytes =
            i == 70 ? QByteArray(5 * 1024 * 1024, 'b') : QByteArray::number(i).repeated(1 + i * 37);
        paths << path;
        contents.insert(path, bytes);
        file(path, bytes);
    }
    // Shares a folder with verified files but is not known locally. It must be found without a
    // digest and must not raise the total above 150.
    file(QStringLiteral("d0/sub/unverified.txt"), "not listed locally");
    const SnapshotsByPath result = scan(allowingEverything(), localFiles(paths));
    for (const QString& path : paths)
        EXPECT_EQ(result[path].sha256, scanSha256Hex(contents[path])) << path.toStdString();
    EXPECT_FALSE(result[QStringLiteral("d0/sub/unverified.txt")].sha256);

    std::vector<qint64> counts;
    QSet<QString> reported;
    for (const AnalysisEvent& event : events) {
        if (event.kind != AnalysisEvent::Kind::verification)
            continue;
        counts.push_back(event.completed);
        EXPECT_EQ(event.total, 150);
        if (event.completed > 0)
            reported.insert(event.path);
    }
    // The opening 0 and then 1 to 150, without gaps or repeats. As those 150 reports also name 150
    // different paths, no file is reported twice or missed.
    std::vector<qint64> expected(151);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(reported, QSet<QString>(paths.begin(), paths.end()));
    EXPECT_EQ(statuses.size(), 151);
}

// Checks that a receiver which takes its time is not called again before it has finished. The
// status handler and both recorders are left empty, so the scan also has to manage without them.
TEST_F(LocalDestinationScanTest, SlowReceiversGetOneVerificationReportAtATime) {
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
        paths << QStringLiteral("f%1.txt").arg(i);
        file(paths.last(), QByteArray(1000 * (i + 1), 'x'));
    }
    int inside = 0;
    int mostInside = 0;
    std::vector<qint64> counts;
    AnalysisEventHandler progress = [&](AnalysisEvent event) -> QCoro::Task<void> {
        if (event.kind != AnalysisEvent::Kind::verification || event.completed == 0)
            co_return;
        // Counts the handler calls in progress. A second report started while this one is
        // suspended would raise the figure to 2.
        mostInside = std::max(mostInside, ++inside);
        // Suspended while the event loop turns, during which verifications end on the workers.
        co_await testing::nextEventLoopTurn();
        // Noted after the suspension, so the order checked below is the one in which the reports
        // finish, not only the one in which they start.
        counts.push_back(event.completed);
        --inside;
    };
    const SnapshotsByPath result =
        testing::waitFor(transport.scanDestination({profile,
                                                    {},
                                                    localFiles(paths),
                                                    {},
                                                    allowingEverything(),
                                                    ExclusionPolicy::none(),
                                                    {},
                                                    {},
                                                    {},
                                                    progress,
                                                    {}}));
    EXPECT_EQ(result.size(), 9);
    EXPECT_EQ(mostInside, 1);
    EXPECT_EQ(counts, (std::vector<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Changes b.txt between the walk that found it and the hashing. A folder in its place is reported
// as changed after the analysis, with its path; a missing file surfaces as the system's ENOENT.
TEST_F(LocalDestinationScanTest, AFileChangedBeforeItsVerificationFailsTheScan) {
    file(QStringLiteral("a.txt"));
    file(QStringLiteral("b.txt"));
    const auto local = localFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    onEvent = [this](const AnalysisEvent& event) {
        // The event with 0 completed comes after the walk and before any file is reported as
        // verified, so the swap falls between the two.
        if (event.kind == AnalysisEvent::Kind::verification && event.completed == 0) {
            QFile::remove(at(QStringLiteral("b.txt")));
            QDir().mkdir(at(QStringLiteral("b.txt")));
        }
    };
    QString path;
    EXPECT_EQ(mutationCase(failureOf([&] { scan(allowingEverything(), local); }), &path),
              RemoteMutationError::Case::changedAfterAnalysis);
    EXPECT_EQ(path, QStringLiteral("b.txt"));

    // The first round left a folder at this path. It has to go before the file can be written
    // again for the second round.
    ASSERT_TRUE(QDir(at(QStringLiteral("b.txt"))).removeRecursively());
    file(QStringLiteral("b.txt"));
    onEvent = [this](const AnalysisEvent& event) {
        if (event.kind == AnalysisEvent::Kind::verification && event.completed == 0)
            QFile::remove(at(QStringLiteral("b.txt")));
    };
    const auto missing = failureOf([&] { scan(allowingEverything(), local); });
    const auto* system = findInChain<SystemError>(missing);
    ASSERT_NE(system, nullptr) << (missing ? std::string(exceptionObject(missing)->what())
                                           : "no failure");
    EXPECT_EQ(system->errorNumber(), ENOENT);
}

// The new folder at the target's path is empty. The scan has to fail, since a result without files
// would look like a target that really holds nothing.
TEST_F(LocalDestinationScanTest, ATargetReplacedDuringTheWalkIsUnavailable) {
    file(QStringLiteral("one/a.txt"));
    file(QStringLiteral("two/b.txt"));
    onEvent = [this](const AnalysisEvent& event) {
        // The hook runs after the event is stored, so a size of 2 means the second event of the
        // scan. The swap therefore happens once, early in the walk.
        if (event.kind == AnalysisEvent::Kind::remoteInventory && event.path.isEmpty() &&
            !events.empty() && events.size() == 2)
            replaceTarget();
    };
    const auto failure = failureOf([&] { scan(allowingEverything()); });
    const auto* local = findInChain<LocalDestinationError>(failure);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->errorCase(), LocalDestinationError::Case::volumeUnavailable);
}

TEST_F(LocalDestinationScanTest, ListingShowsFilesAndFoldersInPeopleOrder) {
    file(QStringLiteral("docs/file10.txt"));
    file(QStringLiteral("docs/File2.txt"));
    folder(QStringLiteral("docs/folder3"));
    file(QStringLiteral("docs/.DS_Store"));
    file(QStringLiteral("docs/x.vistrel-temp-") +
         QUuid::createUuid().toString(QUuid::WithoutBraces));
    ASSERT_EQ(::symlink("folder3", at(QStringLiteral("docs/link")).toUtf8().constData()), 0);
    folder(QStringLiteral(".Trashes"));

    const std::vector<FileSnapshot> listed = list(QStringLiteral("docs"));
    QStringList names;
    for (const FileSnapshot& snapshot : listed)
        names << snapshot.relativePath;
    // Numbers compare by value and case is ignored, so File2 comes before file10. Folders are
    // sorted among the files, not ahead of them. The link, the Finder file and the leftover upload
    // are not listed.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("docs/File2.txt"), QStringLiteral("docs/file10.txt"),
                           QStringLiteral("docs/folder3")}));
    EXPECT_EQ(listed[2].kind, SnapshotKind::directory);
    EXPECT_EQ(listed[2].size, 0);
    EXPECT_EQ(listed[0].size, 7);

    const std::vector<FileSnapshot> top = list(QString());
    // Only docs remains at the top: .Trashes is hidden there, and what docs contains is not listed
    // with it.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].relativePath, QStringLiteral("docs"));
}

TEST_F(LocalDestinationScanTest, ListingRefusesPathsItCannotVouchFor) {
    file(QStringLiteral("outside.txt"));
    // Covers climbing out, an absolute path, a climb in the middle and a leftover upload's name.
    // The first is refused although it leads back to the target: the text of the path decides, not
    // where it ends up.
    for (const QString& path : {QStringLiteral("../target"), QStringLiteral("/etc"),
                                QStringLiteral("a/../b"), QStringLiteral("x.vistrel-temp-1")}) {
        QString reported;
        EXPECT_EQ(mutationCase(failureOf([&] { list(path); }), &reported),
                  RemoteMutationError::Case::cannotVerify)
            << path.toStdString();
        EXPECT_EQ(reported, path);
    }
    QString reported;
    // A folder that does not exist is refused in the same way, and the error names the whole path
    // asked for, not just the missing "gone".
    EXPECT_EQ(mutationCase(failureOf([&] { list(QStringLiteral("gone/deeper")); }), &reported),
              RemoteMutationError::Case::cannotVerify);
    EXPECT_EQ(reported, QStringLiteral("gone/deeper"));
}

// What the target holds that no deployment put there must not stop the analysis without
// naming it: the user has to find the item to rename or move it.
TEST_F(LocalDestinationScanTest, AnItemTheScanCannotTakeIsNamedInTheFailure) {
    folder(QStringLiteral("sub"));
    // The byte E9 followed by a dot is not valid UTF-8, so the name is built from raw bytes, which
    // a QString could not carry. The message can only be checked up to "caf", the part before that
    // byte.
    const testing::UnreadableName bad(at(QStringLiteral("sub")).toUtf8() + "/caf\xe9.html");
    ASSERT_TRUE(bad.made());
    const std::exception_ptr failure = failureOf([&] { scan(allowingEverything()); });
    ASSERT_TRUE(failure);
    for (const AppLanguage language : {AppLanguage::french, AppLanguage::english}) {
        const QString message = userFacingErrorMessage(failure, RemoteProtocol::local,
                                                       OperationContext::analysis, language);
        EXPECT_TRUE(message.contains(QStringLiteral("sub/caf"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("UTF-8"))) << message.toStdString();
    }
}

// A path longer than the system's 4,096-byte limit is reached one folder at a time, never by
// its whole text, so the target is read like any other.
TEST_F(LocalDestinationScanTest, PathsLongerThanTheSystemLimitAreScanned) {
    const testing::DeepFile deep(targetPath(), 17, "deep");
    const QString& relative = deep.relative();
    // Guards the premise of the test: the relative part alone must exceed the limit, however short
    // the temporary directory's own path is.
    ASSERT_GT(relative.toUtf8().size(), 4096);
    const SnapshotsByPath result = scan(allowingEverything(), localFiles({relative}));
    ASSERT_TRUE(result.contains(relative));
    EXPECT_EQ(result[relative].sha256, scanSha256Hex("deep"));
}

TEST_F(LocalDestinationScanTest, ConnectionTestAndNameNormalisation) {
    // Has to come before the resolver is replaced below, because the connection test needs a
    // target it can open.
    EXPECT_EQ(testing::waitFor(transport.testConnection({profile, {}, {}})).openedPath,
              targetPath());
    // Names are left as stored, without touching the target, even when it is gone.
    transport.resolveTarget = [](const SyncProfile&) -> LocalTarget {
        throw LocalDestinationError(LocalDestinationError::Case::volumeUnavailable);
    };
    EXPECT_EQ(
        testing::waitFor(transport.normalizeNames({{}, profile, {}, AppLanguage::french, {}})),
        HousekeepingOutcome{});
}

// Hands the scan's own findings to the clean-up together with two made-up ones. Only the leftover
// that still matches its finding may be deleted; the others have to stay on disk.
TEST_F(LocalDestinationScanTest, LeftoverUploadsFoundByTheScanAreRemovedWhileUnchanged) {
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString leftover = QStringLiteral("a/page.html.vistrel-temp-") + uuid;
    const QString touched = QStringLiteral("a/b.css.vistrel-temp-") + uuid;
    file(leftover, "partial");
    file(touched, "partial");
    file(QStringLiteral("keep.txt"));
    scan(allowingEverything());
    std::vector<RemoteFinding> found = findings->interruptedFindings();
    ASSERT_EQ(found.size(), 2u);
    // Grows the file from 7 to 24 bytes, so it no longer matches the finding and must be kept and
    // reported as a failure.
    file(touched, "grown since the analysis");

    // A path that climbs out of the target is refused, and the file beside it stays.
    const QString sentinel = targetPath() + QStringLiteral("/../x.vistrel-temp-") + uuid;
    // Creates an empty file beside the target. The finding added for it gives size 0, so its size
    // is not a reason to refuse it; the path is.
    QFile(sentinel).open(QIODevice::WriteOnly);
    found.push_back({QStringLiteral("../x.vistrel-temp-") + uuid, false, 0, std::nullopt});
    // Gives the file's true size of 7, but the name is not that of a leftover upload. It is passed
    // over without being deleted and without counting as a failure, hence the two failures below.
    found.push_back({QStringLiteral("keep.txt"), false, 7, std::nullopt});

    const HousekeepingOutcome outcome = testing::waitFor(
        transport.removeInterruptedUploads({found, profile, {}, AppLanguage::french, {}}));
    EXPECT_EQ(outcome.handledPaths, QStringList{leftover});
    EXPECT_FALSE(QFile::exists(at(leftover)));
    EXPECT_TRUE(QFile::exists(at(touched)));
    EXPECT_TRUE(outcome.failures.contains(touched));
    EXPECT_TRUE(outcome.failures.contains(QStringLiteral("../x.vistrel-temp-") + uuid));
    EXPECT_EQ(outcome.failures.size(), 2);
    EXPECT_TRUE(QFile::exists(sentinel));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("keep.txt"))));
}

TEST_F(LocalDestinationScanTest, TheFactoryHandsOutAConfiguredLocalTransport) {
    // Stands in for the makers of the other protocols. If the factory called one of them for a
    // local destination, the exception would fail the test.
    const auto refuse = [](const TransportSettings&) -> std::unique_ptr<DestinationTransport> {
        throw SystemError(ENOSYS);
    };
    const DestinationTransportFactory factory(refuse, refuse, [this](const TransportSettings& s) {
        return makeLocalTransport(s, transport);
    });
    const auto made = factory.makeDestinationTransport(RemoteProtocol::local);
    const auto* local = dynamic_cast<const LocalTransport*>(made.get());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transferConcurrency, localDeploymentConcurrency);
    EXPECT_EQ(local->analysisConcurrency, localAnalysisConcurrency());
    EXPECT_GE(local->analysisConcurrency, 3);
    // The fixture's transport has a stall timeout of 5, so 60 shows that the maker sets its own
    // value. The listing below shows that the fixture's target resolver is kept.
    EXPECT_EQ(local->stallTimeout, 60.0);
    file(QStringLiteral("a.txt"));
    EXPECT_EQ(testing::waitFor(made->listDirectory({profile, {}, QString(), {}})).entries.size(),
              1u);
}

// Reading ahead changes when the target is read, never what the scan reports: the same
// snapshots, events, texts, exclusions and findings, or the same failure after the same events.
TEST_F(LocalDestinationScanTest, AReadAheadScanReportsWhatAScanWouldHave) {
    for (int i = 0; i < 70; ++i)
        file(QStringLiteral("section%1/sub%2/page%3.html").arg(i % 7).arg(i % 3).arg(i));
    file(QStringLiteral("node_modules/lib.js"));
    file(QStringLiteral("index.html.vistrel-temp-0f8fad5b-d9cb-469f-a165-70867728950e"));
    const ExclusionPolicy exclusion(
        {ExclusionRule{QStringLiteral("x"), ProtectionRuleKind::directoryName,
                       QStringLiteral("node_modules"), true}});
    // The read-ahead hashes the files with a counterpart in the source; the scan wants those of
    // them the source scan reported, and a file only the manifest knows.
    const auto page = [](int i) {
        return QStringLiteral("section%1/sub%2/page%3.html").arg(i % 7).arg(i % 3).arg(i);
    };
    transport.resolveTarget = [this](const SyncProfile&) {
        // Same as the fixture's target but with a source folder, where the read-ahead looks for
        // counterparts. The app folder is reached through the target's parent, since m_dir is
        // private to the fixture.
        return LocalTarget{targetPath(), std::nullopt, sourcePath(),
                           QFileInfo(targetPath()).path() + QStringLiteral("/app")};
    };
    // Every page has a counterpart but the one only the manifest knows; the source scan
    // reported all of them but five, which the scan must not verify.
    QStringList reported;
    for (int i = 0; i < 70; ++i) {
        if (i == 20)
            continue;
        ASSERT_TRUE(QDir().mkpath(sourcePath() + u'/' + page(i).section(u'/', 0, -2)));
        QFile counterpart(sourcePath() + u'/' + page(i));
        ASSERT_TRUE(counterpart.open(QIODevice::WriteOnly));
        // Pages 5 to 9 exist in the source but are not reported, so the read-ahead may hash them
        // while the scan must give them no digest. That leaves 64 reported pages: 70 less page 20
        // and these five.
        if (i < 5 || i >= 10)
            reported.append(page(i));
    }
    const SnapshotsByPath local = localFiles(reported);
    // Protected files are walked but never verified: the read-ahead sorts them out of the
    // files it hashes, wherever they fall among them.
    std::vector<ProtectionRule> rules;
    // Protects pages 2, 12, 22 and so on up to 62, seven in all. Each is reported by the source
    // scan, so protection is the only reason they go without a digest.
    for (int i = 2; i < 70; i += 10)
        rules.push_back(rule(QStringLiteral("p%1").arg(i), ProtectionRuleKind::exactFile, page(i)));
    const ProtectionPolicy protection(rules);
    manifest.insert(page(20),
                    ManifestEntry{page(20), QStringLiteral("x"), 7, std::nullopt, Date{800000000}});

    struct Outcome {
        SnapshotsByPath result;
        std::vector<AnalysisEvent> events;
        QStringList statuses;
        std::vector<ExcludedItem> excluded;
        qsizetype interrupted = 0;
        QString failure;
    };
    // Starts from cleared lists and new recorders, so two runs can be compared field by field. A
    // failure is kept as text for the same reason. The read-ahead is waited for before the scan
    // starts, and it must send no events or statuses of its own.
    const auto run = [&](bool readingAhead) {
        events.clear();
        statuses.clear();
        excluded = std::make_shared<ExcludedItemsRecorder>();
        findings = std::make_shared<RemoteFindingsRecorder>();
        Outcome outcome;
        if (readingAhead) {
            const auto task = transport.readAhead(
                {profile, {}, {}, protection, exclusion, excluded, findings, {}});
            testing::waitFor(task->wait());
            EXPECT_TRUE(events.empty());
            EXPECT_TRUE(statuses.isEmpty());
        }
        try {
            outcome.result = scan(protection, local, exclusion);
        } catch (const std::exception& error) {
            outcome.failure = QString::fromUtf8(error.what());
        }
        outcome.events = events;
        outcome.statuses = statuses;
        outcome.excluded = excluded->items();
        outcome.interrupted = qsizetype(findings->interruptedFindings().size());
        return outcome;
    };

    // Files verified come in the order their digests complete, which is free.
    const auto inventory = [](const Outcome& outcome) {
        std::vector<AnalysisEvent> kept;
        // Keeps the verification event with an empty path, the opening count of 0, because its
        // place is fixed. Only the events that name a verified file are left out.
        for (const AnalysisEvent& event : outcome.events)
            if (event.kind != AnalysisEvent::Kind::verification || event.path.isEmpty())
                kept.push_back(event);
        return kept;
    };
    const auto verified = [](const Outcome& outcome) {
        QStringList paths;
        qint64 count = 0;
        for (const AnalysisEvent& event : outcome.events) {
            if (event.kind != AnalysisEvent::Kind::verification || event.path.isEmpty())
                continue;
            EXPECT_EQ(event.completed, ++count);
            // 64 reported pages plus page 20 from the manifest make 65; without the 7 protected
            // ones, 58 are verified.
            EXPECT_EQ(event.total, 58);
            paths.append(event.path);
        }
        paths.sort();
        return paths;
    };
    // The same statuses, each count in its place, but for which file each count names.
    const auto sortedStatuses = [](const QStringList& statuses) {
        static const QRegularExpression count(QStringLiteral("^(Vérification \\d+/\\d+ • ).*$"));
        QStringList counts;
        QStringList texts;
        for (const QString& status : statuses) {
            const QRegularExpressionMatch match = count.match(status);
            // Splits "Vérification 3/58 • section3/…" after the bullet: the count stays in its
            // place in the list and the path goes to the texts, which are sorted. A status of
            // another form, such as the reading message, is kept whole in both lists.
            counts.append(match.hasMatch() ? match.captured(1) : status);
            texts.append(status.mid(match.hasMatch() ? match.capturedLength(1) : 0));
        }
        texts.sort();
        return std::pair(counts, texts);
    };

    const Outcome walked = run(false);
    const Outcome ahead = run(true);
    EXPECT_TRUE(walked.failure.isEmpty()) << walked.failure.toStdString();
    EXPECT_TRUE(ahead.failure.isEmpty()) << ahead.failure.toStdString();
    // The 70 pages and nothing else: node_modules is excluded, and the leftover upload counts as a
    // finding, not as a snapshot.
    EXPECT_EQ(walked.result.size(), 70);
    EXPECT_EQ(ahead.result, walked.result);
    // One page for each case: 3 is reported by the source, 2 is protected, 20 is known only to the
    // manifest, and 7 has a counterpart that was not reported.
    EXPECT_TRUE(ahead.result[page(3)].sha256);
    EXPECT_FALSE(ahead.result[page(2)].sha256);
    EXPECT_TRUE(ahead.result[page(20)].sha256);
    EXPECT_FALSE(ahead.result[page(7)].sha256);
    EXPECT_EQ(inventory(ahead), inventory(walked));
    EXPECT_EQ(verified(ahead), verified(walked));
    EXPECT_EQ(sortedStatuses(ahead.statuses), sortedStatuses(walked.statuses));
    EXPECT_EQ(ahead.statuses.first(), walked.statuses.first());
    EXPECT_EQ(ahead.excluded, walked.excluded);
    // Read-ahead and scan share one recorder in this run, so a count of 1 shows that the leftover
    // is not recorded twice.
    EXPECT_EQ(ahead.interrupted, 1);
    EXPECT_EQ(walked.interrupted, 1);

    // A name the scan cannot carry ends both the same way.
    const testing::UnreadableName bad(QFile::encodeName(at(QStringLiteral("section3"))) +
                                      "/bad\xff.html");
    ASSERT_TRUE(bad.made());
    const Outcome failedWalk = run(false);
    const Outcome failedAhead = run(true);
    EXPECT_FALSE(failedWalk.failure.isEmpty());
    EXPECT_EQ(failedAhead.failure, failedWalk.failure);
    // Compared as they stand, with no allowance for order, unlike in the successful runs.
    EXPECT_EQ(failedAhead.events, failedWalk.events);
    EXPECT_EQ(failedAhead.statuses, failedWalk.statuses);
}

// A read-ahead belongs to the profile it was started for. After the profile's id changes, the scan
// has to read the target again.
TEST_F(LocalDestinationScanTest, AReadAheadForAnotherProfileIsNotTakenUp) {
    file(QStringLiteral("old.html"));
    const auto task = transport.readAhead(
        {profile, {}, {}, allowingEverything(), ExclusionPolicy::none(), excluded, findings, {}});
    testing::waitFor(task->wait());
    // Written once the read-ahead is over, so its result cannot include this file. Finding it
    // below shows that the target was read afresh.
    file(QStringLiteral("new.html"));
    profile.id = QUuid::createUuid();
    const SnapshotsByPath result = scan(allowingEverything());
    EXPECT_TRUE(result.contains(QStringLiteral("new.html")));
    EXPECT_TRUE(result.contains(QStringLiteral("old.html")));
}

} // namespace
} // namespace vistrel
