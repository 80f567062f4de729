#pragma once

#include "core/Sha256.h"
#include "local/files/DataFlushGroup.h"
#include "local/files/FolderNameIndex.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalIO.h"
#include "local/files/LocalWork.h"
#include "model/FileSnapshot.h"
#include "model/SyncProfile.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace vistrel {

// Folders whose new entries have yet to reach storage. A run that places many files flushes
// each folder once instead of after every rename: each file's data is on the device before it
// takes its name, so a crash in between can lose a new name, never content. Holds at most
// `heldFolders` folders open; adding one more flushes those first. Safe from any thread.
class PendingFolderFlushes {
public:
    void add(const std::shared_ptr<LocalDirectory>& folder);
    // Flushes every folder added so far; like a single flush after a rename, a failure is
    // ignored.
    void flush() noexcept;

private:
    static constexpr std::size_t heldFolders = 64;
    std::mutex m_lock;
    std::vector<std::shared_ptr<LocalDirectory>> m_folders;
};

// `flush` run on a worker of `io` at the end of a run, stopped or not; never fails.
QCoro::Task<void> flushOnWorker(LocalIO& io, double stallTimeout,
                                std::shared_ptr<PendingFolderFlushes> flushes);

// What the steps below that place and keep files need of the target folder they work in: a
// destination's session stands for it, so the copies never depend on how that folder was
// chosen, checked or opened.
class LocalCopyPlace {
public:
    virtual ~LocalCopyPlace() = default;
    // The target folder, opened once; every step reaches its items beneath it.
    virtual const std::shared_ptr<LocalDirectory>& root() const = 0;
    // The names of the target's folders by canonical form, shared by every step at once.
    virtual FolderNameIndex& nameIndex() const = 0;
    // Where replaced versions are kept; absent when the application folder is unavailable.
    virtual const std::optional<QString>& appFilesFolder() const = 0;
};

// One file being written into the target under a temporary name. Owns both descriptors and
// closes them whatever state it is in; used by one step at a time, so it has no lock.
class LocalCopy {
public:
    // Opens the source (never through a link) and creates the temporary file `temporary` in
    // `parent`, exclusively, mode 0600. Without `runningDigest` the copied bytes are not hashed
    // on the way (the caller verifies the read-back against a digest it already has).
    static std::shared_ptr<LocalCopy> openForUpload(const QString& sourcePath,
                                                    std::shared_ptr<LocalDirectory> parent,
                                                    const QString& temporary, LocalWork& work,
                                                    bool runningDigest = true);
    // Reads the target file `entry` of `parent` (proven to be that file) into the existing local
    // file `localFile`, which is truncated first; nothing is staged.
    static std::shared_ptr<LocalCopy> openForDownload(const LocalDirectory& parent,
                                                      const LocalEntry& entry,
                                                      const QString& localFile);
    ~LocalCopy();
    LocalCopy(const LocalCopy&) = delete;
    LocalCopy& operator=(const LocalCopy&) = delete;

    // The next chunk of at most 256 KiB; 0 at the end of the source.
    qint64 copyChunk(LocalWork& work);
    // Copies chunks until at least `atLeast` more bytes are copied or the source ends; true
    // once it has ended.
    bool copyChunks(LocalWork& work, qint64 atLeast);
    // Applies `mode` when given, flushes the data to storage (through `writing`'s group when
    // given) and reads the destination's identity.
    void finish(std::optional<mode_t> mode, DataFlushGroup::Writing* writing = nullptr);
    // The SHA-256 of the temporary file as read back from the disk, not from the cache.
    DigestText digestOfTemporary(LocalWork& work) const;
    // The SHA-256 of a download's local file, read back from the disk as well.
    DigestText digestOfDestination(LocalWork& work) const;
    // Renames the temporary file to `name`, then flushes the folder to storage, or leaves that
    // to `deferredFlushes` when given; without `replace`, an existing item is never
    // overwritten (`ManualTransferError::alreadyExists`).
    void placeTemporary(const QString& name, bool replace, const QString& relativePath,
                        LocalWork& work, PendingFolderFlushes* deferredFlushes = nullptr);
    // Removes the temporary file if it is still the one this copy wrote; never fails.
    void discardTemporary() noexcept;

