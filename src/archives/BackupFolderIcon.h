#pragma once

#include "platform/FolderBookmarks.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vistrel {

// Earlier versions could give "Configuration" a custom folder icon; the folder carries none.
// Linux folders have no custom icons, so there is nothing to remove: the check only
// confirms, once per folder location, that "Configuration" is a real folder.
namespace backupFolderIcon {

// Always false on Linux.
bool hasCustomIcon(const QString& folder);

// The "Configuration" path to remember under "appFiles.undecoratedConfiguration": the
// remembered one unchanged when it is already that path (nothing is examined), the folder's
// path when it is a real folder, nothing when the bookmark does not resolve or the folder is
// missing or a link.
std::optional<QString> removeCustomIcon(const QByteArray& rootBookmark,
                                        const std::optional<QString>& remembered,
                                        const FolderBookmarks& bookmarks);

} // namespace backupFolderIcon

} // namespace vistrel
