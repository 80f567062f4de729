/*
 * Checks paths against folder listings already in memory and throws when an operation must not go
 * ahead. The checks share findListedItem, whose exact flag separates the name asked for from
 * another Unicode spelling of it. Its pointer leads into the caller's listing, so uploadTarget and
 * downloadSource return copies instead. ReachedFolders stands apart and only keeps a set of paths.
 */
#include "transport/common/ManualItemChecks.h"

#include "core/Unicode.h"
#include "model/ManualTransferError.h"
#include "model/PathSafety.h"

namespace vistrel::manualItems {

QString parentPath(const QString& relativePath) {
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    return slash < 0 ? QString() : relativePath.left(slash);
}

QString lastComponent(const QString& relativePath) {
    // Without a slash, lastIndexOf gives -1 and mid(0) returns the whole path.
    return relativePath.mid(relativePath.lastIndexOf(u'/') + 1);
}

ListedItem findListedItem(const std::vector<FileSnapshot>& listing, const QString& path) {
    for (const FileSnapshot& snapshot : listing)
        if (snapshot.relativePath == path)
            return {&snapshot, true};
    // A second pass, so an exact match late in the listing still wins over an equivalent spelling
    // before it.
    for (const FileSnapshot& snapshot : listing)
        if (unicode::canonicallyEqual(snapshot.relativePath, path))
            return {&snapshot, false};
    return {};
}

void ensureNameFree(const std::vector<FileSnapshot>& listing, const QString& path) {
    if (findListedItem(listing, path).snapshot)
        throw ManualTransferError::changed(path);
}

std::optional<FileSnapshot> uploadTarget(const std::vector<FileSnapshot>& listing,
                                         const QString& path) {
    const ListedItem item = findListedItem(listing, path);
    if (!item.snapshot)
        return std::nullopt;
    // Tested before the kind, so a folder under another spelling is reported as changed, not as
    // unsupported.
    if (!item.exact)
        throw ManualTransferError::changed(path);
    if (item.snapshot->kind != SnapshotKind::regularFile)
        throw ManualTransferError::unsupportedEntry(path);
    return *item.snapshot;
}

FileSnapshot downloadSource(const std::vector<FileSnapshot>& listing, const QString& path,
                            const FileSnapshot& expected) {
    const ListedItem item = findListedItem(listing, path);
    if (!item.snapshot || !item.exact || item.snapshot->kind != SnapshotKind::regularFile)
        throw ManualTransferError::unsupportedEntry(path);
    ensureSnapshotUnchanged(expected, *item.snapshot);
    return *item.snapshot;
}

void ensureRenamePossible(const std::vector<FileSnapshot>& sourceListing,
                          const std::vector<FileSnapshot>& targetListing, const QString& from,
                          const QString& to) {
    const ListedItem source = findListedItem(sourceListing, from);
    if (!source.snapshot || !source.exact)
        throw ManualTransferError::changed(from);
    // Walks the listing itself because findListedItem gives one match, which could be the source
    // and hide another item at the target.
    for (const FileSnapshot& snapshot : targetListing) {
        // When only the Unicode form of the name changes, the source is canonically equal to `to`
        // and would otherwise block its own rename.
        if (snapshot.relativePath == from)
            continue;
        if (snapshot.relativePath == to || unicode::canonicallyEqual(snapshot.relativePath, to))
            throw ManualTransferError::alreadyExists(lastComponent(to));
    }
}

void ReachedFolders::record(const QString& folder) {
    m_folders.insert(QString());
    // For "a/b/c" this adds "a" and "a/b"; an empty folder has no slash and leaves just the root
    // entry.
    for (qsizetype slash = folder.indexOf(u'/'); slash >= 0;
         slash = folder.indexOf(u'/', slash + 1))
        m_folders.insert(folder.left(slash));
    m_folders.insert(folder);
}

} // namespace vistrel::manualItems
