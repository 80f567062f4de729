#pragma once

#include "core/ResumeContext.h"

#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>

namespace vistrel {

// The answer to one SFTP request, completed by the session's I/O thread. A coroutine
// `co_await`s it and continues on its own thread, through that thread's event loop, as with
// the worker pool; a worker thread, which has no event loop, calls `wait()` instead.
template <class T>
class SFTPReply {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    SFTPReply()
        : m_state(std::make_shared<State>()) {}

    // From the I/O thread (or any thread), once.
    void complete(Stored value) const { settle(std::move(value), nullptr); }
    void fail(std::exception_ptr error) const { settle(std::nullopt, std::move(error)); }

    bool isDone() const {
        const std::lock_guard lock(m_state->lock);
        return m_state->done;
    }

    // Blocks the calling thread until the answer is there. Each wait gets the value (a copy;
    // the byte arrays share their data).
    T wait() const {
        std::unique_lock lock(m_state->lock);
        m_state->changed.wait(lock, [this] { return m_state->done; });
        lock.unlock();
        return take();
    }

    // Calls `settled` once the answer is there: at once when it already is, else on the
    // thread that completes it. For a waiter of several replies; it must not block.
    void onSettled(std::function<void()> settled) const {
        {
            const std::lock_guard lock(m_state->lock);
            if (!m_state->done) {
                m_state->settled = std::move(settled);
                return;
            }
        }
        settled();
    }

    bool await_ready() const { return isDone(); }
    bool await_suspend(std::coroutine_handle<> awaiting) const {
        const std::lock_guard lock(m_state->lock);
        if (m_state->done)
            return false;
        m_state->context.emplace(ResumeContext::currentThread());
        m_state->awaiting = awaiting;
        return true;
    }
    T await_resume() const { return take(); }

private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        bool done = false;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::optional<ResumeContext> context;
        std::coroutine_handle<> awaiting;
        std::function<void()> settled;
    };

    void settle(std::optional<Stored> value, std::exception_ptr error) const {
        std::optional<ResumeContext> context;
        std::coroutine_handle<> awaiting;
        std::function<void()> settled;
        {
            const std::lock_guard lock(m_state->lock);
            if (m_state->done)
                return;
            m_state->done = true;
            m_state->value = std::move(value);
            m_state->error = std::move(error);
            context = m_state->context;
            awaiting = m_state->awaiting;
            settled = std::move(m_state->settled);
        }
        m_state->changed.notify_all();
        if (settled)
            settled();
        if (awaiting)
            context->resume(awaiting);
    }

    T take() const {
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<T>)
            return *m_state->value;
    }

    std::shared_ptr<State> m_state;
};

} // namespace vistrel
