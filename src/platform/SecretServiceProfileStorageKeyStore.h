#pragma once

#include "core/WorkerPool.h"
#include "platform/ProfileStorageKeyStore.h"

#include <QString>

#include <memory>

namespace vistrel {

inline constexpr char16_t profileLibraryKeyService[] = u"be.dunmere.Vistrel.profiles";
inline constexpr char16_t profileLibraryKeyAccount[] = u"bolfedl-rgb121-sdr-m4";
inline constexpr char16_t profileLibraryKeyLabel[] = u"Clé de chiffrement des profils Vistrel";

// The library key as one item of the desktop keyring (Secret Service). Every failure of the
// service, a refused or dismissed unlock, and a stored value that is not 32 bytes, read as
// ProfileStorageError::keyUnavailable; the key is never kept anywhere else. Calls to the
// service block (an unlock prompt for as long as the user takes), so they run on `workers`.
class SecretServiceProfileStorageKeyStore final : public ProfileStorageKeyStore {
public:
    // `lockFilePath` serialises key creation among the user's processes and threads: the
    // Secret Service accepts two items with the same attributes, so "store when none is
    // stored" needs a lock around the look-up and the store.
    explicit SecretServiceProfileStorageKeyStore(std::shared_ptr<WorkerPool> workers,
                                                 QString lockFilePath = defaultLockFilePath());

    QCoro::Task<std::optional<QByteArray>> loadKey(bool allowInteraction) override;
    QCoro::Task<QByteArray> storeKey(QByteArray key, bool allowInteraction) override;

    // In the user's runtime folder, which the desktop session shares with the keyring.
    static QString defaultLockFilePath();

private:
    std::shared_ptr<WorkerPool> m_workers;
    QString m_lockFilePath;
};

} // namespace vistrel
