/*
 * Runs LocalScanner over real folder trees and checks both what it returns, snapshots by path, and
 * what it reports on the way. A scan has two stages, visible through its events: a walk that takes
 * inventory of the files and a verification that computes their digests, which may overlap. The
 * tests pin down the counts at which events come, their order, which items are left out, listed
 * without a digest or not entered, and how names, permissions, path lengths and stops end a scan.
 * The permission tests scan in a forked child, because root would not be refused anything.
 */
#include "local/LocalScanner.h"

#include "core/Error.h"
#include "core/Sha256.h"
#include "local/LocalScanError.h"
#include "rules/ExcludedItemsRecorder.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionPolicy.h"
#include "support/DeepFile.h"
#include "support/ThreadGate.h"
#include "support/UnreadableName.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <stop_token>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vistrel {
namespace {

using Kind = AnalysisEvent::Kind;

// The id also fills the second field; the tests tell rules apart by their kind and pattern.
ProtectionRule scannerRule(const QString& id, ProtectionRuleKind kind, const QString& pattern) {
    return ProtectionRule{id, id, ProtectionCategory::siteData, kind, pattern, true, std::nullopt};
}

// With no rules nothing is protected, so the digests of all regular files are expected.
ProtectionPolicy scannerAllowingEverything() {
    return ProtectionPolicy(std::vector<ProtectionRule>{});
}

// The scanned root is a subfolder of the temporary directory, which leaves room for items outside
// the source, such as the folder a link points to.
class LocalScannerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString base() const { return m_dir.path(); }
    QString root() const { return base() + QStringLiteral("/site"); }

    // Creates the parent folders as needed, so a test describes a tree by its files alone. A
    // failed assertion leaves this helper, not the calling test.
    void file(const QString& relativePath, const QByteArray& contents = "x") {
        const QString path = root() + u'/' + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }
    void folder(const QString& relativePath) { QDir().mkpath(root() + u'/' + relativePath); }

    // Creates the root first, so a test that adds no files scans an empty folder and not an absent
    // one. The events are cleared for every scan, while the recorder is not cleared here.
    SnapshotsByPath scan(const ProtectionPolicy& protection = scannerAllowingEverything(),
                         const ExclusionPolicy& exclusions = ExclusionPolicy::none(),
                         std::stop_token stop = {}) {
        QDir().mkpath(root());
        events.clear();
        // Appends without a lock, which relies on the scanner reporting from one thread at a time.
        auto progress = [this](const AnalysisEvent& event) { events.push_back(event); };
        return LocalScanner(4).scan(root(), exclusions, &recorder, protection, progress, stop);
    }

    std::vector<AnalysisEvent> eventsOf(Kind kind) const {
        std::vector<AnalysisEvent> matching;
        for (const auto& event : events)
            if (event.kind == kind)
                matching.push_back(event);
        return matching;
    }

    // The walk's order: the names as the folder lists them, a subfolder entered where it is met.
    QStringList filesInWalkOrder() const {
        QStringList walkOrder;
        // A std::function, unlike a plain lambda, can be named inside its own body, which the
        // recursion needs.
        std::function<void(const QString&)> walk = [&](const QString& relative) {
            DIR* stream = ::opendir(QFile::encodeName(root() + u'/' + relative).constData());
            if (!stream)
                return;
            // readdir gives the names in the order the file system keeps them, unsorted. The
            // result matches the scanner's order as long as the folders do not change between this
            // walk and the scan.
            while (const dirent* item = ::readdir(stream)) {
                const QString name = QFile::decodeName(item->d_name);
                if (name == u"." || name == u"..")
                    continue;
                const QString path = relative.isEmpty() ? name : relative + u'/' + name;
                // isDir follows links, so this walk suits trees of plain files and folders, which
                // is what the tests that call it build.
                if (QFileInfo(root() + u'/' + path).isDir())
                    walk(path);
                else
                    walkOrder.append(path);
            }
            ::closedir(stream);
        };
        walk(QString());
        return walkOrder;
    }

    // Holds the events of the latest scan made through scan(), in the order they were reported.
    std::vector<AnalysisEvent> events;
    ExcludedItemsRecorder recorder;

private:
    QTemporaryDir m_dir;
};

