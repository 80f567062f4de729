/*
 * Works out which folder holds the profile library and runs loads and saves on it one at a time.
 * The constructor fixes the folder settings from its arguments and the defaults, and
 * resolveLibraryFolder turns them into a path on a worker thread. A load or save first waits for
 * its turn in the queue, then resolves the folder, then hands over to loadLibrary or saveLibrary.
 * The folder settings are shared between threads and are read under the mutex.
 */
#include "app/ConfigStore.h"

#include "app/ApplicationFolder.h"
#include "app/LibraryFiles.h"
#include "core/AtomicFile.h"
#include "platform/AppFileLocationError.h"

#include <QJsonDocument>

namespace vistrel {

namespace {

using libraryfiles::legacyFileNames;
using libraryfiles::libraryFileName;

} // namespace

ConfigStore::ConfigStore(std::shared_ptr<WorkerPool> workers,
                         std::shared_ptr<ProfileStorageKeyStore> keyStore,
                         std::shared_ptr<const FolderBookmarks> bookmarks,
                         AppFolderDefaults defaults, std::optional<QString> directory,
                         std::optional<QByteArray> storageRootBookmark,
                         std::optional<QString> storageRootPath)
    : m_workers(std::move(workers))
    , m_keyStore(std::move(keyStore))
    , m_bookmarks(std::move(bookmarks))
    , m_directory(std::move(directory)) {
    // An explicit directory leaves the storage root and recovery members empty, so even a recovery
    // flag in the defaults has no effect.
    if (m_directory)
        return;
    const bool bookmarkGiven = storageRootBookmark.has_value();
    m_storageRootBookmark = bookmarkGiven ? std::move(storageRootBookmark) : defaults.rootBookmark;
    m_storageRootPath = storageRootPath ? std::move(storageRootPath) : defaults.rootPath;
    // Recovery applies only when the caller passed no bookmark. It then drops both root settings,
    // a path given by the caller included. They are cleared even if the lookup above them fails,
    // so the next load falls through to applicationSupportFolder and not to the old root.
    if (!bookmarkGiven && defaults.recoveryLibrary) {
        try {
            m_recoveryDirectory =
                applicationSupportFolder() + u'/' + QString::fromUtf16(recoveryFolderName);
        } catch (const std::exception&) {
            // Without an application folder there is no recovery folder either; the next
            // load reports the folder's error.
        }
        m_storageRootBookmark.reset();
        m_storageRootPath.reset();
    }
}

// This getter and the three below return copies, so a caller holds no reference into state that
// the mutex guards.
std::optional<QString> ConfigStore::directory() const {
    const std::lock_guard guard(m_mutex);
    return m_directory;
}

std::optional<QByteArray> ConfigStore::storageRootBookmark() const {
    const std::lock_guard guard(m_mutex);
    return m_storageRootBookmark;
}

std::optional<QString> ConfigStore::storageRootPath() const {
    const std::lock_guard guard(m_mutex);
    return m_storageRootPath;
}

std::optional<QString> ConfigStore::recoveryDirectory() const {
    const std::lock_guard guard(m_mutex);
    return m_recoveryDirectory;
}

ProfileConfiguration ConfigStore::emptyConfiguration() {
    return ProfileConfiguration::make({}, std::nullopt, std::nullopt, false);
}

ProfileConfiguration ConfigStore::normalized(const ProfileConfiguration& configuration) {
    ProfileConfiguration result = ProfileConfiguration::make(
        configuration.profiles, configuration.selectedProfileID, configuration.defaultProfileID,
        configuration.automaticConnectionEnabled);
    // The templates are no argument of make, so they have to be carried over by hand. A list that
    // is present but empty stays unset, which lets writeLibrary compare a configuration with its
    // reread form.
    if (configuration.ruleTemplates && !configuration.ruleTemplates->empty())
        result.ruleTemplates = configuration.ruleTemplates;
    return result;
}

QByteArray ConfigStore::encoded(const ProfileConfiguration& configuration) {
    return QJsonDocument(normalized(configuration).toJson()).toJson(QJsonDocument::Indented);
}

// The order of precedence is recovery folder, explicit directory, bookmarked root, then the
// application folder.
QString ConfigStore::resolveLibraryFolder() const {
    std::optional<QString> recoveryDirectory;
    std::optional<QString> directory;
    std::optional<QByteArray> storageRootBookmark;
    {
        // Copied in a short scope so that the mutex is not held during the disk work below.
        const std::lock_guard guard(m_mutex);
        recoveryDirectory = m_recoveryDirectory;
        directory = m_directory;
        storageRootBookmark = m_storageRootBookmark;
    }
    if (recoveryDirectory || directory) {
        const QString& folder = recoveryDirectory ? *recoveryDirectory : *directory;
        ensurePrivateDirectory(folder);
        return folder;
    }
    if (storageRootBookmark) {
        ResolvedFolderBookmark root;
        // Whatever stops the bookmark from resolving is reported as authorizationRequired, with
        // the original exception kept as its cause.
        try {
            root = m_bookmarks->resolve(*storageRootBookmark);
        } catch (const std::exception&) {
            throw AppFileLocationError(AppFileLocationError::Case::authorizationRequired,
                                       std::current_exception());
        }
        // A stale bookmark is refused even though it resolved to a path.
        if (root.isStale())
            throw AppFileLocationError(AppFileLocationError::Case::authorizationRequired);
        ensureRealDirectory(root.path);
        const QString folder = root.path + u'/' + QString::fromUtf16(libraryFolderName);
        // A root whose library vanished must not silently start a new, empty one.
        checkLibraryPresent(folder);
        return folder;
    }
    return applicationSupportFolder();
}

// The turn lives in this coroutine's frame, so awaiting loadLibrary here, and not returning its
// task, keeps later operations waiting until a migration is finished too.
QCoro::Task<ProfileConfiguration> ConfigStore::loadConfiguration(bool allowKeychainInteraction) {
    auto waiting = m_operations.turn();
    const OperationQueue::Turn turn = co_await waiting;
    auto resolve = [this] { return resolveLibraryFolder(); };
    const QString folder = co_await onWorker(std::move(resolve));
    auto loading = loadLibrary(folder, allowKeychainInteraction);
    co_return co_await loading;
}

QCoro::Task<void> ConfigStore::saveInto(ProfileConfiguration configuration) {
    auto waiting = m_operations.turn();
    const OperationQueue::Turn turn = co_await waiting;
    // The path travels with the open folder only so that a failed write can name it.
    auto open = [this] {
        QString path = resolveLibraryFolder();
        auto folder = std::make_shared<libraryfiles::Descriptor>(libraryfiles::openFolder(path));
        return std::pair(std::move(path), std::move(folder));
    };
    const auto [path, folder] = co_await onWorker(std::move(open));
    // Only errors of the save itself are translated; a SystemError from resolving or opening the
    // folder passes on as it is. The false means that a save does not allow keyring interaction.
    try {
        auto saving = saveLibrary(std::move(configuration), folder, false);
        co_await saving;
    } catch (const SystemError& error) {
        // What the system refused, said of the folder the library is written in.
        throw FileWriteError(path, error.errorNumber());
    }
}

QCoro::Task<void> ConfigStore::saveConfiguration(ProfileConfiguration configuration) {
    return saveInto(std::move(configuration));
}

QCoro::Task<void> ConfigStore::saveEmptyLibrary() {
    return saveInto(emptyConfiguration());
}

// Tests presence only and decrypts nothing. An older plaintext file is enough, since loadLibrary
// can migrate it.
void ConfigStore::checkLibraryPresent(const QString& folder) const {
    ensureRealDirectory(folder);
    const auto descriptor = libraryfiles::openFolder(folder);
    if (libraryfiles::readFile(descriptor.get(), libraryFileName))
        return;
    for (const QString& name : legacyFileNames) {
        if (libraryfiles::readFile(descriptor.get(), name))
            return;
    }
    throw AppFileLocationError(AppFileLocationError::Case::unavailable);
}

} // namespace vistrel
