/*
 * Turns a selected item into the flat list of items to transfer, and finds the existing spelling a
 * target path should take. Collection checks the selected path, reads its snapshot, then walks
 * folders level by level, skipping or refusing excluded, protected and internal entries.
 * Resolution goes piece by piece from the root, carries on with the spelling of each item it
 * finds, and treats everything from the first missing piece as new. Local targets are resolved
 * against the file system on the worker pool, remote ones against folder listings held in the
 * caller's cache.
 */
#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalFilePrimitives.h"
#include "manual/ManualPaths.h"
#include "manual/ManualTransferService.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace vistrel {

using namespace manualpaths;

namespace {

// A name in the local folder equal to `name` but for its Unicode form: ext4 keeps both forms
// apart, the file systems the product was made for do not, so such a name is the same item.
std::optional<QString> localCanonicalTwin(const QString& folderPath, const QString& name) {
    DIR* stream = ::opendir(QFile::encodeName(folderPath).constData());
    if (!stream)
        throwPosixError("opendir");
    std::optional<QString> twin;
    // Directory order is not defined, so when several forms of the name exist the first one read
    // wins.
    while (const dirent* item = ::readdir(stream)) {
        const QString candidate = QFile::decodeName(item->d_name);
        // The exact spelling is passed over because the caller has just found it missing. An "é"
        // stored as one code point matches an "e" followed by a combining accent, and the other
        // way round.
        if (candidate != name && unicode::canonicallyEqual(candidate, name)) {
            twin = candidate;
            break;
        }
    }
    ::closedir(stream);
    return twin;
}

// The step of a local target resolution at `pieces[i]` below `spelling`: the existing item's
// spelling (its name in another Unicode form when only that exists), or none when the name is
// free. An existing item must be of `kind`.
std::optional<QString> resolveLocalStep(const QString& spelling, const QString& piece,
                                        SnapshotKind kind, const QString& root) {
    QString candidate = childOf(spelling, piece);
    const QString path = resolveContainedLocalPath(candidate, root, true);
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        // Only `ENOENT` leads to the search for another form. Any other error, such as a refused
        // permission, is thrown, as taking it for a free name would hide an existing item.
        if (errno != ENOENT)
            throwPosixError("lstat");
        const QString folder = resolveContainedLocalPath(spelling, root, false);
        const std::optional<QString> twin = localCanonicalTwin(folder, piece);
        if (!twin)
            return std::nullopt;
        candidate = childOf(spelling, *twin);
    }
    const FileSnapshot existing = snapshotLocalItem(candidate, root, false);
    // Checked on the spelling actually found, so a twin of the wrong kind is refused like an exact
    // match, for example a file standing where a folder is needed.
    if (existing.kind != kind)
        throw ManualTransferError::unsupportedEntry(candidate);
    return candidate;
}

} // namespace

std::optional<QString> LocalTargetResolver::folderStep(const QString& spelling,
                                                       const QString& piece,
                                                       const QString& wantedFolder) {
    // Keyed by the folder path as requested, not as found on disk, so targets sharing a parent do
    // not read the disk again for it. A missing folder is stored too, as an empty optional, and a
    // folder created after that still counts as missing while the entry remains.
    const auto known = m_folders.constFind(wantedFolder);
    if (known != m_folders.constEnd())
        return *known;
    std::optional<QString> found =
        resolveLocalStep(spelling, piece, SnapshotKind::directory, m_root);
    m_folders.insert(wantedFolder, found);
    return found;
}

QString LocalTargetResolver::resolve(const QString& targetPath, SnapshotKind kind) {
    const QStringList pieces = targetPath.split(u'/', Qt::SkipEmptyParts);
    QString spelling;
    QString wanted;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        wanted = childOf(wanted, pieces[i]);
        // Only parent folders go through the stored results; the last piece is looked up each time
        // and must be of `kind`.
        const std::optional<QString> found =
            i == pieces.size() - 1 ? resolveLocalStep(spelling, pieces[i], kind, m_root)
                                   : folderStep(spelling, pieces[i], wanted);
        // For `a/b/c.txt` with `a` present and `b` missing, the loop stops at i = 1 and joins
        // `b/c.txt` to the found spelling of `a`. The missing pieces keep the form they were given
        // in.
        if (!found)
            return childOf(spelling, pieces.mid(i).join(u'/'));
        spelling = *found;
    }
    return spelling;
}

namespace {} // namespace

QCoro::Task<TransferItemCollection> ManualTransferService::collectTransferItems(
    ManualPaneSide sourceSide, QString path, QString localRoot, ProtectionPolicy protection,
    ManualRemoteAccess* access, bool includesInternalItems, bool skipsProtectedItems,
    ExclusionPolicy exclusions, std::stop_token stop) {
    return collectItems(sourceSide, std::move(path), std::move(localRoot), std::move(protection),
                        access, includesInternalItems, skipsProtectedItems, std::move(exclusions),
                        nullptr, std::move(stop));
}

