/*
 * Copies a file into the target under a temporary name, proves the stored bytes by reading them
 * back, and only then renames it into place; a download instead fills an existing local file. For
 * an upload the chunks are copied first, then `commitStagedCopy` runs the rest in a fixed order:
 * flush, read-back digest, keeping the old version, last check of the destination, rename.
 * `finish` must come before the digests, because it flushes the data and fills the `m_info` that
 * later steps compare with. `PendingFolderFlushes` gathers the folders whose renames still need an
 * `fsync`.
 */
#include "local/files/LocalCopy.h"

#include "core/Error.h"
#include "core/Unicode.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr qint64 chunkSize = 262144;
// The floor of the copy buffer: a 1,000-byte file gets these 16,384 bytes, a 100,000-byte file
// 100,001, and a 1 MiB file the full `chunkSize`.
constexpr qint64 minimumBuffer = 16384;

// A double holds present-day seconds to about a quarter of a microsecond, so the nanoseconds are
// rounded.
Date modificationDate(const struct stat& info) {
    return Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                      double(info.st_mtim.tv_nsec) / 1e9);
}

// Device and inode number name the file, whatever its path; the type is compared too, since a
// number freed by a deletion can be given to an item of another kind. Size and times play no part.
bool sameItem(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
           (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

[[noreturn]] void throwChanged(const QString& relativePath) {
    throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, relativePath);
}

// Renames without replacing; RENAME_NOREPLACE where the file system has it.
void renameExclusive(int folder, const QByteArray& from, const QByteArray& to,
                     const QString& relativePath) {
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno == EEXIST)
        throw ManualTransferError(ManualTransferError::Case::alreadyExists, relativePath);
    // These three errors mean that the file system or the kernel does not know the flag, so a
    // plain rename is tried. Any other error is a real failure of the rename and is reported.
    if (errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
        throwPosixError("renameat2");
    // The existence check before the call is the only guard left on such file systems.
    if (::renameat(folder, from.constData(), folder, to.constData()) != 0)
        throwPosixError("renameat");
}

} // namespace

// Takes over both descriptors. A download passes no parent and no temporary name, which turns
// `placeTemporary` and `discardTemporary` into no-ops. `m_bufferSize` must stay declared before
// `m_buffer`, whose allocation reads it.
LocalCopy::LocalCopy(int source, int destination, std::shared_ptr<LocalDirectory> parent,
                     std::optional<QString> temporary, qint64 expectedSize, bool runningDigest)
    : m_source(source)
    , m_destination(destination)
    , m_parent(std::move(parent))
    , m_temporary(std::move(temporary))
    , m_runningDigest(runningDigest)
    // Most files are far smaller than a chunk; one byte more than the size lets the first read
    // take the whole file. A file that grows meanwhile is still copied to its end.
    , m_bufferSize(std::size_t(std::clamp<qint64>(expectedSize + 1, minimumBuffer, chunkSize)))
    , m_buffer(std::make_unique_for_overwrite<char[]>(m_bufferSize)) {}

// Closes the descriptors only: a temporary file that was not placed stays in the folder unless
// `discardTemporary` is called first.
LocalCopy::~LocalCopy() {
    if (m_source >= 0)
        ::close(m_source);
    if (m_destination >= 0)
        ::close(m_destination);
}

