/*
 * Checks how a folder on disk becomes a sync target: its bookmarks are resolved, its place and
 * volume are judged, and a session is opened on it, listed through and written to. The fixture
 * gives each of its tests a fresh temporary tree of real folders, and a LocalTarget built over
 * that tree goes into LocalSession::open. Expected failures are compared as a pair of case and
 * reason, so a test fails when the right refusal comes for the wrong reason. Cases that need a
 * real mount run in a forked child with its own namespaces and report back through the exit code,
 * because a gtest failure recorded in the child would never reach the parent. Two smaller groups
 * test the mount table parser and the rule for letter case without any session.
 */
#include "local/LocalSession.h"

#include "engine/SyncPlanner.h"
#include "local/files/FolderNameCase.h"
#include "local/files/LocalCopy.h"
#include "local/files/MountTable.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "model/SyncProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vistrel {
namespace {

using DestinationCase = LocalDestinationError::Case;
using Unsafe = LocalDestinationError::UnsafeTarget;

// The failure of `action` as (case, reason), or nothing when it succeeds.
std::optional<std::pair<DestinationCase, std::optional<Unsafe>>>
sessionFailureOf(const std::function<void()>& action) {
    // Only LocalDestinationError is turned into a value. Any other exception passes through and
    // fails the calling test, so a wrong exception type cannot be mistaken for success.
    try {
        action();
    } catch (const LocalDestinationError& error) {
        return std::pair{error.errorCase(), error.unsafeTargetReason()};
    }
    return std::nullopt;
}

// The two helpers build the values that sessionFailureOf is compared with. A refusal as
// unsafeTarget is expected with its reason, the other cases with an empty one, so a stray reason
// on a plain case also fails the comparison.
std::pair<DestinationCase, std::optional<Unsafe>> unsafe(Unsafe reason) {
    return {DestinationCase::unsafeTarget, reason};
}
std::pair<DestinationCase, std::optional<Unsafe>> plain(DestinationCase errorCase) {
    return {errorCase, std::nullopt};
}

// Bookmarks in these tests are the path itself, "stale:" before it for a stale one, and
// "gone" for one that no longer resolves.
std::optional<ResolvedBookmark> resolveTestBookmark(const QByteArray& bookmark, bool) {
    if (bookmark == "gone")
        return std::nullopt;
    // The prefix "stale:" is six characters long, so mid(6) leaves the path: "stale:/a/b" resolves
    // to "/a/b" with the stale flag set. The bool parameter is ignored here.
    if (bookmark.startsWith("stale:"))
        return ResolvedBookmark{QString::fromUtf8(bookmark.mid(6)), true};
    return ResolvedBookmark{QString::fromUtf8(bookmark), false};
}

class LocalSessionTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on the four
    // folders being there. "source/site" also creates "source", which gives a folder inside the
    // source for the placement cases.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* folder : {"source/site", "target", "appfiles", "other"})
            ASSERT_TRUE(QDir().mkpath(path(QString::fromLatin1(folder))));
    }

    QString path(const QString& relative) const { return m_dir.path() + u'/' + relative; }

    // The usual target: no stored volume identity, so nothing about the volume is compared, but
    // with a source and an application folder for the placement to be judged against.
    LocalTarget target(const QString& folder) const {
        return LocalTarget{path(folder), std::nullopt, path(QStringLiteral("source")),
                           path(QStringLiteral("appfiles"))};
    }

private:
    // Removes the whole tree when the fixture is destroyed, at the end of each test.
    QTemporaryDir m_dir;
};

