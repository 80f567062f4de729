#pragma once

#include <QByteArray>
#include <QString>

namespace vistrel {

// The storage root adopted by a relocation, with the bookmarks that reach it again.
struct AuthorizedAppFolders {
    QString root;
    QByteArray rootBookmark;
    QByteArray workspaceBookmark;
    // The root's library was started empty instead of carrying the existing profiles.
    bool rebuilt = false;

    friend bool operator==(const AuthorizedAppFolders&, const AuthorizedAppFolders&) = default;
};

} // namespace vistrel
