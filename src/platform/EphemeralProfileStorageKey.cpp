#include "platform/EphemeralProfileStorageKey.h"

namespace vistrel {

QCoro::Task<std::optional<QByteArray>> EphemeralProfileStorageKey::loadKey(bool) {
    const std::lock_guard guard(m_lock);
    // A copy: QCoro 0.8 moves from a member named by co_return.
    co_return std::optional<QByteArray>(m_value);
}

QCoro::Task<QByteArray> EphemeralProfileStorageKey::storeKey(QByteArray key, bool) {
    const std::lock_guard guard(m_lock);
    if (!m_value)
        m_value = std::move(key);
    co_return QByteArray(*m_value);
}

} // namespace vistrel