// The profile starts without a target and is repaired one step at a time. Each expectation
// therefore shows which problem is reported while the later ones are still to come, and a change
// in the order of the checks inside resolve can show up here.
TEST_F(LocalSessionTest, ResolvingTheFoldersFailsWithTheCaseTheUserCanActOn) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Site"));
    const std::optional<QByteArray> appFiles = path(QStringLiteral("appfiles")).toUtf8();
    // The profile is captured by reference, so every call sees the fields as the lines before it
    // left them.
    auto resolve = [&](bool requiresSource, std::optional<QByteArray> appBookmark) {
        return LocalTarget::resolve(profile, requiresSource, resolveTestBookmark, appBookmark);
    };

    EXPECT_EQ(sessionFailureOf([&] { resolve(true, appFiles); }),
              plain(DestinationCase::targetNotChosen));
    profile.targetBookmark = QByteArray("gone");
    EXPECT_EQ(sessionFailureOf([&] { resolve(true, appFiles); }),
              plain(DestinationCase::volumeUnavailable));
    // A stale target bookmark still yields a path to an existing folder, yet it has to fail: a
    // different case from "gone", because here the folder was found and only the authorization has
    // run out.
    profile.targetBookmark = "stale:" + path(QStringLiteral("target")).toUtf8();
    EXPECT_EQ(sessionFailureOf([&] { resolve(true, appFiles); }),
              plain(DestinationCase::targetAuthorizationExpired));

    profile.targetBookmark = path(QStringLiteral("target")).toUtf8();
    profile.sourcePath.clear();
    EXPECT_EQ(sessionFailureOf([&] { resolve(true, appFiles); }),
              plain(DestinationCase::sourceUnavailable));
    // When the source is not required, its absence is no error and the resolved target simply has
    // no source folder. The same profile failed one line earlier with requiresSource set.
    EXPECT_FALSE(resolve(false, appFiles).sourceFolder);
    // A stale source bookmark is not worked round through the path.
    profile.sourcePath = path(QStringLiteral("source"));
    profile.sourceBookmark = "stale:" + profile.sourcePath.toUtf8();
    EXPECT_EQ(sessionFailureOf([&] { resolve(true, appFiles); }),
              plain(DestinationCase::sourceUnavailable));
    // Clears the stale bookmark so that the source resolves through its path again. Otherwise the
    // next two expectations would stop at sourceUnavailable and never reach the application
    // folder.
    profile.sourceBookmark.reset();

    EXPECT_EQ(sessionFailureOf([&] { resolve(true, std::nullopt); }),
              plain(DestinationCase::appFilesUnavailable));
    EXPECT_EQ(sessionFailureOf([&] { resolve(true, QByteArray("gone")); }),
              plain(DestinationCase::appFilesUnavailable));

    // The fields are volume UUID, file system type and whether the folder was a mount point.
    // Resolving passes the stored identity on as it is; comparing it with the real volume is left
    // to LocalSession::open.
    profile.targetVolume = LocalVolumeIdentity{std::nullopt, QStringLiteral("ext4"), false};
    const LocalTarget resolved = resolve(true, appFiles);
    EXPECT_EQ(resolved.path, path(QStringLiteral("target")));
    EXPECT_EQ(resolved.sourceFolder, path(QStringLiteral("source")));
    EXPECT_EQ(resolved.appFilesFolder, path(QStringLiteral("appfiles")));
    EXPECT_EQ(resolved.volume, profile.targetVolume);
}

