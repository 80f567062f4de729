#pragma once

#include "model/FileSnapshot.h"
#include "model/ManualRemoteAccess.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace vistrel {

class LocalDirectory;
class ProtectionPolicy;
class WorkerPool;

// The only way the manual transfers reach local files: a relative path under a root folder,
// resolved without ever following a symbolic link. Each call opens the root once and walks
// one component at a time beneath it, acting on the verified parent's descriptor. Failures are
// `ManualTransferError`, `SystemError` with errno, or `CancellationError`.

// The folders of one operation's local items, for steps that run at once on several workers:
// the root is resolved and opened once, at the first use, and a folder reached beneath it (one
// component at a time, never through a link) stays open for the items that follow in it, a
// few folders at a time. Safe from any thread.
class LocalFolderCache {
public:
    explicit LocalFolderCache(QString root)
        : m_root(std::move(root)) {}

    // The folder `components` below the root; `relativePath` labels the errors.
    std::shared_ptr<LocalDirectory> folder(const QStringList& components,
                                           const QString& relativePath, std::stop_token stop);
    // The root's path as the walks start from it; valid once `folder` has answered.
    QString rootPath();

private:
    static constexpr std::size_t keptFolders = 16;

    std::mutex m_lock;
    QString m_root;
    QString m_rootPath;
    std::shared_ptr<LocalDirectory> m_rootFolder;
    std::vector<std::pair<QStringList, std::shared_ptr<LocalDirectory>>> m_folders;
};

// A new empty file "transfer.vistrel-temp-<uuid>" (mode 0600) beside `destinationPath`,
// created exclusively; its path.
QString createTemporarySiblingFile(const QString& destinationPath);

// A download's temporary file, held by the folder that receives it rather than by path: the
// folder is reached from the root one component at a time (never through a link) when the
// file is made, and the file is renamed or removed in that folder, by its one name, only while
// that name is still the inode made here.
class HeldTemporaryFile {
public:
    // Reads the state of the target (absent, or its snapshot with digest), then creates
    // "transfer.vistrel-temp-<uuid>" (mode 0600, exclusively) in the folder that holds
    // `targetRelativePath` under `root`. Every folder on the way must exist.
    static std::shared_ptr<HeldTemporaryFile>
    create(const QString& targetRelativePath, const QString& root, std::stop_token stop = {});
    // The same, reaching the folder through `folders`.
    static std::shared_ptr<HeldTemporaryFile>
    create(const QString& targetRelativePath, LocalFolderCache& folders, std::stop_token stop = {});
    HeldTemporaryFile(const HeldTemporaryFile&) = delete;
    HeldTemporaryFile& operator=(const HeldTemporaryFile&) = delete;
    ~HeldTemporaryFile() { discard(); }

    // The file's absolute path, for a writer that takes a path.
    const QString& path() const { return m_path; }
    // The target as it was when the file was made.
    const std::optional<FileSnapshot>& targetBefore() const { return m_before; }
    // The target as it is now, read in the held folder.
    std::optional<FileSnapshot> targetNow(std::stop_token stop = {}) const;
    // Renames the file onto the target in the held folder, replacing what is there, once the
    // target is still as it was and the file is still the one made here, still reached by
    // `path()`, and holds `downloaded`: its size, and its digest when it has one (`changed`
    // otherwise). A writer that takes a path may have written elsewhere if the folders above
    // were swapped after the file was made; then this file is not what arrived.
    void placeOverTarget(const FileSnapshot& downloaded, std::stop_token stop = {});
    // Removes the file if it is still the one made here; never fails, never recursive.
    void discard() noexcept;

private:
    HeldTemporaryFile() = default;

    std::shared_ptr<LocalDirectory> m_folder;
    QString m_targetRelativePath;
    QString m_targetName;
    QString m_name;
    QString m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_present = false;
    std::optional<FileSnapshot> m_before;
};

// The absolute path of `relativePath` under `root`. No "." or ".." component, no link or
// special file on the way; a missing last component only when `allowsMissingLeaf`.
QString resolveContainedLocalPath(const QString& relativePath, const QString& root,
                                  bool allowsMissingLeaf);

FileSnapshot snapshotLocalItem(const QString& relativePath, const QString& root, bool withDigest,
                               std::stop_token stop = {});

// A local file about to be sent: its absolute path, reached as `resolveContainedLocalPath`
// reaches it, and its snapshot with digest.
struct LocalSourceFile {
    QString path;
    FileSnapshot snapshot;
};
LocalSourceFile examineLocalSourceFile(const QString& relativePath, LocalFolderCache& folders,
                                       std::stop_token stop = {});

