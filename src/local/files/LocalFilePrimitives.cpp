/*
 * Examines, lists, creates, renames and removes items under a local root, and places finished
 * downloads there. Relative paths are validated first, then walked from the root one open folder
 * at a time, with links refused on the way. A snapshot records kind, size, time and, for files, a
 * digest if asked for; destructive steps compare it with the present state before acting. Removal
 * goes from `checkLocalRemoval` to `removeCheckedLocalItem`, and a download from
 * `HeldTemporaryFile::create` to `placeOverTarget` or `discard`. `LocalFolderCache`,
 * `LocalFolderCursor` and `LocalRootDescent` spare repeated walks in different ways: by a locked
 * list, by the last parent, and by a chain checked again on each use.
 */
#include "local/files/LocalFilePrimitives.h"

#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/Uuid.h"
#include "core/WorkerPool.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalWork.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "rules/ProtectionPolicy.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

QString lastComponent(const QString& path) {
    // Skips empty sections, so "/srv/site/" still gives "site".
    return path.section(u'/', -1, -1, QString::SectionSkipEmpty);
}

FileSnapshot snapshotFromStat(const QString& relativePath, const struct stat& info) {
    FileSnapshot snapshot;
    snapshot.relativePath = relativePath;
    // Whatever is not a folder becomes a regular file here, so callers must have refused links and
    // special files before.
    snapshot.kind = S_ISDIR(info.st_mode) ? SnapshotKind::directory : SnapshotKind::regularFile;
    // A folder's `st_size` depends on the file system and says nothing about its contents, so it
    // is recorded as 0.
    snapshot.size = S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
    // A double near 1.7e9 seconds has steps of about 0.24 microseconds, so finer differences are
    // lost. Both sides of a comparison come through this same sum and round alike.
    snapshot.modifiedAt = Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                                     double(info.st_mtim.tv_nsec) / 1e9);
    return snapshot;
}

// An item that is neither a regular file nor a folder, refused for what it is.
ManualTransferError unsupportedKindError(const QString& relativePath, const struct stat& info) {
    return ManualTransferError::unsupportedEntry(shownEntryName(relativePath),
                                                 S_ISLNK(info.st_mode) ? EntryRefusal::symbolicLink
                                                                       : EntryRefusal::specialFile);
}

QString primitiveChildPath(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'/' + name;
}

// A new UUID for each call keeps transfers running at the same time apart, and the callers' O_EXCL
// turns a name that is already taken into an error.
QString temporarySiblingName() {
    return QStringLiteral("transfer") + QString::fromUtf16(temporaryNameMarker) +
           uuidText(QUuid::createUuid(), UuidCase::lower);
}

// The root as the walks start from it: links above it (such as a temporary folder reached
// through one) are the system's and resolved once; the root itself is not a link.
QString resolvedRootPath(const QString& root) {
    // `cleanPath` also removes a trailing slash. With one, `lstat` would follow a root that is a
    // link and report the folder behind it.
    const QString standardized = QDir::cleanPath(root);
    struct stat rootInfo {};
    if (::lstat(QFile::encodeName(standardized).constData(), &rootInfo) != 0 ||
        !S_ISDIR(rootInfo.st_mode))
        throw ManualTransferError::unsupportedEntry(lastComponent(standardized));
    const qsizetype slash = standardized.lastIndexOf(u'/');
    // For "/site" the parent is "/" itself and there is nothing to resolve. For "/tmp/link/site",
    // with "link" leading to "/data", the answer is "/data/site".
    if (slash > 0) {
        char resolved[PATH_MAX];
        // If the parent cannot be resolved, the cleaned path is used as it stands, and opening it
        // reports the error.
        if (::realpath(QFile::encodeName(standardized.left(slash)).constData(), resolved))
            return QFile::decodeName(resolved) + standardized.mid(slash);
    }
    return standardized;
}

// Lets a stop request end the work at its next checkpoint.
struct StoppableWork {
    // When stop was already requested, the callback runs right here in the constructor, so `work`
    // has to be built before it.
    explicit StoppableWork(std::stop_token stop)
        : cancel(std::move(stop), [this] { work.stopByUser(); }) {}
    // The order of these two members matters. `cancel` is destroyed first, and its destructor
    // waits for a callback running on another thread, so `stopByUser` is not called on a `work`
    // that is gone.
    LocalWork work;
    std::stop_callback<std::function<void()>> cancel;
};

