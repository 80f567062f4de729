#pragma once

#include "platform/FolderBookmarks.h"
#include "platform/VolumeProperties.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel {

struct LegacyBackupMigrationInput {
    QByteArray rootBookmark;
    QList<QByteArray> previousRootBookmarks;
    std::optional<QByteArray> legacyBackupBookmark;
    // Absent means "Vistrel Backups".
    std::optional<QString> legacyBackupSubfolder;
    // Application folder and source folder, joined by a newline: the pairs already copied.
    QSet<QString> migratedSources;
};

struct LegacyBackupMigrationResult {
    QSet<QString> migratedSources;
    bool hadFailures = false;
    // The failed sources' last two path components joined by "/", or "?", each once.
    QStringList failedFolders;
};

// Copies every ".vistrel" file that earlier versions kept in other folders (inside this
// application folder, inside the application folders used before, in a separately chosen
// backup folder) into "Configuration". Originals are never changed; an identical copy is not
// made twice; a different file of the same name gets "-2", "-3", …. Runs under the same lock
// as the version saves. Throws only when the current application folder cannot be used
// (AppFileLocationError); every other failure is collected per source.
LegacyBackupMigrationResult migrateLegacyBackups(const LegacyBackupMigrationInput& input,
                                                 const FolderBookmarks& bookmarks,
                                                 const VolumeProperties& volumes);

} // namespace vistrel
