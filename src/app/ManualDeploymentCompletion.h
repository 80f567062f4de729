#pragma once

#include "app/ManualDeploymentModel.h"
#include "core/ResumeContext.h"

namespace vistrel {

// The caller of an external request, suspended until the request's transfer has ended. It is
// finished at most once: a later finish changes nothing. A caller already suspended is resumed
// through the context of the thread it awaited on, so it never runs inside the model's own
// step that finished it.
class ManualDeploymentModel::Completion {
public:
    void finish(std::exception_ptr error) {
        if (m_finished)
            return;
        m_finished = true;
        m_error = std::move(error);
        if (m_waiter)
            m_waiterContext.resume(std::exchange(m_waiter, {}));
    }
    bool isFinished() const { return m_finished; }

    struct Awaiter {
        Completion& completion;
        bool await_ready() const noexcept { return completion.m_finished; }
        void await_suspend(std::coroutine_handle<> waiter) {
            completion.m_waiter = waiter;
            completion.m_waiterContext = ResumeContext::currentThread();
        }
        void await_resume() const {
            if (completion.m_error)
                std::rethrow_exception(completion.m_error);
        }
    };
    Awaiter operator co_await() { return Awaiter{*this}; }

private:
    bool m_finished = false;
    std::exception_ptr m_error;
    std::coroutine_handle<> m_waiter;
    ResumeContext m_waiterContext;
};

} // namespace vistrel
