/*
 * A lock-guarded flag that only goes from open to closed, so closing and checking may happen on
 * different threads.
 */
#include "transport/common/LocalAccessScope.h"

#include "core/Error.h"

namespace vistrel {

void LocalAccessScope::close() {
    std::lock_guard guard(m_lock);
    m_isOpen = false;
}

bool LocalAccessScope::isOpen() const {
    std::lock_guard guard(m_lock);
    return m_isOpen;
}

void LocalAccessScope::check() const {
    if (!isOpen())
        throw CancellationError();
}

} // namespace vistrel
