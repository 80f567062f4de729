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

mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// Every path below the folder, relative to it, sorted; links are listed, not followed.
QStringList treeOf(const QString& folder) {
    QStringList paths;
    QDirIterator items(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext())
        paths << items.next().mid(folder.size() + 1);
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
    void TearDown() override {
        EXPECT_EQ(readFile(sentinel()), "sentinel");
        EXPECT_EQ(treeOf(outside()), QStringList()) << "nothing is created outside the workspace";
    }

    QString workspace() const { return m_dir.path() + QStringLiteral("/workspace"); }
    QString outside() const { return m_dir.path() + QStringLiteral("/outside"); }
    QString sentinel() const { return m_dir.path() + QStringLiteral("/sentinel.txt"); }
    QString at(const QString& relative) const { return workspace() + u'/' + relative; }

    RemoteEditingService::PreparedDestination prepare(const QString& folder, const QString& path,
                                                      Date date = Date::fromSecondsSince1970(0)) {
        return testing::waitFor(service.prepareDestination(workspace(), folder, path, date));
    }

    testing::PrivateTemporaryFolder temporary;
    RemoteEditingService service{std::make_shared<WorkerPool>(4), nullptr};

private:
    QTemporaryDir m_dir;
};

TEST_F(RemoteEditingServiceTest, PreparesAFreePlaceWithItsFoldersAndAPrivateProfileFolder) {
    ASSERT_TRUE(QDir().mkpath(at("Site")));
    ASSERT_EQ(::chmod(QFile::encodeName(at("Site")).constData(), 0755), 0);
    const auto prepared = prepare("Site", "www/inc/index.php");
    EXPECT_EQ(prepared.url, QDir(workspace()).canonicalPath() + "/Site/www/inc/index.php");
    EXPECT_EQ(prepared.preservedCopy, std::nullopt);
    EXPECT_EQ(modeOf(at("Site")), 0700u) << "set again on every preparation";
    EXPECT_EQ(treeOf(workspace()), QStringList({"Site", "Site/www", "Site/www/inc"}));

    const auto atTop = prepare("Site", "index.php");
    EXPECT_EQ(atTop.url, QDir(workspace()).canonicalPath() + "/Site/index.php");
}

