/*
 * Carries out the remote steps of the FTP transport: listing, checking, creating, removing,
 * renaming and replacing items. Many steps come in two forms, one on an `FTPJob` and a coroutine
 * that runs it through `connection.run`; the job forms can be combined, so a whole replacement
 * happens within one run. Before a file is replaced, its present state is compared with the
 * snapshot the caller expects, and a difference throws. Listings for manual use are built on the
 * same calls and walk from the profile's root, level by level, unless the folder is known to be
 * reached.
 */
#include "transport/ftp/FTPRemoteCommands.h"

#include "core/Cancellation.h"
#include "core/Unicode.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"
#include "transport/common/RemoteListingError.h"
#include "transport/common/RemoteNameError.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/MLSDListing.h"

namespace vistrel::ftpCommands {

namespace {

// An FTP command ends at its line break, so a path holding one would be read as two commands: "a",
// CR, LF, "DELE b" after "MKD " would make a folder and then delete a file.
void refuseControlCharacters(const QString& remotePath) {
    if (unicode::containsControlCharacters(remotePath))
        throw FTPConnectionError::invalidPath(remotePath);
}

// Has no default case, so a compiler can warn here when a new entry kind is added.
SnapshotKind snapshotKind(FTPEntryKind kind) {
    switch (kind) {
    case FTPEntryKind::directory:
        return SnapshotKind::directory;
    case FTPEntryKind::symbolicLink:
        return SnapshotKind::symbolicLink;
    case FTPEntryKind::file:
        break;
    }
    return SnapshotKind::regularFile;
}

// Throws `ManualTransferError::invalidPath` for a name that cannot be a path component: the
// listing's reader has refused "/" already, this refuses what a relative path may not hold.
FileSnapshot entrySnapshot(const FTPEntry& entry, const QString& parentRelativePath) {
    // In the folder "docs" the name "b.txt" gives the path "docs/b.txt"; in the root, whose
    // relative path is empty, it stays "b.txt" without a leading slash.
    validateRelativePath(entry.name, false);
    const QString path =
        parentRelativePath.isEmpty() ? entry.name : QString(parentRelativePath + u'/' + entry.name);
    const SnapshotKind kind = snapshotKind(entry.kind);
    // A folder's size is set to 0 whatever the server reports, so that number cannot make two
    // snapshots of one folder differ.
    return FileSnapshot{path, kind == SnapshotKind::directory ? 0 : entry.size, entry.modifiedAt,
                        std::nullopt, kind};
}

// The exact spelling first, else the first canonically equal one, which the caller tells
// apart by its name: it is another name on the server.
const FTPEntry* findEntry(const std::vector<FTPEntry>& entries, const QString& name) {
    // Two passes, so that an exact name wins even when an equal one in another Unicode form is
    // listed before it. The pointer leads into `entries` and is valid only as long as that vector
    // is unchanged.
    for (const FTPEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    for (const FTPEntry& entry : entries)
        if (unicode::canonicallyEqual(entry.name, name))
            return &entry;
    return nullptr;
}

} // namespace

// For a file listed with 500 bytes, reading past them ends in `cannotVerify`: the file no longer
// is what the listing described, so its digest would prove nothing.
FTPReadLimit listedSizeLimit(qint64 listedSize, const QString& relativePath) {
    return {listedSize, std::make_exception_ptr(RemoteMutationError(
                            RemoteMutationError::Case::cannotVerify, relativePath))};
}

namespace {

// The item as it is now, for `verifyRemoteUnchanged`. A file is read only when its content
// decides: when a file of the same size with a digest is expected. One of another size has
// changed whatever it holds; reading it would only race whoever is changing it, and bytes past
// the listed size read as `cannotVerify`.
FileSnapshot remoteItemNow(FTPJob& job, const QString& remotePath, const FTPEntry& entry,
                           const std::optional<FileSnapshot>& expected,
                           const QString& relativePath) {
    // Starts without a digest and is returned like that for folders and links, when nothing is
    // expected, and when the expected snapshot has no digest to compare with.
    FileSnapshot current{relativePath, entry.size, entry.modifiedAt, std::nullopt,
                         snapshotKind(entry.kind)};
    if (entry.kind != FTPEntryKind::file || !expected ||
        expected->kind != SnapshotKind::regularFile || !expected->sha256)
        return current;
    if (expected->size != entry.size)
        throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, relativePath);
    current.sha256 = job.hash(remotePath, false, listedSizeLimit(entry.size, relativePath));
    return current;
}

} // namespace

// "/a/b.txt" gives "/a". "/b.txt", with its slash at position 0, and a name without a slash both
// give "/".
QString remoteParent(const QString& remotePath) {
    const qsizetype slash = remotePath.lastIndexOf(u'/');
    if (slash <= 0)
        return QStringLiteral("/");
    return remotePath.left(slash);
}

// Reads and parses one folder. Failures that concern the listing itself are thrown again with the
// folder added, shown as `label` when the caller gives one and as the server's path otherwise.
std::vector<FTPEntry> listEntries(FTPJob& job, const QString& remoteFolder,
                                  const std::optional<QString>& label) {
    const QString shownFolder = label ? *label : remoteFolder;
    try {
        return parseMLSDListing(job.list(remoteFolder));
    } catch (const RemoteNameError& refused) {
        throw refused.inFolder(shownFolder);
    } catch (const RemoteListingError& unfinished) {
        throw unfinished.inFolder(shownFolder);
    } catch (const FTPConnectionError& refused) {
        // Other connection failures, such as a lost connection, are not about this folder and pass
        // unchanged.
        if (refused.errorCase() != FTPConnectionError::Case::unsupportedListing)
            throw;
        throw refused.inFolder(shownFolder);
    }
}

// The lambda fills a local by reference. That works because this coroutine waits for the run to
// end, so its locals and parameters outlive the job; the other coroutine forms below rely on the
// same.
QCoro::Task<std::vector<FTPEntry>> listEntries(FTPConnection& connection, QString remoteFolder,
                                               std::optional<QString> label, std::stop_token stop) {
    std::vector<FTPEntry> entries;
    auto running = connection.run(
        [&](FTPJob& job) { entries = listEntries(job, remoteFolder, label); }, std::move(stop));
    co_await running;
    co_return entries;
}

// Sends one MKD for each level below `existingAncestor` and tells whether the deepest level was
// newly made. For "/srv/www/a/b" with the ancestor "/srv/www" the folders are "/srv/www/a" and
// then "/srv/www/a/b"; parents come first because MKD makes a single level.
QCoro::Task<bool> createDirectories(FTPConnection& connection, QString remoteFolder,
                                    QString existingAncestor, std::stop_token stop) {
    QString prefix = remoteFolder.startsWith(u'/') ? QStringLiteral("/") : QString();
    QString missing = remoteFolder;
    // The added slash keeps "/srv/web" from counting as an ancestor of "/srv/website". An ancestor
    // of "/" is left out because the prefix already starts there.
    if (!existingAncestor.isEmpty() && existingAncestor != u"/" &&
        remoteFolder.startsWith(existingAncestor + u'/')) {
        prefix = existingAncestor;
        missing = remoteFolder.mid(existingAncestor.size() + 1);
    }
    QStringList commands;
    for (const QString& part : missing.split(u'/', Qt::SkipEmptyParts)) {
        // Under the root no further slash is added, which would give "//a".
        prefix = prefix == u"/" ? QString(prefix + part) : QString(prefix + u'/' + part);
        refuseControlCharacters(prefix);
        commands.push_back(QStringLiteral("*MKD ") + prefix);
    }
    // The folder is the ancestor itself or the root: nothing was made and no command is sent.
    if (commands.isEmpty())
        co_return false;
    QByteArray replies;
    auto creating = connection.run(
        [&](FTPJob& job) { replies = job.quoteForReplies(commands, true); }, std::move(stop));
    co_await creating;
    // The last command's reply comes last: its final line, after any continuation lines.
    const QList<QByteArray> lines = replies.trimmed().split('\n');
    // 257 is the FTP reply for a directory that was created; a folder that existed already gets
    // another code, so the result is false. The space after the code marks the final line of a
    // reply, where continuation lines have a hyphen.
    co_return !lines.isEmpty() && lines.last().startsWith("257 ");
}

// Lists the parent instead of asking for the single name, because only a listing shows a twin of
// the name in another Unicode form.
void verifyRemoteItem(FTPJob& job, const QString& remotePath,
                      const std::optional<FileSnapshot>& expected, const QString& relativePath) {
    verifyListedItem(job, listEntries(job, remoteParent(remotePath)), remotePath, expected,
                     relativePath);
}

// The check for a caller that already has the parent's listing, which must be recent: the verdict
// is only as fresh as `entries`.
void verifyListedItem(FTPJob& job, const std::vector<FTPEntry>& entries, const QString& remotePath,
                      const std::optional<FileSnapshot>& expected, const QString& relativePath) {
    const QString name = remotePath.mid(remotePath.lastIndexOf(u'/') + 1);
    const FTPEntry* entry = findEntry(entries, name);
    // A twin in another Unicode form counts as a change even when nothing is expected, since
    // writing beside it would leave two names that look the same.
    if (entry && entry->name != name)
        throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, relativePath);
    // Stays empty when the name is not listed, so a vanished item and one that was never there
    // reach the comparison in the same way.
    std::optional<FileSnapshot> current;
    if (entry)
        current = remoteItemNow(job, remotePath, *entry, expected, relativePath);
    verifyRemoteUnchanged(expected, current, relativePath);
}