TEST_F(LocalSessionTest, PlacementIsJudgedByIdentityWhateverTheSpelling) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("appfiles/inner"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("target")), path(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("source")), path(QStringLiteral("via"))));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(path(QStringLiteral("file"))).open(QIODevice::WriteOnly);

    // "link" and "via/" are both symbolic links, but the trailing slash makes the second mean the
    // folder behind it, so it is reported as the source itself. In "via/site" the link is only a
    // step on the way, and the folder it leads to lies inside the source. "." is the temporary
    // folder, which holds both the source and the application folder; containsSource is the reason
    // expected.
    const struct {
        const char* folder;
        std::optional<std::pair<DestinationCase, std::optional<Unsafe>>> expected;
    } cases[] = {
        {"target", std::nullopt},
        {"link", unsafe(Unsafe::symbolicLink)},
        {"file", plain(DestinationCase::volumeUnavailable)},
        {"missing", plain(DestinationCase::volumeUnavailable)},
        {"source", unsafe(Unsafe::source)},
        {"via/", unsafe(Unsafe::source)},
        {"via/site", unsafe(Unsafe::insideSource)},
        {"appfiles", unsafe(Unsafe::appFiles)},
        {"appfiles/inner", unsafe(Unsafe::appFiles)},
        {".", unsafe(Unsafe::containsSource)},
    };
    const auto descriptors = [] {
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size();
    };
    const auto before = descriptors();
    for (const auto& [folder, expected] : cases) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(
            sessionFailureOf([&] { LocalSession::open(target(QString::fromLatin1(folder))); }),
            expected);
    }
    // A refused target leaves nothing open.
    EXPECT_EQ(descriptors(), before);
    // Above the application folder only.
    LocalTarget aboveAppFiles{path(QStringLiteral("other")), std::nullopt, std::nullopt,
                              path(QStringLiteral("other"))};
    // Here the target and the application folder are the same folder, "other", and there is no
    // source. Being the folder itself is reported as appFiles, the same reason as for a folder
    // inside it.
    EXPECT_EQ(sessionFailureOf([&] { LocalSession::open(aboveAppFiles); }),
              unsafe(Unsafe::appFiles));
    // Now the target is the parent of the application folder, which gives the separate reason
    // containsAppFiles. "appfiles/inner" was created at the top of the test.
    aboveAppFiles.appFilesFolder = path(QStringLiteral("appfiles/inner"));
    aboveAppFiles.path = path(QStringLiteral("appfiles"));
    EXPECT_EQ(sessionFailureOf([&] { LocalSession::open(aboveAppFiles); }),
              unsafe(Unsafe::containsAppFiles));
}

TEST_F(LocalSessionTest, SystemTrashAndCloudFoldersAreRefused) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("disk/.Trash-1000/files/site"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("home/.Trash/site"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/Trash/files/site"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("home/Library/CloudStorage/Drive/site"))));
    // Makes "data/Trash" in the temporary tree the trash of the user's data folder, so the third
    // trash case does not depend on the real home folder. The variable belongs to the whole
    // process and has to be unset at the end, or later tests would inherit it.
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());

    const struct {
        QString folder;
        Unsafe reason;
    } cases[] = {
        {QStringLiteral("/"), Unsafe::systemFolder},
        {QStringLiteral("/usr"), Unsafe::systemFolder},
        {QStringLiteral("/tmp"), Unsafe::systemFolder},
        {path(QStringLiteral("disk/.Trash-1000/files/site")), Unsafe::trash},
        {path(QStringLiteral("home/.Trash/site")), Unsafe::trash},
        {path(QStringLiteral("data/Trash/files/site")), Unsafe::trash},
        {path(QStringLiteral("home/Library/CloudStorage/Drive/site")), Unsafe::cloudStorage},
    };
    // The targets carry neither a source nor an application folder, so a refusal can only come
    // from the folder's own place on the system.
    for (const auto& [folder, reason] : cases) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(
            sessionFailureOf([&] {
                LocalSession::open(LocalTarget{folder, std::nullopt, std::nullopt, std::nullopt});
            }),
            unsafe(reason));
    }
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(LocalSessionTest, TheStoredVolumeIdentityMustStillHold) {
    // Answers the same UUID whatever number it is asked about, so the cases below do not depend on
    // the disk the temporary folder lies on.
    const auto readUuid = [](quint64) { return std::optional<QString>(QStringLiteral("UUID-A")); };
    // The file system type is read from the real volume, because the temporary folder may lie on
    // ext4, tmpfs or something else. The second case then matches on any machine.
    const QString fileSystem = *LocalSession::open(target(QStringLiteral("target")), readUuid)
                                    ->readVolumeIdentity()
                                    .fileSystem;
    EXPECT_FALSE(fileSystem.isEmpty());

    // A field that was not stored is not compared: the empty identity accepts the folder, and each
    // refused case differs in one field. "UUID-B" fails against the "UUID-A" of the stub even
    // though no file system type was stored.
    const struct {
        LocalVolumeIdentity stored;
        bool accepted;
    } cases[] = {
        {{}, true},
        {{QStringLiteral("UUID-A"), fileSystem, false}, true},
        {{QStringLiteral("UUID-B"), std::nullopt, false}, false},
        {{std::nullopt, QStringLiteral("no-such-fs"), false}, false},
        // Recorded as a disk's mount point, now an ordinary folder of the same path.
        {{std::nullopt, std::nullopt, true}, false},
    };
    for (const auto& [stored, accepted] : cases) {
        LocalTarget chosen = target(QStringLiteral("target"));
        chosen.volume = stored;
        EXPECT_EQ(sessionFailureOf([&] { LocalSession::open(chosen, readUuid); }),
                  accepted ? std::nullopt
                           : std::optional(plain(DestinationCase::volumeUnavailable)));
    }
}

