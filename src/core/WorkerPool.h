#pragma once

#include "core/Executor.h"
#include "core/JobAwaitable.h"

#include <qcoro/qcorotask.h>

#include <type_traits>

namespace vistrel {

// The shared threads for blocking work (disk, network, crypto) awaited from coroutines. The
// awaiting coroutine continues on the thread that awaited, through that thread's event loop,
// so the model and the screens never see a worker thread. Exceptions thrown by the work reach
// the awaiting coroutine unchanged.
class WorkerPool {
public:
    explicit WorkerPool(int maxThreads = 32);

    template <class F>
    using Awaitable = JobAwaitable<F>;

    // auto work = [] { return blockingWork(); };
    // co_await pool.run(std::move(work));
    // The work is named first: GCC 12 destroys a lambda written inside a co_await
    // expression twice, which breaks any capture that owns something.
    template <class F>
    Awaitable<std::decay_t<F>> run(F&& work) {
        return Awaitable<std::decay_t<F>>(m_executor, std::forward<F>(work));
    }

    // Waits for every started job; used by owners that tear down state the jobs use.
    void waitForDone() { m_executor.waitForDone(); }

    // Closes the pool without holding the awaiting thread: the jobs already posted run, their
    // threads are joined, and the task ends then; a job posted afterwards does not run and its
    // awaiter gets `CancellationError`. For the program's end, so nothing still runs on a
    // worker when `main` returns. Not from one of the pool's own jobs.
    QCoro::Task<void> close();

private:
    Executor m_executor;
};

} // namespace vistrel
