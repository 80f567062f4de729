#pragma once

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace vistrel {

// A piece of asynchronous work, started at once, that any number of callers can await and
// that can be asked to stop. The work cannot fail: an exception that escapes it is logged and
// ends it. Everything happens on the thread that started it.
//
// Releasing the handle neither stops nor ends the work, which runs to its end on its own;
// holding the handle only lets its owner await or stop it.
class TaskHandle {
public:
    using Body = std::function<QCoro::Task<void>(std::stop_token)>;

    static std::shared_ptr<TaskHandle> start(Body body);

    bool isFinished() const { return m_state->finished; }
    bool isCancelled() const { return m_state->stop.stop_requested(); }
    // Asks the work to stop; it ends at its next check of the stop token.
    void cancel() { m_state->stop.request_stop(); }
    // Returns once the work has ended; at once when it already has.
    QCoro::Task<void> wait() const;

private:
    struct State {
        Body body;
        std::stop_source stop;
        bool finished = false;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct FinishAwaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->finished; }
        void await_suspend(std::coroutine_handle<> waiter) { state->waiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };

    explicit TaskHandle(std::shared_ptr<State> state)
        : m_state(std::move(state)) {}

    static QCoro::Task<void> run(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

// Awaits the handle when there is one.
inline QCoro::Task<void> waitFor(std::shared_ptr<TaskHandle> handle) {
    if (handle)
        co_await handle->wait();
}

} // namespace vistrel
