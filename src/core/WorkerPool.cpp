#include "core/WorkerPool.h"

namespace vistrel {

WorkerPool::WorkerPool(int maxThreads) {
    m_pool.setMaxThreadCount(maxThreads);
    // Blocking work waits on disks and servers, not on the processor: threads are cheap
    // to keep and expensive to recreate in the middle of a transfer.
    m_pool.setExpiryTimeout(60'000);
}

WorkerPool::~WorkerPool() {
    m_pool.waitForDone();
}

} // namespace vistrel
