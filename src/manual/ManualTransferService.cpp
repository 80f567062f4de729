/*
 * Creates folders and renames items on either side of a two-pane manual deployment, and holds the
 * listing, lookup and connection steps behind them. Local work is handed to the worker pool as
 * blocking calls, while remote work is packed into a body that withDestination runs with an access
 * lent by the transport. Both operations check their paths and protections before the pool or the
 * transport is used. On the remote side, decisions come from folder listings:
 * ensureRemoteDirectories settles one level before it looks at the next, and renameRemoteItem
 * lists the parent again once checkRenameSubtree has passed the contents.
 */
#include "manual/ManualTransferService.h"

#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "local/files/LocalFilePrimitives.h"
#include "manual/ManualPaths.h"
#include "model/DestinationTransportFactory.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"

namespace vistrel {

using namespace manualpaths;

namespace {

// Both conditions must hold for a change: an internal item is refused even where the policy would
// allow it.
void refuseProtected(const QString& path, const ProtectionPolicy& protection) {
    if (isInternalItemPath(path) || !protection.allowsChange(path))
        throw ManualTransferError::protectedPath(path);
}

// The last component in NFC, joined to a parent that keeps its spelling: the destination is
// written in precomposed form, but an existing parent is reached as it is named there.
QString composedLastComponent(const QString& path) {
    return childOf(parentOf(path), unicode::nfc(lastComponentOf(path)));
}

} // namespace

ManualTransferService::ManualTransferService(WorkerPool& pool,
                                             const DestinationTransportFactory& transports)
    : m_pool(pool)
    , m_transports(transports) {}

QCoro::Task<void>
ManualTransferService::withDestination(SyncProfile profile, QString password,
                                       std::function<QCoro::Task<void>(ManualRemoteAccess&)> body,
                                       std::stop_token stop) {
    throwIfStopRequested(stop);
    if (profile.connectionProtocol != RemoteProtocol::local) {
        QString root = profile.normalizedRemoteRoot();
        // The check below works on relative paths, so the leading slash goes: "/srv/data" becomes
        // "srv/data", and "/" becomes an empty string, which is why the check is called with true.
        root = root == QStringLiteral("/") ? QString() : root.mid(1);
        validateRelativePath(root, true);
    }
    // The transport lives in this coroutine's frame, and awaiting the task here rather than
    // returning it keeps the transport alive until the body has ended.
    const std::unique_ptr<DestinationTransport> transport =
        m_transports.makeDestinationTransport(profile.connectionProtocol);
    auto running = transport->withManualAccess<void>(std::move(profile),
                                                     CredentialSource::known(std::move(password)),
                                                     std::move(body), std::move(stop));
    co_await running;
}

QCoro::Task<std::vector<FileSnapshot>>
ManualTransferService::listSide(ManualPaneSide side, QString path, QString localRoot,
                                ManualRemoteAccess* access, bool skipsInternalItems) {
    if (side == ManualPaneSide::remote) {
        // The remote side can only be read through a lent access, so a null one ends in an error
        // instead of a dereference. Note that skipsInternalItems reaches the local listing only;
        // remote entries are returned as the access gave them.
        if (!access)
            throw ManualTransferError::invalidPath(path);
        auto listing = access->list(path);
        co_return co_await listing;
    }
    auto work = [path, localRoot, skipsInternalItems] {
        return listLocalDirectory(path, localRoot, skipsInternalItems);
    };
    co_return co_await m_pool.run(std::move(work));
}

// Locally the item is snapshotted on the pool; remotely it is searched for in its parent's
// listing. The withDigest and stop arguments act on the local branch only.
QCoro::Task<FileSnapshot> ManualTransferService::selectedItem(ManualPaneSide side, QString path,
                                                              QString localRoot,
                                                              ManualRemoteAccess* access,
                                                              bool withDigest, std::stop_token stop,
                                                              KeptListings* kept) {
    if (side == ManualPaneSide::local) {
        auto work = [path, localRoot, withDigest, stop] {
            return snapshotLocalItem(path, localRoot, withDigest, stop);
        };
        co_return co_await m_pool.run(std::move(work));
    }
    if (!access)
        throw ManualTransferError::changed(path);
    const QString parent = parentOf(path);
    std::vector<FileSnapshot> listed;
    // With kept, the first item looked up in a folder pays for the listing and later items of that
    // folder reuse it, so they see the folder as it was then. Without kept, each call lists again.
    if (!kept || !kept->contains(parent)) {
        auto listing = access->list(parent);
        listed = co_await listing;
        if (kept)
            kept->insert(parent, std::move(listed));
    }
    // After the insert above, listed has been moved from, so the search must go to the kept copy.
    // The reference points into the hash, which is sound because nothing is awaited between here
    // and the copy returned below.
    const std::vector<FileSnapshot>& siblings = kept ? *kept->constFind(parent) : listed;
    const FileSnapshot* found = findEntry(siblings, path);
    if (!found)
        throw ManualTransferError::changed(path);
    co_return *found;
}

QCoro::Task<void> ManualTransferService::createFolder(ManualPaneSide side, QString path,
                                                      QString localRoot, SyncProfile profile,
                                                      QString password, ProtectionPolicy protection,
                                                      std::stop_token stop) {
    validateRelativePath(path);
    refuseProtected(path, protection);
    if (side == ManualPaneSide::local) {
        auto work = [path, localRoot, protection, stop] {
            createLocalDirectories(path, localRoot, protection, stop);
        };
        co_await m_pool.run(std::move(work));
        co_return;
    }
    // Exclusions belong to the destination profile, so they are consulted only past the local
    // branch, and before withDestination takes the profile by move.
    if (destinationExclusions(profile).excludes(path))
        throw ManualTransferError::excludedPath(path);
    // The lambda is not itself a coroutine: it passes its captures by value into the frame of
    // ensureRemoteDirectories, so the running task does not read them from the lambda. Only the
    // access is passed by reference, and it must last until the task ends.
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> body =
        [target = composedLastComponent(path), protection,
         stop](ManualRemoteAccess& access) -> QCoro::Task<void> {
        return ensureRemoteDirectories(target, protection, access, stop);
    };
    auto running = withDestination(std::move(profile), std::move(password), std::move(body), stop);
    co_await running;
}

QCoro::Task<void>
ManualTransferService::ensureRemoteDirectories(QString path, ProtectionPolicy protection,
                                               ManualRemoteAccess& access, std::stop_token stop,
                                               QString madeSure, ManualListingCache* listings) {
    validateRelativePath(path, true);
    QStringList pieces = path.split(u'/', Qt::SkipEmptyParts);
    QString parent;
    // For path "a/b/c/d" and madeSure "a/b", known is 2, the walk starts with parent "a/b" and the
    // pieces left are "c" and "d". The added slash keeps "a/b" from matching "a/bc". If madeSure
    // is empty, spelled differently or not shorter than the path, the walk starts from the root.
    const qsizetype known = madeSure.split(u'/', Qt::SkipEmptyParts).size();
    if (known > 0 && known < pieces.size() && path.startsWith(madeSure + u'/')) {
        parent = madeSure;
        pieces = pieces.mid(known);
    }
    for (const QString& piece : std::as_const(pieces)) {
        throwIfStopRequested(stop);
        // Built on the parent as the destination spells it, not on the path as asked, so each
        // level is looked up inside the folder really reached.
        const QString wanted = childOf(parent, piece);
        if (isInternalItemPath(wanted))
            throw ManualTransferError::protectedPath(wanted);
        std::optional<ManualListingCache::Entry> match;
        if (listings && listings->contains(parent)) {
            match = listings->find(parent, wanted);
        } else {
            // Not kept: files of the item may be landing in that folder while it is listed.
            auto listing = access.list(parent);
            const std::vector<FileSnapshot> entries = co_await listing;
            // The entry's path and kind are copied out because the listing is destroyed at the end
            // of this block.
            if (const FileSnapshot* found = findEntryPreferringExact(entries, wanted))
                match = ManualListingCache::Entry{found->relativePath, found->kind};
        }
        // A missing level is about to be written, so it must pass the full protection check. An
        // existing one is only passed through and meets the looser test further down.
        if (!match) {
            validateRelativePath(wanted);
            refuseProtected(wanted, protection);
            auto creating = access.createDirectory(wanted);
            co_await creating;
            // Recorded only after the creation has been awaited: if it throws, the cache does not
            // claim a folder that was never made.
            if (listings)
                listings->recordPlaced(wanted, SnapshotKind::directory);
            parent = wanted;
            continue;
        }
        // A file or a symbolic link holding the name stops the walk, since no level can be created
        // below it.
        if (match->kind != SnapshotKind::directory)
            throw ManualTransferError::unsupportedEntry(wanted);
        // Passing through an existing folder needs just one of the two permissions, so a folder
        // closed to direct changes can still be crossed when transport changes are allowed in it.
        if (!protection.allowsChange(wanted) && !protection.allowsTransportChange(wanted))
            throw ManualTransferError::protectedPath(wanted);
        parent = match->relativePath;
    }
}

// Checks the present path and the new one alike, so an item can neither leave a protected place
// nor take a protected name. The contents of a folder are then examined before anything is
// renamed.
QCoro::Task<void> ManualTransferService::rename(ManualPaneSide side, QString path, QString newName,
                                                QString localRoot, SyncProfile profile,
                                                QString password, ProtectionPolicy protection,
                                                std::stop_token stop) {
    QString name = validateItemName(newName);
    if (side == ManualPaneSide::remote)
        name = unicode::nfc(name);
    // The item stays in its folder and only the last component changes: "docs/old.txt" with the
    // name "new.txt" gives "docs/new.txt".
    const QString target = childOf(parentOf(path), name);
    validateRelativePath(path);
    refuseProtected(path, protection);
    validateRelativePath(target);
    refuseProtected(target, protection);
    if (side == ManualPaneSide::remote) {
        const ExclusionPolicy exclusions = destinationExclusions(profile);
        if (exclusions.excludes(path))
            throw ManualTransferError::excludedPath(path);
        if (exclusions.excludes(target))
            throw ManualTransferError::excludedPath(target);
    }
    // A name that differs only in its Unicode form counts as unchanged and nothing is renamed.
    // This comes after the checks, so a protected or excluded item still raises its error.
    if (unicode::canonicallyEqual(target, path))
        co_return;

    if (side == ManualPaneSide::local) {
        auto snapshotting = [path, localRoot] { return snapshotLocalItem(path, localRoot, false); };
        const FileSnapshot item = co_await m_pool.run(std::move(snapshotting));
        FolderLister list = [this, localRoot](QString folder) {
            return listLocalDirectoryAsync(m_pool, std::move(folder), localRoot);
        };
        // The default policy is passed because the profile's exclusions are consulted for the
        // remote side only. The lister and the check are both finished before this coroutine goes
        // on.
        auto checking =
            checkRenameSubtree(item, target, protection, ExclusionPolicy(), std::move(list), stop);
        co_await checking;
        // Last chance to stop: renameLocalItem is not given the token, so a stop requested later
        // does not reach it.
        throwIfStopRequested(stop);
        auto renaming = [path, target, localRoot] { renameLocalItem(path, target, localRoot); };
        co_await m_pool.run(std::move(renaming));
        co_return;
    }
    // The profile is copied into the lambda here because the call below moves the original away,
    // and renameRemoteItem still needs it to work out the exclusions.
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> body =
        [path, target, protection, profile, name, stop](ManualRemoteAccess& access) {
            return renameRemoteItem(access, path, target, protection, profile, name, stop);
        };
    auto running = withDestination(std::move(profile), std::move(password), std::move(body), stop);
    co_await running;
}

// Expects targetPath to lie in the same folder as path, because one listing of that folder is
// searched for both. The newName argument serves only the error for a name already taken.
QCoro::Task<void> ManualTransferService::renameRemoteItem(ManualRemoteAccess& access, QString path,
                                                          QString targetPath,
                                                          ProtectionPolicy protection,
                                                          SyncProfile profile, QString newName,
                                                          std::stop_token stop) {
    // The rename operation is an optional part of an access; one that lacks it is refused before
    // any listing is requested.
    if (!access.rename)
        throw ManualTransferError::unsupportedEntry(path);
    const QString parent = parentOf(path);
    auto firstListing = access.list(parent);
    const std::vector<FileSnapshot> before = co_await firstListing;
    const FileSnapshot* item = findEntry(before, path);
    if (!item)
        throw ManualTransferError::changed(path);
    const FileSnapshot found = *item;
    FolderLister list = [&access](QString folder) { return access.list(std::move(folder)); };
    auto checking = checkRenameSubtree(found, targetPath, protection,
                                       destinationExclusions(profile), std::move(list), stop);
    co_await checking;
    // Examining a large folder takes many waits, during which the destination may change. The
    // parent is therefore listed afresh, and the item must still be there with the same kind, and
    // the target name free, before the rename is sent.
    auto secondListing = access.list(parent);
    const std::vector<FileSnapshot> after = co_await secondListing;
    const FileSnapshot* still = findEntry(after, path);
    if (!still || still->kind != found.kind)
        throw ManualTransferError::changed(path);
    if (findEntry(after, targetPath))
        throw ManualTransferError::alreadyExists(newName);
    throwIfStopRequested(stop);
    auto renaming = access.rename(path, targetPath);
    co_await renaming;
}

QCoro::Task<void> ManualTransferService::checkRenameSubtree(FileSnapshot item, QString targetPath,
                                                            ProtectionPolicy protection,
                                                            ExclusionPolicy exclusions,
                                                            FolderLister list,
                                                            std::stop_token stop) {
    // A file has no contents to examine, and its own two paths are for the caller to check, as
    // rename does. A symbolic link is refused when it is the item itself.
    if (item.kind == SnapshotKind::regularFile)
        co_return;
    if (item.kind == SnapshotKind::symbolicLink)
        throw ManualTransferError::unsupportedEntry(item.relativePath);
    // Used as a stack of folders still to list, which keeps the walk free of recursion however
    // deep the tree is.
    std::vector<QString> folders{item.relativePath};
    while (!folders.empty()) {
        // Copied, not referenced, because pop_back destroys the element.
        const QString folder = folders.back();
        folders.pop_back();
        throwIfStopRequested(stop);
        auto listing = list(folder);
        const std::vector<FileSnapshot> entries = co_await listing;
        for (const FileSnapshot& entry : entries) {
            // The path computed next relies on every entry sitting under the item, so a listing
            // that returns anything from elsewhere ends the check.
            if (!liesDirectlyIn(entry.relativePath, folder))
                throw ManualTransferError::invalidPath(entry.relativePath);
            // Renaming "a/old" to "a/new" turns the entry "a/old/x/y" into "a/new/x/y": the old
            // prefix is dropped and the rest, slash included, follows the target.
            const QString moved =
                targetPath + dropLeadingCharacters(entry.relativePath, item.relativePath);
            for (const QString& checked : {entry.relativePath, moved})
                if (!protection.allowsChange(checked))
                    throw ManualTransferError::protectedPath(checked);
            if (exclusions.excludes(entry.relativePath))
                throw ManualTransferError::excludedPath(entry.relativePath);
            // Only real folders are descended into, so a symbolic link inside the tree is checked
            // by its path but not followed.
            if (entry.kind == SnapshotKind::directory)
                folders.push_back(entry.relativePath);
        }
    }
}

} // namespace vistrel
