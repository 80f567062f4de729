/*
 * Exercises the operations on local items below a root folder: resolving paths, snapshots,
 * listings, checked removals, renames, folder creation, temporary files and verified copies. The
 * tests build a small tree, disturb it between two steps, for instance by swapping a folder for a
 * link or rewriting a file, and then check both the error and what is left on disk. Errors are
 * turned into short strings so that tables of cases can state them. The root is itself a subfolder
 * of the temporary folder, which leaves room beside it for items that must stay untouched.
 */
#include "local/files/LocalFilePrimitives.h"

#include "core/Error.h"
#include "core/Sha256.h"
#include "core/WorkerPool.h"
#include "local/SystemCallGate.h"
#include "local/files/LocalDirectory.h"
#include "model/ManualTransferError.h"
#include "rules/ProtectionPolicy.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vistrel {
namespace {

using Case = ManualTransferError::Case;

// The error of `action` as "case:path", "errno:N" or "ok".
std::string outcome(const std::function<void()>& action) {
    // Only these two error types become text; another exception leaves the function and fails the
    // test.
    try {
        action();
    } catch (const ManualTransferError& error) {
        return std::to_string(int(error.errorCase())) + ":" + error.path().toStdString();
    } catch (const SystemError& error) {
        return "errno:" + std::to_string(error.errorNumber());
    }
    return "ok";
}

// Builds the same text as outcome() does for a ManualTransferError, so the two can be compared
// directly and a mismatch shows both the case and the path.
std::string failure(Case errorCase, const char* path) {
    return std::to_string(int(errorCase)) + ":" + path;
}

class LocalFilePrimitivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(root());
    }
    QString root() const { return m_dir.path() + QStringLiteral("/root"); }
    QString at(const QString& relative) const { return root() + u'/' + relative; }
    // Missing parent folders are made on the way. The default contents are one byte long, which
    // the hand-written snapshot of the pipe below relies on.
    void file(const QString& relative, const QByteArray& contents = "x") {
        QDir().mkpath(QFileInfo(at(relative)).path());
        QFile out(at(relative));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }
    QString base() const { return m_dir.path(); }
    // The marker keeps a file that cannot be opened apart from an empty one.
    static QByteArray readAll(const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
};