QCoro::Task<void> verifyRemoteItem(FTPConnection& connection, QString remotePath,
                                   std::optional<FileSnapshot> expected, QString relativePath,
                                   std::stop_token stop) {
    auto running = connection.run(
        [&](FTPJob& job) { verifyRemoteItem(job, remotePath, expected, relativePath); },
        std::move(stop));
    co_await running;
}

// Asks for one name, which spares listing a large folder. The answer may be neither found nor
// absent, so callers need a fallback.
MLSTAnswer askForName(FTPJob& job, const QString& remotePath) {
    refuseControlCharacters(remotePath);
    const QString name = remotePath.mid(remotePath.lastIndexOf(u'/') + 1);
    return readMLSTReply(job.quoteForReply(QStringLiteral("MLST ") + remotePath), name);
}

// The cheaper check through MLST. It does not see twins in another Unicode form, so
// `verifyRemoteItem` is still needed right before a change.
void verifyRemoteItemByName(FTPJob& job, const QString& remotePath,
                            const std::optional<FileSnapshot>& expected,
                            const QString& relativePath) {
    const MLSTAnswer answer = askForName(job, remotePath);
    if (answer.kind == MLSTAnswer::Kind::absent && !expected)
        return;
    // An absent answer for an item that is expected comes here too, so the listing has the last
    // word before the item counts as changed.
    if (answer.kind != MLSTAnswer::Kind::found) {
        verifyRemoteItem(job, remotePath, expected, relativePath);
        return;
    }
    verifyRemoteUnchanged(expected,
                          remoteItemNow(job, remotePath, answer.entry, expected, relativePath),
                          relativePath);
}

