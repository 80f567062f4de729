#pragma once

#include <coroutine>
#include <deque>
#include <memory>

namespace vistrel {

// Lets asynchronous operations of one service run one at a time, in the order they asked for
// their turn, while each sends its blocking work to other threads. A service whose effects
// must land in the order its callers asked for them (a write, then a removal) takes a turn
// for each operation:
//
//   auto waiting = m_queue.turn();
//   const OperationQueue::Turn turn = co_await waiting;
//   ... the operation ...            // the next one starts when `turn` goes
//
// Turns are taken and passed on the thread the operations are awaited from.
class OperationQueue {
    struct State {
        bool busy = false;
        std::deque<std::coroutine_handle<>> waiting;
    };

public:
    // Held for the length of one operation; passes the turn on when it goes.
    class Turn {
    public:
        Turn(Turn&& other) noexcept = default;
        Turn& operator=(Turn&&) = delete;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() {
            if (m_state)
                pass(*m_state);
        }

    private:
        friend class OperationQueue;
        explicit Turn(std::shared_ptr<State> state)
            : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    class Awaiter {
    public:
        bool await_ready() const noexcept {
            if (m_state->busy)
                return false;
            m_state->busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> awaiting) {
            m_state->waiting.push_back(awaiting);
        }
        Turn await_resume() { return Turn(m_state); }

    private:
        friend class OperationQueue;
        explicit Awaiter(std::shared_ptr<State> state)
            : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    // Name the awaiter before awaiting it (GCC 12 destroys an owning temporary written inside
    // a co_await expression twice).
    Awaiter turn() const { return Awaiter(m_state); }

private:
    static void pass(State& state) {
        if (state.waiting.empty()) {
            state.busy = false;
            return;
        }
        // The queue stays busy: the turn goes straight to the next in line.
        const std::coroutine_handle<> next = state.waiting.front();
        state.waiting.pop_front();
        next.resume();
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace vistrel