// The walks that read, create and remove under a root, met with a FIFO where a file was and a
// folder swapped for a link to a folder outside: each answers at once with the entry's error,
// and nothing outside the root is read, made or removed.
TEST_F(LocalFilePrimitivesTest, DescriptorWalksStopAtAFifoAndAtALinkedFolder) {
    file(QStringLiteral("site/pipe"));
    file(QStringLiteral("site/kept"), "mine");
    // The file made above served to create the folder; a FIFO now takes its name. Opening a FIFO
    // for reading without O_NONBLOCK would wait for a writer and hang the test.
    ASSERT_TRUE(QFile::remove(at(QStringLiteral("site/pipe"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("site/pipe"))).constData(), 0600), 0);
    const QString outside = base() + QStringLiteral("/outside");
    QDir().mkpath(outside);
    QFile sentinel(outside + QStringLiteral("/sentinel"));
    ASSERT_TRUE(sentinel.open(QIODevice::WriteOnly));
    sentinel.write("keep");
    // Closed at once so that the four bytes are on disk before their size is relied on.
    sentinel.close();
    ASSERT_TRUE(QFile::link(outside, at(QStringLiteral("linked"))));
    // A policy without rules, so that the refusal of folder creation below comes from the link and
    // not from a protected path.
    const ProtectionPolicy open(std::vector<ProtectionRule>{});
    // The size matches the real file outside. A removal that followed the link would therefore
    // find what it expects, and only the link stands in its way.
    const FileSnapshot sentinelSeen{QStringLiteral("linked/sentinel"), 4, Date(), std::nullopt,
                                    SnapshotKind::regularFile};
    // Describes the regular file that was there before the FIFO: one byte, no digest.
    const FileSnapshot pipeSeen{QStringLiteral("site/pipe"), 1, Date(), std::nullopt,
                                SnapshotKind::regularFile};
    const struct {
        const char* name;
        std::function<void()> action;
        std::string expected;
    } cases[] = {
        {"snapshot of a FIFO",
         [&] { snapshotLocalItem(QStringLiteral("site/pipe"), root(), true); },
         failure(Case::unsupportedEntry, "site/pipe")},
        {"listing holding a FIFO",
         [&] { listLocalDirectory(QStringLiteral("site"), root(), false, true); },
         failure(Case::unsupportedEntry, "site/pipe")},
        {"removal of a FIFO", [&] { removeLocalItemIfUnchanged(pipeSeen, root()); },
         failure(Case::unsupportedEntry, "site/pipe")},
        {"listing through a link",
         [&] { listLocalDirectory(QStringLiteral("linked"), root(), false); },
         failure(Case::unsupportedEntry, "linked")},
        {"snapshot through a link",
         [&] { snapshotLocalItem(QStringLiteral("linked/sentinel"), root(), true); },
         failure(Case::unsupportedEntry, "linked/sentinel")},
        {"removal through a link", [&] { removeLocalItemIfUnchanged(sentinelSeen, root()); },
         failure(Case::unsupportedEntry, "linked/sentinel")},
        {"folder creation through a link",
         [&] { createLocalDirectories(QStringLiteral("linked/new"), root(), open); },
         failure(Case::unsupportedEntry, "linked")},
        {"download file through a link",
         [&] { HeldTemporaryFile::create(QStringLiteral("linked/sentinel"), root()); },
         failure(Case::unsupportedEntry, "linked/sentinel")},
        {"rename of an item through a link",
         [&] {
             // Here the old name lies behind the link and the new one does not; the error names
             // the old path.
             renameLocalItem(QStringLiteral("linked/sentinel"), QStringLiteral("taken"), root());
         },
         failure(Case::unsupportedEntry, "linked/sentinel")},
        {"rename into a linked folder",
         [&] {
             // The reverse case: the item is inside the root but would be moved out through the
             // link, so the error names the new path.
             renameLocalItem(QStringLiteral("site/kept"), QStringLiteral("linked/kept"), root());
         },
         failure(Case::unsupportedEntry, "linked/kept")},
        {"rename within a linked folder",
         [&] {
             // Both names lie behind the link, and it is the old one that is reported.
             renameLocalItem(QStringLiteral("linked/sentinel"), QStringLiteral("linked/moved"),
                             root());
         },
         failure(Case::unsupportedEntry, "linked/sentinel")},
    };
    // The cases share one tree and run one after the other, so each refusal must leave it as it
    // was for the next.
    for (const auto& [name, action, expected] : cases)
        EXPECT_EQ(outcome(action), expected) << name;
    // Hidden entries are listed too, so that a temporary file created through the link would show
    // up.
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("sentinel")});
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("site/pipe"))).exists());
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("site/kept"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("taken"))));
}

// A parent folder swapped for a link to a folder outside, back and forth while renames run in
// it: every rename acts in the folder it verified, so the outside item keeps its name.
TEST_F(LocalFilePrimitivesTest, RenamesInAParentSwappedForALinkStayInside) {
    file(QStringLiteral("dir/a"), "inside");
    const QString outside = base() + QStringLiteral("/outside");
    QDir().mkpath(outside);
    QFile sentinel(outside + QStringLiteral("/a"));
    ASSERT_TRUE(sentinel.open(QIODevice::WriteOnly));
    sentinel.write("keep");
    sentinel.close();
    const QByteArray dir = QFile::encodeName(at(QStringLiteral("dir")));
    const QByteArray aside = QFile::encodeName(at(QStringLiteral("dir-aside")));
    const QByteArray target = QFile::encodeName(outside);
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        // One turn moves the folder aside, puts a link to the outside folder in its place, removes
        // the link and moves the folder back. The flag is read only between turns, so the thread
        // does not stop halfway through one.
        while (!done) {
            // Without the early continue, a failed move would let the steps below run on a folder
            // that was never set aside.
            if (::rename(dir.constData(), aside.constData()) != 0)
                continue;
            (void)::symlink(target.constData(), dir.constData());
            (void)::unlink(dir.constData());
            (void)::rename(aside.constData(), dir.constData());
        }
    });
    for (int i = 0; i < 3000; ++i) {
        // Even turns rename a to b, odd turns b to a. A turn that meets the swap may fail, and its
        // error is dropped on purpose: if a was not renamed, the next turn finds no b, and the one
        // after tries a again.
        const bool forth = i % 2 == 0;
        (void)outcome([&] {
            renameLocalItem(forth ? QStringLiteral("dir/a") : QStringLiteral("dir/b"),
                            forth ? QStringLiteral("dir/b") : QStringLiteral("dir/a"), root());
        });
    }
    // Set before the join, which would otherwise wait forever.
    done = true;
    swapper.join();
    // The outside folder also holds an a, so a rename that went through the link would have turned
    // it into b.
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("a")});
    EXPECT_EQ(readAll(outside + QStringLiteral("/a")), QByteArray("keep"));
}