QCoro::Task<void> verifyRemoteItemByName(FTPConnection& connection, QString remotePath,
                                         std::optional<FileSnapshot> expected, QString relativePath,
                                         std::stop_token stop) {
    auto running = connection.run(
        [&](FTPJob& job) { verifyRemoteItemByName(job, remotePath, expected, relativePath); },
        std::move(stop));
    co_await running;
}

QCoro::Task<MLSTAnswer> askForName(FTPConnection& connection, QString remotePath,
                                   std::stop_token stop) {
    MLSTAnswer answer;
    auto running =
        connection.run([&](FTPJob& job) { answer = askForName(job, remotePath); }, std::move(stop));
    co_await running;
    co_return answer;
}

void deleteFile(FTPJob& job, const QString& remotePath) {
    refuseControlCharacters(remotePath);
    job.quote({QStringLiteral("DELE ") + remotePath}, false);
}

QCoro::Task<void> deleteFile(FTPConnection& connection, QString remotePath, std::stop_token stop) {
    auto running =
        connection.run([&](FTPJob& job) { deleteFile(job, remotePath); }, std::move(stop));
    co_await running;
}

// Removes a folder tree only if it holds nothing but folders. With "b" and "c" in "/a" and "d" in
// "b", the list becomes a, b, c, d and the removals go d, c, b, a.
bool removeFolderOfEmptyFolders(FTPJob& job, const QString& remoteFolder) {
    QStringList folders{remoteFolder};
    // Goes by index because the list grows inside the loop, which would invalidate iterators.
    for (qsizetype next = 0; next < folders.size(); ++next) {
        job.throwIfStopped();
        const std::vector<FTPEntry> entries = listEntries(job, folders[next]);
        for (const FTPEntry& entry : entries) {
            // A file or a link anywhere in the tree ends the attempt. No removal has been sent by
            // then, as the commands are built only after the last listing.
            if (entry.kind != FTPEntryKind::directory)
                return false;
            folders.push_back(folders[next] + u'/' + entry.name);
        }
    }
    // Listed breadth first, so every folder comes after its parent: reversed, children first.
    QStringList commands;
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder) {
        refuseControlCharacters(*folder);
        commands.push_back(QStringLiteral("RMD ") + *folder);
    }
    // Sent as one batch, children before parents, since a folder that still holds another is
    // normally refused by RMD.
    job.quote(commands, false);
    return true;
}

