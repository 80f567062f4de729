#include "core/WorkerPool.h"

namespace vistrel {

using namespace std::chrono_literals;

// Blocking work waits on disks and servers, not on the processor: threads are cheap to keep
// and expensive to recreate in the middle of a transfer.
WorkerPool::WorkerPool(int maxThreads)
    : m_executor({std::size_t(std::max(maxThreads, 1)), 60'000ms, "vistrel-workers"}) {}

} // namespace vistrel