QCoro::Task<TransferItemCollection> ManualTransferService::collectItems(
    ManualPaneSide sourceSide, QString path, QString localRoot, ProtectionPolicy protection,
    ManualRemoteAccess* access, bool includesInternalItems, bool skipsProtectedItems,
    ExclusionPolicy exclusions, KeptListings* kept, std::stop_token stop) {
    validateRelativePath(path);
    if (isInternalItemPath(path))
        throw ManualTransferError::protectedPath(path);
    auto reading = selectedItem(sourceSide, path, localRoot, access, false, stop, kept);
    const FileSnapshot selected = co_await reading;

    TransferItemCollection result;
    result.isDirectory = selected.kind == SnapshotKind::directory;
    const bool checksExclusions = !exclusions.rules().empty();
    std::vector<FileSnapshot> walk{selected};
    // `walk` grows while it is read, hence the index instead of iterators. A folder comes before
    // its contents: `a` holding `b` and `c`, with `d` inside `b`, gives `a`, `a/b`, `a/c`,
    // `a/b/d`.
    for (std::size_t i = 0; i < walk.size(); ++i) {
        throwIfStopRequested(stop);
        // A copy, because the `push_back` below may reallocate `walk` while `p` still refers to
        // this entry.
        const FileSnapshot entry = walk[i];
        const QString& p = entry.relativePath;
        // The empty path is exempt from exclusion rules. An excluded folder adds one to the count
        // and is not opened, so its contents are not counted.
        if (!p.isEmpty() && checksExclusions && exclusions.excludes(p)) {
            ++result.skippedCount;
            continue;
        }
        validateRelativePath(p);
        const bool internal = isInternalItemPath(p);
        if (internal || !protection.allowsChange(p)) {
            // Without skipping, one protected entry fails the whole collection. With it, a
            // protected folder stays out of the items even when it is opened for something inside.
            if (!skipsProtectedItems)
                throw ManualTransferError::protectedPath(p);
            ++result.skippedCount;
            // Walked into only to reach an item freed for the session inside it.
            const bool opens = entry.kind == SnapshotKind::directory && !internal &&
                               !protection.hasInvalidRules() && holdsUnlockedItem(protection, p);
            if (!opens)
                continue;
        } else {
            // Reached after the exclusion and protection checks, so a link skipped by either does
            // not fail the collection.
            if (entry.kind == SnapshotKind::symbolicLink)
                throw ManualTransferError::unsupportedEntry(p);
            result.items.push_back(entry);
            if (entry.kind != SnapshotKind::directory)
                continue;
        }
        auto listing = listSide(sourceSide, p, localRoot, access, !includesInternalItems);
        std::vector<FileSnapshot> children = co_await listing;
        // Sorting makes the result independent of the order in which the side lists its entries.
        sortSnapshotsByPath(children);
        for (FileSnapshot& child : children) {
            if (!includesInternalItems && isInternalItem(child.relativePath))
                continue;
            // A listing that names something outside the folder being read stops the collection,
            // since its entries decide where the walk goes next.
            if (!liesDirectlyIn(child.relativePath, p))
                throw ManualTransferError::invalidPath(child.relativePath);
            walk.push_back(std::move(child));
        }
    }
    co_return result;
}

QCoro::Task<QString> ManualTransferService::resolveTargetPath(
    ManualPaneSide sourceSide, QString targetPath, SnapshotKind kind, QString localRoot,
    ManualRemoteAccess* access, ManualListingCache& cache, std::stop_token) {
    const QStringList pieces = targetPath.split(u'/', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        co_return QString();
    if (sourceSide == ManualPaneSide::remote) {
        // A remote source means a local target. The lambda owns copies of its inputs, as it runs
        // on a worker.
        auto work = [targetPath, kind, localRoot] {
            return LocalTargetResolver(localRoot).resolve(targetPath, kind);
        };
        co_return co_await m_pool.run(std::move(work));
    }
    if (!access)
        throw ManualTransferError::invalidPath(targetPath);
    QString spelling;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString candidate = childOf(spelling, pieces[i]);
        // Each folder is listed only if the cache lacks it, so targets resolved with the same
        // cache share the listings.
        if (!cache.contains(spelling)) {
            auto listing = access->list(spelling);
            const std::vector<FileSnapshot> listed = co_await listing;
            cache.store(spelling, listed);
        }
        const std::optional<ManualListingCache::Entry> existing = cache.find(spelling, candidate);
        if (!existing) {
            QStringList rest;
            // Nothing can exist below a missing piece, so no further folder is listed. Unlike the
            // local case, the new names are put in NFC.
            for (const QString& piece : pieces.mid(i))
                rest << unicode::nfc(piece);
            co_return childOf(spelling, rest.join(u'/'));
        }
        const bool isLast = i == pieces.size() - 1;
        // For `a/b.txt`, `a` must be a directory and `b.txt` must be of `kind`.
        if (existing->kind != (isLast ? kind : SnapshotKind::directory))
            throw ManualTransferError::unsupportedEntry(candidate);
        // The next listing has to ask for the folder by the name the destination uses, which may
        // differ from the requested one.
        spelling = existing->relativePath;
    }
    co_return spelling;
}

} // namespace vistrel