TEST_F(LocalFilePrimitivesTest, ResolutionNeverLeavesTheRootNorCrossesALink) {
    file(QStringLiteral("a"));
    QDir().mkpath(at(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("real")), at(QStringLiteral("link"))));
    QDir().mkpath(at(QStringLiteral("dir")));
    // Two pairs are worth reading together. "dir/new" passes or gives ENOENT depending on the flag
    // alone, and "missing/new" gives ENOENT even with the flag, which excuses only the last
    // component. A file used as a folder is an invalid path, while a link is an unsupported entry,
    // whether it comes last or on the way. The backslash is refused although Linux allows it in
    // names.
    const struct {
        const char* path;
        bool allowsMissingLeaf;
        std::string expected;
    } cases[] = {
        {"a/b", false, failure(Case::invalidPath, "a/b")},
        {"link/b", false, failure(Case::unsupportedEntry, "link/b")},
        {"link", false, failure(Case::unsupportedEntry, "link")},
        {"dir/new", true, "ok"},
        {"missing/new", true, "errno:" + std::to_string(ENOENT)},
        {"dir/new", false, "errno:" + std::to_string(ENOENT)},
        {"../root", false, failure(Case::invalidPath, "../root")},
        {"./a", false, failure(Case::invalidPath, "./a")},
        {"/a", false, failure(Case::invalidPath, "/a")},
        {"a/", false, failure(Case::invalidPath, "a/")},
        {"a\\b", false, failure(Case::invalidPath, "a\\b")},
    };
    for (const auto& [path, allowsMissingLeaf, expected] : cases)
        EXPECT_EQ(outcome([&] {
                      resolveContainedLocalPath(QString::fromLatin1(path), root(),
                                                allowsMissingLeaf);
                  }),
                  expected)
            << path;

    // The root itself, reached through a link above it, resolves to its real place.
    ASSERT_TRUE(QFile::link(base(), base() + QStringLiteral("/../") + QFileInfo(base()).fileName() +
                                        QStringLiteral("-via")));
    // The link stands beside the temporary folder: for a base of /tmp/X it is /tmp/X-via, which
    // points back to /tmp/X.
    const QString via = base() + QStringLiteral("-via/root");
    // An empty relative path stands for the root itself. Links above the root are followed, and
    // the result is the canonical path without them.
    EXPECT_EQ(resolveContainedLocalPath(QString(), via, false),
              QFileInfo(root()).canonicalFilePath());
    // The link lies outside the temporary folder, whose cleanup would leave it behind.
    QFile::remove(base() + QStringLiteral("-via"));

    // A root that is itself a link is refused.
    EXPECT_EQ(
        outcome([&] { resolveContainedLocalPath(QString(), at(QStringLiteral("link")), false); }),
        failure(Case::unsupportedEntry, "link"));
}

