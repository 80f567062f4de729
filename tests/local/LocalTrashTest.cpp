/*
 * Exercises moveToTrash() against real folders. Small guard objects point XDG_DATA_HOME and TZ at
 * values of the test and put the old ones back, so a guard must outlive the moves it serves. The
 * tests then read the moved item and its .trashinfo record straight from disk. Cases about a
 * separate volume need a mount, so they run in a forked child with namespaces of its own, which
 * reports back through its exit code alone.
 */
#include "local/LocalTrash.h"

#include "core/Date.h"
#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace vistrel {
namespace {

// An unreadable file gives a marker instead of an empty array, so a comparison with the expected
// bytes can't mistake a missing file for an empty one.
QByteArray readTrashFile(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

bool writeTrashFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

// Points the home Trash at a folder of the test for the lifetime of the object.
class HomeTrash {
public:
    explicit HomeTrash(const QString& dataHome)
        : m_previous(qgetenv("XDG_DATA_HOME")) {
        // The folder has to exist first: canonicalPath() gives an empty string for a path that
        // isn't there, and the variable would then be set to nothing.
        QDir().mkpath(dataHome);
        qputenv("XDG_DATA_HOME", QDir(dataHome).canonicalPath().toUtf8());
    }
    ~HomeTrash() {
        // A null array means the variable was unset, an empty one that it was set to nothing; the
        // two are restored differently.
        if (m_previous.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_previous);
    }

private:
    QByteArray m_previous;
};

// Returns what follows "key=" on the first line that starts with it. A missing key and a missing
// file both give an empty array, since the "<missing>" marker holds no such line.
QByteArray infoValue(const QString& infoFile, const QByteArray& key) {
    for (const QByteArray& line : readTrashFile(infoFile).split('\n'))
        if (line.startsWith(QByteArray(key + '=')))
            return line.mid(key.size() + 1);
    return {};
}

// The record stores its path percent-encoded, so it is decoded before being compared with a plain
// path.
QString pathLine(const QString& infoFile) {
    return QUrl::fromPercentEncoding(infoValue(infoFile, "Path"));
}

// The time zone of local time, for the lifetime of the object.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone)
        : m_previous(qgetenv("TZ")) {
        // Changing the variable isn't enough by itself: tzset() makes the C library read it again,
        // here and once more when the old value returns.
        qputenv("TZ", zone);
        ::tzset();
    }
    ~LocalTimeZone() {
        if (m_previous.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_previous);
        ::tzset();
    }

private:
    QByteArray m_previous;
};

const Date deleted = *Date::fromIso8601(QStringLiteral("2024-03-05T06:07:08Z"));

TEST(LocalTrashTest, LongNamesAreShortenedInTheTrashAndKeepTheirWholePath) {
    QTemporaryDir dir;
    const HomeTrash home(dir.path() + QStringLiteral("/data"));
    const QString trash = QDir(dir.path()).canonicalPath() + QStringLiteral("/data/Trash");
    const QString folder = QDir(dir.path()).canonicalPath() + QStringLiteral("/site");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The record's name adds the ten bytes of ".trashinfo", so a name in the Trash may take 245 of
    // the 255 bytes. 246 N's lose one. 125 two-byte letters plus ".html" make 255 bytes, so ten
    // must go: 240 bytes of letters, 120 of them, plus the five of the extension. The repeated
    // page.html gets a number before its extension.
    const QString names[] = {
        QString(246, u'N'),
        QString(125, u'\u00e9') + QStringLiteral(".html"),
        QStringLiteral("page.html"),
        QStringLiteral("page.html"),
    };
    const QString expected[] = {
        QString(245, u'N'),
        QString(120, u'\u00e9') + QStringLiteral(".html"),
        QStringLiteral("page.html"),
        QStringLiteral("page.2.html"),
    };
    // The passes share one Trash and run in order: the fourth name is taken only because the third
    // has already been placed.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const QString original = folder + u'/' + names[i];
        ASSERT_TRUE(writeTrashFile(original, names[i].toUtf8()));
        const std::optional<QString> placed = moveToTrash(original, deleted);
        ASSERT_TRUE(placed);
        EXPECT_EQ(*placed, trash + QStringLiteral("/files/") + expected[i]);
        EXPECT_EQ(readTrashFile(*placed), names[i].toUtf8());
        EXPECT_FALSE(QFile::exists(original));
        const QString info =
            trash + QStringLiteral("/info/") + expected[i] + QStringLiteral(".trashinfo");
        // Measured in encoded bytes, not characters: the second name has 135 characters here but
        // takes exactly 255 bytes.
        EXPECT_LE(QFile::encodeName(expected[i] + QStringLiteral(".trashinfo")).size(), 255);
        // Shortening touches the name in the Trash alone; the record must still lead back to the
        // full original name.
        EXPECT_EQ(pathLine(info), original);
    }
}