// Opens the root, given as `resolvedRootPath` answers, as the walks start from it.
std::shared_ptr<LocalDirectory> openRoot(const QString& path) {
    // O_NOFOLLOW looks only at the last component. The links above it were already resolved by
    // `resolvedRootPath`.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        throw ManualTransferError::unsupportedEntry(lastComponent(path));
    return LocalDirectory::adopt(descriptor);
}

// One step of a walk: the folder `name` in `folder`, opened beneath it and never through a
// link. A file on the way fails with `invalidPath`, a link or special file with
// `unsupportedEntry`, both for `relativePath`; a missing one with ENOENT.
std::shared_ptr<LocalDirectory> openStep(const LocalDirectory& folder, const QString& name,
                                         const QString& relativePath) {
    const QByteArray bytes = singleComponentName(name);
    const int descriptor =
        openBeneath(folder.descriptor(), bytes, O_RDONLY | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0)
        return LocalDirectory::adopt(descriptor);
    // ENOENT and other system errors leave as `SystemError`. Only "not a folder" and "is a link"
    // go on to the closer look below.
    if (errno != ENOTDIR && errno != ELOOP)
        throwPosixError("openat");
    // This second look only chooses the error to throw. The step has already failed and is not
    // tried again.
    struct stat info {};
    if (::fstatat(folder.descriptor(), bytes.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        throw ManualTransferError::unsupportedEntry(relativePath);
    if (S_ISREG(info.st_mode))
        throw ManualTransferError::invalidPath(relativePath);
    throw unsupportedKindError(relativePath, info);
}

// The folder `folderPath` under the root, walked one component at a time from the root, given
// as `resolvedRootPath` answers. `relativePath` labels the errors.
// The folder `folderPath` below `start`, one component at a time and never through a link.
std::shared_ptr<LocalDirectory> openBeneathFolder(std::shared_ptr<LocalDirectory> start,
                                                  const QStringList& folderPath,
                                                  const QString& relativePath, LocalWork& work) {
    // An empty list returns `start` itself. Each step lets go of the folder before it, whose
    // descriptor closes unless someone else still holds that folder.
    for (const QString& component : folderPath) {
        work.checkpoint();
        start = openStep(*start, component, relativePath);
    }
    return start;
}

std::shared_ptr<LocalDirectory> openContainedFolder(const QStringList& folderPath,
                                                    const QString& rootPath,
                                                    const QString& relativePath, LocalWork& work) {
    return openBeneathFolder(openRoot(rootPath), folderPath, relativePath, work);
}

// The item `name` of `folder`: a regular file or a folder, else `unsupportedEntry`.
struct stat statContained(const LocalDirectory& folder, const QString& name,
                          const QString& relativePath, bool allowsMissing, bool* missing) {
    struct stat info {};
    if (::fstatat(folder.descriptor(), singleComponentName(name).constData(), &info,
                  AT_SYMLINK_NOFOLLOW) != 0) {
        // `missing` must point to a flag when `allowsMissing` is set; with false, null is fine.
        // The record returned for a missing item is all zero, so callers have to look at the flag
        // before they use it.
        if (allowsMissing && errno == ENOENT) {
            *missing = true;
            return info;
        }
        throwPosixError("fstatat");
    }
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        throw unsupportedKindError(relativePath, info);
    return info;
}

// A rename by hard link whose old name could not be dropped: the item holds both names, and
// the rename did not happen. The new name goes again while the old one still holds the item,
// so nothing reads as moved that was not; a name that is no longer the item stays as it is.
// Keeps errno as the failed removal left it.
void dropSecondName(int from, const QByteArray& fromName, int to, const QByteArray& toName,
                    const struct stat& item) {
    const int error = errno;
    const auto isItem = [&item](int folder, const QByteArray& name) {
        struct stat now {};
        return ::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
               now.st_dev == item.st_dev && now.st_ino == item.st_ino;
    };
    // Both names are looked up again just before the removal. If the old name has gone meanwhile,
    // the new one may be the item's last, and removing it would lose the data.
    if (isItem(from, fromName) && isItem(to, toName))
        (void)::unlinkat(to, toName.constData(), 0);
    errno = error;
}

DigestText digestOf(const LocalDirectory& folder, const QString& name, const struct stat& info,
                    LocalWork& work) {
    // Opening through `openRegularFile` ties the digest to `info`: if another file took the name
    // since that record was made, the result is `changed` and not a digest of the wrong file.
    const FileHandle file = folder.openRegularFile(LocalEntry{name, info});
    return sha256OfDescriptor(file.descriptor(), work).sha256;
}

} // namespace

std::shared_ptr<HeldTemporaryFile> HeldTemporaryFile::create(const QString& targetRelativePath,
                                                             const QString& root,
                                                             std::stop_token stop) {
    // A cache for this one call. The folder outlives it, because the new object shares ownership
    // of it.
    LocalFolderCache folders(root);
    return create(targetRelativePath, folders, std::move(stop));
}

// Opens the target's folder, records the target as it is before the download, then creates an
// empty temporary file next to it. Being in the same folder is what lets `placeOverTarget` finish
// with a plain rename.
std::shared_ptr<HeldTemporaryFile> HeldTemporaryFile::create(const QString& targetRelativePath,
                                                             LocalFolderCache& folders,
                                                             std::stop_token stop) {
    validateRelativePath(targetRelativePath);
    QStringList components = relativePathComponents(targetRelativePath);
    std::shared_ptr<HeldTemporaryFile> held(new HeldTemporaryFile());
    held->m_targetRelativePath = targetRelativePath;
    // `takeLast` needs at least one component, so an empty path must not get past the validation
    // above.
    held->m_targetName = components.takeLast();
    held->m_folder = folders.folder(components, targetRelativePath, stop);
    // Asked for only after `folder`, which is the call that opens the root and fills in its path.
    QString folderPath = folders.rootPath();
    for (const QString& component : std::as_const(components))
        folderPath += u'/' + component;
    // Includes the digest of an existing file, so a target that is edited during the download is
    // noticed even if its size and time stay the same. No target is recorded as an empty optional.
    held->m_before = held->targetNow(stop);

    const QString name = temporarySiblingName();
    // O_EXCL makes creation fail if the name exists in any form, a link included. Mode 0600 keeps
    // the unfinished file readable only by its owner.
    const int descriptor = openBeneath(held->m_folder->descriptor(), singleComponentName(name),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throwPosixError("openat");
    const FileHandle file(descriptor);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        // The file is removed by hand here, because `m_present` is still false and `discard` would
        // leave it behind.
        const int error = errno;
        (void)::unlinkat(held->m_folder->descriptor(), singleComponentName(name).constData(), 0);
        errno = error;
        throwPosixError("fstat");
    }
    held->m_name = name;
    held->m_path = folderPath + u'/' + name;
    // Device and inode identify the file from now on. Both `placeOverTarget` and `discard` compare
    // them before they touch the name.
    held->m_device = info.st_dev;
    held->m_inode = info.st_ino;
    // Set last, once name, path and identity are all recorded, since `discard` depends on them.
    held->m_present = true;
    return held;
}

// A missing target is an empty optional, a folder a snapshot without digest, and a regular file is
// hashed in full each time. A link or special file is refused.
std::optional<FileSnapshot> HeldTemporaryFile::targetNow(std::stop_token stop) const {
    const QByteArray name = singleComponentName(m_targetName);
    struct stat info {};
    if (::fstatat(m_folder->descriptor(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throwPosixError("fstatat");
    }
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        throw ManualTransferError::unsupportedEntry(m_targetRelativePath);
    FileSnapshot snapshot = snapshotFromStat(m_targetRelativePath, info);
    if (S_ISREG(info.st_mode)) {
        StoppableWork stoppable(std::move(stop));
        const FileHandle file = m_folder->openRegularFile(LocalEntry{m_targetName, info});
        snapshot.sha256 = sha256OfDescriptor(file.descriptor(), stoppable.work).sha256;
    }
    return snapshot;
}

void HeldTemporaryFile::placeOverTarget(const FileSnapshot& downloaded, std::stop_token stop) {
    // Compares presence as well as content: a target that appeared, vanished or changed since
    // `create` stops the placement.
    if (targetNow(stop) != m_before)
        throw ManualTransferError::changed(m_targetRelativePath);
    const QByteArray name = singleComponentName(m_name);
    struct stat info {};
    struct stat written {};
    // The temporary file is looked up twice, through the open folder and by its path text. Both
    // must reach the inode created earlier, so a folder that was moved or replaced since then is
    // noticed although its descriptor still works.
    if (!m_present ||
        ::fstatat(m_folder->descriptor(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_dev != m_device || info.st_ino != m_inode ||
        ::lstat(QFile::encodeName(m_path).constData(), &written) != 0 ||
        written.st_dev != m_device || written.st_ino != m_inode || info.st_size != downloaded.size)
        throw ManualTransferError::changed(m_targetRelativePath);
    // Without a digest from the download, the size compared above is the only check of the
    // content.
    if (downloaded.sha256) {
        StoppableWork stoppable(std::move(stop));
        const FileHandle file = m_folder->openRegularFile(LocalEntry{m_name, info});
        if (sha256OfDescriptor(file.descriptor(), stoppable.work).sha256 != *downloaded.sha256)
            throw ManualTransferError::changed(m_targetRelativePath);
    }
    // A rename within one folder replaces the target in one step: a reader sees the old file or
    // the new one, not a part of either.
    if (::renameat(m_folder->descriptor(), name.constData(), m_folder->descriptor(),
                   singleComponentName(m_targetName).constData()) != 0)
        throwPosixError("renameat");
    // The temporary name is gone now, so a later `discard` does nothing. When a check above
    // throws, the flag stays true and `discard` can still clean up.
    m_present = false;
}

void HeldTemporaryFile::discard() noexcept {
    if (!m_present)
        return;
    // Cleared before the attempt, so a second call does nothing even if this removal fails.
    m_present = false;
    try {
        const QByteArray name = singleComponentName(m_name);
        // Another file may have taken the name. It is removed only if it is still the regular file
        // that `create` made.
        struct stat info {};
        if (::fstatat(m_folder->descriptor(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_dev == m_device && info.st_ino == m_inode)
            (void)::unlinkat(m_folder->descriptor(), name.constData(), 0);
    } catch (...) {
    }
}

QString createTemporarySiblingFile(const QString& destinationPath) {
    // `destinationPath` must contain a slash. "/srv/a/b.txt" gives the folder "/srv/a".
    const QString folder = destinationPath.left(destinationPath.lastIndexOf(u'/'));
    const QString path = folder + u'/' + temporarySiblingName();
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throwPosixError("open");
    ::close(descriptor);
    // The file stays behind, empty and closed. The caller fills it and has to rename or delete it.
    return path;
}

QString resolveContainedLocalPath(const QString& relativePath, const QString& root,
                                  bool allowsMissingLeaf) {
    validateRelativePath(relativePath, true);
    // For "a/b.txt" the loop examines the root's "a" and then "a/b.txt" itself. An empty path runs
    // no round and returns the resolved root.
    QString current = resolvedRootPath(root);

    const QStringList pieces = relativePathComponents(relativePath);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        current += u'/' + pieces[i];
        const bool isLast = i == pieces.size() - 1;
        struct stat info {};
        if (::lstat(QFile::encodeName(current).constData(), &info) != 0) {
            // Only the last component may be missing. If "a" is missing in "a/b.txt", ENOENT is
            // thrown even when `allowsMissingLeaf` is set.
            if (allowsMissingLeaf && isLast && errno == ENOENT)
                return current;
            throwPosixError("lstat");
        }
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
            throw ManualTransferError::unsupportedEntry(relativePath);
        // A regular file in the middle of the path cannot hold the rest of it.
        if (!isLast && !S_ISDIR(info.st_mode))
            throw ManualTransferError::invalidPath(relativePath);
    }
    return current;
}

FileSnapshot snapshotLocalItem(const QString& relativePath, const QString& root, bool withDigest,
                               std::stop_token stop) {
    validateRelativePath(relativePath, true);
    StoppableWork stoppable(std::move(stop));
    QStringList components = relativePathComponents(relativePath);
    // An empty path means the root itself. It has no parent to look it up in, so the record taken
    // when it was opened is used.
    if (components.isEmpty()) {
        const auto folder = openRoot(resolvedRootPath(root));
        return snapshotFromStat(relativePath, folder->info());
    }
    const QString name = components.takeLast();
    const auto folder =
        openContainedFolder(components, resolvedRootPath(root), relativePath, stoppable.work);
    // The missing flag may be null because a missing item is thrown as ENOENT here.
    const struct stat info = statContained(*folder, name, relativePath, false, nullptr);
    FileSnapshot snapshot = snapshotFromStat(relativePath, info);
    if (withDigest && S_ISREG(info.st_mode))
        snapshot.sha256 = digestOf(*folder, name, info, stoppable.work);
    return snapshot;
}

std::shared_ptr<LocalDirectory> LocalFolderCache::folder(const QStringList& components,
                                                         const QString& relativePath,
                                                         std::stop_token stop) {
    std::shared_ptr<LocalDirectory> start;
    {
        std::lock_guard guard(m_lock);
        // The root is opened once and kept. Both members are set only after `openRoot` succeeds,
        // so a failed call leaves them unset and the next one tries again.
        if (!m_rootFolder) {
            const QString path = resolvedRootPath(m_root);
            m_rootFolder = openRoot(path);
            m_rootPath = path;
        }
        // Kept folders are matched by their component names and returned as they were opened,
        // without another look at the disk.
        for (const auto& [kept, folder] : m_folders)
            if (kept == components)
                return folder;
        start = m_rootFolder;
    }
    // The walk runs outside the lock, so a slow disk does not hold up other threads. Two threads
    // may then walk to the same folder and both add it; later searches find the first of the two.
    StoppableWork stoppable(std::move(stop));
    std::shared_ptr<LocalDirectory> folder =
        openBeneathFolder(std::move(start), components, relativePath, stoppable.work);
    std::lock_guard guard(m_lock);
    // Makes room by dropping the entry added first, however recently it was used. Callers that
    // still hold that folder keep it open.
    if (m_folders.size() >= keptFolders)
        m_folders.erase(m_folders.begin());
    m_folders.emplace_back(components, folder);
    return folder;
}

QString LocalFolderCache::rootPath() {
    // The path is filled in by the first successful `folder` call, so ask for it only after one.
    std::lock_guard guard(m_lock);
    return m_rootPath;
}

LocalSourceFile examineLocalSourceFile(const QString& relativePath, LocalFolderCache& folders,
                                       std::stop_token stop) {
    validateRelativePath(relativePath);
    QStringList components = relativePathComponents(relativePath);
    const QString name = components.takeLast();
    // Passes a copy of the token, which is moved away on the next line.
    const auto folder = folders.folder(components, relativePath, stop);
    StoppableWork stoppable(std::move(stop));
    LocalSourceFile source;
    source.path = folders.rootPath();
    const struct stat info = statContained(*folder, name, relativePath, false, nullptr);
    source.snapshot = snapshotFromStat(relativePath, info);
    // A folder is accepted too; its snapshot just has no digest.
    if (S_ISREG(info.st_mode))
        source.snapshot.sha256 = digestOf(*folder, name, info, stoppable.work);
    for (const QString& component : std::as_const(components))
        source.path += u'/' + component;
    source.path += u'/' + name;
    return source;
}

std::vector<FileSnapshot> listLocalDirectory(const QString& relativePath, const QString& root,
                                             bool skipsInternalItems, bool withDigests,
                                             std::stop_token stop) {
    validateRelativePath(relativePath, true);
    // Opens the root from its path for this one listing. Callers that list many folders can pass
    // an open root to the other overload instead.
    return listLocalDirectory(relativePath, openRoot(resolvedRootPath(root)), skipsInternalItems,
                              withDigests, std::move(stop));
}

std::vector<FileSnapshot> listLocalDirectory(const QString& relativePath,
                                             const std::shared_ptr<LocalDirectory>& root,
                                             bool skipsInternalItems, bool withDigests,
                                             std::stop_token stop) {
    validateRelativePath(relativePath, true);
    StoppableWork stoppable(std::move(stop));
    const auto folder =
        openBeneathFolder(root, relativePathComponents(relativePath), relativePath, stoppable.work);
    std::vector<FileSnapshot> snapshots;
    // The last argument lets names that differ only in Unicode form pass, so both show up in the
    // listing and do not fail it.
    for (const QString& name : folder->names(stoppable.work, relativePath, true)) {
        const QString child = primitiveChildPath(relativePath, name);
        // Skipped before the name checks and the `stat`, so an internal item cannot make the
        // listing fail.
        if (skipsInternalItems && isInternalItem(child))
            continue;
        // Said for what it is, and shown escaped: the raw name would break the message's line.
        if (unicode::containsControlCharacters(name))
            throw ManualTransferError::unsupportedEntry(shownEntryName(child),
                                                        EntryRefusal::controlCharacter);
        validateRelativePath(name, false);
        stoppable.work.checkpoint();
        // A name that vanished since it was listed fails the whole listing with ENOENT here,
        // whereas `LocalDirectory::entries` leaves such names out.
        const struct stat info = statContained(*folder, name, child, false, nullptr);
        FileSnapshot snapshot = snapshotFromStat(child, info);
        if (withDigests && S_ISREG(info.st_mode))
            snapshot.sha256 = digestOf(*folder, name, info, stoppable.work);
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

void removeLocalItemIfUnchanged(const FileSnapshot& expected, const QString& root,
                                std::stop_token stop) {
    validateRelativePath(expected.relativePath);
    LocalFolderCursor folders(openLocalRoot(root));
    const LocalRemovalCheck checked = checkLocalRemoval(expected, folders, stop);
    // The last point at which a stop request counts: the removal below takes no token.
    throwIfStopRequested(stop);
    removeCheckedLocalItem(checked, expected);
}

std::shared_ptr<LocalDirectory> openLocalRoot(const QString& root) {
    return openRoot(resolvedRootPath(root));
}

std::pair<std::shared_ptr<LocalDirectory>, QString>
LocalFolderCursor::parentOf(const QString& relativePath, std::stop_token stop) {
    validateRelativePath(relativePath);
    QStringList components = relativePathComponents(relativePath);
    QString name = components.takeLast();
    // Neighbours share one walk: "a/b/x" and "a/b/y" use the same open "a/b", while "a/c/z" is
    // walked from the root again. The kept folder is not compared with the disk.
    if (!m_folder || components != m_components) {
        // Reset before the walk. If the walk throws, no folder remains that could be taken for the
        // one `m_components` names, and the next call starts over.
        m_folder.reset();
        StoppableWork stoppable(std::move(stop));
        m_folder = openBeneathFolder(m_root, components, relativePath, stoppable.work);
        m_components = std::move(components);
    }
    return {m_folder, std::move(name)};
}

std::shared_ptr<LocalDirectory> LocalRootDescent::parentOf(const QString& relativePath,
                                                           std::stop_token stop) {
    validateRelativePath(relativePath);
    QStringList components = relativePathComponents(relativePath);
    // Only the parent is wanted. The item's own name is not examined, so it may be missing.
    components.removeLast();
    StoppableWork stoppable(std::move(stop));
    std::shared_ptr<LocalDirectory> folder = m_root;
    std::size_t level = 0;
    for (const QString& component : std::as_const(components)) {
        stoppable.work.checkpoint();
        bool kept = false;
        // An open folder from the last call is reused only if its name still leads to it. That
        // costs one `stat` per level, and a folder swapped between two calls is noticed.
        if (level < m_levels.size() && m_levels[level].first == component) {
            const struct stat& held = m_levels[level].second->info();
            struct stat now {};
            kept = ::fstatat(folder->descriptor(), singleComponentName(component).constData(), &now,
                             AT_SYMLINK_NOFOLLOW) == 0 &&
                   S_ISDIR(now.st_mode) && now.st_dev == held.st_dev && now.st_ino == held.st_ino;
        }
        if (!kept) {
            // The deeper levels hang below the folder being replaced, so they go with it. After
            // "a/b/c/x", the path "a/d/y" keeps "a", puts "d" in place of "b" and drops "c".
            m_levels.resize(level);
            m_levels.emplace_back(component, openStep(*folder, component, relativePath));
        }
        folder = m_levels[level].second;
        ++level;
    }
    // A path shorter than the last one leaves deeper levels over. They are closed here, so the
    // chain matches the path just walked.
    m_levels.resize(level);
    return folder;
}

void addLocalDigest(FileSnapshot& file, LocalFolderCursor& folders, std::stop_token stop) {
    const auto [folder, name] = folders.parentOf(file.relativePath, stop);
    StoppableWork stoppable(std::move(stop));
    const struct stat info = statContained(*folder, name, file.relativePath, false, nullptr);
    // A digest is asked for a file, so a folder now under that name counts as a change.
    if (!S_ISREG(info.st_mode))
        throw ManualTransferError::changed(file.relativePath);
    const FileHandle handle = folder->openRegularFile(LocalEntry{name, info});
    // Size and time are taken from the opened descriptor, so they describe the same file as the
    // digest and not what the name may lead to by then.
    struct stat opened {};
    if (::fstat(handle.descriptor(), &opened) != 0)
        throwPosixError("fstat");
    FileSnapshot fresh = snapshotFromStat(file.relativePath, opened);
    fresh.sha256 = sha256OfDescriptor(handle.descriptor(), stoppable.work).sha256;
    // The whole snapshot is replaced, not just its digest, and only at the end: if something
    // throws, the caller's snapshot is as before.
    file = std::move(fresh);
}

// Removes nothing. It compares the item with `expected` and hands back the open parent, the name
// and the `stat` record, which `removeCheckedLocalItem` compares again at the moment of removal.
LocalRemovalCheck checkLocalRemoval(const FileSnapshot& expected, LocalFolderCursor& folders,
                                    std::stop_token stop) {
    const QString& relativePath = expected.relativePath;
    auto [folder, name] = folders.parentOf(relativePath, stop);
    StoppableWork stoppable(std::move(stop));
    const struct stat info = statContained(*folder, name, relativePath, false, nullptr);
    const bool isFolder = expected.kind == SnapshotKind::directory;
    FileSnapshot current = snapshotFromStat(relativePath, info);
    if (S_ISREG(info.st_mode)) {
        current.sha256 = digestOf(*folder, name, info, stoppable.work);
        // Skipped when a folder was expected but a file is found: that mismatch is left to the
        // comparison of kinds below, which throws `changed`.
        if (!isFolder)
            ensureSnapshotUnchanged(expected, current);
    }
    // For a folder this is the only comparison, as its time and contents are not looked at.
    if (current.kind != expected.kind)
        throw ManualTransferError::changed(relativePath);
    return LocalRemovalCheck{std::move(folder), std::move(name), info};
}

// Works from the parent folder that the check left open, so the path is not walked again.
void removeCheckedLocalItem(const LocalRemovalCheck& checked, const FileSnapshot& expected) {
    const bool isFolder = expected.kind == SnapshotKind::directory;
    // The name must still be the item examined when it goes.
    const QByteArray bytes = singleComponentName(checked.name);
    struct stat now {};
    if (::fstatat(checked.folder->descriptor(), bytes.constData(), &now, AT_SYMLINK_NOFOLLOW) !=
            0 ||
        now.st_dev != checked.info.st_dev || now.st_ino != checked.info.st_ino ||
        (now.st_mode & S_IFMT) != (checked.info.st_mode & S_IFMT))
        throw ManualTransferError::changed(expected.relativePath);
    // Removals go in batches, so a file may wait a while after its check: a rewrite in place
    // keeps the inode but moves the change time, which no read of ours does. The change time
    // also moves when another link to the file goes (a hard-linked pair deleted together), so
    // a moved change time alone sends the file to be read again. A folder's times move with
    // our own removals of its children, so only files are held to theirs.
    const auto sameTime = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    if (S_ISREG(now.st_mode)) {
        // Size and modification time are compared first. A difference in either is a change, with
        // no need to read the file.
        if (now.st_size != checked.info.st_size || !sameTime(now.st_mtim, checked.info.st_mtim))
            throw ManualTransferError::changed(expected.relativePath);
        if (!sameTime(now.st_ctim, checked.info.st_ctim)) {
            // An empty token cannot be stopped, so once the file has to be read again the reading
            // runs to its end.
            StoppableWork stoppable{std::stop_token{}};
            // Without an expected digest there is nothing to prove the content by, and the file
            // counts as changed.
            if (!expected.sha256 ||
                digestOf(*checked.folder, checked.name, now, stoppable.work) != *expected.sha256)
                throw ManualTransferError::changed(expected.relativePath);
        }
    }
    // AT_REMOVEDIR removes only an empty folder, so the children have to be removed before it;
    // otherwise this throws the system's error.
    if (::unlinkat(checked.folder->descriptor(), bytes.constData(), isFolder ? AT_REMOVEDIR : 0) !=
        0)
        throwPosixError(isFolder ? "rmdir" : "unlink");
}

QCoro::Task<std::vector<FileSnapshot>> listLocalDirectoryAsync(WorkerPool& pool,
                                                               QString relativePath, QString root) {
    // The strings move into the job because it runs on a pool thread. The `false` keeps internal
    // items in the listing.
    auto work = [relativePath = std::move(relativePath), root = std::move(root)] {
        return listLocalDirectory(relativePath, root, false);
    };
    co_return co_await pool.run(std::move(work));
}

QCoro::Task<std::vector<FileSnapshot>> listVisibleRemoteItems(ManualRemoteAccess& access,
                                                              QString relativePath) {
    auto listing = access.list(std::move(relativePath));
    std::vector<FileSnapshot> entries = co_await listing;
    // Links and internal items are dropped from the answer after it arrives, so the remote side
    // still lists them.
    std::erase_if(entries, [](const FileSnapshot& entry) {
        return entry.kind == SnapshotKind::symbolicLink || isInternalItem(entry.relativePath);
    });
    co_return entries;
}

void createLocalDirectories(const QString& relativePath, const QString& root,
                            const ProtectionPolicy& protection, std::stop_token stop) {
    validateRelativePath(relativePath, true);
    StoppableWork stoppable(std::move(stop));
    std::shared_ptr<LocalDirectory> folder = openRoot(resolvedRootPath(root));
    QString current;
    for (const QString& piece : relativePathComponents(relativePath)) {
        stoppable.work.checkpoint();
        // Grows by one level per round: "a/b/c" is checked as "a", "a/b" and "a/b/c". A protected
        // level stops the work there, even if the folder exists, and folders made in earlier
        // rounds stay.
        current = primitiveChildPath(current, piece);
        validateRelativePath(current, false);
        if (isInternalItemPath(current) || !protection.allowsChange(current))
            throw ManualTransferError::protectedPath(current);
        const QByteArray bytes = singleComponentName(piece);
        bool missing = false;
        const struct stat info = statContained(*folder, piece, current, true, &missing);
        if (!missing && !S_ISDIR(info.st_mode))
            throw ManualTransferError::unsupportedEntry(current);
        // Mode 0777 before the process's creation mask, as the file manager creates folders.
        if (missing && ::mkdirat(folder->descriptor(), bytes.constData(), 0777) != 0 &&
            errno != EEXIST)
            throwPosixError("mkdir");
        // Opens whatever holds the name now, whether found, just made or made by someone else
        // after the look above. A file or link that slipped in is refused here.
        folder = openStep(*folder, piece, current);
    }
}

void renameLocalItem(const QString& relativePath, const QString& newRelativePath,
                     const QString& root) {
    validateRelativePath(relativePath);
    validateRelativePath(newRelativePath);
    const std::shared_ptr<LocalDirectory> rootFolder = openLocalRoot(root);
    // A cursor keeps one parent at a time, so each side has its own. Both start from the same open
    // root, so old and new path belong to the same tree.
    LocalFolderCursor fromFolders(rootFolder);
    LocalFolderCursor toFolders(rootFolder);
    const auto [fromFolder, fromName] = fromFolders.parentOf(relativePath, {});
    const auto [toFolder, toName] = toFolders.parentOf(newRelativePath, {});
    const struct stat item = statContained(*fromFolder, fromName, relativePath, false, nullptr);
    bool missing = false;
    const struct stat there = statContained(*toFolder, toName, newRelativePath, true, &missing);
    const int from = fromFolder->descriptor();
    const int to = toFolder->descriptor();
    const QByteArray fromBytes = singleComponentName(fromName);
    const QByteArray toBytes = singleComponentName(toName);
    if (missing) {
        // RENAME_NOREPLACE lets the kernel refuse a name that was taken after the look above, so
        // nothing is overwritten.
        if (::renameat2(from, fromBytes.constData(), to, toBytes.constData(), RENAME_NOREPLACE) ==
            0)
            return;
        if (errno == EEXIST)
            throw ManualTransferError::alreadyExists(toName);
        if (errno != EINVAL && errno != ENOSYS)
            throwPosixError("renameat2");
        // File systems without exclusive renames (some network shares): a hard link fails
        // when the name is taken, and only then is the old name dropped.
        if (S_ISREG(item.st_mode) &&
            ::linkat(from, fromBytes.constData(), to, toBytes.constData(), 0) == 0) {
            // For a moment the file has both names. If the old one cannot be removed,
            // `dropSecondName` takes the new one back and the failure is reported.
            if (::unlinkat(from, fromBytes.constData(), 0) == 0)
                return;
            dropSecondName(from, fromBytes, to, toBytes, item);
            throwPosixError("unlink");
        }
        // This can only be the answer of `linkat`. For a folder no link was tried, and errno is
        // still the EINVAL or ENOSYS of `renameat2`.
        if (errno == EEXIST)
            throw ManualTransferError::alreadyExists(toName);
        // Reached by folders, which cannot be hard-linked, and by files on file systems that
        // refuse the link.
        if (::renameat(from, fromBytes.constData(), to, toBytes.constData()) != 0)
            throwPosixError("rename");
        return;
    }
    // The new name already leads to the item itself, as when "Photo" becomes "photo" on a file
    // system that ignores case. No other item is in the way, so a plain rename will do.
    if (there.st_dev == item.st_dev && there.st_ino == item.st_ino) {
        if (::renameat(from, fromBytes.constData(), to, toBytes.constData()) != 0)
            throwPosixError("rename");
        return;
    }
    throw ManualTransferError::alreadyExists(toName);
}

} // namespace vistrel
