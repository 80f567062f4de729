/*
 * Lends a caller's body a set of operations on the target folder: list, create, rename, remove,
 * upload and download. runWithManualAccess() opens the session and puts it into one shared
 * context, over which makeAccess() builds the operations. Each operation checks the access scope
 * first and then does its file work in guarded runs on the session. Transfers are split into
 * several runs so that progress can be reported in between, and the end of a copy, its checks
 * included, belongs to the last run. Folders that received uploads are collected in the context
 * and flushed once after the body has ended.
 */
#include "core/Unicode.h"
#include "local/LocalFolderRead.h"
#include "local/LocalRemoval.h"
#include "local/LocalTransport.h"
#include "local/files/LocalCopy.h"
#include "model/DestinationTransportFactory.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"
#include "transport/common/LocalAccessScope.h"
#include "transport/common/TemporaryUploadName.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vistrel {

namespace {

// What every lent operation of one manual-access call shares.
struct ManualContext {
    std::shared_ptr<LocalTransport> transport;
    std::shared_ptr<LocalSession> session;
    std::shared_ptr<LocalAccessScope> scope;
    QString keptVersionsFolder;
    std::stop_token stop;
    // The folders that received uploaded files, flushed once when the access is given back.
    std::shared_ptr<PendingFolderFlushes> folderFlushes = std::make_shared<PendingFolderFlushes>();
};

[[noreturn]] void throwManualEntryChanged(const QString& path) {
    throw ManualTransferError(ManualTransferError::Case::changed, path);
}

// Walks down from the session's root one component at a time, with a checkpoint before each so
// that a deep path can be interrupted. An empty list gives the root itself. A folder that is
// missing on the way is reported under the path the caller asked for, not under the component.
std::shared_ptr<LocalDirectory> openFolder(LocalWork& work, const LocalSession& session,
                                           const QStringList& components,
                                           const QString& reportedPath) {
    std::shared_ptr<LocalDirectory> folder = session.root();
    for (const QString& component : components) {
        work.checkpoint();
        folder = folder->child(component, false, work);
        if (!folder)
            throwManualEntryChanged(reportedPath);
    }
    return folder;
}

// Only directories and regular files are told apart from the rest, so a socket or a pipe also
// comes out as symbolicLink. Code that needs real file content must therefore ask for regularFile,
// not merely rule out directory.
SnapshotKind kindOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return SnapshotKind::directory;
    return S_ISREG(info.st_mode) ? SnapshotKind::regularFile : SnapshotKind::symbolicLink;
}

// The snapshots of the entries of the folder at `path`, as the manual transfers see them.
std::vector<FileSnapshot> targetFolderSnapshots(const QString& path,
                                                const std::vector<LocalEntry>& entries) {
    std::vector<FileSnapshot> snapshots;
    snapshots.reserve(entries.size());
    for (const LocalEntry& entry : entries) {
        // These names are left out only directly below the target; an entry of the same name in a
        // subfolder is listed.
        if (path.isEmpty() && volumeRootItems().contains(entry.name))
            continue;
        // A name that fails validation fails the whole listing, so an entry is not silently
        // dropped from it.
        validateRelativePath(entry.name);
        const SnapshotKind kind = kindOf(entry.info);
        // For the path "docs" the entry "a.txt" becomes "docs/a.txt", and at the root it stays
        // "a.txt". Directories get size 0, and no digest is given because no content is read here.
        snapshots.push_back({path.isEmpty() ? entry.name : path + u'/' + entry.name,
                             kind == SnapshotKind::directory ? 0 : qint64(entry.info.st_size),
                             Date::fromSecondsSince1970(double(entry.info.st_mtim.tv_sec) +
                                                        double(entry.info.st_mtim.tv_nsec) / 1e9),
                             std::nullopt, kind});
    }
    return snapshots;
}

void createTargetFolder(LocalWork& work, const QString& path, const LocalSession& session) {
    // Must come before takeLast(), which needs at least one component.
    validateRelativePath(path);
    QStringList components = relativePathComponents(path);
    const QString name = components.takeLast();
    const auto parent = openFolder(work, session, components, path);
    // The same visible name can be stored in two Unicode forms, such as "é" as one code point or
    // as "e" with a combining accent. Their bytes differ, so mkdirat could accept both side by
    // side; the listing is compared by canonical equality to prevent that.
    for (const QString& existing : parent->names(work, components.join(u'/')))
        if (unicode::canonicallyEqual(existing, name))
            throwManualEntryChanged(path);
    work.checkpoint();
    if (::mkdirat(parent->descriptor(), singleComponentName(name).constData(), 0755) != 0) {
        // Something took the name after the listing was read, so this is reported as a change like
        // a name found there.
        if (errno == EEXIST)
            throwManualEntryChanged(path);
        throwPosixError("mkdirat");
    }
}