QCoro::Task<bool> removeFolderOfEmptyFolders(FTPConnection& connection, QString remoteFolder,
                                             std::stop_token stop) {
    bool removed = false;
    auto running = connection.run(
        [&](FTPJob& job) { removed = removeFolderOfEmptyFolders(job, remoteFolder); },
        std::move(stop));
    co_await running;
    co_return removed;
}

// RNTO must follow its RNFR directly, so both go in one call. Whether an existing target is
// replaced is up to the server, so callers check the target first.
void renameItem(FTPJob& job, const QString& from, const QString& to) {
    refuseControlCharacters(from);
    refuseControlCharacters(to);
    job.quote({QStringLiteral("RNFR ") + from, QStringLiteral("RNTO ") + to}, false);
}

QCoro::Task<void> renameItem(FTPConnection& connection, QString from, QString to,
                             std::stop_token stop) {
    auto running = connection.run([&](FTPJob& job) { renameItem(job, from, to); }, std::move(stop));
    co_await running;
}

void removeTemporaryFile(FTPJob& job, const QString& temporary,
                         const std::stop_token& cleanupStop) {
    try {
        // The job's own stop may be the very reason for the failure, so the deletion runs under
        // `cleanupStop` and a deadline instead.
        job.useStop(cleanupStop, temporaryCleanupDeadline);
        deleteFile(job, temporary);
    } catch (...) {
        // The failed step is what the caller must hear about; the next analysis finds a leftover.
    }
}

namespace {

// Uploads the file and then reads the server's copy back in full, because the server's word that a
// transfer ended does not prove what it stored. This roughly doubles the traffic.
void uploadAndReadBack(FTPJob& job, const QString& localFile, const QString& temporary,
                       const QString& relativePath, const QString& sha256,
                       const std::function<void(const QString&)>& stored) {
    const qint64 sent = job.upload(localFile, temporary, true);
    // Called before the read-back, so the caller knows of the temporary name even if the copy
    // turns out not to match. It may be empty.
    if (stored)
        stored(temporary);
    // More bytes than were sent is a copy that does not match, found without reading on.
    const TransferIntegrityError mismatch(TransferIntegrityError::Case::hashMismatch, relativePath);
    // After 4096 bytes were sent, a copy that goes on past them stops the read with `mismatch`,
    // and a shorter one is caught by its digest. Both end in the same error.
    if (job.hash(temporary, false, FTPReadLimit{sent, std::make_exception_ptr(mismatch)}) != sha256)
        throw mismatch;
}

} // namespace

