/*
 * Runs the editing service against real folders and checks what it leaves on disk as well as what
 * it returns. The fixture lays a workspace, an outside folder and a sentinel file side by side, so
 * an operation that escapes the workspace shows up when the test is torn down. Service calls are
 * awaited through waitFor, and expected failures are caught by thrownBy and reduced to their error
 * case by errorCase. Several tests list the tree before and after a call, because a refused
 * operation has to leave no half-made folders behind.
 */
#include "editing/RemoteEditingService.h"

#include "core/Sha256.h"
#include "core/WorkerPool.h"
#include "editing/EditingTestSupport.h"
#include "model/ManualTransferError.h"
#include "platform/FileOpeningError.h"
#include "support/WaitFor.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

namespace vistrel {
namespace {

using testing::errorCase;
using testing::readFile;
using testing::thrownBy;
using testing::writeFile;

// Uses lstat, so a link would report its own mode and not that of its target. The mask keeps the
// permission bits with setuid, setgid and sticky, and drops the file type. If the call fails, the
// expectation is recorded and the zeroed struct gives a mode of 0.
mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// Every path below the folder, relative to it, sorted; links are listed, not followed.
QStringList treeOf(const QString& folder) {
    QStringList paths;
    // Hidden brings in names such as .DS_Store, and System brings in fifos and broken links, which
    // Qt would otherwise skip. Links are not entered because FollowSymlinks is not among the
    // iterator flags.
    QDirIterator items(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    // The extra 1 drops the slash after the folder, so "/t/workspace/Site" under "/t/workspace"
    // becomes "Site". The folder must therefore be given without a trailing slash.
    while (items.hasNext())
        paths << items.next().mid(folder.size() + 1);
    // The iterator promises no order, and the callers compare whole lists.
    paths.sort();
    return paths;
}

class RemoteEditingServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(workspace()));
        ASSERT_TRUE(QDir().mkpath(outside()));
        writeFile(sentinel(), "sentinel");
    }
    // Runs after each test body, even one ended early by a fatal assertion. A test that puts
    // something in the outside folder has to remove it again before it ends, or the second
    // expectation fails.
    void TearDown() override {
        EXPECT_EQ(readFile(sentinel()), "sentinel");
        EXPECT_EQ(treeOf(outside()), QStringList()) << "nothing is created outside the workspace";
    }

    // The path is left as the system gave it and may run through a link, for instance when the
    // temporary folder itself is one. Expected results that come back resolved are therefore built
    // from canonicalPath().
    QString workspace() const { return m_dir.path() + QStringLiteral("/workspace"); }
    QString outside() const { return m_dir.path() + QStringLiteral("/outside"); }
    QString sentinel() const { return m_dir.path() + QStringLiteral("/sentinel.txt"); }
    QString at(const QString& relative) const { return workspace() + u'/' + relative; }

    // Blocks until the service answers and lets its exception through, which is why refusals can
    // be tested by wrapping this call in thrownBy. The date only matters to tests that expect an
    // older copy to be renamed, so the others keep the default.
    RemoteEditingService::PreparedDestination prepare(const QString& folder, const QString& path,
                                                      Date date = Date::fromSecondsSince1970(0)) {
        return testing::waitFor(service.prepareDestination(workspace(), folder, path, date));
    }

    // Members are built in this order and destroyed in reverse, so this folder exists before the
    // service does and outlives it.
    testing::PrivateTemporaryFolder temporary;
    RemoteEditingService service{std::make_shared<WorkerPool>(4), nullptr};

private:
    QTemporaryDir m_dir;
};

// Site exists beforehand with mode 0755, so finding 0700 afterwards proves that the mode is set on
// an existing folder too, and not just on a newly created one.
TEST_F(RemoteEditingServiceTest, PreparesAFreePlaceWithItsFoldersAndAPrivateProfileFolder) {
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("Site"))));
    ASSERT_EQ(::chmod(QFile::encodeName(at(QStringLiteral("Site"))).constData(), 0755), 0);
    const auto prepared = prepare(QStringLiteral("Site"), QStringLiteral("www/inc/index.php"));
    EXPECT_EQ(prepared.url,
              QDir(workspace()).canonicalPath() + QStringLiteral("/Site/www/inc/index.php"));
    EXPECT_EQ(prepared.preservedCopy, std::nullopt);
    EXPECT_EQ(modeOf(at(QStringLiteral("Site"))), 0700u) << "set again on every preparation";
    // Only the folders are made. The place of index.php itself stays empty, for the caller to
    // fill.
    EXPECT_EQ(treeOf(workspace()), QStringList({QStringLiteral("Site"), QStringLiteral("Site/www"),
                                                QStringLiteral("Site/www/inc")}));

    const auto atTop = prepare(QStringLiteral("Site"), QStringLiteral("index.php"));
    EXPECT_EQ(atTop.url, QDir(workspace()).canonicalPath() + QStringLiteral("/Site/index.php"));
}

