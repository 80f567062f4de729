#pragma once

#include "platform/VolumeProperties.h"

#include <QString>

namespace vistrel {

// Names of the application's folders. The application folder lies in the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share); a storage root chosen by the user holds the
// three folders below it.
inline constexpr char16_t applicationFolderName[] = u"Vistrel";
inline constexpr char16_t libraryFolderName[] = u"Profils";
inline constexpr char16_t configurationFolderName[] = u"Configuration";
inline constexpr char16_t workspaceDirectoryName[] = u"Espace de travail";
inline constexpr char16_t recoveryFolderName[] = u"Bibliothèque reconstruite";

// The user's data folder ($XDG_DATA_HOME); empty when the system names none.
QString userDataFolder();

// Returns when `path` names an existing folder that is not a symbolic link; throws
// AppFileLocationError::unavailable otherwise.
void ensureRealDirectory(const QString& path);

// Returns when `path` is a folder (not a symbolic link) or has just been created as one with
// mode 0700; its parent must exist. A link, a file or an unexaminable path throws
// AppFileLocationError::unavailable; a failed creation throws FileWriteError.
void ensureAppDirectory(const QString& path);

// The absolute path with "." and ".." removed, symbolic links of its existing part resolved
// and no trailing "/" (except for "/" itself); lower-cased when asked.
QString normalizedFolderPath(const QString& path, bool lowercased);

// Whether the two paths name the same folder: compared without regard to case unless the
// volume of `b` is known to be case-sensitive.
bool isSameFolder(const QString& a, const QString& b, const VolumeProperties& volumes);

// Whether the path passes through a trash folder: ".Trash", ".Trashes", a volume's
// ".Trash-<uid>", or the user's own trash ($XDG_DATA_HOME/Trash).
bool isInsideTrash(const QString& path);

} // namespace vistrel