// Renames or moves an item without replacing a different one. Both parent folders must already
// exist, and one that is missing on either side is reported under `from`. If the new name is
// taken, only the same item under another spelling may go on; otherwise the kernel is asked to
// refuse an existing destination.
void renameTargetItem(LocalWork& work, const QString& from, const QString& to,
                      const LocalSession& session) {
    validateRelativePath(from);
    validateRelativePath(to);
    QStringList fromComponents = relativePathComponents(from);
    QStringList toComponents = relativePathComponents(to);
    const QString fromName = fromComponents.takeLast();
    const QString toName = toComponents.takeLast();
    const auto source = openFolder(work, session, fromComponents, from);
    const auto destination = openFolder(work, session, toComponents, from);
    // Asks for the exact spelling, since a file system that ignores case would also find the entry
    // under a different one.
    if (!source->names(work, fromComponents.join(u'/')).contains(fromName))
        throwManualEntryChanged(from);
    const LocalEntry entry = source->entry(fromName);
    const QByteArray fromBytes = singleComponentName(fromName);
    const QByteArray toBytes = singleComponentName(toName);
    struct stat existing {};
    if (::fstatat(destination->descriptor(), toBytes.constData(), &existing, AT_SYMLINK_NOFOLLOW) ==
        0) {
        // The same item under another spelling may be renamed; anything else stays.
        if (existing.st_dev != entry.info.st_dev || existing.st_ino != entry.info.st_ino ||
            (existing.st_mode & S_IFMT) != (entry.info.st_mode & S_IFMT))
            throw ManualTransferError(ManualTransferError::Case::alreadyExists, toName);
        // The new name already leads to this very item, as when "a.txt" becomes "A.txt" on a file
        // system that ignores case. RENAME_NOREPLACE could refuse that with EEXIST, so the plain
        // call is used.
        work.checkpoint();
        if (::renameat(source->descriptor(), fromBytes.constData(), destination->descriptor(),
                       toBytes.constData()) != 0)
            throwPosixError("renameat");
        return;
    }
    work.checkpoint();
    // The flag makes the check and the move one step, so an item that appears after fstatat leads
    // to EEXIST and is not overwritten.
    if (::renameat2(source->descriptor(), fromBytes.constData(), destination->descriptor(),
                    toBytes.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno == EEXIST)
        throw ManualTransferError(ManualTransferError::Case::alreadyExists, toName);
    // These three codes can mean that the kernel or the file system lacks the flag, and then the
    // plain rename below takes over. Any other error is final.
    if (errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
        throwPosixError("renameat2");
    if (::renameat(source->descriptor(), fromBytes.constData(), destination->descriptor(),
                   toBytes.constData()) != 0)
        throwPosixError("renameat");
}

// Removal for the manual access: the path must name an item below the target, never the
// target itself or anything outside it.
void removeManually(LocalWork& work, const LocalSession& session, const QString& path,
                    const std::optional<FileSnapshot>& expected, bool isDirectory,
                    const TrashFunction& trash, const QString& kept) {
    validateRelativePath(path);
    session.ensureUnchanged();
    removeTargetItem(work, path, session, path, expected, isDirectory, trash, kept);
}

// Lists in two stages: the transport reads the folder's entries, then a guarded run turns them
// into snapshots. The read is held by a shared pointer that the second block captures, so the
// entries live as long as that block. A folder missing during the read is turned into the
// `changed` error of manual transfers.
QCoro::Task<std::vector<FileSnapshot>> manualList(std::shared_ptr<ManualContext> context,
                                                  QString path) {
    context->scope->check();
    const auto changed = [](const QString& missing) {
        return std::make_exception_ptr(
            ManualTransferError(ManualTransferError::Case::changed, missing));
    };
    // A long folder's records are taken in shares at once, as the browsing listing's are.
    auto reading = context->transport->readFolder(
        context->session, path, changed, [path] { validateRelativePath(path, true); }, false,
        context->stop);
    const std::shared_ptr<const LocalFolderRead> read = co_await reading;
    auto body = [read, path](LocalWork&, LocalSession&) {
        return targetFolderSnapshots(path, read->entries());
    };
    co_return co_await context->transport->runGuarded(context->session, body, context->stop);
}

template <class F>
QCoro::Task<void> manualStep(std::shared_ptr<ManualContext> context, F body) {
    context->scope->check();
    co_await context->transport->runGuarded(context->session, std::move(body), context->stop);
}

// The bytes an upload or a download moves in one run before it hands back for a progress
// report: a file smaller than this takes a single run from its checks to its last byte.
constexpr qint64 manualBytesPerReport = 1024 * 1024;

// One progress report per share of `manualBytesPerReport` and one at the end: a small file's copy
// reports once.
QCoro::Task<void> reportCopied(const ByteProgressHandler& progress, qint64 copied) {
    // An empty handler means the caller wants no reports, so nothing is awaited.
    if (progress) {
        auto reporting = progress(copied);
        co_await reporting;
    }
}

// The item now at an upload's destination, found by its exact name; none when the name is
// free. The parent's names are consulted (once per run, through the session's index) only to
// refuse a twin in another Unicode form.
std::optional<LocalEntry> uploadTargetEntry(LocalWork& work, const LocalSession& session,
                                            const LocalDirectory& parent, const QString& name,
                                            const QString& path) {
    struct stat info {};
    // Links are not followed, so a link at the destination is described as itself and
    // beginUpload() refuses it as not a regular file.
    if (::fstatat(parent.descriptor(), singleComponentName(name).constData(), &info,
                  AT_SYMLINK_NOFOLLOW) == 0)
        return LocalEntry{name, info};
    // Only ENOENT proves that the name is free; any other error leaves that open and ends the
    // upload.
    if (errno != ENOENT)
        throwPosixError("fstatat");
    if (session.nameIndex().hasCanonicalTwin(work, parent, name, path))
        throwManualEntryChanged(path);
    return std::nullopt;
}

// What the runs of one upload share.
struct UploadTarget {
    QString localFile;
    QString path;
    QString name;
    QString parentPath;
    QString sha256;
    QString staging;
    QString keptVersionsFolder;
    std::function<void(const QString&)> beforeFinalCheck;
    std::shared_ptr<PendingFolderFlushes> folderFlushes;
    // Filled by the first run.
    std::optional<FileSnapshot> before;
    // Keeps the parent folder open across the runs, so the later ones need not walk the path
    // again. Its entry is empty when the destination name was free.
    ItemForMutation item;
};

// Copies the next share and, once the source has ended, flushes, reads back, compares and
// renames into place in the same run; true once placed.
bool advanceUpload(LocalWork& work, const LocalSession& session, const UploadTarget& target,
                   LocalCopy& copy) {
    // False means the source still has bytes, and the caller must start another run with the same
    // copy.
    if (!copy.copyChunks(work, manualBytesPerReport))
        return false;
    commitStagedCopy(work, copy, target.item.entry, target.sha256, target.path, target.before,
                     target.keptVersionsFolder, *target.item.parent, target.path, session,
                     target.beforeFinalCheck, target.name, target.folderFlushes.get());
    return true;
}

// The first run of an upload: the destination checked and the copy started, all of a small
// file done.
std::pair<std::shared_ptr<LocalCopy>, bool> beginUpload(LocalWork& work, LocalSession& session,
                                                        UploadTarget& target) {
    validateRelativePath(target.path);
    session.ensureUnchanged();
    QStringList components = relativePathComponents(target.path);
    components.removeLast();
    auto parent = openFolder(work, session, components, target.path);
    std::optional<LocalEntry> entry =
        uploadTargetEntry(work, session, *parent, target.name, target.path);
    if (entry) {
        if (!S_ISREG(entry->info.st_mode))
            throw ManualTransferError(ManualTransferError::Case::unsupportedEntry, target.path);
        const FileHandle file = parent->openRegularFile(*entry);
        // The existing file is read in full, so that `before` records its content as well as its
        // size and time. It stays empty for a free name, and the commit receives it in both cases.
        target.before = FileSnapshot{
            target.path, qint64(entry->info.st_size),
            Date::fromSecondsSince1970(double(entry->info.st_mtim.tv_sec) +
                                       double(entry->info.st_mtim.tv_nsec) / 1e9),
            sha256OfDescriptor(file.descriptor(), work).sha256, SnapshotKind::regularFile};
    }
    validateVerifiableTarget(target.path, target.before);
    // Without the caller's digest the staged bytes could not be compared with anything, so the
    // upload is refused before a temporary file is created.
    if (target.sha256.isEmpty())
        throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, target.path);
    // The local parent and entry are moved from here on; later code must go through target.item.
    target.item = ItemForMutation{std::move(parent), std::move(entry)};
    // The bytes are verified by reading the staged file back against the caller's digest, so
    // the copy keeps no running digest of its own.
    auto copy =
        LocalCopy::openForUpload(target.localFile, target.item.parent, target.staging, work, false);
    try {
        return {copy, advanceUpload(work, session, target, *copy)};
    } catch (...) {
        // The caller cannot reach a copy its run did not hand back.
        copy->discardTemporary();
        throw;
    }
}

// Drives one upload through as many guarded runs as its size needs, all sharing one UploadTarget
// and one copy. The first run checks the destination and may finish a small file by itself. If a
// later run or a progress report fails, the temporary file is discarded before the failure is
// passed on.
QCoro::Task<void> uploadSteps(std::shared_ptr<ManualContext> context, QString localFile,
                              QString path, QString sha256, ByteProgressHandler progress) {
    const LocalTransport& transport = *context->transport;
    const auto& session = context->session;
    const auto stop = context->stop;
    auto target = std::make_shared<UploadTarget>();
    target->localFile = std::move(localFile);
    target->path = path;
    QStringList components = relativePathComponents(path);
    // The path is not validated yet, and takeLast() on an empty list is not allowed. An empty path
    // gets an empty name here and is refused in beginUpload().
    target->name = components.isEmpty() ? QString() : components.takeLast();
    target->sha256 = std::move(sha256);
    // Chosen once per upload, not per run, and handed to the copy when the first run opens it.
    target->staging = temporaryUploadName(target->name);
    target->keptVersionsFolder = context->keptVersionsFolder;
    target->beforeFinalCheck = transport.hooks.beforeFinalCheck;
    target->folderFlushes = context->folderFlushes;
    auto begin = [target](LocalWork& work, LocalSession& opened) {
        return beginUpload(work, opened, *target);
    };
    const auto started = co_await transport.runGuarded(session, begin, stop);
    const std::shared_ptr<LocalCopy> copy = started.first;
    if (started.second) {
        co_await reportCopied(progress, copy->copied());
        co_return;
    }
    std::exception_ptr failure;
    try {
        // A file of 2.5 MiB takes three runs: the first happened above, so this loop reports 1
        // MiB, runs, reports 2 MiB and runs again. The last report, of 2.5 MiB, follows below.
        for (bool placed = false; !placed;) {
            co_await reportCopied(progress, copy->copied());
            auto next = [target, copy](LocalWork& work, LocalSession& opened) {
                return advanceUpload(work, opened, *target, *copy);
            };
            placed = co_await transport.runGuarded(session, next, stop);
        }
    } catch (...) {
        // Only stored here, because C++ does not allow co_await inside a catch handler and the
        // clean-up has to wait for a run.
        failure = std::current_exception();
    }
    if (!failure) {
        // Outside the try block, so a handler that fails on this last report does not start the
        // clean-up for a file already in place.
        co_await reportCopied(progress, copy->copied());
        co_return;
    }
    // Goes straight to the io instead of through runGuarded(), and is not given the upload's stop
    // token, so the stop that ended an upload does not also prevent its clean-up. An error from it
    // is swallowed, and the caller sees the original failure.
    auto discard = [copy](LocalWork&) { copy->discardTemporary(); };
    try {
        co_await transport.io->run(transport.stallTimeout, discard, {});
    } catch (...) {
    }
    std::rethrow_exception(failure);
}

// The file as it was when the download began, with its folder kept open, so the check after the
// copy looks up the same name in the same folder.
struct DownloadSource {
    std::shared_ptr<LocalDirectory> parent;
    LocalEntry entry;
};

// Takes the path from `expected` and the rest from the file's current status, so a comparison of
// the two turns on size, time and kind. The digest stays empty, because a status call reads no
// content.
FileSnapshot currentSnapshot(const FileSnapshot& expected, const struct stat& info) {
    return {expected.relativePath, qint64(info.st_size),
            Date::fromSecondsSince1970(double(info.st_mtim.tv_sec) +
                                       double(info.st_mtim.tv_nsec) / 1e9),
            std::nullopt, kindOf(info)};
}

// Inode numbers are unique only within one device, so the device is compared too. The file type is
// added because a number can be given out again after its file is deleted.
bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
           (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

DownloadSource openDownloadSource(LocalWork& work, const QString& path, const LocalSession& session,
                                  const FileSnapshot& expected) {
    QStringList components = relativePathComponents(path);
    const QString name = components.takeLast();
    auto parent = openFolder(work, session, components, path);
    struct stat info {};
    if (::fstatat(parent->descriptor(), singleComponentName(name).constData(), &info,
                  AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            throwManualEntryChanged(path);
        throwPosixError("fstatat");
    }
    if (!S_ISREG(info.st_mode))
        throw ManualTransferError(ManualTransferError::Case::unsupportedEntry, path);
    // Compared before any byte is copied, so a file that has changed since it was listed is
    // refused early.
    ensureSnapshotUnchanged(expected, currentSnapshot(expected, info));
    return {std::move(parent), LocalEntry{name, info}};
}

// The local file must hold exactly the bytes the target file holds once the copy has ended,
// and that file must still be the one opened, as the collection saw it. The digest of the
// copied bytes is taken on the way and compared with a second reading of the target file and
// with the local file read back.
void verifyDownload(LocalWork& work, LocalCopy& copy, const DownloadSource& source,
                    const FileSnapshot& expected, const QString& path) {
    copy.finish(std::nullopt);
    const LocalEntry now = source.parent->entry(source.entry.name);
    ensureSnapshotUnchanged(expected, currentSnapshot(expected, now.info));
    // A replacement with the same size and time would pass the snapshot comparison, but it has
    // another inode.
    if (!sameInode(now.info, source.entry.info))
        throwManualEntryChanged(path);
    DescriptorDigest reread;
    {
        const FileHandle file = source.parent->openRegularFile(now);
        reread = sha256OfDescriptor(file.descriptor(), work);
    }
    // The three sizes must agree as well as the digests: with 100 bytes expected and copied but
    // 120 read again, the file grew meanwhile and the download fails. The caller's digest counts
    // only if the snapshot has one.
    if (reread.size != copy.copied() || copy.copied() != expected.size ||
        copy.finishRunningDigest() != reread.sha256 ||
        (expected.sha256 && *expected.sha256 != reread.sha256))
        throwManualEntryChanged(path);
    if (copy.digestOfDestination(work) != reread.sha256)
        throwManualEntryChanged(path);
}

// Copies the next share and, once the source has ended, verifies in the same run; true once
// verified.
bool advanceDownload(LocalWork& work, LocalCopy& copy, const DownloadSource& source,
                     const FileSnapshot& expected, const QString& path) {
    if (!copy.copyChunks(work, manualBytesPerReport))
        return false;
    verifyDownload(work, copy, source, expected, path);
    return true;
}

// Runs a download in shares like uploadSteps(), with the source and the copy shared between the
// runs. The file is verified in the same run that reads its last byte, so the closing progress
// report comes only after the content has been confirmed.
QCoro::Task<void> downloadSteps(std::shared_ptr<ManualContext> context, QString path,
                                QString localFile, FileSnapshot expected,
                                ByteProgressHandler progress) {
    const LocalTransport& transport = *context->transport;
    const auto& session = context->session;
    const auto stop = context->stop;
    auto source = std::make_shared<DownloadSource>();
    auto begin = [path, expected, localFile, source](LocalWork& work, LocalSession& opened) {
        validateRelativePath(path);
        *source = openDownloadSource(work, path, opened, expected);
        // The local file is opened only after the source has passed its checks, so a refused
        // source leaves it untouched.
        auto copy = LocalCopy::openForDownload(*source->parent, source->entry, localFile);
        return std::pair{copy, advanceDownload(work, *copy, *source, expected, path)};
    };
    const auto started = co_await transport.runGuarded(session, begin, stop);
    const std::shared_ptr<LocalCopy> copy = started.first;
    // A file finished in the first run skips this loop and is reported once, below.
    for (bool verified = started.second; !verified;) {
        co_await reportCopied(progress, copy->copied());
        auto next = [copy, source, expected, path](LocalWork& work, LocalSession&) {
            return advanceDownload(work, *copy, *source, expected, path);
        };
        verified = co_await transport.runGuarded(session, next, stop);
    }
    co_await reportCopied(progress, copy->copied());
}

QCoro::Task<void> manualDownload(std::shared_ptr<ManualContext> context, QString path,
                                 QString localFile, FileSnapshot expected,
                                 ByteProgressHandler progress) {
    context->scope->check();
    co_await downloadSteps(context, std::move(path), std::move(localFile), std::move(expected),
                           std::move(progress));
}

QCoro::Task<void> manualUpload(std::shared_ptr<ManualContext> context, QString localFile,
                               QString path, QString sha256, ByteProgressHandler progress) {
    context->scope->check();
    std::exception_ptr failure;
    try {
        co_await uploadSteps(context, localFile, path, sha256, progress);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The whole upload answers as one guarded step: a lost target is reported as such.
    auto rethrow = [failure](LocalWork&, LocalSession&) { std::rethrow_exception(failure); };
    co_await context->transport->runGuarded(context->session, rethrow, context->stop);
}

// Each closure holds the context by shared pointer, so the session and the transport live as long
// as any copy of the access. What ends its use is the closed scope, not the destruction of these
// objects.
ManualRemoteAccess makeAccess(const std::shared_ptr<ManualContext>& context) {
    ManualRemoteAccess access;
    access.list = [context](QString path) { return manualList(context, std::move(path)); };
    access.createDirectory = [context](QString path) {
        auto body = [path](LocalWork& work, LocalSession& session) {
            createTargetFolder(work, path, session);
        };
        return manualStep(context, std::move(body));
    };
    access.upload = [context](QString localFile, QString path, QString sha256,
                              ByteProgressHandler progress) {
        return manualUpload(context, std::move(localFile), std::move(path), std::move(sha256),
                            std::move(progress));
    };
    access.download = [context](QString path, QString localFile, FileSnapshot expected,
                                ByteProgressHandler progress) {
        return manualDownload(context, std::move(path), std::move(localFile), std::move(expected),
                              std::move(progress));
    };
    access.remove = [context](QString path, bool isDirectory) {
        // The trash function and the kept-versions folder are copied into the block, which
        // therefore runs without the context.
        auto body = [path, isDirectory, trash = context->transport->trashing(),
                     kept = context->keptVersionsFolder](LocalWork& work, LocalSession& session) {
            removeManually(work, session, path, std::nullopt, isDirectory, trash, kept);
        };
        return manualStep(context, std::move(body));
    };
    // Unlike remove, this passes the caller's snapshot on as the expected state, and takes both
    // the path and the directory flag from it.
    access.removeValidated = [context](FileSnapshot expected) {
        auto body = [expected, trash = context->transport->trashing(),
                     kept = context->keptVersionsFolder](LocalWork& work, LocalSession& session) {
            removeManually(work, session, expected.relativePath, expected,
                           expected.kind == SnapshotKind::directory, trash, kept);
        };
        return manualStep(context, std::move(body));
    };
    access.rename = [context](QString from, QString to) {
        auto body = [from, to](LocalWork& work, LocalSession& session) {
            renameTargetItem(work, from, to, session);
        };
        return manualStep(context, std::move(body));
    };
    access.filesAtOnce = localTransferConcurrency;
    return access;
}

} // namespace

QCoro::Task<void> LocalTransport::runWithManualAccess(ManualAccessRequest request) {
    // Refers into the request held by the coroutine, so it is still valid after the awaits; only
    // the body is moved out below.
    const SyncProfile& profile = request.profile;
    const std::stop_token stop = request.stop;
    auto opening = openTargetSession(profile, stop);
    auto context = std::make_shared<ManualContext>();
    context->session = co_await opening;
    // The operations use a copy of the transport, so they do not depend on `this`.
    context->transport = std::make_shared<LocalTransport>(*this);
    context->scope = std::make_shared<LocalAccessScope>();
    // Worked out once from the time the access begins, so everything replaced or removed during
    // one access shares the same folder.
    context->keptVersionsFolder = replacedVersionsFolder(profile, clock->now());
    context->stop = stop;
    // The callback closes the scope that each operation checks before anything else, which is how
    // an access the body has kept learns that the lending is over.
    auto lending = lendManualAccess(makeAccess(context), std::move(request.body),
                                    [scope = context->scope] { scope->close(); });
    std::exception_ptr failure;
    try {
        co_await lending;
    } catch (...) {
        // Held back so that the flush below also runs after a failed body; it is thrown again at
        // the end. If the flush itself throws, that error is the one the caller gets.
        failure = std::current_exception();
    }
    // The names the body's uploads gave reach storage before the access is given back,
    // whether the body ended well or not; each file's data did before it took its name.
    auto flushing = flushOnWorker(*io, stallTimeout, context->folderFlushes);
    co_await flushing;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vistrel
