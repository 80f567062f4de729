/*
 * Makes sure the application folder exists under the user data folder, and tells whether a given
 * root already holds a library, current or older.
 */
#include "app/ApplicationFolder.h"

#include "core/AtomicFile.h"

#include <QFileInfo>

#include <cerrno>

namespace vistrel {

QString applicationSupportFolder() {
    const QString base = userDataFolder();
    // With an empty base the path built below would start at the filesystem root, so this ends as
    // ENOENT.
    if (base.isEmpty())
        throw FileWriteError(QString::fromUtf16(applicationFolderName), ENOENT);
    const QString folder = base + u'/' + QString::fromUtf16(applicationFolderName);
    ensurePrivateDirectory(folder);
    return folder;
}

bool libraryFolderHasLibrary(const QString& root) {
    const QString folder = root + u'/' + QString::fromUtf16(libraryFolderName);
    for (const char* name : {"profiles.vistrel", "profiles.json", "profile.json"}) {
        if (QFileInfo::exists(folder + u'/' + QLatin1String(name)))
            return true;
    }
    return false;
}

} // namespace vistrel
