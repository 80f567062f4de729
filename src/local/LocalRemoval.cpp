/*
 * Removes one file or folder from the target, working from the session's root down through open
 * parent folders, so the final checks and `unlinkat` calls name a single component relative to a
 * descriptor. `removeTargetItem` first settles that the entry is the expected one and of the
 * expected type. A file then goes to the Trash or, failing that, is handed to
 * `keepReplacedVersion` and unlinked. Folders go through `AT_REMOVEDIR`, which the system refuses
 * for a folder that still has content. Disagreement with the recorded `stat` data stops the work
 * with an exception, and steps already done are not undone.
 */
#include "local/LocalRemoval.h"

#include "local/files/LocalCopy.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace vistrel {

namespace {

// One Trash move at a time in the whole process.
std::mutex& trashLock() {
    static std::mutex lock;
    return lock;
}

// Nanoseconds become a fraction: 1700000000 s and 500000000 ns give 1700000000.5. A double of that
// size cannot hold single nanoseconds, so two `stat` results are compared by their raw fields
// instead.
Date removalModificationDate(const struct stat& info) {
    return Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                      double(info.st_mtim.tv_nsec) / 1e9);
}

bool sameTypeSizeAndDate(const struct stat& a, const struct stat& b) {
    // Only the type bits of the mode count, so a change of permissions alone is no difference.
    return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

bool removalSameIdentity(const struct stat& a, const struct stat& b) {
    // Device and inode also catch a file swapped for another one of equal size and date.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && sameTypeSizeAndDate(a, b);
}

[[noreturn]] void throwRemovalChanged(const QString& relativePath) {
    throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, relativePath);
}