TEST_F(LocalSessionTest, AFolderPutInThePlaceOfTheTargetIsNoticed) {
    const auto session = LocalSession::open(target(QStringLiteral("target")));
    EXPECT_NO_THROW(session->ensureUnchanged());
    // The old folder is renamed, not deleted. As long as it exists its inode number stays taken,
    // so the new folder cannot get the same one and look like the original.
    ASSERT_TRUE(QDir().rename(path(QStringLiteral("target")), path(QStringLiteral("moved"))));
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("target"))));
    EXPECT_EQ(sessionFailureOf([&] { session->ensureUnchanged(); }),
              plain(DestinationCase::volumeUnavailable));
}

// The system's reason stays under the case the user reads; a target that is merely another
// folder has none.
TEST_F(LocalSessionTest, AGoneTargetKeepsTheSystemsReason) {
    // Returns the error number of the SystemError found in the chain, or nothing when the failure
    // has none. An action that does not fail also returns nothing, so ADD_FAILURE marks that case;
    // without it the last expectation of the test would pass on a missing error.
    const auto errnoUnder = [](const std::function<void()>& action) -> std::optional<int> {
        try {
            action();
        } catch (const LocalDestinationError& error) {
            EXPECT_EQ(error.errorCase(), DestinationCase::volumeUnavailable);
            const auto* system = findInChain<SystemError>(error);
            return system ? std::optional(system->errorNumber()) : std::nullopt;
        }
        ADD_FAILURE() << "no failure";
        return std::nullopt;
    };
    EXPECT_EQ(errnoUnder([&] { LocalSession::open(target(QStringLiteral("missing"))); }), ENOENT);
    QFile(path(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    // The path exists but leads to a regular file, so the system's reason is ENOTDIR and not
    // ENOENT, under the same volumeUnavailable case.
    EXPECT_EQ(errnoUnder([&] { LocalSession::open(target(QStringLiteral("file"))); }), ENOTDIR);

    const auto session = LocalSession::open(target(QStringLiteral("target")));
    ASSERT_TRUE(QDir().rename(path(QStringLiteral("target")), path(QStringLiteral("moved"))));
    // Between the rename and the mkdir nothing exists at the path, so the system itself reports
    // ENOENT. After the mkdir the path opens without trouble and only the comparison fails, which
    // leaves no system error to keep.
    EXPECT_EQ(errnoUnder([&] { session->ensureUnchanged(); }), ENOENT);
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("target"))));
    EXPECT_EQ(errnoUnder([&] { session->ensureUnchanged(); }), std::nullopt);
}