// One snapshot per entry, in the system's order, with the digests of its files when
// `withDigests`; a link or special file among them fails the whole listing, so does a name
// that is not UTF-8 (`unsupportedEntry`). The folder is opened once and its entries read
// through its descriptor.
std::vector<FileSnapshot> listLocalDirectory(const QString& relativePath, const QString& root,
                                             bool skipsInternalItems, bool withDigests = false,
                                             std::stop_token stop = {});

// The same below a root opened once by the caller (`openLocalRoot`).
std::vector<FileSnapshot> listLocalDirectory(const QString& relativePath,
                                             const std::shared_ptr<LocalDirectory>& root,
                                             bool skipsInternalItems, bool withDigests = false,
                                             std::stop_token stop = {});

// Removes the file or empty folder `expected` names, in its verified parent and by its one
// name, only when it still matches: a file's kind, size, date and digest, a folder's kind
// (`changed` otherwise).
void removeLocalItemIfUnchanged(const FileSnapshot& expected, const QString& root,
                                std::stop_token stop = {});

// An operation's root, opened once; the walks of the operation start from this descriptor.
std::shared_ptr<LocalDirectory> openLocalRoot(const QString& root);

// Reaches the folders that hold items below a held root, one component at a time and never
// through a link, keeping the last one: a run of items of one folder opens it once. For one
// thread at a time; several cursors may share the root.
class LocalFolderCursor {
public:
    explicit LocalFolderCursor(std::shared_ptr<LocalDirectory> root)
        : m_root(std::move(root)) {}

    // The folder that holds `relativePath` (never empty) and the item's name in it.
    std::pair<std::shared_ptr<LocalDirectory>, QString> parentOf(const QString& relativePath,
                                                                 std::stop_token stop);

private:
    std::shared_ptr<LocalDirectory> m_root;
    std::shared_ptr<LocalDirectory> m_folder;
    QStringList m_components;
};

// Reaches the folder that holds an item below a held root as it stands now, each time: every
// level is looked up again in its parent, one component at a time and never through a link.
// A level the previous item shared is kept open and only compared (device and inode of the
// name in its parent, `fstatat`) instead of opened again; a level that no longer matches is
// opened afresh, so the answer is the folder a walk from the root would open. For one thread.
class LocalRootDescent {
public:
    explicit LocalRootDescent(std::shared_ptr<LocalDirectory> root)
        : m_root(std::move(root)) {}

    std::shared_ptr<LocalDirectory> parentOf(const QString& relativePath, std::stop_token stop);

private:
    std::shared_ptr<LocalDirectory> m_root;
    // The folders of the previous answer, from the root down, with their names.
    std::vector<std::pair<QString, std::shared_ptr<LocalDirectory>>> m_levels;
};

// Adds the digest of a listed regular file's contents to its snapshot, whose size and date are
// read again from the opened file so that all three describe the same bytes. The item must
// still be the listed kind of item (`changed` otherwise). Lets a walk list first and hash its
// files on several workers afterwards.
void addLocalDigest(FileSnapshot& file, LocalFolderCursor& folders, std::stop_token stop = {});

// What a local removal has checked: the item in its folder and the identity it had then.
struct LocalRemovalCheck {
    std::shared_ptr<LocalDirectory> folder;
    QString name;
    struct stat info {};
};

// Everything `removeLocalItemIfUnchanged` checks before it removes, on the item read again now.
LocalRemovalCheck checkLocalRemoval(const FileSnapshot& expected, LocalFolderCursor& folders,
                                    std::stop_token stop = {});
// Removes a checked item by its one name while that name is still the inode examined; a
// folder only when empty.
void removeCheckedLocalItem(const LocalRemovalCheck& checked, const FileSnapshot& expected);
// The same on a worker, internal items included: the `list` of a local manual access.
QCoro::Task<std::vector<FileSnapshot>> listLocalDirectoryAsync(WorkerPool& pool,
                                                               QString relativePath, QString root);

// The access's listing without links and internal items.
QCoro::Task<std::vector<FileSnapshot>> listVisibleRemoteItems(ManualRemoteAccess& access,
                                                              QString relativePath);

// Copies the source file into the existing `destinationPath`, then proves the copy: the
// source unchanged before and after, the byte count its size, the destination's digest its
// digest; otherwise `ManualTransferError::changed`. `progress` receives running totals.
QCoro::Task<void> copyLocalFileVerified(WorkerPool& pool, QString relativePath,
                                        QString destinationPath, FileSnapshot expected,
                                        ByteProgressHandler progress, QString root,
                                        std::stop_token stop = {});

// Creates each missing level of `relativePath`; internal or protected levels are refused.
void createLocalDirectories(const QString& relativePath, const QString& root,
                            const ProtectionPolicy& protection, std::stop_token stop = {});

// Renames without ever replacing another item; a change of spelling of the same item (same
// device and inode) is allowed.
void renameLocalItem(const QString& relativePath, const QString& newRelativePath,
                     const QString& root);

} // namespace vistrel
