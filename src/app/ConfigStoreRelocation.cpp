#include "app/AppFileLocationError.h"
#include "app/ApplicationFolder.h"
#include "app/ConfigStore.h"
#include "app/LibraryFiles.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {

void ConfigStore::useRecoveryDirectory(const std::optional<QString>& folder) {
    const std::lock_guard guard(m_mutex);
    const QString recovery =
        folder ? *folder
               : applicationSupportFolder() + u'/' + QString::fromUtf16(recoveryFolderName);
    m_recoveryDirectory = recovery;
    m_storageRootBookmark.reset();
    m_storageRootPath.reset();
}

AuthorizedAppFolders ConfigStore::relocateLibrary(const QString& chosen, bool createIfMissing) {
    const std::lock_guard guard(m_mutex);
    ensureRealDirectory(chosen);
    const QString chosenPath = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    const QString appFolderName = QString::fromUtf16(applicationFolderName);
    const QString root = QFileInfo(chosenPath).fileName() == appFolderName
                             ? chosenPath
                             : chosenPath + u'/' + appFolderName;
    const QString libraryFolder = root + u'/' + QString::fromUtf16(libraryFolderName);

    ProfileConfiguration current;
    bool rebuilt = false;
    try {
        current = loadWithoutInteraction();
    } catch (const std::exception&) {
        // Only a lost storage root lets the chosen folder stand in for the current library;
        // a library that exists but cannot be read stays the user's to recover.
        if (!m_storageRootBookmark)
            throw;
        if (libraryFolderHasLibrary(root)) {
            ensureRealDirectory(root);
            checkLibraryPresentUnlocked(libraryFolder);
            current = loadLibrary(libraryFolder);
        } else if (createIfMissing) {
            current = emptyConfiguration();
            rebuilt = true;
        } else {
            throw AppFileLocationError(AppFileLocationError::Case::libraryMissing);
        }
    }

    const QString workspaceFolder = root + u'/' + QString::fromUtf16(workspaceFolderName);
    const QStringList folders{root, libraryFolder,
                              root + u'/' + QString::fromUtf16(configurationFolderName),
                              workspaceFolder};
    for (const QString& folder : folders)
        ensureAppDirectory(folder);

    {
        const auto descriptor = libraryfiles::openFolder(libraryFolder);
        const int folder = descriptor.get();
        // Whatever the folder holds must be what is being carried there; anything else, or
        // anything that cannot be read, belongs to the user and is left untouched.
        bool sameProfiles = false;
        try {
            if (const auto bytes = libraryfiles::readFile(folder, libraryfiles::libraryFileName)) {
                sameProfiles = decodeLibrary(*bytes, loadKey()) == current;
            } else {
                const auto legacy = readLegacyConfiguration(folder);
                sameProfiles = !legacy || *legacy == current;
            }
        } catch (const std::exception&) {
            sameProfiles = false;
        }
        if (!sameProfiles)
            throw AppFileLocationError(AppFileLocationError::Case::existingProfiles);
        saveLibrary(current, folder);
    }

    AuthorizedAppFolders authorized;
    authorized.root = root;
    authorized.rootBookmark = m_bookmarks->make(root);
    authorized.workspaceBookmark = m_bookmarks->make(workspaceFolder);
    authorized.rebuilt = rebuilt;

    m_directory.reset();
    m_recoveryDirectory.reset();
    m_storageRootBookmark = authorized.rootBookmark;
    m_storageRootPath = root;
    return authorized;
}

} // namespace vistrel