namespace {

// Runs `steps`, which create `temporary` on the server; when they fail, the temporary file
// goes before their failure is thrown.
void removingTemporaryOnFailure(FTPJob& job, const QString& temporary,
                                const std::stop_token& cleanupStop,
                                const std::function<void()>& steps) {
    // Stands outside the `try`: a refused name was never created, so there is nothing to delete.
    refuseControlCharacters(temporary);
    std::exception_ptr failure;
    try {
        steps();
        return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Tried even if the steps failed before the file existed. `removeTemporaryFile` lets no
    // exception out, so the original failure is the one thrown.
    removeTemporaryFile(job, temporary, cleanupStop);
    std::rethrow_exception(failure);
}

} // namespace

// On success the file stays under its temporary name, and the caller has to rename or delete it;
// this function cleans up only after its own failures.
void storeUnderTemporaryName(FTPJob& job, const QString& localFile, const QString& temporary,
                             const QString& relativePath, const QString& sha256,
                             const std::stop_token& cleanupStop,
                             const std::function<void(const QString&)>& stored) {
    removingTemporaryOnFailure(job, temporary, cleanupStop, [&] {
        uploadAndReadBack(job, localFile, temporary, relativePath, sha256, stored);
    });
}

// The target keeps its old content until the final rename, so a failure or stop during the
// transfer leaves it as it was.
void replaceThroughTemporaryName(FTPJob& job, const QString& localFile, const QString& temporary,
                                 const QString& remotePath, const QString& relativePath,
                                 const QString& sha256, const std::optional<FileSnapshot>& expected,
                                 const std::stop_token& cleanupStop,
                                 const std::function<void(const QString&)>& stored) {
    removingTemporaryOnFailure(job, temporary, cleanupStop, [&] {
        uploadAndReadBack(job, localFile, temporary, relativePath, sha256, stored);
        // Comes after the transfer, which can take long, so that little time is left between this
        // check and the rename.
        verifyRemoteItem(job, remotePath, expected, relativePath);
        job.throwIfStopped();
        // The last step. If it fails the temporary file is deleted; once it succeeds that name is
        // gone and nothing after it can set off the cleanup.
        renameItem(job, temporary, remotePath);
    });
}

QCoro::Task<void> replaceThroughTemporaryName(FTPConnection& connection, QString localFile,
                                              QString temporary, QString remotePath,
                                              QString relativePath, QString sha256,
                                              std::optional<FileSnapshot> expected,
                                              ByteProgressHandler progress, std::stop_token stop,
                                              std::stop_token cleanupStop) {
    // The whole sequence is one run, so upload, check and rename happen on the same job.
    // `progress` goes to the run itself, and no `stored` callback is passed.
    auto running = connection.run(
        [&](FTPJob& job) {
            replaceThroughTemporaryName(job, localFile, temporary, remotePath, relativePath, sha256,
                                        expected, cleanupStop);
        },
        std::move(stop), std::move(progress));
    co_await running;
}

// Lists a folder after making sure that the levels leading to it are real directories, and returns
// nothing when one is missing or is a file or a link. With `reached` set the walk is skipped and
// the folder is listed directly.
QCoro::Task<std::optional<std::vector<FTPEntry>>>
listReachedFolder(FTPConnection& connection, SyncProfile profile, QString relativeFolder,
                  std::stop_token stop, bool reached) {
    // The walk starts at the profile's root. A reached folder replaces it below; an empty relative
    // path means the root itself.
    QString folder = profile.normalizedRemoteRoot();
    if (reached && !relativeFolder.isEmpty())
        folder = profile.remotePath(relativeFolder);
    QString prefix;
    const QStringList levels =
        reached ? QStringList() : relativeFolder.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : levels) {
        throwIfStopRequested(stop);
        auto listing = listEntries(connection, folder, std::nullopt, stop);
        const std::vector<FTPEntry> entries = co_await listing;
        // The kind has to be directory: listing a link could succeed as well, and would lead out
        // of the tree without notice.
        const bool isFolder = std::any_of(entries.begin(), entries.end(), [&](const FTPEntry& e) {
            return e.kind == FTPEntryKind::directory && unicode::canonicallyEqual(e.name, part);
        });
        if (!isFolder)
            co_return std::nullopt;
        // For "a/b" the prefix is "a" after the first round and "a/b" after the second, and each
        // round lists the folder the previous one confirmed.
        prefix = prefix.isEmpty() ? part : QString(prefix + u'/' + part);
        folder = profile.remotePath(prefix);
    }
    throwIfStopRequested(stop);
    auto listing = listEntries(connection, folder, std::nullopt, stop);
    co_return co_await listing;
}

// Lists a folder for display. A name with a backslash goes to `skipped` with its reason, so the
// rest of the folder stays visible; another name that `entrySnapshot` refuses fails the whole
// listing.
QCoro::Task<FolderListing> browseSnapshots(FTPConnection& connection, SyncProfile profile,
                                           QString relativeFolder, std::stop_token stop,
                                           bool reached) {
    validateRelativePath(relativeFolder, true);
    auto reaching =
        listReachedFolder(connection, std::move(profile), relativeFolder, stop, reached);
    const std::optional<std::vector<FTPEntry>> entries = co_await reaching;
    if (!entries)
        throw ManualTransferError::unsupportedEntry(relativeFolder);
    FolderListing listing;
    listing.entries.reserve(entries->size());
    for (const FTPEntry& entry : *entries) {
        // The listing's reader has refused every other name no path may hold.
        if (entry.name.contains(u'\\'))
            listing.skipped.push_back({shownEntryName(entry.name), EntryRefusal::backslash});
        else
            listing.entries.push_back(entrySnapshot(entry, relativeFolder));
    }
    co_return listing;
}

// The strict form of `browseSnapshots`: one skipped name makes it throw. Callers look for names in
// the result, and with an incomplete list a taken name could appear free.
QCoro::Task<std::vector<FileSnapshot>> listSnapshots(FTPConnection& connection, SyncProfile profile,
                                                     QString relativeFolder, std::stop_token stop,
                                                     bool reached) {
    // Made before `profile` is moved from below. For the root, whose relative path is empty, the
    // error names the remote root instead.
    const QString label =
        relativeFolder.isEmpty() ? profile.normalizedRemoteRoot() : relativeFolder;
    auto browsing = browseSnapshots(connection, std::move(profile), relativeFolder, stop, reached);
    FolderListing listing = co_await browsing;
    if (!listing.skipped.empty())
        throw RemoteNameError::refused(label, listing.skipped.front().name,
                                       listing.skipped.front().reason);
    // The explicit move is needed because `entries` is a member of a local, which would otherwise
    // be copied.
    co_return std::move(listing.entries);
}

} // namespace vistrel::ftpCommands
