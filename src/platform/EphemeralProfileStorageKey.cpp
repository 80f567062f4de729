#include "platform/EphemeralProfileStorageKey.h"

namespace vistrel {

std::optional<QByteArray> EphemeralProfileStorageKey::loadKey(bool) {
    const std::lock_guard guard(m_lock);
    return m_value;
}

QByteArray EphemeralProfileStorageKey::storeKey(const QByteArray& key, bool) {
    const std::lock_guard guard(m_lock);
    if (!m_value)
        m_value = key;
    return *m_value;
}

} // namespace vistrel
