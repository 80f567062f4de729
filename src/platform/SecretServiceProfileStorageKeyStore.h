#pragma once

#include "platform/ProfileStorageKeyStore.h"

#include <QString>

namespace vistrel {

inline constexpr char16_t profileLibraryKeyService[] = u"be.dunmere.Vistrel.profiles";
inline constexpr char16_t profileLibraryKeyAccount[] = u"bolfedl-rgb121-sdr-m4";
inline constexpr char16_t profileLibraryKeyLabel[] = u"Clé de chiffrement des profils Vistrel";

// The library key as one item of the desktop keyring (Secret Service). Every failure of the
// service, a refused or dismissed unlock, and a stored value that is not 32 bytes, read as
// ProfileStorageError::keyUnavailable; the key is never kept anywhere else.
class SecretServiceProfileStorageKeyStore final : public ProfileStorageKeyStore {
public:
    // `lockFilePath` serialises key creation among the user's processes: the Secret Service
    // accepts two items with the same attributes, so "store when none is stored" needs a
    // lock around the look-up and the store.
    explicit SecretServiceProfileStorageKeyStore(QString lockFilePath = defaultLockFilePath());

    std::optional<QByteArray> loadKey(bool allowInteraction) override;
    QByteArray storeKey(const QByteArray& key, bool allowInteraction) override;

    // In the user's runtime folder, which the desktop session shares with the keyring.
    static QString defaultLockFilePath();

private:
    QString m_lockFilePath;
};

} // namespace vistrel
