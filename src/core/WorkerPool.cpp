#include "core/WorkerPool.h"

namespace vistrel {

using namespace std::chrono_literals;

// Blocking work waits on disks and servers, not on the processor: threads are cheap to keep
// and expensive to recreate in the middle of a transfer.
WorkerPool::WorkerPool(int maxThreads)
    : m_executor({std::size_t(std::max(maxThreads, 1)), 60'000ms, "vistrel-workers"}) {}

QCoro::Task<void> WorkerPool::close() {
    // Closing joins the threads, which may wait for a job on a slow disk: that wait is made
    // on a thread of its own, and the awaiter comes back through the event loop.
    Executor closer({1, 0ms, "vistrel-closing"});
    auto shutdown = [this] { m_executor.shutdown(); };
    auto closing = JobAwaitable<decltype(shutdown)>(closer, std::move(shutdown));
    co_await closing;
}

} // namespace vistrel