TEST_F(LocalFilePrimitivesTest, SnapshotsAndListings) {
    file(QStringLiteral("a/page.html"), "abc");
    file(QStringLiteral("a/.DS_Store"));
    QDir().mkpath(at(QStringLiteral("a/sub")));

    const FileSnapshot folder = snapshotLocalItem(QStringLiteral("a/sub"), root(), true);
    EXPECT_EQ(folder.kind, SnapshotKind::directory);
    // A folder is given size 0 whatever the file system reports for it, and has no digest even
    // when one is asked for.
    EXPECT_EQ(folder.size, 0);
    EXPECT_FALSE(folder.sha256);
    // The last argument asks for the digest. It is left empty when not wanted, which spares
    // reading the file.
    EXPECT_FALSE(snapshotLocalItem(QStringLiteral("a/page.html"), root(), false).sha256);
    EXPECT_EQ(snapshotLocalItem(QStringLiteral("a/page.html"), root(), true).sha256,
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));

    // Directory order is not defined, so the paths are sorted before they are compared.
    auto paths = [](const std::vector<FileSnapshot>& snapshots) {
        QStringList list;
        for (const auto& snapshot : snapshots)
            list.push_back(snapshot.relativePath);
        list.sort();
        return list;
    };
    EXPECT_EQ(paths(listLocalDirectory(QStringLiteral("a"), root(), false)),
              (QStringList{QStringLiteral("a/.DS_Store"), QStringLiteral("a/page.html"),
                           QStringLiteral("a/sub")}));
    // The last argument leaves out .DS_Store, which the listing above includes.
    EXPECT_EQ(paths(listLocalDirectory(QStringLiteral("a"), root(), true)),
              (QStringList{QStringLiteral("a/page.html"), QStringLiteral("a/sub")}));
    // Only the direct children are listed: the contents of a do not appear.
    EXPECT_EQ(paths(listLocalDirectory(QString(), root(), true)), QStringList{QStringLiteral("a")});

    // One link makes the whole listing fail with the path of the link; it is not skipped, so a
    // caller never takes a partial listing for a full one.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("a/sub")), at(QStringLiteral("a/shortcut"))));
    EXPECT_EQ(outcome([&] { listLocalDirectory(QStringLiteral("a"), root(), true); }),
              failure(Case::unsupportedEntry, "a/shortcut"));
}

// Removals wait in batches after their checks: a file rewritten in place meanwhile keeps its
// inode (and here its size and date), yet it is not the file that was checked.
TEST_F(LocalFilePrimitivesTest, ACheckedFileRewrittenInPlaceIsNotRemoved) {
    file(QStringLiteral("a/page.html"), "abc");
    file(QStringLiteral("a/other.html"), "def");
    const FileSnapshot page = snapshotLocalItem(QStringLiteral("a/page.html"), root(), true);
    const FileSnapshot other = snapshotLocalItem(QStringLiteral("a/other.html"), root(), true);
    // Both checks are made through the same cursor and before anything changes, as in a batch of
    // removals.
    LocalFolderCursor folders(openLocalRoot(root()));
    const LocalRemovalCheck pageCheck = checkLocalRemoval(page, folders);
    const LocalRemovalCheck otherCheck = checkLocalRemoval(other, folders);

    const QByteArray path = QFile::encodeName(at(QStringLiteral("a/page.html")));
    struct stat before {};
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    {
        // The inner scope closes the file before the dates are put back. Data flushed later would
        // set a new modification time and make the change too easy to see.
        QFile out(at(QStringLiteral("a/page.html")));
        // Opened without truncation: "xyz" goes over "abc", so the inode and the size of 3 stay
        // the same.
        ASSERT_TRUE(out.open(QIODevice::ReadWrite));
        out.write("xyz");
    }
    // The old times go back with their nanoseconds. This call cannot restore the status change
    // time, and so inode, size and modification date match again while the file is not the one
    // that was checked.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);

    EXPECT_EQ(outcome([&] { removeCheckedLocalItem(pageCheck, page); }),
              failure(Case::changed, "a/page.html"));
    EXPECT_EQ(readAll(at(QStringLiteral("a/page.html"))), QByteArray("xyz"));
    // The refusal of one item does not spoil the check held for another.
    EXPECT_EQ(outcome([&] { removeCheckedLocalItem(otherCheck, other); }), "ok");
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("a/other.html"))));
}

