#pragma once

#include "core/Error.h"
#include "core/Executor.h"
#include "core/ResumeContext.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>

namespace vistrel {

namespace detail {

template <class T>
struct JobOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    template <class F>
    void produce(F& job) {
        value.emplace(job());
    }
    T take() {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct JobOutcome<void> {
    std::exception_ptr error;
    template <class F>
    void produce(F& job) {
        job();
    }
    void take() {
        if (error)
            std::rethrow_exception(error);
    }
};

} // namespace detail

// Runs `job` on an executor and continues the awaiting coroutine on the thread that awaited,
// through its `ResumeContext`, with the job's value or its exception unchanged. The job and
// what it captured are released on the executor's thread before the coroutine continues. An
// executor that was closed runs nothing and the coroutine continues with `CancellationError`.
template <class F>
class JobAwaitable {
public:
    using Result = std::invoke_result_t<F&>;

    JobAwaitable(Executor& executor, F job)
        : m_executor(&executor)
        , m_job(std::move(job)) {}

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> awaiting) {
        // The outcome lives in this awaitable, which the suspended coroutine keeps until
        // `await_resume`: no allocation of its own.
        ExecutorJob posted = [job = std::optional<F>(std::move(m_job)), outcome = &m_outcome,
                              context = ResumeContext::currentThread(), awaiting]() mutable {
            try {
                outcome->produce(*job);
            } catch (...) {
                outcome->error = std::current_exception();
            }
            job.reset();
            context.resume(awaiting);
        };
        if (m_executor->post(std::move(posted)))
            return true;
        m_outcome.error = std::make_exception_ptr(CancellationError());
        return false;
    }

    Result await_resume() { return m_outcome.take(); }

    // GCC 12 copies the awaiter that a promise's `await_transform` hands back by reference,
    // as QCoro's does for an awaitable awaited by name: the job and all it captured would be
    // copied, the original kept in the frame until its scope ends. Awaiting goes through this
    // handle instead, which the compiler may copy freely.
    struct Handle {
        JobAwaitable* awaitable;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> awaiting) {
            return awaitable->await_suspend(awaiting);
        }
        Result await_resume() { return awaitable->await_resume(); }
    };
    Handle operator co_await() { return Handle{this}; }

private:
    Executor* m_executor;
    F m_job;
    detail::JobOutcome<Result> m_outcome;
};

} // namespace vistrel