TEST_F(LocalSessionTest, ListingAFolderWalksFromTheRoot) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("target/a/b"))));
    QFile(path(QStringLiteral("target/a/b/page.html"))).open(QIODevice::WriteOnly);
    const auto session = LocalSession::open(target(QStringLiteral("target")));
    LocalWork work;
    // listFolder takes the error for a missing folder as a factory, so the caller decides which
    // exception a vanished path becomes. The factory gets the relative path and puts it into the
    // error.
    const auto missing = [](const QString& relativePath) {
        return std::make_exception_ptr(ManualTransferError::changed(relativePath));
    };
    const auto entries = session->listFolder(work, QStringLiteral("a/b"), missing);
    // An ASSERT, because reading entries[0] from an empty list would be undefined.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, QStringLiteral("page.html"));

    // The same session lists the folder again after it is gone. The second call has to look at the
    // disk anew and report "a/b", the path relative to the target.
    QDir(path(QStringLiteral("target/a/b"))).removeRecursively();
    try {
        session->listFolder(work, QStringLiteral("a/b"), missing);
        ADD_FAILURE() << "no error";
    } catch (const ManualTransferError& error) {
        EXPECT_EQ(error.path(), QStringLiteral("a/b"));
    }
}

TEST(MountTableTest, ParsesMountInfoLines) {
    // The first line has the optional field "shared:1" before the dash and the second has none, so
    // the file system type has to be found from the " - " separator and not by counting fields. A
    // space in a mount point is written as the octal escape \040, which the parser must turn back:
    // octal 40 is 32, the space character.
    const QByteArray text = "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                            "40 22 0:35 / /media/My\\040Disk rw - vfat /dev/sdb1 rw\n";
    const auto mounts = parseMountInfo(text);
    // The text ends in a newline, which must not produce a third, empty entry.
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].fileSystemType, QStringLiteral("ext4"));
    EXPECT_EQ(mounts[0].major, 8u);
    EXPECT_EQ(mounts[0].minor, 2u);
    EXPECT_EQ(mounts[1].mountPoint, QStringLiteral("/media/My Disk"));
    EXPECT_EQ(mounts[1].mountId, 40);
}

// Runs `check` in a child process with mount and user namespaces of its own, where a tmpfs
// can be mounted without privileges. Returns the child's exit code, or -1 when the system
// refuses the namespaces.
int inMountNamespace(const std::function<int()>& check) {
    // The pipe carries a single message: one byte if the namespaces are refused, nothing
    // otherwise. This keeps a refusal, which skips the test, apart from the exit codes of a failed
    // check.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // Both ids are read before unshare, since inside the new user namespace they are unmapped
        // and would read as the overflow id until the maps are written.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        char refused = 1;
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            ::write(pipeFds[1], &refused, 1);
            ::_exit(100);
        }
        auto writeFile = [](const char* file, const QByteArray& text) {
            QFile out(QString::fromLatin1(file));
            return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
        };
        // Without privileges the kernel accepts a gid_map only after setgroups has been denied, so
        // this write has to come first.
        writeFile("/proc/self/setgroups", "deny");
        // Each map has the form "inside outside count": for user 1000 it is "0 1000 1", which
        // makes that user root inside the namespace only and so allows mounting. The root mount is
        // then made private, with everything below it, so that mounts made here do not spread
        // outside.
        if (!writeFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !writeFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1") ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            ::write(pipeFds[1], &refused, 1);
            ::_exit(100);
        }
        ::close(pipeFds[1]);
        ::_exit(check());
    }
    ::close(pipeFds[1]);
    // The parent has closed its own writing end just before. Otherwise the read would never see
    // the end of the pipe and would wait forever when the child sends nothing.
    char refused = 0;
    // Waits until the child either writes its byte, so that read returns 1, or closes the pipe, so
    // that read returns 0.
    const bool toldRefused = ::read(pipeFds[0], &refused, 1) == 1;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Comes after waitpid, so the child is collected in the refused case too.
    if (toldRefused)
        return -1;
    // A child ended by a signal has no exit code and is reported as 99. An exit status keeps only
    // eight bits, so `check` should return values from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// The lambda returns 0 when all steps hold and otherwise a number of its own for each step, so the