// An occupied place is freed by renaming the older file next to it, with the given date in its
// name. Each row checks the new name, the older content under it, and that the original place is
// empty afterwards.
TEST_F(RemoteEditingServiceTest, MovesAnOlderCopyAsideUnderADatedName) {
    // The expected names contain a clock time, so the zone is pinned to UTC to give the same text
    // on every machine. tzset makes the C library read the changed variable.
    const QByteArray previousTz = qgetenv("TZ");
    qputenv("TZ", "UTC");
    ::tzset();
    const Date opened =
        Date::fromDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), QTimeZone::utc()));
    struct Case {
        QString path;
        QStringList taken;
        QString preserved;
    };
    // The date goes before the last extension only, so archive.tar.gz keeps just ".gz" after it,
    // and Makefile, having no extension, gets it at the end. When the dated name is already taken,
    // a 2 is added inside the parentheses.
    const std::vector<Case> cases{
        {QStringLiteral("www/index.php"),
         {},
         QStringLiteral("www/index (2026-03-04 05-06-07).php")},
        {QStringLiteral("www/index.php"),
         {QStringLiteral("www/index (2026-03-04 05-06-07).php")},
         QStringLiteral("www/index (2026-03-04 05-06-07 2).php")},
        {QStringLiteral("Makefile"), {}, QStringLiteral("Makefile (2026-03-04 05-06-07)")},
        {QStringLiteral("archive.tar.gz"),
         {},
         QStringLiteral("archive.tar (2026-03-04 05-06-07).gz")},
    };
    for (const Case& row : cases) {
        // The row's position in the vector gives P0 to P3, a fresh folder for each case, so the
        // two rows for www/index.php cannot meet. The subtraction works only because row is a
        // reference into the vector and not a copy.
        const QString folder = QStringLiteral("P") + QString::number(&row - cases.data());
        writeFile(at(folder + u'/' + row.path), "older");
        for (const QString& taken : row.taken)
            writeFile(at(folder + u'/' + taken), "taken");
        const auto prepared = prepare(folder, row.path, opened);
        EXPECT_FALSE(QFileInfo::exists(prepared.url)) << "the place is free again";
        ASSERT_TRUE(prepared.preservedCopy);
        EXPECT_EQ(*prepared.preservedCopy,
                  QDir(workspace()).canonicalPath() + u'/' + folder + u'/' + row.preserved);
        EXPECT_EQ(readFile(*prepared.preservedCopy), "older");
        // A file already holding the dated name must keep its content, since a plain rename would
        // replace it silently.
        for (const QString& taken : row.taken)
            EXPECT_EQ(readFile(at(folder + u'/' + taken)), "taken");
    }
    // An empty saved value stands for a variable that was not set, so it is removed again instead
    // of being set to nothing.
    if (previousTz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", previousTz);
    ::tzset();
}