// A descent keeps the folders the previous item shared, but answers what a walk from the root
// would open now: a level moved away, replaced or turned into a link or a file is seen.
TEST_F(LocalFilePrimitivesTest, ADescentFromTheRootSeesEveryLevelAsItIsNow) {
    struct Change {
        const char* name;
        std::function<void()> apply;
        std::string expected;
    };
    const QString outside = base() + QStringLiteral("/outside");
    const QString moved = base() + QStringLiteral("/moved");
    const std::vector<Change> changes = {
        {"nothing", [] {}, "ok"},
        {"folder replaced",
         [&] {
             // The old folder is moved and not deleted, so its inode stays in use and the new
             // folder is sure to get a different one. A descent that handed back the folder it had
             // kept would then be found out.
             ASSERT_TRUE(QDir().rename(at(QStringLiteral("a/b")), moved));
             ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("a/b"))));
         },
         "ok"},
        {"folder moved away", [&] { ASSERT_TRUE(QDir().rename(at(QStringLiteral("a/b")), moved)); },
         "errno:" + std::to_string(ENOENT)},
        {"parent turned into a link",
         [&] {
             // The outside folder gets its own b, so a walk that followed the link would succeed
             // and return a folder outside the root.
             ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/b")));
             ASSERT_TRUE(QDir().rename(at(QStringLiteral("a")), moved));
             ASSERT_TRUE(QFile::link(outside, at(QStringLiteral("a"))));
         },
         failure(Case::unsupportedEntry, "a/b/g.txt")},
        {"folder turned into a file",
         [&] {
             // The old folder is gone from its place and a file stands there, which gives an
             // invalid path, unlike the link above.
             ASSERT_TRUE(QDir().rename(at(QStringLiteral("a/b")), moved));
             file(QStringLiteral("a/b"));
         },
         failure(Case::invalidPath, "a/b/g.txt")},
    };
    const auto inodeOf = [](const QString& path) {
        struct stat info {};
        // Does not follow a link, so the number belongs to what stands at the path itself.
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        return info.st_ino;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change starts from an empty place. The first call removes a file or a link and
        // fails harmlessly on a folder, which the second then clears.
        for (const QString& path : {root(), outside, moved}) {
            QFile::remove(path);
            QDir(path).removeRecursively();
        }
        file(QStringLiteral("a/b/f.txt"));
        LocalRootDescent descent(openLocalRoot(root()));
        // This first call is what makes the descent hold the folders a and b; without it there
        // would be nothing stale to detect.
        ASSERT_EQ(descent.parentOf(QStringLiteral("a/b/f.txt"), {})->info().st_ino,
                  inodeOf(at(QStringLiteral("a/b"))));
        change.apply();
        std::shared_ptr<LocalDirectory> reached;
        // The file g.txt is never created: only the folders that lead to it are opened. It shares
        // its folder with f.txt, which makes it the case where a kept folder could be reused.
        EXPECT_EQ(outcome([&] { reached = descent.parentOf(QStringLiteral("a/b/g.txt"), {}); }),
                  change.expected);
        if (reached) {
            // Succeeding is not enough: the folder returned must be the one now at that path.
            EXPECT_EQ(reached->info().st_ino, inodeOf(at(QStringLiteral("a/b"))));
        }
    }
}