TEST_F(LocalScannerTest, AnEmptySourceReportsZeroOnceForEachStage) {
    EXPECT_TRUE(scan().isEmpty());
    // The verification's opening event, 0 of 0, already is its closing one, so it must not be sent
    // twice.
    const std::vector<AnalysisEvent> expected{AnalysisEvent::localInventory(0, {}),
                                              AnalysisEvent::localVerification(0, 0, {})};
    EXPECT_EQ(events, expected);
}

TEST_F(LocalScannerTest, EventsComeAtTheGivenCountsAndDigestsMatchSha256sum) {
    // The number is padded to two digits and its text repeated 1000 * i times, so the sizes differ
    // widely: f00.html holds just the 5 bytes "page ", f39.html 5 + 2 * 39000 = 78005 bytes.
    for (int i = 0; i < 40; ++i)
        file(QStringLiteral("f%1.html").arg(i, 2, 10, QChar(u'0')),
             QByteArray("page ") + QByteArray::number(i).repeated(1000 * i));
    const SnapshotsByPath result = scan();
    ASSERT_EQ(result.size(), 40);

    const auto inventory = eventsOf(Kind::localInventory);
    // Forty files give one event at the 32nd file and a closing one with the total and no path.
    ASSERT_EQ(inventory.size(), 2u);
    EXPECT_EQ(inventory[0].completed, 32);
    EXPECT_FALSE(inventory[0].path.isEmpty());
    EXPECT_EQ(inventory[1], AnalysisEvent::localInventory(40, {}));

    const auto verification = eventsOf(Kind::localVerification);
    std::vector<qint64> counts;
    for (const auto& event : verification) {
        counts.push_back(event.completed);
        EXPECT_EQ(event.total, 40);
    }
    // After the opening 0, events come at the first file and every 16 files from there, 1, 17 and
    // 33, and then at the total.
    EXPECT_EQ(counts, (std::vector<qint64>{0, 1, 17, 33, 40}));
    // Whatever order the workers finish in, events follow the queue.
    for (std::size_t i = 1; i < verification.size(); ++i)
        EXPECT_TRUE(result.contains(verification[i].path));

    QProcess sha256sum;
    sha256sum.setWorkingDirectory(root());
    // The shell is needed to expand the asterisk; QProcess passes arguments on as they are.
    sha256sum.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sha256sum *")});
    ASSERT_TRUE(sha256sum.waitForFinished());
    const auto lines =
        QString::fromUtf8(sha256sum.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 40);
    for (const QString& line : lines) {
        const QString digest = line.section(u' ', 0, 0);
        // A line reads digest, two spaces, name. Split at single spaces, field 0 is the digest,
        // field 1 is empty, and the name runs from field 2 to the end.
        const QString name = line.section(u' ', 2);
        ASSERT_TRUE(result.contains(name)) << name.toStdString();
        EXPECT_EQ(result[name].sha256, digest) << name.toStdString();
        EXPECT_EQ(result[name].kind, SnapshotKind::regularFile);
        EXPECT_EQ(result[name].size, QFileInfo(root() + u'/' + name).size());
        EXPECT_TRUE(result[name].modifiedAt.has_value());
    }
}

TEST_F(LocalScannerTest, AManyFileScanSaysWhatAOneByOnePassWouldWhileItTakesTheDigestsEarly) {
    // Enough files that the walk takes digests off the queue while it still lists folders.
    constexpr int count = 600;
    std::map<QString, QByteArray> contents;
    // The files are spread over three folders. The text repeats i % 50 times, so lengths vary and
    // a digest put on the wrong file would nearly always show.
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("d%1/f%2.txt").arg(i % 3).arg(i);
        contents[path] = QByteArray("file ") + QByteArray::number(i).repeated(i % 50);
        file(path, contents[path]);
    }
    const SnapshotsByPath result = scan();
    ASSERT_EQ(result.size(), count);
    for (const auto& [path, bytes] : contents)
        EXPECT_EQ(result[path].sha256, std::optional(Sha256::hex(bytes))) << path.toStdString();

    const auto verification = eventsOf(Kind::localVerification);
    std::vector<qint64> counts;
    std::vector<qint64> expected{0};
    // Builds 1, 17, 33 and so on up to 593. As 599 is not a multiple of 16, the total of 600 is
    // not among them and is added once after the loop.
    for (qint64 i = 0; i < count; i += 16)
        expected.push_back(i + 1);
    expected.push_back(count);
    for (const auto& event : verification) {
        counts.push_back(event.completed);
        EXPECT_EQ(event.total, count);
    }
    EXPECT_EQ(counts, expected);
    // Each event names a file of the queue, and the last one the file the pass ends with.
    for (std::size_t i = 1; i < verification.size(); ++i)
        EXPECT_TRUE(result.contains(verification[i].path)) << verification[i].path.toStdString();
}