    const struct stat& info() const { return m_info; }
    // The SHA-256 of every byte copied so far; call once, after the last chunk, and only on a
    // copy that keeps its running digest.
    DigestText finishRunningDigest() { return m_hasher.finishDigest(); }
    qint64 copied() const { return m_copied; }

private:
    LocalCopy(int source, int destination, std::shared_ptr<LocalDirectory> parent,
              std::optional<QString> temporary, qint64 expectedSize, bool runningDigest);

    int m_source;
    int m_destination;
    std::shared_ptr<LocalDirectory> m_parent;
    std::optional<QString> m_temporary;
    struct stat m_info {};
    Sha256 m_hasher;
    bool m_runningDigest;
    qint64 m_copied = 0;
    std::size_t m_bufferSize;
    std::unique_ptr<char[]> m_buffer;
};

// The parent folder of an item about to change, and the entry now at its name (byte for byte).
struct ItemForMutation {
    std::shared_ptr<LocalDirectory> parent;
    std::optional<LocalEntry> entry;
};

// The entry named `name` in `folder` byte for byte, proven to be what the analysis saw
// (`verifyRemoteUnchanged`); the name in another Unicode form fails with `changedAfterAnalysis`.
// With `index`, the name is looked up exactly and only a miss consults the folder's names
// there; without it, the folder is listed.
std::optional<LocalEntry> findUnchangedEntry(LocalWork& work, const LocalDirectory& folder,
                                             const QString& name, const QString& relativePath,
                                             const std::optional<FileSnapshot>& analysed,
                                             FolderNameIndex* index = nullptr);

// Opens the folder that will hold `name` (creating missing folders when `create`), then
// proves the item is still what the analysis saw (`verifyRemoteUnchanged`). A name present
// only in another Unicode form fails with `changedAfterAnalysis`: a twin is never created.
ItemForMutation resolveItemForMutation(LocalWork& work, const LocalCopyPlace& session,
                                       const QString& parentPath, bool create,
                                       const QString& relativePath, const QString& name,
                                       const std::optional<FileSnapshot>& analysed);

// Verifies the staged bytes against `expectedSha256`, keeps the old version when one is
// replaced, checks the destination one last time and renames the file into place (the folder
// flush left to `deferredFlushes` when given). The copy's data is flushed through `writing`'s
// group when given, else on its own.
// `beforeFinalCheck` (may be empty) is called with the relative path before that last check.
FileSnapshot commitStagedCopy(LocalWork& work, LocalCopy& copy,
                              const std::optional<LocalEntry>& current,
                              const DigestText& expectedSha256, const QString& relativePath,
                              const std::optional<FileSnapshot>& analysed,
                              const QString& keptVersionsFolder, const LocalDirectory& parent,
                              const QString& destinationPath, const LocalCopyPlace& session,
                              const std::function<void(const QString&)>& beforeFinalCheck,
                              const QString& name, PendingFolderFlushes* deferredFlushes = nullptr,
                              DataFlushGroup::Writing* writing = nullptr);

// Copies the existing file `entry` of `parent` into the application folder under
// `keptVersionsFolder` and the file's folders. Any failure but a cancellation is
// `LocalDestinationError::notMovedToSafety(destinationPath)`.
void keepReplacedVersion(const LocalEntry& entry, const LocalDirectory& parent,
                         const QString& destinationPath,
                         const std::optional<DigestText>& expectedSha256,
                         const LocalCopyPlace& session, LocalWork& work,
                         const QString& keptVersionsFolder);

// Removes what interrupted runs left of their staged kept versions below the profile's part of
// "Versions remplacées" (the folder above `keptVersionsFolder`): files named as the staging
// names that `keepReplacedVersion` gives, untouched for an hour before `now`. The folder
// belongs to the application, so these files are ours; a run still writing one touches it.
// Best effort: what cannot be read or removed stays for a later run.
void removeStaleKeptVersionStaging(LocalWork& work, const LocalCopyPlace& session,
                                   const QString& keptVersionsFolder, const Date& now);

// "Versions remplacées/<profile name made safe>/<yyyy-MM-dd HH-mm-ss>" in local time.
QString replacedVersionsFolder(const SyncProfile& profile, const Date& date);

// The name, then "base (2).ext" up to "base (20).ext".
QStringList candidateNames(const QString& fileName);

// One safe file or folder name made from any text.
QString sanitizedFileName(const QString& text);

} // namespace vistrel