// value shown by the final EXPECT_EQ tells where the child stopped. The mount disappears with the
// child's namespace, and the parent's tree stays an ordinary one that the fixture can remove.
TEST_F(LocalSessionTest, MountPointsAreVolumeRootsAndNeverCrossed) {
    const QString disk = path(QStringLiteral("target/disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    const int result = inMountNamespace([&] {
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=1m") != 0)
            return 10;
        // The sessions on the mounted disk live inside this block so that they are gone before the
        // umount below; an open descriptor on the mount would make it fail as busy.
        try {
            const auto onDisk = LocalSession::open(
                LocalTarget{disk, LocalVolumeIdentity{std::nullopt, QStringLiteral("tmpfs"), true},
                            std::nullopt, std::nullopt});
            if (!onDisk->isVolumeRoot() ||
                onDisk->readVolumeIdentity().fileSystem != QStringLiteral("tmpfs"))
                return 11;
            const auto outer = LocalSession::open(target(QStringLiteral("target")));
            if (outer->isVolumeRoot())
                return 12;
            LocalWork work;
            try {
                // Seen from the outer target, "disk" is a folder on another volume. Stepping into
                // it must be refused as an unsupported entry, which keeps work on the target from
                // reaching a disk that happens to be mounted inside it.
                outer->root()->child(QStringLiteral("disk"), false, work);
                return 13;
            } catch (const ManualTransferError& error) {
                if (error.errorCase() != ManualTransferError::Case::unsupportedEntry)
                    return 14;
            }
        } catch (...) {
            return 15;
        }
        // Unmounted, the same path is an ordinary folder on the outer volume.
        ::umount(QFile::encodeName(disk).constData());
        try {
            // Only the mount point flag is stored here, so neither a UUID nor a file system type
            // can be the cause of the refusal.
            LocalSession::open(LocalTarget{disk,
                                           LocalVolumeIdentity{std::nullopt, std::nullopt, true},
                                           std::nullopt, std::nullopt});
            return 16;
        } catch (const LocalDestinationError& error) {
            return error.errorCase() == DestinationCase::volumeUnavailable ? 0 : 17;
        }
    });
    if (result == -1)
        GTEST_SKIP() << "this system refuses user and mount namespaces (unshare), so no "
                        "tmpfs can be mounted for the mount-point cases";
    EXPECT_EQ(result, 0);
}

// The file system's magic number gives the basic answer, and the casefold flag of the single
// folder can change it: ext4 with flags 0 tells case apart, the same ext4 with the flag set does
// not. Empty flags stand for a folder whose flags are not known, and then the magic number decides
// alone.
TEST(FolderNameCaseTest, TheFileSystemDecidesWhetherCaseTellsNamesApart) {
    constexpr unsigned long exfat = 0x2011BAB0;
    constexpr unsigned long unknown = 0x12345678;
    // FS_CASEFOLD_FL; <linux/fs.h> clashes with <sys/mount.h> here.
    constexpr unsigned casefold = 0x40000000;
    struct Case {
        const char* name;
        unsigned long magic;
        std::optional<unsigned> flags;
        bool ignoresCase;
    };
    // The unknown file system counts as ignoring case even with flags 0. This is the careful
    // answer: names differing only in case are then treated as one and not as two separate
    // entries.
    const std::vector<Case> cases{
        {"ext4", EXT4_SUPER_MAGIC, 0u, false},
        {"ext4, casefolded folder", EXT4_SUPER_MAGIC, casefold, true},
        {"tmpfs without folder flags", TMPFS_MAGIC, std::nullopt, false},
        {"tmpfs, casefolded folder", TMPFS_MAGIC, casefold, true},
        {"F2FS", F2FS_SUPER_MAGIC, 0u, false},
        {"XFS", XFS_SUPER_MAGIC, std::nullopt, false},
        {"Btrfs", BTRFS_SUPER_MAGIC, 0u, false},
        {"FAT", MSDOS_SUPER_MAGIC, std::nullopt, true},
        {"exFAT", exfat, std::nullopt, true},
        {"unknown", unknown, 0u, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namesIgnoreCase(c.magic, c.flags), c.ignoresCase);
    }
}

