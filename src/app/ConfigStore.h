#pragma once

#include "app/AuthorizedAppFolders.h"
#include "model/ProfileConfiguration.h"
#include "platform/FolderBookmarks.h"
#include "platform/ProfileStorageKeyStore.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

// What the user defaults hold about the application folder, read once when the store is
// made ("appFiles.rootBookmark", "appFiles.rootPath", "appFiles.recoveryLibrary"). The store
// never writes them.
struct AppFolderDefaults {
    std::optional<QByteArray> rootBookmark;
    std::optional<QString> rootPath;
    bool recoveryLibrary = false;
};

// Owns the encrypted profile library on disk: finds its folder, reads and decrypts it,
// migrates the plaintext files of earlier versions, and writes it so that a crash, a second
// copy of the application or a change made behind its back never leaves a half-written or
// silently replaced library. A library that cannot be opened, or whose key is missing, is
// never overwritten.
//
// Operations run one at a time (each takes the store's lock) and block: callers run them on
// a worker. Errors are ProfileStorageError, AppFileLocationError, SystemError (with the
// errno), FileWriteError and the key store's errors, passed on unchanged.
class ConfigStore {
public:
    // `directory`: an explicit library folder (tests, tools); then the bookmark and path are
    // not used. Otherwise `storageRootBookmark`/`storageRootPath`, or those of `defaults`.
    // `bookmarks` resolves the storage root's bookmark and makes those of a relocation.
    ConfigStore(std::shared_ptr<ProfileStorageKeyStore> keyStore,
                std::shared_ptr<const FolderBookmarks> bookmarks, AppFolderDefaults defaults,
                std::optional<QString> directory = std::nullopt,
                std::optional<QByteArray> storageRootBookmark = std::nullopt,
                std::optional<QString> storageRootPath = std::nullopt);

    ProfileConfiguration loadConfiguration(bool allowKeychainInteraction);
    void saveConfiguration(const ProfileConfiguration& configuration);
    // Replaces the library with the empty configuration (configuration reset).
    void saveEmptyLibrary();
    // Returns when the folder holds the library or an older plaintext file; throws
    // AppFileLocationError::unavailable otherwise.
    void checkLibraryPresent(const QString& folder);

    // Works from now on in a rebuilt library: `folder`, or the recovery folder of the
    // application folder. The folder is made by the next load or save.
    void useRecoveryDirectory(const std::optional<QString>& folder);
    // Adopts the chosen folder (or its "Vistrel" subfolder) as the storage root: makes its
    // folders, carries the current profiles into its library or adopts an equal library
    // there, and refuses a different one with AppFileLocationError::existingProfiles.
    AuthorizedAppFolders relocateLibrary(const QString& chosen, bool createIfMissing);

    std::optional<QString> directory() const;
    std::optional<QByteArray> storageRootBookmark() const;
    std::optional<QString> storageRootPath() const;
    std::optional<QString> recoveryDirectory() const;

    // No profiles, nothing selected, no default, no automatic connection, no templates.
    static ProfileConfiguration emptyConfiguration();
    // The consistent form every stored configuration takes; an empty template list counts
    // as none.
    static ProfileConfiguration normalized(const ProfileConfiguration& configuration);
    // The library's plaintext: the normalised configuration as indented JSON.
    static QByteArray encoded(const ProfileConfiguration& configuration);

private:
    using FolderOperation = std::function<void(const QString& folder)>;

    void withLibraryFolder(const FolderOperation& operation);
    ProfileConfiguration loadLibrary(const QString& folder);
    ProfileConfiguration readLibrary(int folder);
    void saveLibrary(const ProfileConfiguration& configuration, int folder);
    void saveInto(const QString& folder, const ProfileConfiguration& configuration);
    QByteArray loadKey();
    void checkLibraryPresentUnlocked(const QString& folder);
    ProfileConfiguration decodeLibrary(const QByteArray& bytes, const QByteArray& key) const;
    std::optional<ProfileConfiguration> readLegacyConfiguration(int folder) const;
    void removeMigratedLegacyFiles(int folder) const;
    ProfileConfiguration loadWithoutInteraction();

    mutable std::mutex m_mutex;
    const std::shared_ptr<ProfileStorageKeyStore> m_keyStore;
    const std::shared_ptr<const FolderBookmarks> m_bookmarks;
    std::optional<QString> m_directory;
    std::optional<QByteArray> m_storageRootBookmark;
    std::optional<QString> m_storageRootPath;
    std::optional<QString> m_recoveryDirectory;
    bool m_allowsKeychainInteraction = false;
};

} // namespace vistrel
