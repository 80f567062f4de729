/*
 * Places, inspects and removes local copies of files below a workspace folder, and makes and
 * clears the temporary folder used for editing. Work on a copy starts at openRootFolder, goes down
 * one folder at a time through walkBelow, and then acts on names relative to open descriptors, so
 * a path is not resolved afresh at every step. snapshotIn supplies the digest that decides whether
 * a copy may be removed. Missing items and system failures travel through errno into
 * throwPosixError, so errno must still hold the cause when that is called. The last functions copy
 * a file's bytes and read a file up to a size limit.
 */
#include "editing/EditingFiles.h"

#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/RelativePath.h"
#include "core/Uuid.h"
#include "editing/RemoteEditingSession.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalWork.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "platform/FileOpeningError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTimeZone>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vistrel::editing {

namespace {

using Folder = std::shared_ptr<LocalDirectory>;

// Bytes copied per read, 256 KiB; copyFileContents looks for a stop between chunks, so this bounds
// the work done after one is requested.
constexpr std::size_t chunkSize = 262144;

// Empty sections are skipped, so "/a/b/" gives "b"; "/" gives the empty text.
QString lastComponent(const QString& path) {
    return path.section(u'/', -1, -1, QString::SectionSkipEmpty);
}

// Seconds and nanoseconds are joined in one double, which rounds the finest digits. The same
// timestamp gives the same double each time, which the exact comparison in checkLocalCopy relies
// on.
Date modificationDate(const struct stat& info) {
    return Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                      double(info.st_mtim.tv_nsec) / 1e9);
}

// Fills in metadata without a digest. Whatever is neither a folder nor a link, a pipe or a device
// included, is marked as a regular file with size 0, so callers test S_ISREG on the stat result
// themselves.
FileSnapshot metadataSnapshot(const QString& name, const struct stat& info) {
    FileSnapshot snapshot;
    snapshot.relativePath = name;
    if (S_ISDIR(info.st_mode))
        snapshot.kind = SnapshotKind::directory;
    else if (S_ISLNK(info.st_mode))
        snapshot.kind = SnapshotKind::symbolicLink;
    else
        snapshot.kind = SnapshotKind::regularFile;
    snapshot.size = S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
    snapshot.modifiedAt = modificationDate(info);
    return snapshot;
}