TEST_F(LocalFilePrimitivesTest, TemporarySiblingsAreNewPrivateInternalFiles) {
    // The file named here does not exist; it only tells where the temporary one goes.
    const QString first = createTemporarySiblingFile(at(QStringLiteral("index.html")));
    const QString second = createTemporarySiblingFile(at(QStringLiteral("index.html")));
    EXPECT_NE(first, second);
    for (const QString& path : {first, second}) {
        const QString name = QFileInfo(path).fileName();
        EXPECT_TRUE(name.startsWith(QStringLiteral("transfer.vistrel-temp-")));
        // The prefix takes 22 of the 58 characters, which leaves 36 for the part that tells two
        // files apart.
        EXPECT_EQ(name.size(), 58);
        EXPECT_EQ(name, name.toLower());
        EXPECT_EQ(QFileInfo(path).size(), 0);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        // Only the owner may read or write the file while it is being filled.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

// A download's file is placed only when the held file is what arrived: the writer reached it by
// its path, and it has the downloaded size and digest. Otherwise the target keeps its bytes.
TEST_F(LocalFilePrimitivesTest, ADownloadedFileIsPlacedOnlyWhenItIsWhatArrived) {
    const QByteArray arrived = "from the server";
    const FileSnapshot downloaded{QString(), qint64(arrived.size()), Date(), Sha256::hex(arrived),
                                  SnapshotKind::regularFile};
    // Stands for a download whose digest is not known, where the size is the only property of the
    // contents left to compare.
    FileSnapshot withoutDigest = downloaded;
    withoutDigest.sha256.reset();
    // Each refused row fails for one reason. The short one has 4 bytes instead of 15, the
    // upper-case one has the right size but another digest, and the swapped folders get the right
    // bytes in a file that is not the held one.
    const struct {
        const char* name;
        QByteArray written;
        bool swapsFolder;
        FileSnapshot expected;
        bool placed;
    } cases[] = {
        {"whole", arrived, false, downloaded, true},
        {"whole, no digest known", arrived, false, withoutDigest, true},
        {"short", arrived.left(4), false, downloaded, false},
        {"same size, other bytes", arrived.toUpper(), false, downloaded, false},
        {"folder swapped before the write", arrived, true, downloaded, false},
        {"folder swapped, no digest known", arrived, true, withoutDigest, false},
    };
    int i = 0;
    for (const auto& [name, written, swapsFolder, expected, placed] : cases) {
        SCOPED_TRACE(name);
        const QString folder = QStringLiteral("case%1/d").arg(i++);
        const QString target = folder + QStringLiteral("/page.html");
        file(target, "old");
        // Created before the swap, so the held file moves away with its folder and stays reachable
        // through what the object holds.
        auto held = HeldTemporaryFile::create(target, root());
        const QString away = at(folder + QStringLiteral("-away"));
        if (swapsFolder) {
            ASSERT_TRUE(QDir().rename(at(folder), away));
            ASSERT_TRUE(QDir().mkpath(at(folder)));
        }
        // The writer knows only the path, as a download does. After a swap that path leads into
        // the new folder, so the bytes land in a new file there and the held one stays empty.
        QFile out(held->path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(written);
        out.close();
        EXPECT_EQ(outcome([&] { held->placeOverTarget(expected); }),
                  placed ? "ok" : failure(Case::changed, target.toUtf8().constData()));
        // Lets go of the temporary file before the folder is listed; one that was not placed must
        // be gone by then.
        held.reset();
        // After a swap, the original target is in the folder that was moved away, and that is
        // where the old bytes must still be.
        const QString heldFolder = swapsFolder ? away : at(folder);
        EXPECT_EQ(readAll(heldFolder + QStringLiteral("/page.html")),
                  placed ? arrived : QByteArray("old"));
        EXPECT_EQ(QDir(heldFolder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("page.html")});
    }
}

TEST_F(LocalFilePrimitivesTest, FoldersAreCreatedLevelByLevel) {
    const ProtectionPolicy open(std::vector<ProtectionRule>{});
    QDir().mkpath(at(QStringLiteral("a")));
    createLocalDirectories(QStringLiteral("a/b/c"), root(), open);
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("a/b/c"))).isDir());
    // Folders that already exist are accepted, so the call can be repeated.
    EXPECT_EQ(outcome([&] { createLocalDirectories(QStringLiteral("a/b/c"), root(), open); }),
              "ok");
    file(QStringLiteral("x/file"));
    // The error names the level that stopped the walk, x/file, and not the whole path asked for.
    EXPECT_EQ(outcome([&] { createLocalDirectories(QStringLiteral("x/file/y"), root(), open); }),
              failure(Case::unsupportedEntry, "x/file"));
    // Refused although the policy has no rules: this name is protected by itself, and the error
    // stops at its level without mentioning z.
    EXPECT_EQ(outcome([&] {
                  createLocalDirectories(QStringLiteral("a/.vistrel-backups/z"), root(), open);
              }),
              failure(Case::protectedPath, "a/.vistrel-backups"));
    const ProtectionPolicy guarded(std::vector<ProtectionRule>{ProtectionRule{
        QStringLiteral("p"), QStringLiteral("p"), ProtectionCategory::siteData,
        ProtectionRuleKind::directoryPath, QStringLiteral("private"), true, std::nullopt}});
    EXPECT_EQ(
        outcome([&] { createLocalDirectories(QStringLiteral("private/d"), root(), guarded); }),
        failure(Case::protectedPath, "private"));
    // The protection is checked before a level is made, so no empty folder is left behind.
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("private"))));
}

TEST_F(LocalFilePrimitivesTest, RenamesNeverReplaceAnotherItem) {
    // The two names differ only in case, so this needs a file system that tells them apart; on
    // another one the second write would replace the first.
    file(QStringLiteral("File.txt"), "one");
    file(QStringLiteral("file.txt"), "two");
    EXPECT_EQ(outcome([&] {
                  renameLocalItem(QStringLiteral("File.txt"), QStringLiteral("file.txt"), root());
              }),
              std::to_string(int(Case::alreadyExists)) + ":file.txt");
    // The same item can be moved once the new name is free, so the refusal above was due to the
    // existing file.
    renameLocalItem(QStringLiteral("File.txt"), QStringLiteral("Other.txt"), root());
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("File.txt"))));
    QFile moved(at(QStringLiteral("Other.txt")));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray("one"));
}

