#pragma once

#include <QString>

namespace vistrel {

// A relative path names an item below a root: components joined by "/", no leading or
// trailing "/", no empty, "." or ".." component, no backslash and no control character.
// The empty path names the root itself where `allowsEmpty` says so. Nothing is trimmed or
// normalised.
bool isValidRelativePath(const QString& path, bool allowsEmpty);

// Items of the application's own bookkeeping that nothing may create, change, delete or
// rename: a component equal to ".vistrel-backups" or containing ".vistrel-temp-".
bool isInternalItemPath(const QString& path);

// What every scan and listing leaves out: the internal items above, plus ".DS_Store",
// names beginning with "._" and names ending with ".icloud" (files that other machines
// leave behind in shared folders).
bool isInternalItem(const QString& path);

inline constexpr char16_t temporaryNameMarker[] = u".vistrel-temp-";
inline constexpr char16_t backupFolderName[] = u".vistrel-backups";

} // namespace vistrel
