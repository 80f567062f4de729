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
    try {
        const JsonReader reader = JsonReader::parseObject(bytes, name);
        if (name == QLatin1String("profile.json")) {
            SyncProfile profile = SyncProfile::fromJson(reader);
            ProfileConfiguration configuration;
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

ProfileConfiguration ConfigStore::loadLibrary(const QString& folder) {
    const auto descriptor = libraryfiles::openFolder(folder);
    return readLibrary(descriptor.get());
}

ProfileConfiguration ConfigStore::readLibrary(int folder) {
    if (const auto bytes = readFile(folder, libraryFileName)) {
        const QByteArray key = loadKey();
        ProfileConfiguration configuration = decodeLibrary(*bytes, key);
        removeMigratedLegacyFiles(folder);
        return configuration;
    }
    auto legacy = readLegacyConfiguration(folder);
    if (!legacy)
        return emptyConfiguration();
    saveLibrary(*legacy, folder);
    return *legacy;
}

QByteArray ConfigStore::loadKey() {
    const auto key = m_keyStore->loadKey(m_allowsKeychainInteraction);
    if (!key)
        throw ProfileStorageError(Case::missingKey);
    if (key->size() != profileLibraryKeyLength)
        throw ProfileStorageError(Case::keyUnavailable);
    return *key;
}

ProfileConfiguration ConfigStore::decodeLibrary(const QByteArray& bytes,
                                                const QByteArray& key) const {
    const QByteArray plaintext = openProfileLibrary(bytes, key);
    try {
        return normalized(
            ProfileConfiguration::fromJson(JsonReader::parseObject(plaintext, libraryFileName)));
    } catch (const std::exception&) {
        throw ProfileStorageError(Case::invalidFormat, std::current_exception());
    }
}

std::optional<ProfileConfiguration> ConfigStore::readLegacyConfiguration(int folder) const {
    for (const QString& name : legacyFileNames) {
        if (const auto bytes = readFile(folder, name))
            return decodeLegacyConfiguration(*bytes, name);
    }
    return std::nullopt;
}

void ConfigStore::removeMigratedLegacyFiles(int folder) const {
    for (const QString& name : legacyFileNames) {
        const auto bytes = readFile(folder, name);
        if (!bytes || !stillDecodes(*bytes, name) || !unchanged(folder, name, *bytes))
            continue;
        libraryfiles::removeFile(folder, name);
    }
}

void ConfigStore::saveLibrary(const ProfileConfiguration& configuration, int folder) {
    const auto existing = readFile(folder, libraryFileName);
    QByteArray key;
    if (existing) {
        // A library that cannot be opened, or whose key is gone, is never overwritten.
        key = loadKey();
        decodeLibrary(*existing, key);
    } else if (const auto stored = m_keyStore->loadKey(m_allowsKeychainInteraction)) {
        key = *stored;
    } else {
        key = m_keyStore->storeKey(makeProfileLibraryKey(), m_allowsKeychainInteraction);
    }

    const ProfileConfiguration expected = normalized(configuration);
    std::vector<std::pair<QString, QByteArray>> legacyFiles;
    for (const QString& name : legacyFileNames) {
        if (auto bytes = readFile(folder, name))
            legacyFiles.emplace_back(name, std::move(*bytes));
    }

    const QByteArray sealed = sealProfileLibrary(encoded(expected), key);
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