TEST(LocalTrashTest, TheDeletionDateIsTheOneGivenInLocalTime) {
    QTemporaryDir dir;
    const HomeTrash home(dir.path() + QStringLiteral("/data"));
    // In this notation the number is what is added to local time to reach UTC, so minus two puts
    // local time ahead: 06:07:08 UTC is written as 08:07:08.
    const LocalTimeZone zone("VST-2"); // two hours ahead of UTC, needing no zone database
    const QString original = QDir(dir.path()).canonicalPath() + QStringLiteral("/page.html");
    ASSERT_TRUE(writeTrashFile(original, "page"));
    const std::optional<QString> placed = moveToTrash(original, deleted);
    ASSERT_TRUE(placed);
    EXPECT_EQ(infoValue(QDir(dir.path()).canonicalPath() +
                            QStringLiteral("/data/Trash/info/page.html.trashinfo"),
                        "DeletionDate"),
              "2024-03-05T08:07:08");
}

TEST(LocalTrashTest, ATrashThatRefusesFailsAtOnceAndLeavesTheItem) {
    QTemporaryDir dir;
    const HomeTrash home(dir.path() + QStringLiteral("/data"));
    const QString trash = dir.path() + QStringLiteral("/data/Trash");
    // The files folder is real and ready, so what is wrong with the info folder is the one reason
    // left for a refusal.
    ASSERT_TRUE(QDir().mkpath(trash + QStringLiteral("/files")));
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/elsewhere")));
    const QString original = dir.path() + QStringLiteral("/gone.txt");
    ASSERT_TRUE(writeTrashFile(original, "bytes"));
    // An info folder that is not one, then one planted as a link: neither is written through.
    ASSERT_TRUE(writeTrashFile(trash + QStringLiteral("/info"), "not a folder"));
    EXPECT_THROW(moveToTrash(original, deleted), SystemError);
    // The plain file must go before the link is made, since symlink() fails on a name already
    // taken.
    ASSERT_TRUE(QFile::remove(trash + QStringLiteral("/info")));
    ASSERT_EQ(::symlink(QFile::encodeName(dir.path() + QStringLiteral("/elsewhere")).constData(),
                        QFile::encodeName(trash + QStringLiteral("/info")).constData()),
              0);
    EXPECT_THROW(moveToTrash(original, deleted), SystemError);
    // One look after both attempts covers them together: the item still has its bytes, nothing was
    // written through the link, and no half-moved item stayed in the files folder.
    EXPECT_EQ(readTrashFile(original), "bytes");
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/elsewhere")).isEmpty());
    EXPECT_TRUE(QDir(trash + QStringLiteral("/files")).isEmpty());
}

