#pragma once

#include <mutex>

namespace vistrel {

// Whether the operations lent for one manual-access call may still run: open from the start
// of the call until its body has finished, closed for good afterwards. Every destination's
// manual access checks it first in each lent operation, so an operation kept beyond its body
// never reaches the destination.
class LocalAccessScope {
public:
    void close();
    bool isOpen() const;
    // The first step of every lent operation: a new cancellation once the scope closed.
    void check() const;

private:
    mutable std::mutex m_lock;
    bool m_isOpen = true;
};

} // namespace vistrel