// A share without exclusive renames: the rename goes by a hard link, then the old name is
// removed. Where that removal fails, the rename did not happen and says so, leaving the item
// under its old name alone; where it succeeds, the item is under its new name alone.
TEST_F(LocalFilePrimitivesTest, ARenameByLinkWhoseOldNameCannotGoFailsAndKeepsOneName) {
    file(QStringLiteral("site/old.txt"), "content");
    // The refusals last as long as this object, so both renames below go by the hard link.
    testing::systemCallGate::Refusals refusals;
    refusals.refuseExclusiveRenames();
    // Only one removal fails. The undoing of the new name after it, and the second rename, are not
    // hindered.
    refusals.failNextRemovalOf("old.txt", EBUSY);
    EXPECT_EQ(outcome([&] {
                  renameLocalItem(QStringLiteral("site/old.txt"), QStringLiteral("site/new.txt"),
                                  root());
              }),
              "errno:" + std::to_string(EBUSY));
    // Shows that the rename really reached the removal of the old name, and did not fail earlier
    // for another reason.
    EXPECT_EQ(refusals.refusedRemovals(), 1);
    EXPECT_EQ(readAll(at(QStringLiteral("site/old.txt"))), QByteArray("content"));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("site/new.txt"))));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(at(QStringLiteral("site/old.txt"))).constData(), &info), 0);
    // A count of 1 means that the second name was taken back; a link left anywhere would make it
    // 2.
    EXPECT_EQ(info.st_nlink, nlink_t(1));

    renameLocalItem(QStringLiteral("site/old.txt"), QStringLiteral("site/new.txt"), root());
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("site/old.txt"))));
    EXPECT_EQ(readAll(at(QStringLiteral("site/new.txt"))), QByteArray("content"));
}

TEST_F(LocalFilePrimitivesTest, AVerifiedCopyProvesWhatItWrote) {
    WorkerPool pool(2);
    // Two blocks of 262144 bytes and 5 more, 524293 in all, so the copy ends on a partial block.
    const QByteArray contents(262144 * 2 + 5, 'k');
    file(QStringLiteral("src/big.bin"), contents);
    file(QStringLiteral("src/empty"), {});
    // The destination exists before the copy starts, as an empty private file.
    const QString destination = createTemporarySiblingFile(at(QStringLiteral("big.bin")));

    std::vector<qint64> totals;
    ByteProgressHandler progress = [&totals](qint64 total) -> QCoro::Task<void> {
        totals.push_back(total);
        co_return;
    };
    const FileSnapshot expected = snapshotLocalItem(QStringLiteral("src/big.bin"), root(), true);
    testing::waitFor(copyLocalFileVerified(pool, QStringLiteral("src/big.bin"), destination,
                                           expected, progress, root()));
    // The handler gets running totals and not block sizes: 262144, then 524288, then 524293 after
    // the last 5 bytes.
    EXPECT_EQ(totals, (std::vector<qint64>{262144, 524288, 524293}));
    QFile copy(destination);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), contents);

    totals.clear();
    const QString emptyDestination = createTemporarySiblingFile(destination);
    testing::waitFor(copyLocalFileVerified(
        pool, QStringLiteral("src/empty"), emptyDestination,
        snapshotLocalItem(QStringLiteral("src/empty"), root(), true), progress, root()));
    // With no bytes to copy, progress is never reported, so a caller cannot wait for a first
    // report to know that the copy ran.
    EXPECT_TRUE(totals.empty());

    // The source changed since it was looked at.
    FileSnapshot stale = expected;
    // The snapshot now claims 524294 bytes for a file of 524293. The error names the source and
    // not the destination.
    stale.size += 1;
    EXPECT_EQ(outcome([&] {
                  testing::waitFor(copyLocalFileVerified(pool, QStringLiteral("src/big.bin"),
                                                         destination, stale, progress, root()));
              }),
              failure(Case::changed, "src/big.bin"));
    // The comparison that found the change stays underneath.
    try {
        // Run again because outcome() keeps only the text, and the cause can be read only from the
        // exception itself.
        testing::waitFor(copyLocalFileVerified(pool, QStringLiteral("src/big.bin"), destination,
                                               stale, progress, root()));
        FAIL() << "no failure";
    } catch (const ManualTransferError& error) {
        // The search starts at the cause and not at the error, which would otherwise match itself.
        EXPECT_NE(findInChain<ManualTransferError>(error.cause()), nullptr);
    }
}

} // namespace
} // namespace vistrel