std::shared_ptr<LocalCopy> LocalCopy::openForUpload(const QString& sourcePath,
                                                    std::shared_ptr<LocalDirectory> parent,
                                                    const QString& temporary, LocalWork& work,
                                                    bool runningDigest) {
    FileHandle source(::open(sourcePath.toUtf8().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!source.isOpen())
        throwPosixError("open");
    // The type is read from the open descriptor, not from the path, so it is that of the very file
    // the copy will read.
    struct stat info {};
    if (::fstat(source.descriptor(), &info) != 0 || !S_ISREG(info.st_mode))
        throw ManualTransferError(ManualTransferError::Case::unsupportedEntry,
                                  sourcePath.section(u'/', -1));
    // The checkpoint stands before the file is created: if it throws, no temporary file is left
    // behind.
    work.checkpoint();
    // With O_EXCL an item already at the temporary name is an error and is not truncated. Mode
    // 0600 keeps the content to its owner until `finish` sets the final mode. The descriptor is
    // write-only, so the read-back opens the file anew through its parent.
    const int destination = openBeneath(parent->descriptor(), singleComponentName(temporary),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (destination < 0)
        throwPosixError("openat");
    return std::shared_ptr<LocalCopy>(new LocalCopy(source.release(), destination,
                                                    std::move(parent), temporary,
                                                    qint64(info.st_size), runningDigest));
}

std::shared_ptr<LocalCopy> LocalCopy::openForDownload(const LocalDirectory& parent,
                                                      const LocalEntry& entry,
                                                      const QString& localFile) {
    FileHandle source = parent.openRegularFile(entry);
    // Without O_CREAT the local file must exist already. It is opened for reading too, because
    // `digestOfDestination` reads it back through this same descriptor.
    const int destination =
        ::open(localFile.toUtf8().constData(), O_RDWR | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (destination < 0)
        throwPosixError("open");
    return std::shared_ptr<LocalCopy>(new LocalCopy(
        source.release(), destination, nullptr, std::nullopt, qint64(entry.info.st_size), true));
}

qint64 LocalCopy::copyChunk(LocalWork& work) {
    work.checkpoint();
    // The buffer is released at the end of the source, so further calls keep answering 0 without
    // reading.
    if (!m_buffer)
        return 0;
    ssize_t count = 0;
    // A signal can interrupt the read before any byte arrives; that is no failure, and the read is
    // repeated.
    do {
        count = ::read(m_source, m_buffer.get(), m_bufferSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        throwPosixError("read");
    if (count == 0) {
        // The source has ended. The copy may still wait for its flush among many others; the
        // buffer is not held through that wait.
        m_buffer.reset();
        return 0;
    }
    if (m_runningDigest)
        m_hasher.update(m_buffer.get(), std::size_t(count));
    // `fromRawData` wraps the buffer without copying it, which holds because the write is over
    // before the next read refills the buffer.
    writeAll(m_destination, QByteArray::fromRawData(m_buffer.get(), qsizetype(count)));
    // Counted only once written: `copyChunks` takes the range it hands to the device from this
    // total.
    m_copied += count;
    return count;
}

// Whole chunks are copied, so the total may pass `atLeast`: with 1,000,000 asked and full chunks
// of 262,144, four reads copy 1,048,576 bytes and the answer is false. A source that ends exactly
// at that point is only noticed by the next call, which reads 0 and returns true.
bool LocalCopy::copyChunks(LocalWork& work, qint64 atLeast) {
    const qint64 start = m_copied;
    for (qint64 done = 0; done < atLeast;) {
        const qint64 count = copyChunk(work);
        if (count == 0)
            return true;
        done += count;
    }
    // A large file is flushed once, at its end: the bytes of this run start on their way to
    // the device now, so that flush finds most of them written. Only a hint; the flush reports
    // any failure.
    (void)::sync_file_range(m_destination, start, m_copied - start, SYNC_FILE_RANGE_WRITE);
    return false;
}

void LocalCopy::finish(std::optional<mode_t> mode, DataFlushGroup::Writing* writing) {
    // `fchmod` is not subject to the umask, so the file gets exactly this mode. A refusal does not
    // fail the copy; the file then keeps the mode it had.
    if (mode)
        (void)::fchmod(m_destination, *mode);
    // The data reaches storage before the file takes its final name: a crash after the rename
    // must never leave the name holding a file whose data was not written.
    // Only the data and the metadata needed to read it back: the name is the folder's business.
    DataFlushGroup::Writing alone(nullptr);
    (writing ? *writing : alone).flush(m_destination);
    // Read after the last write, so size and modification time are final. `digestOfTemporary`
    // compares its file with this identity, and `commitStagedCopy` builds its snapshot from it.
    if (::fstat(m_destination, &m_info) != 0)
        throwPosixError("fstat");
}

// Needs `finish` first: only pages already written to storage can be dropped from the cache, and
// `m_info` is all zero until then and would match no file.
DigestText LocalCopy::digestOfTemporary(LocalWork& work) const {
    if (!m_parent || !m_temporary)
        throw ManualTransferError(ManualTransferError::Case::unsupportedEntry, QString());
    const LocalEntry entry = m_parent->entry(*m_temporary);
    // The name could have been given to another file since the copy was written; a digest of that
    // file would prove nothing about this one.
    if (!sameItem(entry.info, m_info))
        throw ManualTransferError(ManualTransferError::Case::changed, *m_temporary);
    // The data has been written to the device (finish); dropping the cached pages makes the
    // read-back come from the device rather than from the memory the copy just wrote. What
    // it reads is then the file as stored, worth keeping for the next analysis.
    ::posix_fadvise(m_destination, 0, 0, POSIX_FADV_DONTNEED);
    const FileHandle file = m_parent->openRegularFile(entry);
    ::posix_fadvise(file.descriptor(), 0, 0, POSIX_FADV_DONTNEED);
    return sha256OfDescriptor(file.descriptor(), work, AfterHashing::keepPages).sha256;
}

DigestText LocalCopy::digestOfDestination(LocalWork& work) const {
    // Flushed by finish; the dropped pages make the read come from the device.
    ::posix_fadvise(m_destination, 0, 0, POSIX_FADV_DONTNEED);
    return sha256OfDescriptor(m_destination, work, AfterHashing::keepPages).sha256;
}

void PendingFolderFlushes::add(const std::shared_ptr<LocalDirectory>& folder) {
    // A full list is swapped out under the lock and flushed after its release, so other threads
    // can add folders while the device works.
    std::vector<std::shared_ptr<LocalDirectory>> full;
    {
        std::lock_guard guard(m_lock);
        // Compared by device and inode, since one folder may be open through several
        // `LocalDirectory` objects.
        const auto same = [&](const std::shared_ptr<LocalDirectory>& held) {
            return held->info().st_dev == folder->info().st_dev &&
                   held->info().st_ino == folder->info().st_ino;
        };
        if (std::any_of(m_folders.begin(), m_folders.end(), same))
            return;
        // With 64 folders held, a 65th distinct one takes those 64 out for flushing and remains
        // alone in the list. A folder flushed this way can be added again, as its later renames
        // need a flush of their own.
        if (m_folders.size() >= heldFolders)
            full.swap(m_folders);
        m_folders.push_back(folder);
    }
    for (const auto& held : full)
        (void)::fsync(held->descriptor());
}

void PendingFolderFlushes::flush() noexcept {
    std::vector<std::shared_ptr<LocalDirectory>> folders;
    {
        std::lock_guard guard(m_lock);
        // Swapping empties the list, so a second call has nothing to do, and a folder added
        // meanwhile waits for the next flush.
        folders.swap(m_folders);
    }
    for (const auto& folder : folders)
        (void)::fsync(folder->descriptor());
}

QCoro::Task<void> flushOnWorker(LocalIO& io, double stallTimeout,
                                std::shared_ptr<PendingFolderFlushes> flushes) {
    // The lambda holds its own reference to the list, which therefore lives as long as the work
    // that uses it.
    auto flush = [flushes](LocalWork&) { flushes->flush(); };
    auto flushing = io.run(stallTimeout, std::move(flush), {});
    try {
        co_await std::move(flushing);
    } catch (...) {
    }
}

void LocalCopy::placeTemporary(const QString& name, bool replace, const QString& relativePath,
                               LocalWork& work, PendingFolderFlushes* deferredFlushes) {
    if (!m_parent || !m_temporary)
        return;
    const int folder = m_parent->descriptor();
    const QByteArray from = singleComponentName(*m_temporary);
    const QByteArray to = singleComponentName(name);
    // A rename over an existing name is atomic: whoever opens the name gets the old file or the
    // new one, never a part. The checkpoint just before it is the last point where a stop leaves
    // the destination as it was.
    if (replace) {
        work.checkpoint();
        if (::renameat(folder, from.constData(), folder, to.constData()) != 0)
            throwPosixError("renameat");
    } else {
        // Needed where the file system lacks RENAME_NOREPLACE. Links are not followed, so a link
        // that leads nowhere still counts as an existing item.
        struct stat existing {};
        if (::fstatat(folder, to.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
            throw ManualTransferError(ManualTransferError::Case::alreadyExists, relativePath);
        work.checkpoint();
        renameExclusive(folder, from, to, relativePath);
    }
    // The temporary name is gone after the rename. Forgetting it makes a later `discardTemporary`
    // or second `placeTemporary` do nothing.
    m_temporary.reset();
    if (deferredFlushes)
        deferredFlushes->add(m_parent);
    else
        (void)::fsync(folder);
}

void LocalCopy::discardTemporary() noexcept {
    if (!m_parent || !m_temporary)
        return;
    // The function is `noexcept`, so an exception leaving it would end the program.
    try {
        const QByteArray name = singleComponentName(*m_temporary);
        struct stat written {};
        struct stat present {};
        if (::fstat(m_destination, &written) != 0 ||
            ::fstatat(m_parent->descriptor(), name.constData(), &present, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        // The open descriptor tells which file this copy wrote, even when `finish` never ran. If
        // the name now belongs to another file, that file stays.
        if (sameItem(written, present))
            (void)::unlinkat(m_parent->descriptor(), name.constData(), 0);
    } catch (...) {
    }
}

namespace {

// The entry named `name` byte for byte, if any; another Unicode form of it is a change.
std::optional<LocalEntry> findExactEntry(LocalWork& work, const LocalDirectory& folder,
                                         const QString& name, const QString& relativePath,
                                         FolderNameIndex* index) {
    if (index) {
        struct stat info {};
        if (::fstatat(folder.descriptor(), singleComponentName(name).constData(), &info,
                      AT_SYMLINK_NOFOLLOW) == 0)
            return LocalEntry{name, info};
        // Only ENOENT says that the name is free. Any other error leaves that unknown and must not
        // pass for an absent item.
        if (errno != ENOENT)
            throwPosixError("fstatat");
        if (index->hasCanonicalTwin(work, folder, name, relativePath))
            throwChanged(relativePath);
        return std::nullopt;
    }
    const QStringList names = folder.names(work, relativePath);
    // The exact spelling is looked for first: when a folder holds both forms of a name, the
    // requested one is found and its twin is no obstacle.
    if (names.contains(name))
        return folder.entry(name);
    for (const QString& other : names)
        if (unicode::canonicallyEqual(other, name))
            throwChanged(relativePath);
    return std::nullopt;
}

std::optional<FileSnapshot> snapshotOfEntry(LocalWork& work, const LocalDirectory& folder,
                                            const std::optional<LocalEntry>& entry,
                                            const QString& relativePath) {
    if (!entry)
        return std::nullopt;
    // `symbolicLink` is the starting kind; an entry that is neither a folder nor a regular file
    // keeps it and has no digest.
    FileSnapshot snapshot{relativePath, qint64(entry->info.st_size), modificationDate(entry->info),
                          std::nullopt, SnapshotKind::symbolicLink};
    if (S_ISDIR(entry->info.st_mode)) {
        snapshot.kind = SnapshotKind::directory;
    } else if (S_ISREG(entry->info.st_mode)) {
        snapshot.kind = SnapshotKind::regularFile;
        const FileHandle file = folder.openRegularFile(*entry);
        // The whole file is read for its digest, so each check of an existing file costs a full
        // read of it.
        snapshot.sha256 = sha256OfDescriptor(file.descriptor(), work).sha256;
    }
    return snapshot;
}

} // namespace

std::optional<LocalEntry> findUnchangedEntry(LocalWork& work, const LocalDirectory& folder,
                                             const QString& name, const QString& relativePath,
                                             const std::optional<FileSnapshot>& analysed,
                                             FolderNameIndex* index) {
    std::optional<LocalEntry> entry = findExactEntry(work, folder, name, relativePath, index);
    // An absent entry is passed on as well, so an item that has vanished since the analysis is
    // compared like one that has changed.
    verifyRemoteUnchanged(analysed, snapshotOfEntry(work, folder, entry, relativePath),
                          relativePath);
    return entry;
}

ItemForMutation resolveItemForMutation(LocalWork& work, const LocalCopyPlace& session,
                                       const QString& parentPath, bool create,
                                       const QString& relativePath, const QString& name,
                                       const std::optional<FileSnapshot>& analysed) {
    std::shared_ptr<LocalDirectory> folder = session.root();
    for (const QString& component : relativePathComponents(parentPath)) {
        work.checkpoint();
        // Each folder is opened from the one before it, starting at the session's root. A missing
        // one without `create` gives null, which counts as a change since the analysis.
        folder = folder->child(component, create, work);
        if (!folder)
            throwChanged(relativePath);
    }
    std::optional<LocalEntry> entry =
        findUnchangedEntry(work, *folder, name, relativePath, analysed, &session.nameIndex());
    return {std::move(folder), std::move(entry)};
}

FileSnapshot commitStagedCopy(LocalWork& work, LocalCopy& copy,
                              const std::optional<LocalEntry>& current,
                              const DigestText& expectedSha256, const QString& relativePath,
                              const std::optional<FileSnapshot>& analysed,
                              const QString& keptVersionsFolder, const LocalDirectory& parent,
                              const QString& destinationPath, const LocalCopyPlace& session,
                              const std::function<void(const QString&)>& beforeFinalCheck,
                              const QString& name, PendingFolderFlushes* deferredFlushes,
                              DataFlushGroup::Writing* writing) {
    // A replaced file hands on its permission bits, including setuid, setgid and sticky: st_mode
    // 0100640 & 07777 gives 0640. A new file gets 0644.
    copy.finish(current ? mode_t(current->info.st_mode & 07777) : mode_t(0644), writing);
    // A mismatch throws before anything at the destination is touched. The temporary file is still
    // there then, and removing it is left to the caller.
    if (copy.digestOfTemporary(work) != expectedSha256)
        throw TransferIntegrityError(TransferIntegrityError::Case::hashMismatch, relativePath);
    // The old version is kept while it still has its name; if that fails, the exception prevents
    // the rename and the destination stays as it was.
    if (current && analysed)
        keepReplacedVersion(*current, parent, destinationPath, analysed->sha256, session, work,
                            keptVersionsFolder);
    if (beforeFinalCheck)
        beforeFinalCheck(relativePath);
    // Copying and reading back take time in which the destination may change, so it is checked
    // again right before the rename. Only the exception matters here; the entry returned is not
    // used.
    findUnchangedEntry(work, parent, name, relativePath, analysed, &session.nameIndex());
    // An item that the analysis saw may be replaced; where it saw none, the rename is exclusive
    // and fails if one has appeared.
    copy.placeTemporary(name, analysed.has_value(), relativePath, work, deferredFlushes);
    // Recorded only after the rename has succeeded, so that a later copy whose name is another
    // Unicode form of this one finds its twin.
    session.nameIndex().recordPlaced(parent, name);
    // Size and time come from `finish`; the rename does not alter them.
    return {relativePath, qint64(copy.info().st_size), modificationDate(copy.info()),
            expectedSha256, SnapshotKind::regularFile};
}

} // namespace vistrel
