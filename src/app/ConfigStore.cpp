#include "app/ConfigStore.h"

#include "app/AppFileLocationError.h"
#include "app/ApplicationFolder.h"
#include "app/LibraryFiles.h"
#include "core/AtomicFile.h"

#include <QJsonDocument>

namespace vistrel {

namespace {

using libraryfiles::legacyFileNames;
using libraryfiles::libraryFileName;

// Restores a flag on every way out of a scope.
class FlagRestorer {
public:
    FlagRestorer(bool& flag, bool temporaryValue)
        : m_flag(flag)
        , m_saved(std::exchange(flag, temporaryValue)) {}
    ~FlagRestorer() { m_flag = m_saved; }
    FlagRestorer(const FlagRestorer&) = delete;
    FlagRestorer& operator=(const FlagRestorer&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};

} // namespace

ConfigStore::ConfigStore(std::shared_ptr<ProfileStorageKeyStore> keyStore,
                         std::shared_ptr<const FolderBookmarks> bookmarks,
                         AppFolderDefaults defaults, std::optional<QString> directory,
                         std::optional<QByteArray> storageRootBookmark,
                         std::optional<QString> storageRootPath)
    : m_keyStore(std::move(keyStore))
    , m_bookmarks(std::move(bookmarks))
    , m_directory(std::move(directory)) {
    if (m_directory)
        return;
    const bool bookmarkGiven = storageRootBookmark.has_value();
    m_storageRootBookmark = bookmarkGiven ? std::move(storageRootBookmark) : defaults.rootBookmark;
    m_storageRootPath = storageRootPath ? std::move(storageRootPath) : defaults.rootPath;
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
    if (configuration.ruleTemplates && !configuration.ruleTemplates->empty())
        result.ruleTemplates = configuration.ruleTemplates;
    return result;
}

QByteArray ConfigStore::encoded(const ProfileConfiguration& configuration) {
    return QJsonDocument(normalized(configuration).toJson()).toJson(QJsonDocument::Indented);
}

void ConfigStore::withLibraryFolder(const FolderOperation& operation) {
    if (m_recoveryDirectory || m_directory) {
        const QString& folder = m_recoveryDirectory ? *m_recoveryDirectory : *m_directory;
        ensurePrivateDirectory(folder);
        operation(folder);
        return;
    }
    if (m_storageRootBookmark) {
        ResolvedFolderBookmark root;
        try {
            root = m_bookmarks->resolve(*m_storageRootBookmark);
        } catch (const std::exception&) {
            throw AppFileLocationError(AppFileLocationError::Case::authorizationRequired,
                                       std::current_exception());
        }
        if (root.isStale())
            throw AppFileLocationError(AppFileLocationError::Case::authorizationRequired);
        ensureRealDirectory(root.path);
        const QString folder = root.path + u'/' + QString::fromUtf16(libraryFolderName);
        // A root whose library vanished must not silently start a new, empty one.
        checkLibraryPresentUnlocked(folder);
        operation(folder);
        return;
    }
    operation(applicationSupportFolder());
}

ProfileConfiguration ConfigStore::loadConfiguration(bool allowKeychainInteraction) {
    const std::lock_guard guard(m_mutex);
    const FlagRestorer interaction(m_allowsKeychainInteraction, allowKeychainInteraction);
    ProfileConfiguration configuration;
    withLibraryFolder([&](const QString& folder) { configuration = loadLibrary(folder); });
    return configuration;
}

ProfileConfiguration ConfigStore::loadWithoutInteraction() {
    const FlagRestorer interaction(m_allowsKeychainInteraction, false);
    ProfileConfiguration configuration;
    withLibraryFolder([&](const QString& folder) { configuration = loadLibrary(folder); });
    return configuration;
}

void ConfigStore::saveInto(const QString& folder, const ProfileConfiguration& configuration) {
    const auto descriptor = libraryfiles::openFolder(folder);
    saveLibrary(configuration, descriptor.get());
}

void ConfigStore::saveConfiguration(const ProfileConfiguration& configuration) {
    const std::lock_guard guard(m_mutex);
    withLibraryFolder([&](const QString& folder) { saveInto(folder, configuration); });
}

void ConfigStore::saveEmptyLibrary() {
    const std::lock_guard guard(m_mutex);
    withLibraryFolder([&](const QString& folder) { saveInto(folder, emptyConfiguration()); });
}

void ConfigStore::checkLibraryPresent(const QString& folder) {
    const std::lock_guard guard(m_mutex);
    checkLibraryPresentUnlocked(folder);
}

void ConfigStore::checkLibraryPresentUnlocked(const QString& folder) {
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
