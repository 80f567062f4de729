/*
 * Moves one item into a Trash on the item's own device, so a rename is enough and no content is
 * copied. `moveToTrash` opens the item's parent folder, lets `trashFor` choose the home Trash or
 * the volume's, then tries numbered names until one is free in both "info" and "files". The info
 * file is created first and claims the name; the item follows, and a failed move takes the info
 * file away again. Folders are held as open descriptors and entries are named relative to them, so
 * a path renamed meanwhile does not redirect a later step.
 */
#include "local/LocalTrash.h"

#include "core/Error.h"
#include "local/files/LocalDirectory.h"
#include "local/files/MountTable.h"
#include "model/LocalFileReading.h"
#include "transport/common/TemporaryUploadName.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

// Unique names tried in one Trash before the move gives up.
constexpr int maximumNameAttempts = 64;
constexpr char infoSuffix[] = ".trashinfo";

// With O_NOFOLLOW and O_DIRECTORY the open itself refuses a link or a plain file, which leaves no
// gap between a check and the use.
FileHandle openFolder(int at, const QByteArray& name) {
    FileHandle folder(
        ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isOpen())
        throwPosixError("openat");
    return folder;
}

// The sub-folder `name` of `at`, made private when missing; a link or another kind of item
// fails.
FileHandle privateFolder(int at, const QByteArray& name) {
    // An existing entry is accepted here whatever its kind; `openFolder` then refuses what is not
    // a real folder.
    if (::mkdirat(at, name.constData(), 0700) != 0 && errno != EEXIST)
        throwPosixError("mkdirat");
    return openFolder(at, name);
}

