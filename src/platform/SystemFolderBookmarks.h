#pragma once

#include "platform/FolderBookmark.h"
#include "platform/FolderBookmarks.h"

namespace vistrel {

// Folder bookmarks in this program's own format (FolderBookmark), with the volume UUIDs of
// /dev/disk/by-uuid unless told otherwise.
class SystemFolderBookmarks final : public FolderBookmarks {
public:
    explicit SystemFolderBookmarks(VolumeUuidLookup uuidOf = systemVolumeUuidLookup())
        : m_uuidOf(std::move(uuidOf)) {}

    QByteArray make(const QString& path) const override {
        return makeFolderBookmark(path, m_uuidOf);
    }
    // Throws FolderBookmarkError for bytes that are not a bookmark. A look at a folder may
    // block for as long as its disk or share does not answer, so in Debug builds a call on
    // the interface thread stops the program: it belongs on the stall-watched runner.
    ResolvedFolderBookmark resolve(const QByteArray& bookmark) const override;

private:
    const VolumeUuidLookup m_uuidOf;
};

} // namespace vistrel
