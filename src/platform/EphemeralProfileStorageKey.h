#pragma once

#include "platform/ProfileStorageKeyStore.h"

#include <mutex>

namespace vistrel {

// Keeps the key in memory for the life of the object; for tests and for tools that must
// not touch the user's keyring. Nothing blocks, so every operation has ended when its task
// is returned.
class EphemeralProfileStorageKey final : public ProfileStorageKeyStore {
public:
    QCoro::Task<std::optional<QByteArray>> loadKey(bool allowInteraction) override;
    QCoro::Task<QByteArray> storeKey(QByteArray key, bool allowInteraction) override;

private:
    std::mutex m_lock;
    std::optional<QByteArray> m_value;
};

} // namespace vistrel