// The queue keeps the walk's order even though the walk hands its files over a folder (or a
// run) at a time: a folder's files found before a subfolder come before the subfolder's.
TEST_F(LocalScannerTest, VerificationEventsNameTheFilesInTheOrderOfTheWalk) {
    for (int i = 0; i < 40; ++i)
        file(QStringLiteral("top%1.txt").arg(i));
    for (const QString& folder : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        for (int i = 0; i < 30; ++i)
            file(QStringLiteral("%1/f%2.txt").arg(folder).arg(i));
    // More than one hand-over's worth in one folder.
    for (int i = 0; i < 70; ++i)
        file(QStringLiteral("a/deep/g%1.txt").arg(i));

    const QStringList walkOrder = filesInWalkOrder();
    // 40 files at the top, 30 in each of three folders and 70 in a/deep make 200.
    ASSERT_EQ(walkOrder.size(), 200);

    const SnapshotsByPath result = scan();
    ASSERT_EQ(result.size(), 200);
    const auto verification = eventsOf(Kind::localVerification);
    // Keeps the loop below from passing on too few events; 200 files give 15: the opening 0,
    // thirteen from 1 to 193, and 200.
    ASSERT_GT(verification.size(), 10u);
    for (std::size_t i = 1; i < verification.size(); ++i) {
        const qint64 completed = verification[i].completed;
        // The count includes the file named, so its index in the walk is one less: the event at 17
        // names walkOrder[16].
        EXPECT_EQ(verification[i].path, walkOrder.at(qsizetype(completed - 1))) << completed;
    }
}

// The hashing is held until the walk has ended, then several workers finish their files out
// of the walk's order: the walk must not wait for them, and the digests and the events still
// come in the walk's order, each digest on its own file.
TEST_F(LocalScannerTest, HeldHashingNeitherHoldsTheWalkNorReordersTheResults) {
    std::map<QString, QByteArray> contents;
    for (int i = 0; i < 120; ++i) {
        const QString path = QStringLiteral("%1/f%2.txt").arg(QChar(u'a' + i % 3)).arg(i);
        // One size for all: the files left when the walk ends are taken largest first, and
        // equal sizes keep them in the walk's order.
        contents[path] = QStringLiteral("file %1").arg(i, 4, 10, QChar(u'0')).toUtf8();
        file(path, contents[path]);
    }
    const QStringList walkOrder = filesInWalkOrder();
    ASSERT_EQ(walkOrder.size(), 120);
    // The hash function gets an absolute path; its last two components, such as "a/f0.txt", are
    // the path relative to the root, since all files lie one folder deep.
    const auto positionOf = [&walkOrder](const QString& absolute) {
        return walkOrder.indexOf(absolute.section(u'/', -2));
    };

    // A fuse for a scan that waits where it must not; nothing here is measured against it.
    constexpr auto fuse = std::chrono::seconds(30);
    // Holds every hash call until the walk's closing event opens it. If the walk waited for a
    // digest, neither could go on, and the fuse would end the wait.
    testing::ThreadGate walked;
    std::mutex lock;
    std::condition_variable hashedOne;
    std::vector<qsizetype> finishedOrder;
    bool walkHeldBack = false;
    // Every eighth file of the walk ends only after the file that follows it.
    auto hash = [&](const QString& path, std::stop_token stop) {
        // A wait that runs out is noted and checked after the scan, so the test fails instead of
        // hanging.
        if (!walked.waitAtMost(fuse)) {
            std::lock_guard guard(lock);
            walkHeldBack = true;
        }
        const qsizetype position = positionOf(path);
        // Computed before the lock is taken, so the workers can hash side by side.
        DigestText digest = LocalScanner::hashFile(path, stop);
        std::unique_lock guard(lock);
        // File 0 waits for file 1, file 8 for file 9, and so on to 112 and 113, so a successor
        // exists for each held file. Waiting releases the lock, which lets another worker record
        // that successor.
        if (position % 8 == 0)
            hashedOne.wait_for(guard, fuse, [&] {
                return std::find(finishedOrder.begin(), finishedOrder.end(), position + 1) !=
                       finishedOrder.end();
            });
        // Recorded after the wait, so a held file stands behind its successor in this list.
        finishedOrder.push_back(position);
        // Several held files may be waiting, each for a different position, so all of them have to
        // look again.
        hashedOne.notify_all();
        return digest;
    };
    QDir().mkpath(root());
    auto progress = [&](const AnalysisEvent& event) {
        events.push_back(event);
        // The inventory's last event, which the scan sends once its walk has ended.
        if (event.kind == Kind::localInventory && event.path.isEmpty())
            walked.open();
    };
    const SnapshotsByPath result = LocalScanner(4, hash).scan(
        root(), ExclusionPolicy::none(), nullptr, scannerAllowingEverything(), progress);

    EXPECT_FALSE(walkHeldBack);
    // With all 120 positions present, the searches below find what they look for and the distances
    // are true places in the finishing order.
    ASSERT_EQ(finishedOrder.size(), 120u);
    for (qsizetype held = 0; held < 120; held += 8) {
        const auto at = [&](qsizetype position) {
            return std::find(finishedOrder.begin(), finishedOrder.end(), position) -
                   finishedOrder.begin();
        };
        // Confirms that the files really finished out of order; without that, the checks on event
        // order would prove little.
        EXPECT_GT(at(held), at(held + 1)) << held;
    }
    ASSERT_EQ(result.size(), 120);
    for (const auto& [path, bytes] : contents)
        EXPECT_EQ(result[path].sha256, std::optional(Sha256::hex(bytes))) << path.toStdString();
    const auto verification = eventsOf(Kind::localVerification);
    ASSERT_GT(verification.size(), 5u);
    for (std::size_t i = 1; i < verification.size(); ++i) {
        const qint64 completed = verification[i].completed;
        EXPECT_EQ(verification[i].path, walkOrder.at(qsizetype(completed - 1))) << completed;
    }
}

// Unlike items left out by an exclusion rule, these leave no trace in the recorder either.
TEST_F(LocalScannerTest, InternalItemsAreAbsentAndNotReportedAsExcluded) {
    file(QStringLiteral("index.html"));
    file(QStringLiteral(".DS_Store"));
    file(QStringLiteral("._index.html"));
    file(QStringLiteral("photo.jpg.icloud"));
    file(QStringLiteral("index.html.vistrel-temp-1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
    file(QStringLiteral(".vistrel-backups/old/index.html"));
    const SnapshotsByPath result = scan();
    EXPECT_EQ(result.keys(), QStringList{QStringLiteral("index.html")});
    EXPECT_TRUE(recorder.items().empty());
}

TEST_F(LocalScannerTest, AnExcludedFolderIsRecordedOnceAndNotRead) {
    // Two files at different depths lie in the excluded folder, yet one record for the folder
    // itself is expected.
    file(QStringLiteral("node_modules/a/b.js"));
    file(QStringLiteral("node_modules/c.js"));
    file(QStringLiteral("notes.bak"));
    file(QStringLiteral("index.html"));
    const ExclusionPolicy exclusions(std::vector<ExclusionRule>{
        ExclusionRule{QStringLiteral("x1"), ProtectionRuleKind::directoryName,
                      QStringLiteral("node_modules"), true},
        ExclusionRule{QStringLiteral("x2"), ProtectionRuleKind::fileExtension,
                      QStringLiteral("bak"), true}});
    const SnapshotsByPath result = scan(scannerAllowingEverything(), exclusions);
    EXPECT_EQ(result.keys(), QStringList{QStringLiteral("index.html")});
    // The flag tells a folder, true, from a file, false.
    const std::vector<ExcludedItem> expected{{QStringLiteral("node_modules"), true},
                                             {QStringLiteral("notes.bak"), false}};
    EXPECT_EQ(recorder.items(), expected);
}

TEST_F(LocalScannerTest, LinksAreRecordedAsLinksAndNeverFollowed) {
    ASSERT_TRUE(QDir().mkpath(base() + QStringLiteral("/elsewhere/inside")));
    QDir().mkpath(root());
    // This link leads to a real folder, so a scanner that judged it by its target would enter it
    // instead of recording a link.
    ASSERT_TRUE(
        QFile::link(base() + QStringLiteral("/elsewhere"), root() + QStringLiteral("/linked")));
    // The target does not exist, so asking for the target's state would fail; the link itself must
    // still be recorded.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("missing-target"), root() + QStringLiteral("/dangling")));
    // Opening a FIFO for reading blocks until a writer appears, so a scan that tried to hash it
    // would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root() + QStringLiteral("/pipe")).constData(), 0600), 0);
    const SnapshotsByPath result = scan();
    // The FIFO leaves no trace.
    EXPECT_EQ(result.size(), 2);
    ASSERT_TRUE(result.contains(QStringLiteral("linked")));
    EXPECT_EQ(result[QStringLiteral("linked")].kind, SnapshotKind::symbolicLink);
    EXPECT_FALSE(result[QStringLiteral("linked")].sha256);
    EXPECT_EQ(result[QStringLiteral("dangling")].kind, SnapshotKind::symbolicLink);
    EXPECT_FALSE(result.contains(QStringLiteral("pipe")));
}

TEST_F(LocalScannerTest, ProtectionDecidesWhatIsReadAndHashed) {
    file(QStringLiteral("uploads/2024/photo.jpg"));
    file(QStringLiteral("uploads/keep.txt"));
    file(QStringLiteral("config.php"), "secret");
    file(QStringLiteral("index.html"));
    const std::vector<ProtectionRule> rules{
        scannerRule(QStringLiteral("r1"), ProtectionRuleKind::directoryPath,
                    QStringLiteral("uploads")),
        scannerRule(QStringLiteral("r2"), ProtectionRuleKind::exactFile,
                    QStringLiteral("config.php"))};

    SnapshotsByPath result = scan(ProtectionPolicy(rules));
    // The three entries are uploads, config.php and index.html. The protected folder is one entry
    // of size 0 with nothing listed below it, while the protected file is listed without a digest.
    EXPECT_EQ(result.size(), 3);
    EXPECT_EQ(result[QStringLiteral("uploads")].kind, SnapshotKind::directory);
    EXPECT_EQ(result[QStringLiteral("uploads")].size, 0);
    EXPECT_FALSE(result[QStringLiteral("config.php")].sha256);
    EXPECT_TRUE(result[QStringLiteral("index.html")].sha256);

    // An item freed for the session below the folder opens it.
    const ProtectionPolicy freed(rules, {}, {}, {},
                                 {{QStringLiteral("uploads/2024/photo.jpg"), false, false}});
    result = scan(freed);
    EXPECT_FALSE(result.contains(QStringLiteral("uploads")));
    EXPECT_TRUE(result[QStringLiteral("uploads/2024/photo.jpg")].sha256);
    EXPECT_FALSE(result[QStringLiteral("uploads/keep.txt")].sha256);

    // Invalid rules: nothing is descended into and nothing hashed.
    const std::vector<ProtectionRule> invalid{
        scannerRule(QStringLiteral("bad"), ProtectionRuleKind::fileName, QString())};
    result = scan(ProtectionPolicy(invalid));
    EXPECT_EQ(result.size(), 3);
    EXPECT_EQ(result[QStringLiteral("uploads")].kind, SnapshotKind::directory);
    EXPECT_FALSE(result[QStringLiteral("index.html")].sha256);
}

TEST_F(LocalScannerTest, NamesThatCannotBeCarriedEndTheScan) {
    folder(QStringLiteral("menu"));
    // The two names look alike but differ in bytes: é as one code point, and e followed by a
    // combining accent. Linux file systems usually keep both, while Unicode treats them as
    // equivalent. The error names the folder that holds the pair.
    file(QStringLiteral("menu/caf\u00e9.html"));
    file(QStringLiteral("menu/cafe\u0301.html"));
    try {
        scan();
        ADD_FAILURE() << "no error";
    } catch (const LocalScanError& error) {
        EXPECT_EQ(error.errorCase(), LocalScanError::Case::twinNames);
        EXPECT_EQ(error.path(), QStringLiteral("menu"));
    }

    // One twin has to go first, or the scan could end on the pair before it met the name tested
    // next.
    QFile::remove(root() + QStringLiteral("/menu/cafe\u0301.html"));
    // In UTF-8 the byte E9 opens a three-byte sequence, so followed by a dot it is invalid and the
    // name cannot be decoded.
    const testing::UnreadableName raw(QFile::encodeName(root()) + "/menu/carte\xe9.html");
    ASSERT_TRUE(raw.made());
    try {
        scan();
        ADD_FAILURE() << "no error";
    } catch (const LocalScanError& error) {
        EXPECT_EQ(error.errorCase(), LocalScanError::Case::unreadableName);
        // Compared up to the undecodable byte only, since the test leaves open how that byte is
        // shown.
        EXPECT_TRUE(error.path().startsWith(QStringLiteral("menu/carte")));
        EXPECT_TRUE(error.description().contains(QStringLiteral("UTF-8")));
    }
}

// The bytes this process has read so far, by every thread (`rchar` of /proc/self/io).
qint64 bytesReadByThisProcess() {
    // The rchar counter covers bytes returned by read calls even when they come from the page
    // cache, so a file written moments ago still counts. Reading this file adds a little to it as
    // well.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // Removing the 6 characters of "rchar:" leaves the number with blanks around it. The result is
    // -1 if the file cannot be opened or the line is not there.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

TEST_F(LocalScannerTest, AStopDuringHashingDiscardsEverything) {
    // 256 MiB. The stop is sent after about 8 MiB and the last check allows 128 MiB, which leaves
    // ample room for chunks already being read.
    constexpr qint64 bigSize = qint64(256) << 20;
    file(QStringLiteral("small.txt"));
    {
        QDir().mkpath(root());
        QFile big(root() + QStringLiteral("/big.bin"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'z');
        for (qint64 written = 0; written < bigSize; written += block.size())
            big.write(block);
    }
    std::stop_source stop;
    // The counter covers the whole life of the process, earlier tests included, so just the
    // difference from this value is used.
    const qint64 before = bytesReadByThisProcess();
    ASSERT_GE(before, 0);
    // The stop comes once the workers are well into the large file: what they read shows it.
    std::atomic<bool> ended{false};
    // Polls from its own thread because the scan blocks this one. The `ended` flag lets the loop
    // finish if the scan returns before 8 MiB were read; without it the join below could wait
    // forever.
    std::thread stopper([&] {
        while (!ended && bytesReadByThisProcess() - before < (qint64(8) << 20))
            std::this_thread::yield();
        stop.request_stop();
    });
    EXPECT_THROW(LocalScanner(2).scan(
                     root(), ExclusionPolicy::none(), nullptr, scannerAllowingEverything(),
                     [](const AnalysisEvent&) {}, stop.get_token()),
                 CancellationError);
    // Has to come before the join, which waits for a loop that may be watching this flag.
    ended = true;
    stopper.join();
    // The workers stopped a few chunks after the stop instead of hashing the file to its end.
    EXPECT_LT(bytesReadByThisProcess() - before, bigSize / 2);
}

// Runs the scan as an unprivileged user where the test runs as root, since root lists any
// folder whatever its mode.
// 0 when the scan fails with `expectedCase`, naming one of `expectedPaths`.
int scanExitCodeWithoutPrivileges(const QString& root, LocalScanError::Case expectedCase,
                                  const QStringList& expectedPaths) {
    // The child gives up its privileges for good, so the scan runs there and the test process
    // keeps its own. Exit codes: 0 for the expected error, 1 for another case or path, 2 for
    // another exception, 3 if the privileges could not be dropped, 4 if the scan succeeded.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first, because a process that has given up root may no longer
        // change its group. Where the test does not run as root, neither call is made.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        // Each way out of this block ends in _exit, which skips the exit handlers and output
        // buffers inherited from the parent.
        try {
            LocalScanner(1).scan(root, ExclusionPolicy::none(), nullptr,
                                 scannerAllowingEverything(), [](const AnalysisEvent&) {});
        } catch (const LocalScanError& error) {
            ::_exit(error.errorCase() == expectedCase && expectedPaths.contains(error.path()) ? 0
                                                                                              : 1);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and gives -1, which differs from all the codes
    // above.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(LocalScannerTest, AnUnreadableFolderEndsTheScanNamingIt) {
    file(QStringLiteral("public/private/a.txt"));
    file(QStringLiteral("public/b.txt"));
    // QTemporaryDir creates its folder for its owner alone. The child may run as another user and
    // needs access to every folder on the way, or the scan would fail at the wrong place.
    for (const QString& path : QStringList{base(), root(), root() + QStringLiteral("/public")})
        ::chmod(QFile::encodeName(path).constData(), 0755);
    ::chmod(QFile::encodeName(root() + QStringLiteral("/public/private")).constData(), 0);
    // The folder gets its mode back afterwards, because an owner without root rights could not
    // list it to remove the temporary directory.
    EXPECT_EQ(scanExitCodeWithoutPrivileges(root(), LocalScanError::Case::cannotEnumerate,
                                            {QStringLiteral("public/private")}),
              0);
    ::chmod(QFile::encodeName(root() + QStringLiteral("/public/private")).constData(), 0755);
}

TEST_F(LocalScannerTest, APathLongerThanTheSystemLimitEndsTheScanNamingIt) {
    QDir().mkpath(root());
    const testing::DeepFile deep(root(), 17, "deep");
    const QString& relative = deep.relative();
    // Makes sure the relative path alone exceeds 4096 bytes, so the test cannot pass on a path the
    // system would accept.
    ASSERT_GT(relative.toUtf8().size(), 4096);
    // Two outcomes are accepted: the file is found and has a digest, or the scan ends with an
    // error that gives the full path. Leaving the file out silently fails the test.
    try {
        const SnapshotsByPath found = scan();
        // Read after all: then it carries its digest like any file.
        ASSERT_TRUE(found.contains(relative));
        EXPECT_TRUE(found[relative].sha256);
    } catch (const LocalScanError& error) {
        EXPECT_EQ(error.path(), relative);
        EXPECT_TRUE(error.description().contains(relative));
    }
}

// A file's mode does not keep its folder from being listed, so the walk finds it and the failure
// comes when it is opened for hashing: cannotReadFile, not cannotEnumerate. Its mode needs no
// restoring, since deleting a file depends on the folder's permissions.
TEST_F(LocalScannerTest, AnUnreadableFileEndsTheScanNamingIt) {
    file(QStringLiteral("public/b.txt"));
    file(QStringLiteral("public/secret.txt"));
    for (const QString& path : QStringList{base(), root(), root() + QStringLiteral("/public")})
        ::chmod(QFile::encodeName(path).constData(), 0755);
    ::chmod(QFile::encodeName(root() + QStringLiteral("/public/secret.txt")).constData(), 0);
    EXPECT_EQ(scanExitCodeWithoutPrivileges(root(), LocalScanError::Case::cannotReadFile,
                                            {QStringLiteral("public/secret.txt")}),
              0);
}

TEST_F(LocalScannerTest, AmongManyFilesAnUnreadableOneStillEndsTheScan) {
    // The walk takes most failures off the queue while it still lists the files after them;
    // the scan must end on the first one all the same, not carry on past it.
    QStringList unreadable;
    for (int i = 0; i < 300; ++i) {
        const QString path = QStringLiteral("public/page%1.html").arg(i);
        file(path);
        // Picks 7, 37, 67 and so on up to 277, ten files spread over the 300.
        if (i % 30 == 7)
            unreadable.append(path);
    }
    for (const QString& path : QStringList{base(), root(), root() + QStringLiteral("/public")})
        ::chmod(QFile::encodeName(path).constData(), 0755);
    for (const QString& path : unreadable)
        ::chmod(QFile::encodeName(root() + u'/' + path).constData(), 0);
    // Any of the ten may be the one named, because the order of the walk depends on the file
    // system.
    EXPECT_EQ(
        scanExitCodeWithoutPrivileges(root(), LocalScanError::Case::cannotReadFile, unreadable), 0);
}

} // namespace
} // namespace vistrel