// The place of a copy may hold a regular file or nothing. A folder there, a link there, a link
// among the parent folders and a linked profile folder are each refused, even where the link's
// target is an ordinary file or folder.
TEST_F(RemoteEditingServiceTest, RefusesWhatIsNotAFileAtTheCopysPlaceOrOnTheWay) {
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("Site/www/index.php"))));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("Site/linked"))));
    ASSERT_TRUE(QFile::link(sentinel(), at(QStringLiteral("Site/www/link.php"))));
    ASSERT_TRUE(QFile::link(outside(), at(QStringLiteral("Site/out"))));
    ASSERT_TRUE(QFile::link(outside(), at(QStringLiteral("Elsewhere"))));
    // Taken after the obstacles are planted, so the comparison at the end shows only what the
    // refused calls did.
    const QStringList before = treeOf(workspace());

    struct Case {
        QString folder;
        QString path;
        ManualTransferError::Case expected;
    };
    // The first four rows are well-formed paths that meet something unsuitable on disk. The others
    // are refused for their spelling alone, whether the fault lies in the folder or in the path.
    // For "out/new/a.txt", the check in TearDown also proves that no "new" folder was made behind
    // the link.
    const std::vector<Case> cases{
        {QStringLiteral("Site"), QStringLiteral("www/index.php"),
         ManualTransferError::Case::unsupportedEntry},
        {QStringLiteral("Site"), QStringLiteral("www/link.php"),
         ManualTransferError::Case::unsupportedEntry},
        {QStringLiteral("Site"), QStringLiteral("out/new/a.txt"),
         ManualTransferError::Case::unsupportedEntry},
        {QStringLiteral("Elsewhere"), QStringLiteral("a.txt"),
         ManualTransferError::Case::unsupportedEntry},
        {QStringLiteral("Site"), QStringLiteral("../x.txt"),
         ManualTransferError::Case::invalidPath},
        {QStringLiteral("Site"), QStringLiteral("/etc/passwd"),
         ManualTransferError::Case::invalidPath},
        {QStringLiteral("Site"), QStringLiteral("a//b.txt"),
         ManualTransferError::Case::invalidPath},
        {QStringLiteral(".."), QStringLiteral("a.txt"), ManualTransferError::Case::invalidPath},
        {QStringLiteral("../.."), QStringLiteral("a.txt"), ManualTransferError::Case::invalidPath},
        {QStringLiteral("a/b"), QStringLiteral("a.txt"), ManualTransferError::Case::invalidPath},
        {QStringLiteral(""), QStringLiteral("a.txt"), ManualTransferError::Case::invalidPath},
    };
    for (const Case& row : cases) {
        const auto error = thrownBy([&] { prepare(row.folder, row.path); });
        EXPECT_EQ(errorCase<ManualTransferError>(error), row.expected)
            << row.folder.toStdString() << " " << row.path.toStdString();
    }
    EXPECT_EQ(treeOf(workspace()), before) << "nothing moved or created";
}