TEST_F(RemoteEditingServiceTest, MovesAnOlderCopyAsideUnderADatedName) {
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
    const std::vector<Case> cases{
        {"www/index.php", {}, "www/index (2026-03-04 05-06-07).php"},
        {"www/index.php",
         {"www/index (2026-03-04 05-06-07).php"},
         "www/index (2026-03-04 05-06-07 2).php"},
        {"Makefile", {}, "Makefile (2026-03-04 05-06-07)"},
        {"archive.tar.gz", {}, "archive.tar (2026-03-04 05-06-07).gz"},
    };
    for (const Case& row : cases) {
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
        for (const QString& taken : row.taken)
            EXPECT_EQ(readFile(at(folder + u'/' + taken)), "taken");
    }
    if (previousTz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", previousTz);
    ::tzset();
}

TEST_F(RemoteEditingServiceTest, RefusesWhatIsNotAFileAtTheCopysPlaceOrOnTheWay) {
    ASSERT_TRUE(QDir().mkpath(at("Site/www/index.php")));
    ASSERT_TRUE(QDir().mkpath(at("Site/linked")));
    ASSERT_TRUE(QFile::link(sentinel(), at("Site/www/link.php")));
    ASSERT_TRUE(QFile::link(outside(), at("Site/out")));
    ASSERT_TRUE(QFile::link(outside(), at("Elsewhere")));
    const QStringList before = treeOf(workspace());

    struct Case {
        QString folder;
        QString path;
        ManualTransferError::Case expected;
    };
    const std::vector<Case> cases{
        {"Site", "www/index.php", ManualTransferError::Case::unsupportedEntry},
        {"Site", "www/link.php", ManualTransferError::Case::unsupportedEntry},
        {"Site", "out/new/a.txt", ManualTransferError::Case::unsupportedEntry},
        {"Elsewhere", "a.txt", ManualTransferError::Case::unsupportedEntry},
        {"Site", "../x.txt", ManualTransferError::Case::invalidPath},
        {"Site", "/etc/passwd", ManualTransferError::Case::invalidPath},
        {"Site", "a//b.txt", ManualTransferError::Case::invalidPath},
        {"..", "a.txt", ManualTransferError::Case::invalidPath},
        {"../..", "a.txt", ManualTransferError::Case::invalidPath},
        {"a/b", "a.txt", ManualTransferError::Case::invalidPath},
        {"", "a.txt", ManualTransferError::Case::invalidPath},
    };
    for (const Case& row : cases) {
        const auto error = thrownBy([&] { prepare(row.folder, row.path); });
        EXPECT_EQ(errorCase<ManualTransferError>(error), row.expected)
            << row.folder.toStdString() << " " << row.path.toStdString();
    }
    EXPECT_EQ(treeOf(workspace()), before) << "nothing moved or created";
}

TEST_F(RemoteEditingServiceTest, ProfileNamesBecomeOneSafeFolderOrAClearError) {
    for (const QString& name : {QStringLiteral("../.."), QStringLiteral("...."),
                                QStringLiteral("a\u0001b\nc"), QStringLiteral("-rf")}) {
        const QString folder = sanitizedFileName(name);
        const auto prepared = prepare(folder, "a.txt");
        EXPECT_EQ(QFileInfo(prepared.url).dir().canonicalPath(),
                  QDir(workspace()).canonicalPath() + u'/' + folder)
            << name.toStdString();
    }
    EXPECT_EQ(QDir(workspace()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 4);

    const QStringList before = treeOf(workspace());
    const QString wide = sanitizedFileName(QString(90, u'x').replace(u'x', QStringLiteral("😀")));
    ASSERT_EQ(wide.size(), 160) << "80 graphemes kept";
    const auto error = thrownBy([&] { prepare(wide, "a.txt"); });
    EXPECT_EQ(errorCase<ManualTransferError>(error), ManualTransferError::Case::invalidPath);
    EXPECT_EQ(treeOf(workspace()), before) << "a name too long for the system creates nothing";
}

TEST_F(RemoteEditingServiceTest, RemovesACopyAndPrunesEmptyFoldersUpToTheWorkspace) {
    writeFile(at("Site/a/b/index.php"), "copy");
    writeFile(at("Site/a/.DS_Store"), "finder");
    const QString digest = Sha256::hex("copy");
    const QString copy = at("Site/a/b/index.php");

    EXPECT_FALSE(testing::waitFor(service.removeLocalCopy(copy, workspace(), QString(64, u'0'))));
    EXPECT_EQ(readFile(copy), "copy") << "another content is left";

    EXPECT_TRUE(testing::waitFor(service.removeLocalCopy(copy, workspace(), digest)));
    EXPECT_EQ(treeOf(workspace()), QStringList()) << "Site/a/b, Site/a and Site pruned";
    EXPECT_TRUE(QFileInfo(workspace()).isDir()) << "never the workspace itself";

    writeFile(at("Site/keep.txt"), "other");
    writeFile(at("Site/a/index.php"), "modified");
    EXPECT_TRUE(testing::waitFor(
        service.removeLocalCopy(at("Site/a/index.php"), workspace(), std::nullopt)));
    EXPECT_EQ(treeOf(workspace()), QStringList({"Site", "Site/keep.txt"}))
        << "a folder holding another file stops the pruning";

    EXPECT_NE(thrownBy([&] {
                  testing::waitFor(
                      service.removeLocalCopy(at("Site/gone.txt"), workspace(), std::nullopt));
              }),
              nullptr)
        << "a missing copy is an error";
    EXPECT_EQ(errorCase<ManualTransferError>(thrownBy([&] {
                  testing::waitFor(service.removeLocalCopy(sentinel(), workspace(), std::nullopt));
              })),
              ManualTransferError::Case::invalidPath)
        << "nothing outside the scope is removed";
}

TEST_F(RemoteEditingServiceTest, RecoversCopiesOfAnEarlierRunAndLeavesAnythingElseAlone) {
    writeFile(at("Site/www/unchanged.php"), "baseline");
    writeFile(at("Site/www/modified.php"), "edited");
    writeFile(outside() + "/x", "outside");
    ASSERT_TRUE(QFile::link(outside(), at("Site/out")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("Site/fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(at("Site/folder.php")));
    const QString baseline = Sha256::hex("baseline");

    struct Case {
        QString path;
        std::optional<bool> expected;
        bool throws;
    };
    const std::vector<Case> cases{
        {"index.php", std::nullopt, false},
        {"Site/www/missing.php", std::nullopt, false},
        {"Missing/www/a.php", std::nullopt, false},
        {"Site/www/modified.php", true, false},
        {"Site/fifo", true, false},
        {"Site/folder.php", true, false},
        {"../../.bashrc", std::nullopt, true},
        {"/etc/passwd", std::nullopt, true},
        {"Site/../../x", std::nullopt, true},
        {"Site/out/x", std::nullopt, true},
        {"Site/www/unchanged.php", false, false},
    };
    for (const Case& row : cases) {
        std::optional<bool> result;
        const auto error = thrownBy([&] {
            result = testing::waitFor(service.recoverCopies(row.path, baseline, workspace()));
        });
        EXPECT_EQ(error != nullptr, row.throws) << row.path.toStdString();
        if (!row.throws) {
            EXPECT_EQ(result, row.expected) << row.path.toStdString();
        }
    }
    EXPECT_EQ(readFile(outside() + "/x"), "outside");
    QFile::remove(outside() + "/x");
    EXPECT_EQ(treeOf(workspace()), QStringList({"Site", "Site/fifo", "Site/folder.php", "Site/out",
                                                "Site/www", "Site/www/modified.php"}));
    EXPECT_EQ(readFile(at("Site/www/modified.php")), "edited");
}

TEST_F(RemoteEditingServiceTest, PollingReusesTheDigestWhileSizeAndDateHold) {
    writeFile(at("Site/a.txt"), "one");
    const FileSnapshot first = testing::waitFor(service.snapshot(at("Site/a.txt")));
    EXPECT_EQ(first.sha256, Sha256::hex("one"));
    EXPECT_EQ(first.relativePath, QStringLiteral("a.txt"));

    // A digest no hashing could give: it comes back only when the file was not read.
    FileSnapshot previous = first;
    previous.sha256 = QString(64, u'f');
    EXPECT_EQ(testing::waitFor(service.checkLocalCopy(at("Site/a.txt"), previous)), previous);

    writeFile(at("Site/a.txt"), "longer");
    const FileSnapshot changed =
        testing::waitFor(service.checkLocalCopy(at("Site/a.txt"), previous));
    EXPECT_EQ(changed.sha256, Sha256::hex("longer"));
    EXPECT_EQ(changed.size, 6);

    ASSERT_EQ(::mkfifo(QFile::encodeName(at("Site/fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(sentinel(), at("Site/link")));
    for (const char* name : {"Site/fifo", "Site/link"})
        EXPECT_EQ(errorCase<ManualTransferError>(
                      thrownBy([&] { testing::waitFor(service.snapshot(at(name))); })),
                  ManualTransferError::Case::unsupportedEntry)
            << name;
}

TEST_F(RemoteEditingServiceTest, MakesPrivateTemporaryFoldersWithoutLinksInTheirPath) {
    const QString linked = temporary.path() + "/via-link";
    ASSERT_TRUE(QFile::link(temporary.path(), linked));
    qputenv("TMPDIR", linked.toLocal8Bit());
    const QString folder = testing::waitFor(service.makeEditingDirectory());
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    EXPECT_EQ(QFileInfo(folder).dir().path(), QDir(temporary.path()).canonicalPath());
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("Vistrel-edit-"));
    EXPECT_EQ(QFileInfo(folder).fileName().size(), 13 + 36);
    EXPECT_EQ(QFileInfo(folder).fileName(),
              QFileInfo(folder).fileName().toUpper().replace("VISTREL-EDIT-", "Vistrel-edit-"));
    EXPECT_EQ(modeOf(folder), 0700u);
    editing::removeEditingDirectory(folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
    QFile::remove(linked);
}

} // namespace
} // namespace vistrel
