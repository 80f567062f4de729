#pragma once

#include <QByteArray>
#include <QString>

namespace vistrel {

// What a bookmark's path names now.
enum class BookmarkState {
    current,  // the same folder
    missing,  // nothing (the folder was removed, or its volume is not mounted)
    replaced, // another object: a new folder, a file, or another volume mounted there
};

struct ResolvedFolderBookmark {
    QString path;
    BookmarkState state = BookmarkState::current;

    bool isStale() const { return state != BookmarkState::current; }
};

// Folders the user chose, remembered as bytes that find the folder again and tell it apart
// from another object put at its path (the stand-in for security-scoped bookmarks). Callers
// store the bytes and never read them. Both operations may be called from any thread.
class FolderBookmarks {
public:
    virtual ~FolderBookmarks() = default;

    // The bookmark of the folder at `path`. Throws SystemError when the path cannot be
    // examined or is not a folder (ENOTDIR).
    virtual QByteArray make(const QString& path) const = 0;
    // Where the bookmarked folder is, and whether it is still the folder that was
    // bookmarked. Throws for bytes that are not a bookmark, and SystemError when the path
    // cannot be examined (other than by being absent).
    virtual ResolvedFolderBookmark resolve(const QByteArray& bookmark) const = 0;
};

} // namespace vistrel
