#pragma once

#include "app/AuthorizedAppFolders.h"
#include "core/OperationQueue.h"
#include "core/WorkerPool.h"
#include "model/ProfileConfiguration.h"
#include "platform/FolderBookmarks.h"
#include "platform/ProfileStorageKeyStore.h"

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace vistrel {

namespace libraryfiles {
class Descriptor;
} // namespace libraryfiles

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
// Operations are awaited from one thread (the model's) and run one at a time, in the order
// they were asked for. Their disk work runs on `workers`; the library key is awaited from the
// key store between reading the library and writing it, so neither the disk nor an unlock
// prompt of the keyring holds up the awaiting thread. The store must outlive the operations
// awaited on it. Errors are ProfileStorageError, AppFileLocationError, SystemError (with the
// errno), FileWriteError and the key store's errors, passed on unchanged, except that a save
// the system refused is a FileWriteError naming the library's folder.
class ConfigStore {
public:
    // `directory`: an explicit library folder (tests, tools); then the bookmark and path are
    // not used. Otherwise `storageRootBookmark`/`storageRootPath`, or those of `defaults`.
    // `bookmarks` resolves the storage root's bookmark and makes those of a relocation.
    ConfigStore(std::shared_ptr<WorkerPool> workers,
                std::shared_ptr<ProfileStorageKeyStore> keyStore,
                std::shared_ptr<const FolderBookmarks> bookmarks, AppFolderDefaults defaults,
                std::optional<QString> directory = std::nullopt,
                std::optional<QByteArray> storageRootBookmark = std::nullopt,
                std::optional<QString> storageRootPath = std::nullopt);

    QCoro::Task<ProfileConfiguration> loadConfiguration(bool allowKeychainInteraction);
    QCoro::Task<void> saveConfiguration(ProfileConfiguration configuration);
    // Replaces the library with the empty configuration (configuration reset).
    QCoro::Task<void> saveEmptyLibrary();
    // Returns when the folder holds the library or an older plaintext file; throws
    // AppFileLocationError::unavailable otherwise. Blocks: for workers.
    void checkLibraryPresent(const QString& folder) const;

    // Works from now on in a rebuilt library: `folder`, or the recovery folder of the
    // application folder. The folder is made by the next load or save.
    void useRecoveryDirectory(const std::optional<QString>& folder);
    // Adopts the chosen folder (or its "Vistrel" subfolder) as the storage root: makes its
    // folders, carries the current profiles into its library or adopts an equal library
    // there, and refuses a different one with AppFileLocationError::existingProfiles.
    QCoro::Task<AuthorizedAppFolders> relocateLibrary(QString chosen, bool createIfMissing);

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
    // An open library folder, shared by the steps of one operation.
    using OpenFolder = std::shared_ptr<libraryfiles::Descriptor>;

    // Runs the blocking `work` on the workers.
    template <class F>
    QCoro::Task<std::invoke_result_t<F&>> onWorker(F work) {
        co_return co_await m_workers->run(std::move(work));
    }
    QCoro::Task<void> saveInto(ProfileConfiguration configuration);
    QCoro::Task<ProfileConfiguration> loadLibrary(QString folder, bool allowKeychainInteraction);
    QCoro::Task<void> saveLibrary(ProfileConfiguration configuration, OpenFolder folder,
                                  bool allowKeychainInteraction);
    // The stored key; throws missingKey when none is stored.
    QCoro::Task<QByteArray> libraryKey(bool allowKeychainInteraction);

    // Blocking steps, run on the workers.
    QString resolveLibraryFolder() const;
    void writeLibrary(const ProfileConfiguration& configuration, int folder,
                      const std::optional<QByteArray>& existing, const QByteArray& key) const;
    ProfileConfiguration decodeLibrary(const QByteArray& bytes, const QByteArray& key) const;
    std::optional<ProfileConfiguration> readLegacyConfiguration(int folder) const;
    void removeMigratedLegacyFiles(int folder) const;

    const std::shared_ptr<WorkerPool> m_workers;
    const std::shared_ptr<ProfileStorageKeyStore> m_keyStore;
    const std::shared_ptr<const FolderBookmarks> m_bookmarks;
    OperationQueue m_operations;
    // Guards the folder settings below, which the workers read while the model may ask.
    mutable std::mutex m_mutex;
    std::optional<QString> m_directory;
    std::optional<QByteArray> m_storageRootBookmark;
    std::optional<QString> m_storageRootPath;
    std::optional<QString> m_recoveryDirectory;
};

} // namespace vistrel