// Runs `check` in a child process with a mount namespace of its own (and a user namespace
// when not run by root), where a tmpfs can be mounted. The child's exit code, or -1 when the
// system refuses the namespaces.
int trashInMountNamespace(const std::function<int()>& check) {
    // The child leaves through _exit() on its normal paths, so it neither runs the remaining tests
    // nor destroys its copies of the parent's objects, among them the temporary folder.
    const pid_t child = ::fork();
    if (child == 0) {
        // Read before unshare(): in a new user namespace the ids have no mapping yet and would
        // come back as the overflow id.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(100);
            // The kernel lets an unprivileged process write gid_map only after setgroups is
            // denied, so this comes first. The maps then make the caller's single id appear as 0
            // inside.
            writeTrashFile(QStringLiteral("/proc/self/setgroups"), "deny");
            if (!writeTrashFile(QStringLiteral("/proc/self/uid_map"),
                                "0 " + QByteArray::number(uid) + " 1") ||
                !writeTrashFile(QStringLiteral("/proc/self/gid_map"),
                                "0 " + QByteArray::number(gid) + " 1"))
                ::_exit(100);
        } else if (::unshare(CLONE_NEWNS) != 0) {
            ::_exit(100);
        }
        // Mounts are made private throughout the tree, so that the tmpfs mounted later doesn't
        // spread to the namespace the system uses.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(100);
        ::_exit(check());
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal gives -2, which the caller treats
    // as a failure and not as a reason to skip.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -2;
    // Code 100 is reserved for refused namespaces, so `check` must not return it; its other
    // results have to fit an exit code, 0 to 255.
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

TEST(LocalTrashTest, AVolumeTrashIsUsedOnlyWhenItIsARealFolderOfOurs) {
    QTemporaryDir dir;
    const QString disk = QDir(dir.path()).canonicalPath() + QStringLiteral("/disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    const HomeTrash home(dir.path() + QStringLiteral("/data"));
    const QString own = disk + QStringLiteral("/.Trash-") + QString::number(::geteuid());
    // Assertions failing in the child would not reach the parent's test result, so each step
    // returns a number of its own, 10 to 20, that names the place where it stopped.
    const int result = trashInMountNamespace([&] {
        // The tmpfs makes `disk` a file system separate from the home Trash, so the item sits on a
        // volume of its own.
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "mode=1777") != 0)
            return 10;
        const QString theirs = disk + QStringLiteral("/theirs");
        const QString original = disk + QStringLiteral("/page.html");
        if (!QDir().mkpath(theirs) || !writeTrashFile(original, "page"))
            return 11;
        // Another user's folder, where root can make one; a link is refused whoever owns it.
        (void)::chown(QFile::encodeName(theirs).constData(), 65534, 65534);
        (void)::lchown(QFile::encodeName(theirs).constData(), 65534, 65534);
        if (::symlink(QFile::encodeName(theirs).constData(), QFile::encodeName(own).constData()))
            return 12;
        // True when the move throws SystemError, the item is still in place and nothing landed in
        // the folder behind the link. A move that goes through counts as not refused.
        const auto refused = [&] {
            try {
                moveToTrash(original, deleted);
            } catch (const SystemError&) {
                return QFile::exists(original) && QDir(theirs).isEmpty();
            }
            return false;
        };
        if (!refused())
            return 13;
        // A real folder that others may enter is refused as well.
        if (::unlink(QFile::encodeName(own).constData()) != 0 ||
            ::mkdir(QFile::encodeName(own).constData(), 0755) != 0 ||
            ::chmod(QFile::encodeName(own).constData(), 0755) != 0 || !refused())
            return 14;
        // Missing, it is made private; a shared ".Trash" without the sticky bit is passed by.
        if (::rmdir(QFile::encodeName(own).constData()) != 0 ||
            ::mkdir(QFile::encodeName(disk + QStringLiteral("/.Trash")).constData(), 0777) != 0 ||
            ::chmod(QFile::encodeName(disk + QStringLiteral("/.Trash")).constData(), 0777) != 0)
            return 15;
        // `own` is gone by now and the shared folder lacks its sticky bit, so the item is expected
        // in a newly made `own`. An exception becomes code 17 instead of leaving the lambda.
        try {
            if (moveToTrash(original, deleted) != own + QStringLiteral("/files/page.html"))
                return 16;
        } catch (const SystemError&) {
            return 17;
        }
        struct stat made {};
        // lstat() would show a link as a link. The mask keeps the special bits too, so the mode
        // has to be exactly 0700.
        if (::lstat(QFile::encodeName(own).constData(), &made) != 0 ||
            (made.st_mode & 07777) != 0700 ||
            pathLine(own + QStringLiteral("/info/page.html.trashinfo")) != original)
            return 18;
        // With the sticky bit, the shared Trash's own folder for this user is used.
        const QString shared = disk + QStringLiteral("/.Trash");
        // The earlier move took the item away, so it is written again. Its name stays page.html
        // although `own` already holds one, because this is a different Trash with names of its
        // own.
        if (::chmod(QFile::encodeName(shared).constData(), 01777) != 0 ||
            !writeTrashFile(original, "again") ||
            moveToTrash(original, deleted) !=
                shared + u'/' + QString::number(::geteuid()) + QStringLiteral("/files/page.html"))
            return 19;
        return QDir(theirs).isEmpty() ? 0 : 20;
    });
    if (result == -1)
        GTEST_SKIP() << "this system refuses mount namespaces, so no tmpfs can be mounted";
    EXPECT_EQ(result, 0);
}

} // namespace
} // namespace vistrel