// Links the two halves of the rule: what sanitizedFileName returns must be accepted by
// prepareDestination as a folder directly below the workspace.
TEST_F(RemoteEditingServiceTest, ProfileNamesBecomeOneSafeFolderOrAClearError) {
    for (const QString& name : {QStringLiteral("../.."), QStringLiteral("...."),
                                QStringLiteral("a\u0001b\nc"), QStringLiteral("-rf")}) {
        const QString folder = sanitizedFileName(name);
        const auto prepared = prepare(folder, QStringLiteral("a.txt"));
        EXPECT_EQ(QFileInfo(prepared.url).dir().canonicalPath(),
                  QDir(workspace()).canonicalPath() + u'/' + folder)
            << name.toStdString();
    }
    // Four names must give four entries at the top level. Fewer would mean that two profiles share
    // a folder.
    EXPECT_EQ(QDir(workspace()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 4);

    const QStringList before = treeOf(workspace());
    // Each emoji is one grapheme but two UTF-16 units, so 80 of them measure 160 here. In UTF-8
    // they take 4 bytes each, 320 in all, which is over the 255 bytes that common file systems
    // allow for one name. A limit in graphemes alone therefore cannot guarantee a usable folder,
    // and the failure has to come back as invalidPath.
    const QString wide = sanitizedFileName(QString(90, u'x').replace(u'x', QStringLiteral("😀")));
    ASSERT_EQ(wide.size(), 160) << "80 graphemes kept";
    const auto error = thrownBy([&] { prepare(wide, QStringLiteral("a.txt")); });
    EXPECT_EQ(errorCase<ManualTransferError>(error), ManualTransferError::Case::invalidPath);
    EXPECT_EQ(treeOf(workspace()), before) << "a name too long for the system creates nothing";
}

TEST_F(RemoteEditingServiceTest, RemovesACopyAndPrunesEmptyFoldersUpToTheWorkspace) {
    writeFile(at(QStringLiteral("Site/a/b/index.php")), "copy");
    // This leftover lies in Site/a, which would otherwise not be empty. The later check for an
    // empty workspace shows that it does not stop the pruning and goes away with the folder.
    writeFile(at(QStringLiteral("Site/a/.DS_Store")), "finder");
    const QString digest = Sha256::hex("copy");
    const QString copy = at(QStringLiteral("Site/a/b/index.php"));

    // The digest is a condition: when the file's content does not match it, the call answers false
    // and touches nothing. False therefore means "kept", while real failures are thrown.
    EXPECT_FALSE(testing::waitFor(service.removeLocalCopy(copy, workspace(), QString(64, u'0'))));
    EXPECT_EQ(readFile(copy), "copy") << "another content is left";

    EXPECT_TRUE(testing::waitFor(service.removeLocalCopy(copy, workspace(), digest)));
    EXPECT_EQ(treeOf(workspace()), QStringList()) << "Site/a/b, Site/a and Site pruned";
    EXPECT_TRUE(QFileInfo(workspace()).isDir()) << "never the workspace itself";

    // Without a digest the copy goes whatever it contains. Site/a is then empty and is pruned, but
    // keep.txt holds Site in place.
    writeFile(at(QStringLiteral("Site/keep.txt")), "other");
    writeFile(at(QStringLiteral("Site/a/index.php")), "modified");
    EXPECT_TRUE(testing::waitFor(service.removeLocalCopy(at(QStringLiteral("Site/a/index.php")),
                                                         workspace(), std::nullopt)));
    EXPECT_EQ(treeOf(workspace()),
              QStringList({QStringLiteral("Site"), QStringLiteral("Site/keep.txt")}))
        << "a folder holding another file stops the pruning";

    EXPECT_NE(thrownBy([&] {
                  testing::waitFor(service.removeLocalCopy(at(QStringLiteral("Site/gone.txt")),
                                                           workspace(), std::nullopt));
              }),
              nullptr)
        << "a missing copy is an error";
    // No digest is given, so only the scope check can be what protects the sentinel, which lies
    // just beside the workspace.
    EXPECT_EQ(errorCase<ManualTransferError>(thrownBy([&] {
                  testing::waitFor(service.removeLocalCopy(sentinel(), workspace(), std::nullopt));
              })),
              ManualTransferError::Case::invalidPath)
        << "nothing outside the scope is removed";
}

// recoverCopies has three answers besides throwing: nothing when there is no copy, false when the
// copy still matches the baseline and is removed, and true when something is left that has to be
// kept.
TEST_F(RemoteEditingServiceTest, RecoversCopiesOfAnEarlierRunAndLeavesAnythingElseAlone) {
    writeFile(at(QStringLiteral("Site/www/unchanged.php")), "baseline");
    writeFile(at(QStringLiteral("Site/www/modified.php")), "edited");
    // The file is real and reachable through the Site/out link, so the refusal of Site/out/x
    // cannot be explained by a missing file.
    writeFile(outside() + QStringLiteral("/x"), "outside");
    ASSERT_TRUE(QFile::link(outside(), at(QStringLiteral("Site/out"))));
    // Opening a fifo for reading normally blocks until a writer appears, so an attempt to digest
    // this entry could hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("Site/fifo"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("Site/folder.php"))));
    const QString baseline = Sha256::hex("baseline");

    // expected is compared only when throws is false. For the throwing rows it is just a filler.
    struct Case {
        QString path;
        std::optional<bool> expected;
        bool throws;
    };
    const std::vector<Case> cases{
        {QStringLiteral("index.php"), std::nullopt, false},
        {QStringLiteral("Site/www/missing.php"), std::nullopt, false},
        {QStringLiteral("Missing/www/a.php"), std::nullopt, false},
        {QStringLiteral("Site/www/modified.php"), true, false},
        {QStringLiteral("Site/fifo"), true, false},
        {QStringLiteral("Site/folder.php"), true, false},
        {QStringLiteral("../../.bashrc"), std::nullopt, true},
        {QStringLiteral("/etc/passwd"), std::nullopt, true},
        {QStringLiteral("Site/../../x"), std::nullopt, true},
        {QStringLiteral("Site/out/x"), std::nullopt, true},
        {QStringLiteral("Site/www/unchanged.php"), false, false},
    };
    for (const Case& row : cases) {
        // Declared inside the loop so that an answer from the row before cannot pass for this
        // one's.
        std::optional<bool> result;
        const auto error = thrownBy([&] {
            result = testing::waitFor(service.recoverCopies(row.path, baseline, workspace()));
        });
        EXPECT_EQ(error != nullptr, row.throws) << row.path.toStdString();
        if (!row.throws) {
            EXPECT_EQ(result, row.expected) << row.path.toStdString();
        }
    }
    EXPECT_EQ(readFile(outside() + QStringLiteral("/x")), "outside");
    // Has to go before the test ends, since TearDown expects the outside folder to be empty.
    QFile::remove(outside() + QStringLiteral("/x"));
    // Only unchanged.php has disappeared. Site/www stays because modified.php is still in it.
    EXPECT_EQ(treeOf(workspace()),
              QStringList({QStringLiteral("Site"), QStringLiteral("Site/fifo"),
                           QStringLiteral("Site/folder.php"), QStringLiteral("Site/out"),
                           QStringLiteral("Site/www"), QStringLiteral("Site/www/modified.php")}));
    EXPECT_EQ(readFile(at(QStringLiteral("Site/www/modified.php"))), "edited");
}

TEST_F(RemoteEditingServiceTest, PollingReusesTheDigestWhileSizeAndDateHold) {
    writeFile(at(QStringLiteral("Site/a.txt")), "one");
    const FileSnapshot first = testing::waitFor(service.snapshot(at(QStringLiteral("Site/a.txt"))));
    EXPECT_EQ(first.sha256, Sha256::hex("one"));
    EXPECT_EQ(first.relativePath, QStringLiteral("a.txt"));

    // A digest no hashing could give: it comes back only when the file was not read.
    FileSnapshot previous = first;
    previous.sha256 = QString(64, u'f');
    // Compares the whole snapshot, so the invented digest has to come back along with the
    // unchanged size and date.
    EXPECT_EQ(testing::waitFor(service.checkLocalCopy(at(QStringLiteral("Site/a.txt")), previous)),
              previous);

    // The content grows from 3 to 6 bytes, so the change shows in the size even if both writes
    // fall within the same tick of the file's date.
    writeFile(at(QStringLiteral("Site/a.txt")), "longer");
    const FileSnapshot changed =
        testing::waitFor(service.checkLocalCopy(at(QStringLiteral("Site/a.txt")), previous));
    EXPECT_EQ(changed.sha256, Sha256::hex("longer"));
    EXPECT_EQ(changed.size, 6);

    // The link leads to a regular, readable file and is still refused: the entry itself is judged,
    // not its target.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("Site/fifo"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(sentinel(), at(QStringLiteral("Site/link"))));
    for (const QString& name : {QStringLiteral("Site/fifo"), QStringLiteral("Site/link")})
        EXPECT_EQ(errorCase<ManualTransferError>(
                      thrownBy([&] { testing::waitFor(service.snapshot(at(name))); })),
                  ManualTransferError::Case::unsupportedEntry)
            << name.toStdString();
}

// TMPDIR is pointed at a link, and the returned folder must nevertheless lie under the resolved
// path. TMPDIR is put back before the checks, so a failing check cannot leave the link in the
// environment.
TEST_F(RemoteEditingServiceTest, MakesPrivateTemporaryFoldersWithoutLinksInTheirPath) {
    const QString linked = temporary.path() + QStringLiteral("/via-link");
    ASSERT_TRUE(QFile::link(temporary.path(), linked));
    qputenv("TMPDIR", linked.toLocal8Bit());
    const QString folder = testing::waitFor(service.makeEditingDirectory());
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    EXPECT_EQ(QFileInfo(folder).dir().path(), QDir(temporary.path()).canonicalPath());
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("Vistrel-edit-")));
    // 13 is the length of "Vistrel-edit-", which leaves 36 characters for the part that varies.
    EXPECT_EQ(QFileInfo(folder).fileName().size(), 13 + 36);
    // Raising the whole name to upper case and then restoring the prefix gives the same name only
    // if the varying part has no lower-case letters.
    EXPECT_EQ(QFileInfo(folder).fileName(),
              QFileInfo(folder).fileName().toUpper().replace(QStringLiteral("VISTREL-EDIT-"),
                                                             QStringLiteral("Vistrel-edit-")));
    EXPECT_EQ(modeOf(folder), 0700u);
    editing::removeEditingDirectory(folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
    QFile::remove(linked);
}

} // namespace
} // namespace vistrel