// The case rule read from a real target: on a tmpfs, a link "Assets" and a folder "assets"
// stand side by side, and the link holds back nothing planned under "assets".
TEST_F(LocalSessionTest, ATargetThatTellsCaseApartKeepsAnUnrelatedFolderFree) {
    const QString disk = path(QStringLiteral("target/disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    const int result = inMountNamespace([&] {
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=1m") != 0)
            return 10;
        // The link points to nothing, which is enough, since only its name matters. Creating
        // "assets" as a real folder beside it works only because tmpfs tells the two names apart.
        if (::symlink("elsewhere",
                      QFile::encodeName(disk + QStringLiteral("/Assets")).constData()) != 0 ||
            !QDir().mkpath(disk + QStringLiteral("/assets")))
            return 11;
        try {
            const auto session =
                LocalSession::open(LocalTarget{disk, std::nullopt, std::nullopt, std::nullopt});
            if (session->namesIgnoreCase())
                return 12;
            const QString page = QStringLiteral("assets/page.html");
            // The page exists only in the source and the link only at the destination, while the
            // manifest is empty. With no rules either, the one thing that could hold the page back
            // is "Assets" being taken for its parent folder.
            const SnapshotsByPath local{
                {page, FileSnapshot{page, 4, std::nullopt, QStringLiteral("d"),
                                    SnapshotKind::regularFile}}};
            const SnapshotsByPath remote{
                {QStringLiteral("Assets"), FileSnapshot{QStringLiteral("Assets"), 9, std::nullopt,
                                                        std::nullopt, SnapshotKind::symbolicLink}}};
            const ProtectionPolicy noRules(std::vector<ProtectionRule>{});
            // The planner does not look at the disk itself; it gets the case rule through the
            // destination, here straight from the session, so the test covers the way from the
            // file system to the plan.
            const auto plan = SyncPlanner().plan(
                {.local = local,
                 .remote = remote,
                 .manifest = {},
                 .policy = noRules,
                 .serverFolderSpellings = {},
                 .destination = {.isLocalTarget = true,
                                 .namesIgnoreCase = session->namesIgnoreCase()}});
            const auto change = std::find_if(plan.begin(), plan.end(), [&](const SyncChange& c) {
                return c.relativePath == page;
            });
            // A page that is missing from the plan and a page planned with another action are both
            // failures with the same code.
            if (change == plan.end() || change->action != ChangeAction::add)
                return 13;
        } catch (...) {
            return 14;
        }
        return 0;
    });
    if (result == -1)
        GTEST_SKIP() << "this system refuses user and mount namespaces (unshare), so no "
                        "tmpfs can be mounted";
    EXPECT_EQ(result, 0);
}

