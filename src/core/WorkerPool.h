#pragma once

#include <QObject>
#include <QThreadPool>
#include <qcoro/qcorotask.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace vistrel {

namespace detail {

template <class T>
struct WorkerResult {
    std::optional<T> value;
    std::exception_ptr error;
    T take() {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct WorkerResult<void> {
    std::exception_ptr error;
    void take() {
        if (error)
            std::rethrow_exception(error);
    }
};

} // namespace detail

// Threads for blocking work (disk, network, crypto) awaited from coroutines. The awaiting
// coroutine is resumed on the thread that awaited, through that thread's event loop, so the
// model and the screens never see a worker thread. Exceptions thrown by the work reach the
// awaiting coroutine unchanged.
class WorkerPool {
public:
    explicit WorkerPool(int maxThreads = 32);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class F>
    class Awaitable;

    // auto work = [] { return blockingWork(); };
    // co_await pool.run(std::move(work));
    // The work is named first: GCC 12 destroys a lambda written inside a co_await
    // expression twice, which breaks any capture that owns something.
    template <class F>
    Awaitable<std::decay_t<F>> run(F&& work) {
        return Awaitable<std::decay_t<F>>(&m_pool, std::forward<F>(work));
    }

    // Waits for every started job; used by owners that tear down state the jobs use.
    void waitForDone() { m_pool.waitForDone(); }

private:
    QThreadPool m_pool;
};

template <class F>
class WorkerPool::Awaitable {
public:
    using Result = std::invoke_result_t<F&>;

    Awaitable(QThreadPool* pool, F work)
        : m_pool(pool)
        , m_work(std::move(work))
        , m_result(std::make_shared<detail::WorkerResult<Result>>()) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> awaiting) {
        // The resumer lives on the awaiting thread; the queued call runs there.
        auto* resumer = new QObject();
        m_pool->start([work = std::move(m_work), result = m_result, resumer, awaiting]() mutable {
            try {
                if constexpr (std::is_void_v<Result>)
                    work();
                else
                    result->value.emplace(work());
            } catch (...) {
                result->error = std::current_exception();
            }
            QMetaObject::invokeMethod(
                resumer,
                [resumer, awaiting] {
                    resumer->deleteLater();
                    awaiting.resume();
                },
                Qt::QueuedConnection);
        });
    }

    Result await_resume() { return m_result->take(); }

private:
    QThreadPool* m_pool;
    F m_work;
    std::shared_ptr<detail::WorkerResult<Result>> m_result;
};

} // namespace vistrel
