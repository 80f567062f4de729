#include "core/TaskHandle.h"

#include "core/CoreLog.h"

#include <exception>

namespace vistrel {

std::shared_ptr<TaskHandle> TaskHandle::start(Body body) {
    auto state = std::make_shared<State>();
    state->body = std::move(body);
    auto running = run(state);
    Q_UNUSED(running) // runs to its end on its own; the state keeps the body alive until then
    return std::shared_ptr<TaskHandle>(new TaskHandle(std::move(state)));
}

QCoro::Task<void> TaskHandle::run(std::shared_ptr<State> state) {
    try {
        co_await state->body(state->stop.get_token());
    } catch (const std::exception& error) {
        qCWarning(coreLog) << "a background task ended with an error:" << error.what();
    } catch (...) {
        qCWarning(coreLog) << "a background task ended with an unknown error";
    }
    // What the work captured goes with it: a handle kept only to await or stop the work must
    // not keep what it read, which can be a whole tree's worth.
    state->body = nullptr;
    state->finished = true;
    // A waiter may start new work or release handles; take the list first.
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    for (auto waiter : waiters)
        waiter.resume();
}

QCoro::Task<void> TaskHandle::wait() const {
    // Named, not a temporary: GCC 12 destroys an object with owning members that is
    // written inside a co_await expression twice.
    FinishAwaiter finished{m_state};
    co_await finished;
}

} // namespace vistrel