// The mask 07777 takes in the setuid, setgid and sticky bits, so 02700 is refused just as 0750 is.
bool isOwnPrivateFolder(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

// "$topdir/.Trash/$uid" when ".Trash" is a real folder with the sticky bit, else
// "$topdir/.Trash-$uid" when it is (or can be made) a real folder of ours with mode 0700.
FileHandle volumeTrash(int topdir) {
    const QByteArray uid = QByteArray::number(::geteuid());
    struct stat shared {};
    // The stat does not follow links, so a linked ".Trash" shows as a link and fails the folder
    // test. The sticky bit keeps users from renaming or removing each other's folders in it.
    if (::fstatat(topdir, ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX)) {
        // A `SystemError` here, or a folder with another owner, only rules out the shared Trash;
        // control falls through to the per-user folder, whose failures do reach the caller.
        try {
            FileHandle common = openFolder(topdir, ".Trash");
            FileHandle own = privateFolder(common.descriptor(), uid);
            struct stat info {};
            if (::fstat(own.descriptor(), &info) == 0 && info.st_uid == ::geteuid())
                return own;
        } catch (const SystemError&) {
        }
    }
    // For user 1000 this is ".Trash-1000".
    const QByteArray name = ".Trash-" + uid;
    if (::mkdirat(topdir, name.constData(), 0700) != 0 && errno != EEXIST)
        throwPosixError("mkdirat");
    FileHandle own = openFolder(topdir, name);
    struct stat info {};
    if (::fstat(own.descriptor(), &info) != 0)
        throwPosixError("fstat");
    if (!isOwnPrivateFolder(info))
        throw SystemError(EPERM, QStringLiteral("trash"));
    return own;
}

// The Trash for an item on device `device`, below the folder `parent` (its canonical path
// `parentPath`), and the Trash's own path.
std::pair<FileHandle, QString> trashFor(dev_t device, int parent, const QString& parentPath) {
    const QString home = homeTrashPath();
    // The home Trash serves only when its device equals the item's, since a rename cannot cross
    // file systems. If it cannot be made or opened, the volume's Trash is tried.
    if (QDir().mkpath(home)) {
        FileHandle homeTrash(::open(QFile::encodeName(home).constData(),
                                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (homeTrash.isOpen() && ::fstat(homeTrash.descriptor(), &info) == 0 &&
            info.st_dev == device)
            return {std::move(homeTrash), home};
    }
    const DescriptorMount mount = mountOfDescriptor(parent, parentPath);
    if (!mount.mount)
        throw SystemError(EXDEV, QStringLiteral("trash"));
    const QString topdir = mount.mount->mountPoint;
    FileHandle top(
        ::open(QFile::encodeName(topdir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!top.isOpen())
        throwPosixError("open");
    struct stat info {};
    // The path is opened anew after the mount lookup, so the device is compared again before
    // anything is created there.
    if (::fstat(top.descriptor(), &info) != 0 || info.st_dev != device)
        throw SystemError(EXDEV, QStringLiteral("trash"));
    FileHandle trash = volumeTrash(top.descriptor());
    char resolved[PATH_MAX];
    // `volumeTrash` returns only a descriptor, so the path of the folder it chose is read back
    // from /proc. `readlink` writes no terminator, hence the explicit length.
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(trash.descriptor());
    const ssize_t length = ::readlink(link.constData(), resolved, sizeof resolved - 1);
    return {std::move(trash),
            length > 0 ? QFile::decodeName(QByteArray(resolved, int(length))) : topdir};
}

// The n-th candidate name in the Trash for `name`: the name itself, then "base.n.ext",
// shortened before its extension so that the info file's name fits.
QString candidateName(const QString& name, int n) {
    // A dot in first place starts no extension: ".profile" is all base and its second candidate is
    // ".profile.2". "a.tar.gz" splits at the last dot and becomes "a.tar.2.gz".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString number = n == 1 ? QString() : u'.' + QString::number(n);
    // Counted in UTF-8 bytes, not characters; `sizeof` includes the suffix's terminator, hence the
    // minus one. With a limit of 255, "report.pdf" at n = 2 leaves 255 - 10 - 6 = 239 bytes for
    // the base.
    qsizetype room =
        maximumNameBytes - qsizetype(sizeof infoSuffix - 1) - (number + extension).toUtf8().size();
    // Here the name is cut as a whole, so the extension may lose its end, but the number stays
    // complete and candidates still differ.
    if (room < 1) // an extension too long to keep whole
        return truncatedToUtf8Bytes(name, maximumNameBytes - qsizetype(sizeof infoSuffix - 1) -
                                              number.toUtf8().size()) +
               number;
    return truncatedToUtf8Bytes(base, room) + number + extension;
}

QByteArray infoText(const QString& originalPath, const Date& deletionDate) {
    // Slashes stay readable while other special bytes are encoded: "/data/a b" gives
    // "Path=/data/a%20b". A line break in a name becomes %0A and so cannot add a line to the file.
    return "[Trash Info]\nPath=" + QUrl::toPercentEncoding(originalPath, "/") + "\nDeletionDate=" +
           deletionDate.toDateTime()
               .toLocalTime()
               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
               .toUtf8() +
           "\n";
}

} // namespace

QString homeTrashPath() {
    // An empty variable counts as unset. This only builds the path; `trashFor` creates the folder.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/Trash");
}

// Needs a path with a slash, else it throws EINVAL before touching anything. An exception means
// the item was not moved.
std::optional<QString> moveToTrash(const QString& path, const Date& deletionDate) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        throw SystemError(EINVAL, QStringLiteral("trash"));
    // For "/a.txt" the part before the slash is empty, so the root is named outright.
    const QString parentPath = slash == 0 ? QStringLiteral("/") : path.left(slash);
    const QString name = path.mid(slash + 1);
    const FileHandle parent(
        ::open(QFile::encodeName(parentPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.isOpen())
        throwPosixError("open");
    const QByteArray nameBytes = singleComponentName(name);
    struct stat item {};
    // Links are not followed: a link is trashed itself, and the device that counts is the one it
    // lies on.
    if (::fstatat(parent.descriptor(), nameBytes.constData(), &item, AT_SYMLINK_NOFOLLOW) != 0)
        throwPosixError("fstatat");

    auto [trash, trashPath] = trashFor(item.st_dev, parent.descriptor(), parentPath);
    const FileHandle files = privateFolder(trash.descriptor(), "files");
    const FileHandle info = privateFolder(trash.descriptor(), "info");
    const QByteArray text = infoText(path, deletionDate);
    for (int n = 1; n <= maximumNameAttempts; ++n) {
        const QString candidate = candidateName(name, n);
        const QByteArray entry = QFile::encodeName(candidate);
        const QByteArray infoName = entry + infoSuffix;
        // O_EXCL makes creating the info file the claim on the name: of two processes trying the
        // same one, one gets EEXIST and goes on to its next number.
        const int descriptor = ::openat(info.descriptor(), infoName.constData(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            throwPosixError("openat");
        }
        const FileHandle written(descriptor);
        try {
            // The text is written and synced before the item moves, so an item does not arrive in
            // "files" ahead of its record.
            writeAll(written.descriptor(), text);
            syncToStorage(written.descriptor());
        } catch (...) {
            (void)::unlinkat(info.descriptor(), infoName.constData(), 0);
            throw;
        }
        // A free info name does not prove that "files" is free: an entry may lie there without a
        // record. RENAME_NOREPLACE then fails with EEXIST instead of overwriting it.
        if (::renameat2(parent.descriptor(), nameBytes.constData(), files.descriptor(),
                        entry.constData(), RENAME_NOREPLACE) == 0)
            return trashPath + QStringLiteral("/files/") + candidate;
        // Saved at once, because the calls below overwrite `errno`.
        int failure = errno;
        if (failure == EINVAL || failure == ENOSYS || failure == ENOTSUP) {
            // A file system without the exclusive rename: the name was free a moment ago.
            struct stat taken {};
            // Yields EEXIST when the name is taken, 0 when the plain rename worked, else that
            // rename's error, so the code below treats both ways of moving alike.
            failure =
                ::fstatat(files.descriptor(), entry.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0
                    ? EEXIST
                : ::renameat(parent.descriptor(), nameBytes.constData(), files.descriptor(),
                             entry.constData()) == 0
                    ? 0
                    : errno;
            if (failure == 0)
                return trashPath + QStringLiteral("/files/") + candidate;
        }
        (void)::unlinkat(info.descriptor(), infoName.constData(), 0);
        // The claim has been withdrawn by now, so no record is left for an item that did not move.
        // Only a taken name leads to another attempt.
        if (failure != EEXIST)
            throw SystemError(failure, QStringLiteral("renameat2"));
    }
    // Reached when all 64 candidates were taken; the item is still in its place.
    throw SystemError(EEXIST, QStringLiteral("trash"));
}

} // namespace vistrel
