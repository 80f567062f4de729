#pragma once

#include "core/Executor.h"
#include "core/JobAwaitable.h"

#include <stop_token>
#include <type_traits>
#include <utility>

namespace vistrel {

// The thread of one session with a peer. A libcurl easy handle or a libssh session may only
// be used by one thread at a time and keeps per-connection state between calls, so every call
// for the session runs here, one at a time, in the order the calls were made; a session that
// would take any free pool thread could interleave two of them.
//
// Each call receives a stop token that reports a stop of its caller (the `stop` handed to
// `run`) or the closing of the session, for its progress callback or its read loop. Closing
// stops the call in progress and those still queued (they run, seeing the stop at once, so
// each awaiting caller gets its outcome), then joins the thread. A call made after closing
// does not run and its caller gets `CancellationError`.
class SessionThread {
public:
    explicit SessionThread(const char* name = "vistrel-session");
    ~SessionThread();
    SessionThread(const SessionThread&) = delete;
    SessionThread& operator=(const SessionThread&) = delete;

    // auto call = [handle](std::stop_token stop) { return perform(handle, stop); };
    // co_await session.run(std::move(call), operationStop);
    template <class F>
    auto run(F&& call, std::stop_token stop = {}) {
        return JobAwaitable(m_executor, bind(std::forward<F>(call), std::move(stop)));
    }

    // A call nobody awaits (a long-running loop, a goodbye on teardown).
    template <class F>
    void post(F&& call) {
        m_executor.post(bind(std::forward<F>(call), {}));
    }

    // Stops the calls, lets each end and joins the thread. Never from the session's thread.
    void close();

    // True inside a call of this session: for checks that a handle stays on its thread.
    bool runsHere() const;

private:
    class Scope {
    public:
        explicit Scope(const SessionThread* session);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const SessionThread* m_previous;
    };

    template <class F>
    auto bind(F&& call, std::stop_token callerStop) {
        return [this, call = std::forward<F>(call), callerStop = std::move(callerStop)]() mutable {
            const Scope scope(this);
            if (!callerStop.stop_possible())
                return call(m_closing.get_token());
            std::stop_source either;
            auto forward = [&either] { either.request_stop(); };
            const std::stop_callback onClose(m_closing.get_token(), forward);
            const std::stop_callback onCallerStop(callerStop, forward);
            return call(either.get_token());
        };
    }

    std::stop_source m_closing;
    Executor m_executor;
};

} // namespace vistrel