// A target on a volume mounted read-only: writing fails with the read-only text, not the
// generic one that would send the user looking at permissions or free space.
TEST_F(LocalSessionTest, AReadOnlyVolumeGetsTheReadOnlyText) {
    const QString disk = path(QStringLiteral("target/disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    const int result = inMountNamespace([&] {
        const QByteArray where = QFile::encodeName(disk);
        // The tmpfs is first mounted writable and then remounted read-only. Both calls have to
        // succeed, or the write below would not meet a read-only volume.
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1m") != 0 ||
            ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return 10;
        try {
            const auto session =
                LocalSession::open(LocalTarget{disk, std::nullopt, std::nullopt, std::nullopt});
            LocalWork work;
            // The `true` asks for the missing folder to be created, which is the write that has to
            // fail. Coming back without an exception is the failure 11.
            session->root()->child(QStringLiteral("assets"), true, work);
            return 11;
        } catch (...) {
            // std::current_exception is valid only while the exception is being handled, so the
            // text is built inside the handler. Only its beginning is compared, which leaves the
            // advice that follows free to change.
            const QString message =
                userFacingErrorMessage(std::current_exception(), RemoteProtocol::local,
                                       OperationContext::transfer, AppLanguage::english);
            return message.startsWith(QStringLiteral("The disk or share that holds the folder is "
                                                     "read-only"))
                       ? 0
                       : 12;
        }
    });
    if (result == -1)
        GTEST_SKIP() << "this system refuses user and mount namespaces (unshare), so no "
                        "read-only tmpfs can be mounted";
    EXPECT_EQ(result, 0);
}

// The old version of a replaced file goes to the application's folder, not the target: when
// that folder's disk is full the text sends the user there, and the file stays as it was.
TEST_F(LocalSessionTest, AFullApplicationFolderIsNamedWhenAnOldVersionCannotBeKept) {
    const QString appFiles = path(QStringLiteral("appfiles"));
    const QString page = path(QStringLiteral("target/page.html"));
    // 256 KiB, twice the 128 KiB of the tmpfs mounted over the application folder below, so the
    // old version cannot fit whatever else is stored there.
    const QByteArray old(256 * 1024, 'o');
    {
        // The inner block closes the file before the fork, so its buffered content is on disk when
        // the child reads it.
        QFile out(page);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(old), old.size());
    }
    const int result = inMountNamespace([&] {
        // Only the application folder is covered by the small tmpfs. The target stays on the outer
        // volume, so a lack of space can come from one side only.
        if (::mount("tmpfs", QFile::encodeName(appFiles).constData(), "tmpfs", 0, "size=128k") != 0)
            return 10;
        try {
            const auto session = LocalSession::open(target(QStringLiteral("target")));
            LocalWork work;
            const LocalEntry entry = session->root()->entry(QStringLiteral("page.html"));
            // Must throw before anything happens to the page, since the old version could not be
            // stored. Returning normally is the failure 11.
            keepReplacedVersion(entry, *session->root(), QStringLiteral("page.html"), std::nullopt,
                                *session, work,
                                QStringLiteral("Versions remplacées/Site/2026-01-02 03-04-05"));
            return 11;
        } catch (const LocalDestinationError& error) {
            if (error.errorCase() != DestinationCase::notMovedToSafety)
                return 12;
            const QString message =
                userFacingErrorMessage(std::current_exception(), RemoteProtocol::local,
                                       OperationContext::transfer, AppLanguage::english);
            // Checked from both sides: the text has to name the application's folder and must not
            // mention the destination disk, where freeing space would not help.
            if (!message.contains(QStringLiteral("Vistrel files folder is full")) ||
                message.contains(QStringLiteral("destination disk")))
                return 13;
        } catch (...) {
            return 14;
        }
        // Compares the whole content, so a page that was shortened or already replaced is noticed
        // as well as one that is gone.
        QFile in(page);
        if (!in.open(QIODevice::ReadOnly) || in.readAll() != old)
            return 15;
        // The staging file that found no room is gone with the failure.
        const QDir kept(appFiles + QStringLiteral("/Versions remplacées/Site/2026-01-02 03-04-05"));
        // Hidden files are included, because a leftover staging file whose name begins with a dot
        // would otherwise go unseen.
        return kept.entryList(QDir::Files | QDir::Hidden).isEmpty() ? 0 : 16;
    });
    if (result == -1)
        GTEST_SKIP() << "this system refuses user and mount namespaces (unshare), so no small "
                        "tmpfs can be mounted";
    EXPECT_EQ(result, 0);
}

} // namespace
} // namespace vistrel
