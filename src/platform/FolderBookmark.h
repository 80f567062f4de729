#pragma once

#include "core/Error.h"
#include "platform/FolderBookmarks.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

enum class FolderBookmarkErrorCase { malformed };

// Bytes that do not form a bookmark.
class FolderBookmarkError final : public ErrorFamily<FolderBookmarkError, FolderBookmarkErrorCase> {
public:
    static constexpr const char* familyName = "FolderBookmarkError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;
};

// A folder remembered by its path and by the identity of the object found there: device,
// inode and the UUID of its file system. The encoded form is a function of these fields
// only (no date, nothing random), so the same folder always gives the same bytes; the
// layout is described in docs/bookmarks.md.
struct FolderBookmark {
    QString path;
    quint32 deviceMajor = 0;
    quint32 deviceMinor = 0;
    quint64 inode = 0;
    std::optional<QString> fileSystemUuid;

    QByteArray encoded() const;
    // Throws FolderBookmarkError for anything but the exact layout.
    static FolderBookmark decoded(const QByteArray& bytes);

    friend bool operator==(const FolderBookmark&, const FolderBookmark&) = default;
};

// The file-system UUID of a device number; replaced in tests.
using VolumeUuidLookup = std::function<std::optional<QString>(quint64 device)>;
VolumeUuidLookup systemVolumeUuidLookup();

// The bookmark of the folder at `path` (made absolute and clean). Throws SystemError when
// the path cannot be examined or is not a folder (ENOTDIR).
QByteArray makeFolderBookmark(const QString& path,
                              const VolumeUuidLookup& uuidOf = systemVolumeUuidLookup());

// Where the bookmarked folder is, and whether it is still the folder that was bookmarked.
// A device number that changed (a disk mounted again) does not make a bookmark stale when
// the file-system UUID and the inode still agree. Throws FolderBookmarkError for bytes that
// are not a bookmark, and SystemError when the path cannot be examined (other than by being
// absent).
ResolvedFolderBookmark
resolveFolderBookmark(const QByteArray& bookmark,
                      const VolumeUuidLookup& uuidOf = systemVolumeUuidLookup());

} // namespace vistrel
