/*
 * Resolves the bookmark of the backup root and answers with the path of its configuration folder,
 * once that path has passed the check for a real directory.
 */
#include "archives/BackupFolderIcon.h"

#include "core/Error.h"
#include "platform/AppFolderChecks.h"

namespace vistrel::backupFolderIcon {

bool hasCustomIcon(const QString&) {
    return false;
}

std::optional<QString> removeCustomIcon(const QByteArray& rootBookmark,
                                        const std::optional<QString>& remembered,
                                        const FolderBookmarks& bookmarks) {
    ResolvedFolderBookmark root;
    try {
        root = bookmarks.resolve(rootBookmark);
    } catch (const Error&) {
        return std::nullopt;
    }
    if (root.isStale())
        return std::nullopt;
    const QString folder = root.path + u'/' + QString::fromUtf16(configurationFolderName);
    // A match returns before the directory check, so a path remembered from an earlier call costs
    // just the resolution of the bookmark.
    if (remembered == folder)
        return remembered;
    try {
        ensureRealDirectory(folder);
    } catch (const Error&) {
        return std::nullopt;
    }
    return hasCustomIcon(folder) ? std::nullopt : std::optional<QString>(folder);
}

} // namespace vistrel::backupFolderIcon