// The item `name` in the folder, not following a link; false when it is missing, the
// system's error otherwise.
bool statIn(const LocalDirectory& folder, const QByteArray& name, struct stat& info) {
    if (::fstatat(folder.descriptor(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throwPosixError("fstatat");
}

// A folder named by an absolute path: the links above it are the system's (a temporary
// folder reached through one) and are resolved once; the folder itself must not be a link.
struct RootFolder {
    Folder folder;
    // The folder's path with the links above it resolved; prepareDestination builds the paths it
    // returns from it.
    QString path;
};

RootFolder openRootFolder(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(u'/');
    QString resolved = clean;
    // Only the part before the last slash is resolved: if "/a/link" leads to "/b", then
    // "/a/link/c" becomes "/b/c" and "c" itself is left for the open to judge. A name directly
    // under "/" has no parent to resolve. When realpath fails, the cleaned path stays and the open
    // reports the error.
    if (slash > 0) {
        char buffer[PATH_MAX];
        if (::realpath(QFile::encodeName(clean.left(slash)).constData(), buffer))
            resolved = QFile::decodeName(buffer) + clean.mid(slash);
    }
    const int descriptor = ::open(QFile::encodeName(resolved).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        // With these flags a plain file fails with ENOTDIR, and a link with ENOTDIR or ELOOP
        // depending on the system; both become the same refusal.
        if (errno == ENOTDIR || errno == ELOOP)
            throw ManualTransferError::unsupportedEntry(lastComponent(clean));
        throwPosixError("open");
    }
    return {LocalDirectory::adopt(descriptor), resolved};
}

// The folders from the root down to the parent of a relative path's last component.
struct Walk {
    // levels[0] is the root and levels[i + 1] is the folder named components[i]. For "a/b/c.txt"
    // the levels are the root, a and a/b, so both lists have three entries. removeWalkedCopy
    // depends on this offset.
    std::vector<Folder> levels;
    QStringList components;

    const LocalDirectory& parent() const { return *levels.back(); }
    QByteArray leafName() const { return singleComponentName(components.back()); }
};

// Nothing when a level is missing and `create` is false. A link or a non-folder on the way
// is refused with `unsupportedEntry`.
std::optional<Walk> walkBelow(const Folder& root, const QString& relativePath, bool create,
                              LocalWork& work) {
    Walk walk;
    walk.levels.push_back(root);
    walk.components = relativePath.split(u'/');
    // The last component is left out, as it names the item and not a folder; for a path of one
    // component the root itself is the parent.
    for (qsizetype i = 0; i + 1 < walk.components.size(); ++i) {
        Folder next = walk.levels.back()->child(walk.components[i], create, work);
        if (!next)
            return std::nullopt;
        walk.levels.push_back(std::move(next));
    }
    return walk;
}

// Lets a stop of the caller end the hashing at its next chunk.
class StoppableWork {
public:
    // The callback runs at once, inside this constructor, when the stop was requested beforehand,
    // so m_work has to be built by then.
    explicit StoppableWork(const std::stop_token& stop)
        : m_callback(stop, [this] { m_work.stopByUser(); }) {}
    LocalWork& work() { return m_work; }

private:
    LocalWork m_work;
    // Must stay declared after m_work: members are destroyed in reverse order, and destroying the
    // callback first waits for a running call that still uses m_work.
    std::stop_callback<std::function<void()>> m_callback;
};

// The full state of the regular file `name` in `folder`, its digest taken between two
// metadata reads that must agree.
FileSnapshot snapshotIn(const LocalDirectory& folder, const QString& name, std::stop_token stop) {
    const QByteArray bytes = singleComponentName(name);
    struct stat first {};
    if (!statIn(folder, bytes, first)) {
        // A missing item is an ordinary answer from statIn but an error here, so errno is set
        // again for the throw.
        errno = ENOENT;
        throwPosixError("fstatat");
    }
    if (!S_ISREG(first.st_mode))
        throw ManualTransferError::unsupportedEntry(name);
    // O_NONBLOCK matters if a pipe took the name after the first stat: opening it would otherwise
    // wait for a writer. The fstat below then refuses it.
    const int descriptor =
        openBeneath(folder.descriptor(), bytes, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        throwPosixError("openat");
    FileHandle handle(descriptor);
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0)
        throwPosixError("fstat");
    // Device and inode together identify a file. If they differ, the name was given to another
    // file between the stat and the open, and the digest would not belong to the metadata in
    // `first`.
    if (opened.st_dev != first.st_dev || opened.st_ino != first.st_ino || !S_ISREG(opened.st_mode))
        throw ManualTransferError::changed(name);
    StoppableWork work(stop);
    const DescriptorDigest digest = sha256OfDescriptor(descriptor, work.work());
    handle.close();
    struct stat second {};
    if (!statIn(folder, bytes, second))
        throw ManualTransferError::changed(name);
    FileSnapshot before = metadataSnapshot(name, first);
    ensureSnapshotUnchanged(before, metadataSnapshot(name, second));
    // The digest covers the bytes actually read. If the metadata says 5000 bytes and 4096 were
    // hashed, the two do not describe one state of the file.
    if (digest.size != before.size)
        throw ManualTransferError::changed(name);
    before.sha256 = digest.sha256;
    return before;
}

// Removes the copy at the end of `walk` when its digest is the expected one, then the folders
// it leaves empty (or holding only ".DS_Store") up to, never including, the first level.
bool removeWalkedCopy(const Walk& walk, const std::optional<QString>& expectedDigest,
                      std::stop_token stop) {
    const QString name = walk.components.back();
    const FileSnapshot current = snapshotIn(walk.parent(), name, stop);
    // Without an expected digest any regular file is removed; snapshotIn has already thrown for
    // other kinds. A mismatch leaves the file and its folders as they are.
    if (expectedDigest && current.sha256 != expectedDigest)
        return false;
    if (::unlinkat(walk.parent().descriptor(), walk.leafName().constData(), 0) != 0)
        throwPosixError("unlinkat");

    // Not tied to `stop`: once the file is gone, a stop no longer interrupts the tidying of
    // folders.
    LocalWork work;
    // For root/a/b/file there are three levels: level 2 removes b through a's descriptor, then
    // level 1 removes a through the root's. With the file directly in the root the loop does not
    // run. Ending at 1 also keeps the unsigned counter from wrapping.
    for (std::size_t level = walk.levels.size() - 1; level >= 1; --level) {
        const LocalDirectory& folder = *walk.levels[level];
        QStringList names;
        try {
            names = folder.names(work, QString());
        } catch (...) {
            // The copy is already removed, so a folder that can't be listed ends the tidying
            // without failing the call.
            break;
        }
        names.removeAll(QStringLiteral(".DS_Store"));
        // Should the removal of a folder below fail, its parent still lists it and the loop ends
        // here one level up.
        if (!names.isEmpty())
            break;
        ::unlinkat(folder.descriptor(), ".DS_Store", 0);
        // Not recursive: a folder that gained an entry meanwhile stays.
        ::unlinkat(walk.levels[level - 1]->descriptor(),
                   walk.components[qsizetype(level - 1)].toUtf8().constData(), AT_REMOVEDIR);
    }
    return true;
}

// The path of `item` below `root`, or nothing when it does not lie strictly inside.
std::optional<QString> relativeInside(const QString& item, const QString& root) {
    // Cleaning folds ".." before the comparison, so "/w/../x" becomes "/x" and does not pass as
    // lying inside "/w".
    const QString clean = QDir::cleanPath(item);
    // The root is tried as given and then with its links resolved, since prepareDestination
    // returns resolved paths while the caller may hold the other spelling.
    QStringList roots{QDir::cleanPath(root)};
    char buffer[PATH_MAX];
    if (::realpath(QFile::encodeName(roots.front()).constData(), buffer))
        roots << QFile::decodeName(buffer);
    for (const QString& candidate : roots) {
        // The added slash makes the match end at a whole component: with root "/tmp/w",
        // "/tmp/w/a/b" gives "a/b" but "/tmp/work/a" gives nothing. The root "/" already ends in
        // one.
        const QString prefix = candidate == u"/" ? candidate : candidate + u'/';
        if (clean.startsWith(prefix) && clean.size() > prefix.size())
            return clean.mid(prefix.size());
    }
    return std::nullopt;
}

// The limit is measured in UTF-8 bytes, not characters: 200 precomposed "é" take 400 bytes.
void checkNameLengths(const QString& relativePath) {
    for (const QString& component : relativePath.split(u'/'))
        if (component.toUtf8().size() > maximumNameBytes)
            throw ManualTransferError::invalidPath(component);
}

} // namespace

// Splits at the last dot: "archive.tar.gz" gives "archive.tar" and "gz". A leading dot, as in
// ".profile", or a trailing one does not start an extension, so such names stay whole.
NameParts splitFileName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return {name, QString()};
    return {name.left(dot), name.mid(dot + 1)};
}

// "report.txt" becomes "report (stamp).txt", then "report (stamp 2).txt" and so on up to 1000. The
// stamp is in local time. The name is merely free at the moment of the probe, so the caller has to
// move the file without replacing.
QString preservedCopyName(int folderDescriptor, const QString& name, const Date& date) {
    const QString stamp = QLocale::c().toString(date.toDateTime().toLocalTime(),
                                                QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    const NameParts parts = splitFileName(name);
    for (int n = 1; n <= 1000; ++n) {
        QString candidate = parts.base + QStringLiteral(" (") + stamp +
                            (n == 1 ? QString() : u' ' + QString::number(n)) + u')';
        if (!parts.extension.isEmpty())
            candidate += u'.' + parts.extension;
        struct stat info {};
        if (::fstatat(folderDescriptor, candidate.toUtf8().constData(), &info,
                      AT_SYMLINK_NOFOLLOW) != 0) {
            // ENOENT is the wanted result here. As links are not followed, one that leads nowhere
            // still counts as a taken name.
            if (errno == ENOENT)
                return candidate;
            throwPosixError("fstatat");
        }
    }
    throw FileOpeningError(FileOpeningError::Case::noAvailableName);
}

// Makes the folders for a copy and frees its name. Returns the path to write to and, when a file
// was there, the path it was moved to; the copy itself is not created.
PreparedDestination prepareDestination(const QString& root, const QString& folderName,
                                       const QString& relativePath, const Date& date,
                                       std::stop_token stop) {
    validateRelativePath(relativePath, false);
    validateRelativePath(folderName, false);
    // The profile folder is a single level directly below the root, opened by one child call, so
    // its name may not be a path.
    if (folderName.contains(u'/'))
        throw ManualTransferError::invalidPath(folderName);
    const QString workspacePath = folderName + u'/' + relativePath;
    // Checked before anything is created, so a name the system would refuse half-way leaves
    // no folder behind.
    checkNameLengths(workspacePath);
    throwIfStopRequested(stop);

    const RootFolder workspace = openRootFolder(root);
    LocalWork work;
    const Folder profileFolder = workspace.folder->child(folderName, true, work);
    // Applied even when the folder existed before with wider permissions, and through the
    // descriptor, so it reaches the very folder that was opened.
    if (::fchmod(profileFolder->descriptor(), 0700) != 0)
        throwPosixError("fchmod");
    const auto walk = walkBelow(profileFolder, relativePath, true, work);
    const QString url = workspace.path + u'/' + workspacePath;
    const QString name = walk->components.back();
    const QByteArray bytes = walk->leafName();

    // EEXIST is retried on attempts 0, 1 and 2; on attempt 3, the fourth move, it is thrown like
    // any other error.
    for (int attempt = 0;; ++attempt) {
        throwIfStopRequested(stop);
        struct stat info {};
        if (!statIn(walk->parent(), bytes, info))
            return {url, std::nullopt};
        if (!S_ISREG(info.st_mode))
            throw ManualTransferError::unsupportedEntry(workspacePath);
        const QString preserved = preservedCopyName(walk->parent().descriptor(), name, date);
        const int descriptor = walk->parent().descriptor();
        // A plain rename would silently overwrite an item that took the preserved name after the
        // probe; this flag makes the move fail with EEXIST instead.
        if (::renameat2(descriptor, bytes.constData(), descriptor, preserved.toUtf8().constData(),
                        RENAME_NOREPLACE) == 0)
            return {url, url.section(u'/', 0, -2) + u'/' + preserved};
        // Another item took the name between the probe and the move: probe again.
        if (errno != EEXIST || attempt >= 3)
            throwPosixError("renameat2");
    }
}

// Opens the parent as the root folder and examines the last name inside it, so a link in the
// file's place is refused rather than followed.
FileSnapshot snapshot(const QString& file, std::stop_token stop) {
    const QString clean = QDir::cleanPath(file);
    const RootFolder folder =
        openRootFolder(clean.section(u'/', 0, -2, QString::SectionIncludeLeadingSep));
    return snapshotIn(*folder.folder, lastComponent(clean), std::move(stop));
}

// A cheap check before a costly one: with equal size and modification time the content is taken as
// unchanged and `previous` is returned with its digest, without reading the file.
FileSnapshot checkLocalCopy(const QString& file, const FileSnapshot& previous,
                            std::stop_token stop) {
    const QString clean = QDir::cleanPath(file);
    const RootFolder folder =
        openRootFolder(clean.section(u'/', 0, -2, QString::SectionIncludeLeadingSep));
    const QString name = lastComponent(clean);
    struct stat info {};
    if (!statIn(*folder.folder, singleComponentName(name), info)) {
        errno = ENOENT;
        throwPosixError("fstatat");
    }
    const FileSnapshot current = metadataSnapshot(name, info);
    if (S_ISREG(info.st_mode) && current.size == previous.size &&
        current.modifiedAt == previous.modifiedAt)
        return previous;
    // Reached after a change in size or time, and also for an item that is no regular file, which
    // snapshotIn refuses.
    return snapshotIn(*folder.folder, name, std::move(stop));
}

// True when the copy was removed, false when its digest differs from the expected one. A missing
// copy is an error here, unlike in recoverCopies.
bool removeLocalCopy(const QString& copy, const QString& scopeRoot,
                     const std::optional<QString>& expectedDigest, std::stop_token stop) {
    const auto relative = relativeInside(copy, scopeRoot);
    if (!relative)
        throw ManualTransferError::invalidPath(copy);
    validateRelativePath(*relative, false);
    const RootFolder root = openRootFolder(scopeRoot);
    LocalWork work;
    const auto walk = walkBelow(root.folder, *relative, false, work);
    // A missing folder on the way is reported as ENOENT, just like a missing file at its end.
    if (!walk) {
        errno = ENOENT;
        throwPosixError("openat");
    }
    return removeWalkedCopy(*walk, expectedDigest, std::move(stop));
}

// Nothing means no copy was found, true that an item was left in place, false that the copy still
// matched the baseline and was removed.
std::optional<bool> recoverCopies(const QString& relativePath, const QString& baselineDigest,
                                  const QString& workspace, std::stop_token stop) {
    validateRelativePath(relativePath, false);
    // Copies lie inside a profile folder, so a path relative to the workspace has at least two
    // components.
    if (!relativePath.contains(u'/'))
        return std::nullopt;
    const RootFolder root = openRootFolder(workspace);
    LocalWork work;
    const auto walk = walkBelow(root.folder, relativePath, false, work);
    if (!walk)
        return std::nullopt;
    struct stat info {};
    if (!statIn(walk->parent(), walk->leafName(), info))
        return std::nullopt;
    // A folder, a link or a special file is not ours to judge: it stays untouched.
    if (!S_ISREG(info.st_mode))
        return true;
    // removeWalkedCopy answers whether it removed the file; the caller is told whether something
    // remains, hence the negation.
    return !removeWalkedCopy(*walk, baselineDigest, std::move(stop));
}

// The temporary folder's links are resolved first, so the returned path does not run through them;
// if that fails, the path is used as Qt gives it.
QString makeEditingDirectory() {
    QString temporary = QDir::tempPath();
    char buffer[PATH_MAX];
    if (::realpath(QFile::encodeName(temporary).constData(), buffer))
        temporary = QFile::decodeName(buffer);
    const QString folder = temporary + u'/' + QString::fromUtf16(editingDirectoryPrefix) +
                           newUuidText(UuidCase::upper);
    // mkdir fails when the name exists, even as a link, so success means this call made the
    // folder.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        throwPosixError("mkdir");
    // The creation mask may have taken bits away, never added any; the mode is set exactly.
    if (::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        throwPosixError("chmod");
    return folder;
}

namespace {

// Collects the names before the caller deletes anything, so deletions don't disturb the listing. A
// folder that can't be opened gives an empty list.
QList<QByteArray> namesIn(int descriptor) {
    QList<QByteArray> names;
    // closedir also closes the descriptor its stream was made from, and the caller still needs its
    // own for unlinkat, so the stream gets a separate one.
    const int second = ::openat(descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (second < 0)
        return names;
    DIR* stream = ::fdopendir(second);
    // The stream takes over the descriptor on success alone, so after a failure it is closed here.
    if (!stream) {
        ::close(second);
        return names;
    }
    while (const dirent* item = ::readdir(stream)) {
        const QByteArray name(item->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(stream);
    return names;
}

} // namespace

// Best effort, without exceptions: clears the files in the folder and in its direct subfolders. A
// folder nested deeper is not emptied, so it and the folders above it stay.
void removeEditingDirectory(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    for (const QByteArray& name : namesIn(descriptor)) {
        struct stat info {};
        if (::fstatat(descriptor, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // The stat does not follow links, so a link to a folder takes the other branch: the link
        // is removed and its target keeps its contents.
        if (S_ISDIR(info.st_mode)) {
            const int inner = ::openat(descriptor, name.constData(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner >= 0) {
                for (const QByteArray& innerName : namesIn(inner))
                    ::unlinkat(inner, innerName.constData(), 0);
                ::close(inner);
            }
            ::unlinkat(descriptor, name.constData(), AT_REMOVEDIR);
        } else {
            ::unlinkat(descriptor, name.constData(), 0);
        }
    }
    ::close(descriptor);
    ::rmdir(QFile::encodeName(folder).constData());
}

// The destination must not exist yet: O_EXCL makes the open fail rather than overwrite. A stop or
// an error after that leaves the part already written for the caller to deal with.
void copyFileContents(const QString& source, const QString& destination, std::stop_token stop) {
    FileHandle input = openRegularFileForReading(source);
    const int output = ::open(QFile::encodeName(destination).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (output < 0)
        throwPosixError("open");
    FileHandle outputHandle(output);
    std::vector<char> buffer(chunkSize);
    for (;;) {
        throwIfStopRequested(stop);
        ssize_t count;
        do {
            count = ::read(input.descriptor(), buffer.data(), buffer.size());
        } while (count < 0 && errno == EINTR);
        if (count < 0)
            throwPosixError("read");
        // A count of zero is the end of the file; the data is synced before the call returns
        // successfully.
        if (count == 0) {
            syncToStorage(output);
            return;
        }
        // The byte array borrows the buffer without copying, so it has to be used up before the
        // next read overwrites it.
        writeAll(output, QByteArray::fromRawData(buffer.data(), count));
    }
}

// Returns the whole content or throws comparisonUnavailable for a file over the limit. A given
// `read` replaces the system call and must keep its contract, errno included.
QByteArray readComparableData(const QString& file, const ReadFunction& read) {
    FileHandle handle = openRegularFileForReading(file);
    // The one extra byte tells a file at the limit from a larger one. With a limit of 10, a
    // 10-byte file ends at total 10 and passes, while a 25-byte file fills all 11 and is refused
    // without being read further.
    QByteArray data(comparisonLimit + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < data.size()) {
        const ssize_t count =
            read ? read(handle.descriptor(), data.data() + total, size_t(data.size() - total))
                 : ::read(handle.descriptor(), data.data() + total, size_t(data.size() - total));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throwPosixError("read");
        }
        if (count == 0)
            break;
        total += count;
    }
    if (total > comparisonLimit)
        throw RemoteEditingError(RemoteEditingError::Case::comparisonUnavailable);
    // Drops the unused end of the buffer, which was not initialised.
    data.truncate(total);
    return data;
}

} // namespace vistrel::editing
