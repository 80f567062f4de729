/*
 * Reads, decrypts, migrates and writes the library inside a folder that has already been resolved.
 * Loading reads the folder first, asks for the key only if there is something to decrypt or
 * migrate, and passes older plaintext through saveLibrary. Saving reads the present library,
 * obtains the key, then lets writeLibrary check, seal and replace. Disk steps run on workers while
 * key requests are awaited between them, and an open folder descriptor ties the steps together.
 * The callers in ConfigStore hold the operation queue's turn, so these methods call each other
 * directly and must not queue again.
 */
#include "app/ConfigStore.h"
#include "app/LibraryFiles.h"
#include "app/ProfileLibraryFormat.h"
#include "core/Json.h"
#include "platform/ProfileStorageError.h"

#include <utility>
#include <vector>

namespace vistrel {

namespace {

using libraryfiles::legacyFileNames;
using libraryfiles::libraryFileName;
using libraryfiles::readFile;
using Case = ProfileStorageError::Case;

// A configuration from a plaintext file of an earlier version: "profile.json" held one
// profile, "profiles.json" a whole configuration.
ProfileConfiguration decodeLegacyConfiguration(const QByteArray& bytes, const QString& name) {
    // Parsing errors of all kinds become invalidFormat, the type that stillDecodes catches.
    try {
        const JsonReader reader = JsonReader::parseObject(bytes, name);
        if (name == QLatin1String("profile.json")) {
            SyncProfile profile = SyncProfile::fromJson(reader);
            ProfileConfiguration configuration;
            // The single profile becomes both selected and default. Its id is copied before the
            // profile is moved into the list.
            configuration.selectedProfileID = profile.id;
            configuration.defaultProfileID = profile.id;
            configuration.profiles.push_back(std::move(profile));
            return configuration;
        }
        return ConfigStore::normalized(ProfileConfiguration::fromJson(reader));
    } catch (const std::exception&) {
        throw ProfileStorageError(Case::invalidFormat, std::current_exception());
    }
}

// Decodes only to see whether it throws. A plaintext file that fails here is left on disk by both
// clean-up loops.
bool stillDecodes(const QByteArray& bytes, const QString& name) {
    try {
        decodeLegacyConfiguration(bytes, name);
        return true;
    } catch (const ProfileStorageError&) {
        return false;
    }
}

// Whether the file still holds exactly `bytes`; a file that cannot be read counts as changed.
bool unchanged(int folder, const QString& name, const QByteArray& bytes) {
    try {
        const auto again = readFile(folder, name);
        return again && *again == bytes;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

QCoro::Task<ProfileConfiguration> ConfigStore::loadLibrary(QString folder,
                                                           bool allowKeychainInteraction) {
    // What the folder holds is read first: only a library needs the key.
    struct Contents {
        // At most one of library and legacy is set; neither means that the folder holds no
        // configuration yet.
        OpenFolder folder;
        std::optional<QByteArray> library;
        std::optional<ProfileConfiguration> legacy;
    };
    auto read = [this, folder] {
        Contents contents;
        contents.folder =
            std::make_shared<libraryfiles::Descriptor>(libraryfiles::openFolder(folder));
        contents.library = readFile(contents.folder->get(), libraryFileName);
        // Plaintext is consulted only when there is no library, so a leftover older file cannot
        // override newer encrypted data.
        if (!contents.library)
            contents.legacy = readLegacyConfiguration(contents.folder->get());
        return contents;
    };
    Contents contents = co_await onWorker(std::move(read));
    if (contents.library) {
        auto keying = libraryKey(allowKeychainInteraction);
        const QByteArray key = co_await keying;
        // The older files go only after the library has decoded; if that throws, they stay as they
        // are.
        auto open = [this, contents, key] {
            ProfileConfiguration configuration = decodeLibrary(*contents.library, key);
            removeMigratedLegacyFiles(contents.folder->get());
            return configuration;
        };
        co_return co_await onWorker(std::move(open));
    }
    // An empty folder yields the empty configuration without asking for a key or writing a file.
    if (!contents.legacy)
        co_return emptyConfiguration();
    // The migrated configuration is returned only once it is saved, so a failed save fails the
    // load. It is passed as a copy because the original is returned below.
    auto migrating = saveLibrary(*contents.legacy, contents.folder, allowKeychainInteraction);
    co_await migrating;
    co_return std::move(*contents.legacy);
}

QCoro::Task<QByteArray> ConfigStore::libraryKey(bool allowKeychainInteraction) {
    auto loading = m_keyStore->loadKey(allowKeychainInteraction);
    const std::optional<QByteArray> key = co_await loading;
    if (!key)
        throw ProfileStorageError(Case::missingKey);
    // A key of the wrong length is reported as unavailable and not as missing, since something is
    // stored.
    if (key->size() != profileLibraryKeyLength)
        throw ProfileStorageError(Case::keyUnavailable);
    co_return QByteArray(*key);
}

ProfileConfiguration ConfigStore::decodeLibrary(const QByteArray& bytes,
                                                const QByteArray& key) const {
    // Outside the try block, so errors from opening the sealed data pass unchanged and only
    // unreadable plaintext turns into invalidFormat.
    const QByteArray plaintext = openProfileLibrary(bytes, key);
    try {
        return normalized(
            ProfileConfiguration::fromJson(JsonReader::parseObject(plaintext, libraryFileName)));
    } catch (const std::exception&) {
        throw ProfileStorageError(Case::invalidFormat, std::current_exception());
    }
}

// The first file found in the order of legacyFileNames decides. If it does not decode, the error
// is thrown and the next name is not tried.
std::optional<ProfileConfiguration> ConfigStore::readLegacyConfiguration(int folder) const {
    for (const QString& name : legacyFileNames) {
        if (const auto bytes = readFile(folder, name))
            return decodeLegacyConfiguration(*bytes, name);
    }
    return std::nullopt;
}

// Catches files that outlived their migration, for instance when the program stopped between
// writing the library and removing them. Each is read a second time after decoding, so one that
// changed in between is kept.
void ConfigStore::removeMigratedLegacyFiles(int folder) const {
    for (const QString& name : legacyFileNames) {
        const auto bytes = readFile(folder, name);
        if (!bytes || !stillDecodes(*bytes, name) || !unchanged(folder, name, *bytes))
            continue;
        libraryfiles::removeFile(folder, name);
    }
}

QCoro::Task<void> ConfigStore::saveLibrary(ProfileConfiguration configuration, OpenFolder folder,
                                           bool allowKeychainInteraction) {
    // Read before the key is requested, because an existing library demands the stored key while
    // an absent one permits making a new key. The same bytes later tell writeLibrary what it is
    // replacing.
    auto read = [folder] { return readFile(folder->get(), libraryFileName); };
    const std::optional<QByteArray> existing = co_await onWorker(std::move(read));
    QByteArray key;
    if (existing) {
        // A library that cannot be opened, or whose key is gone, is never overwritten.
        auto keying = libraryKey(allowKeychainInteraction);
        key = co_await keying;
    } else {
        // With no library to lose, a stored key is reused and a new one is made only if none
        // exists. The key used is the one storeKey returns, not the one handed to it.
        auto loading = m_keyStore->loadKey(allowKeychainInteraction);
        if (const std::optional<QByteArray> stored = co_await loading) {
            key = *stored;
        } else {
            auto creating = m_keyStore->storeKey(makeProfileLibraryKey(), allowKeychainInteraction);
            key = co_await creating;
        }
    }
    auto write = [this, configuration = std::move(configuration), folder, existing, key] {
        writeLibrary(configuration, folder->get(), existing, key);
    };
    co_await onWorker(std::move(write));
}

void ConfigStore::writeLibrary(const ProfileConfiguration& configuration, int folder,
                               const std::optional<QByteArray>& existing,
                               const QByteArray& key) const {
    // The result is dropped on purpose: this throws before anything is written if the key does not
    // open the present library.
    if (existing)
        decodeLibrary(*existing, key);

    // decodeLibrary returns the normalised form, so the comparison after writing needs this side
    // normalised as well.
    const ProfileConfiguration expected = normalized(configuration);
    // Remembers the plaintext as it was before the write. If profiles.json is edited while the
    // library is being written, its bytes no longer match and it is not removed.
    std::vector<std::pair<QString, QByteArray>> legacyFiles;
    for (const QString& name : legacyFileNames) {
        if (auto bytes = readFile(folder, name))
            legacyFiles.emplace_back(name, std::move(*bytes));
    }

    const QByteArray sealed = sealProfileLibrary(encoded(expected), key);
    // The callback decrypts the written bytes again and throws unless they give back the expected
    // configuration. Plaintext removal comes after this call, so a failure here leaves the older
    // files in place.
    libraryfiles::writeAtomically(folder, sealed, libraryFileName, existing,
                                  [&](const QByteArray& written) {
                                      if (decodeLibrary(written, key) != expected)
                                          throw ProfileStorageError(Case::invalidFormat);
                                  });

    // Only a legacy file that still says what was migrated goes; one changed meanwhile stays.
    for (const auto& [name, bytes] : legacyFiles) {
        if (!stillDecodes(bytes, name) || !unchanged(folder, name, bytes))
            continue;
        libraryfiles::removeFile(folder, name);
    }
}

} // namespace vistrel
