#pragma once

#include <QObject>

#include <coroutine>
#include <functional>
#include <memory>

namespace vistrel {

// Where a suspended coroutine continues: the thread of a QObject, reached through that
// thread's event loop. It is the one way back to an awaiting thread: work that ends on
// another thread (a pool job, a session call, a watchdog verdict) queues the resumption here,
// and so does anything else another thread hands to it (a scan's events, a stop asking the
// main thread to withdraw a request, the end of a pause).
//
// It is also the awaitable that moves a coroutine to another thread:
//   co_await resumeOnMainThread();   // the model may be touched from here on
// which continues at once when the coroutine already runs there.
//
// A resumption that comes after the context's object is gone (a session that fails while the
// application object is being torn down, a thread that ended) is dropped: the coroutine stays
// suspended and its frame is left, which is all that can be done once nothing runs there.
class ResumeContext {
public:
    // No context: resumptions are dropped. For state that gets its context later.
    ResumeContext() = default;
    // The thread of `context`, for as long as `context` lives.
    explicit ResumeContext(QObject* context);

    // The calling thread's context: the application object on the main thread, elsewhere an
    // object kept for the thread while it lives. The thread must run an event loop for the
    // resumption to happen.
    static ResumeContext currentThread();
    // The application object's thread.
    static ResumeContext mainThread();

    // Queues `call` on the context's thread; callable from any thread. Dropped, never run,
    // once the context's object is gone.
    void post(std::function<void()> call) const;
    // Queues `awaiting.resume()` on the context's thread; callable from any thread.
    void resume(std::coroutine_handle<> awaiting) const;
    bool isCurrentThread() const;

    bool await_ready() const { return isCurrentThread(); }
    void await_suspend(std::coroutine_handle<> awaiting) const { resume(awaiting); }
    void await_resume() const noexcept {}

    struct Target;

private:
    explicit ResumeContext(std::shared_ptr<Target> target)
        : m_target(std::move(target)) {}

    std::shared_ptr<Target> m_target;
};

// Continues on `context`'s thread.
inline ResumeContext resumeOn(QObject* context) {
    return ResumeContext(context);
}

// Continues on the main thread, where the model and the screens live.
inline ResumeContext resumeOnMainThread() {
    return ResumeContext::mainThread();
}

// Continues on the calling thread at its event loop's next turn. A task resumes its awaiter
// from inside its own last step, so the task's frame, with everything it took by value, lives
// until the awaiter next suspends; awaiting this lets such a frame go before the awaiter
// goes on.
struct NextTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const {
        ResumeContext::currentThread().resume(awaiting);
    }
    void await_resume() const noexcept {}
};

inline NextTurn nextTurn() {
    return {};
}

} // namespace vistrel