// True when the Trash took the file away from the target.
bool movedToTrash(LocalWork& work, const LocalEntry& entry, const LocalDirectory& parent,
                  const QString& relativePath, const TrashFunction& trash) {
    const std::optional<QString> folderPath = parent.currentPath();
    if (!folderPath || !trash)
        return false;
    const QString path = *folderPath + u'/' + entry.name;
    struct stat byPath {};
    // The Trash works on a path, not on the open folder. The path must lead to the same inode as
    // `entry`, or the Trash would take another file.
    if (::lstat(path.toUtf8().constData(), &byPath) != 0 ||
        !removalSameIdentity(byPath, entry.info))
        return false;
    try {
        // A throw here only means "not trashed": the caller goes on to keep a version and meets
        // its own checkpoint before it unlinks.
        work.checkpoint();
    } catch (...) {
        return false;
    }
    std::optional<QString> placed;
    try {
        std::lock_guard guard(trashLock());
        placed = trash(path);
    } catch (...) {
        return false;
    }
    struct stat moved {};
    // What landed in the Trash must match in device, type, size and date. A mismatch throws
    // instead of returning false, so the caller does not go on to delete whatever now has the
    // name.
    if (placed && ::lstat(placed->toUtf8().constData(), &moved) == 0 &&
        (moved.st_dev != entry.info.st_dev || !sameTypeSizeAndDate(moved, entry.info)))
        throwRemovalChanged(relativePath);
    struct stat now {};
    const QByteArray name = singleComponentName(entry.name);
    // The target decides, not the Trash's answer. If the entry was inode 41, finding 41 under the
    // name means it is still there, while finding 57 means it left and a newcomer must be left
    // alone. Size and date are not compared, so a file edited in place still counts as present.
    if (::fstatat(parent.descriptor(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    return !(now.st_dev == entry.info.st_dev && now.st_ino == entry.info.st_ino &&
             (now.st_mode & S_IFMT) == (entry.info.st_mode & S_IFMT));
}

void removeTargetFile(const LocalEntry& entry, const LocalDirectory& parent,
                      const QString& destinationPath, const QString& relativePath,
                      const LocalSession& session, const QString& keptVersionsFolder,
                      LocalWork& work, const TrashFunction& trash) {
    if (!session.isVolumeRoot() && movedToTrash(work, entry, parent, relativePath, trash))
        return;
    // Must come before the unlink: if keeping the version throws, the file stays where it is.
    keepReplacedVersion(entry, parent, destinationPath, std::nullopt, session, work,
                        keptVersionsFolder);
    const QByteArray name = singleComponentName(entry.name);
    struct stat now {};
    // The file may have changed while its version was being kept, and those later bytes would be
    // lost, so its identity is checked again.
    if (::fstatat(parent.descriptor(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        !removalSameIdentity(now, entry.info))
        throwRemovalChanged(relativePath);
    work.checkpoint();
    if (::unlinkat(parent.descriptor(), name.constData(), 0) != 0)
        throwPosixError("unlinkat");
}

// Works depth first, since a folder can go only once its subfolders are gone. The first entry that
// is not a folder ends the recursion, and empty siblings removed before it stay removed.
void removeEmptyFolders(LocalWork& work, const LocalDirectory& parent, const QString& name,
                        const QString& relativePath) {
    const std::shared_ptr<LocalDirectory> folder = parent.child(name, false, work);
    if (!folder)
        throwRemovalChanged(relativePath);
    for (const LocalEntry& entry : folder->entries(work, relativePath)) {
        if (!S_ISDIR(entry.info.st_mode))
            throwRemovalChanged(relativePath);
        removeEmptyFolders(work, *folder, entry.name, relativePath);
    }
    work.checkpoint();
    if (::unlinkat(parent.descriptor(), singleComponentName(name).constData(), AT_REMOVEDIR) != 0) {
        // POSIX allows either code for a folder that is not empty; here it means something
        // appeared after the listing.
        if (errno == ENOTEMPTY || errno == EEXIST)
            throwRemovalChanged(relativePath);
        throwPosixError("unlinkat");
    }
}

} // namespace

bool removeFolderOfEmptyFolders(LocalWork& work, const LocalSession& session,
                                const QString& parentPath, const QString& name,
                                const QString& relativePath) {
    std::shared_ptr<LocalDirectory> parent = session.root();
    for (const QString& component : relativePathComponents(parentPath)) {
        work.checkpoint();
        // A missing parent returns false here, whereas `removeTargetItem` treats it as a change
        // and throws.
        parent = parent->child(component, false, work);
        if (!parent)
            return false;
    }
    struct stat info {};
    // Links are not followed, so a symbolic link to a folder counts as no folder.
    if (::fstatat(parent->descriptor(), singleComponentName(name).constData(), &info,
                  AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISDIR(info.st_mode))
        return false;
    removeEmptyFolders(work, *parent, name, relativePath);
    return true;
}

void removeTargetItem(LocalWork& work, const QString& destinationPath, const LocalSession& session,
                      const QString& relativePath, const std::optional<FileSnapshot>& expected,
                      bool isFolder, const TrashFunction& trash,
                      const QString& keptVersionsFolder) {
    // For "a/b/c.txt" the walk opens a, then b, and `name` is "c.txt".
    QStringList components = relativePathComponents(destinationPath);
    const QString name = components.isEmpty() ? QString() : components.takeLast();
    std::shared_ptr<LocalDirectory> parent = session.root();
    for (const QString& component : components) {
        work.checkpoint();
        parent = parent->child(component, false, work);
        if (!parent)
            throwRemovalChanged(relativePath);
    }

    std::optional<LocalEntry> entry;
    // With a recorded digest, `findUnchangedEntry` does the check. Otherwise the name must be
    // listed, and a regular file is compared with the snapshot without a digest.
    if (expected && expected->kind == SnapshotKind::regularFile && expected->sha256) {
        entry = findUnchangedEntry(work, *parent, name, relativePath, expected);
        if (!entry)
            throwRemovalChanged(relativePath);
    } else {
        if (!parent->names(work, relativePath).contains(name))
            throwRemovalChanged(relativePath);
        entry = parent->entry(name);
        if (expected && S_ISREG(entry->info.st_mode)) {
            // The path is copied from `expected`, so only the size, date and kind read now can
            // differ.
            const FileSnapshot current{expected->relativePath, qint64(entry->info.st_size),
                                       removalModificationDate(entry->info), std::nullopt,
                                       SnapshotKind::regularFile};
            ensureSnapshotUnchanged(*expected, current);
        }
    }
    const bool foundFolder = S_ISDIR(entry->info.st_mode);
    // A symbolic link or device is neither folder nor regular file, so it is refused whatever
    // `isFolder` says.
    if (foundFolder != isFolder || (!foundFolder && !S_ISREG(entry->info.st_mode)))
        throw ManualTransferError(ManualTransferError::Case::changed, relativePath);
    work.checkpoint();
    if (foundFolder) {
        // Not recursive: a folder with content makes this fail with a POSIX error.
        if (::unlinkat(parent->descriptor(), singleComponentName(name).constData(), AT_REMOVEDIR) !=
            0)
            throwPosixError("unlinkat");
        return;
    }
    removeTargetFile(*entry, *parent, destinationPath, relativePath, session, keptVersionsFolder,
                     work, trash);
}

} // namespace vistrel
