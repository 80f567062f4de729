/*
 * Carries byte counts from a producer to an asynchronous handler without making the producer wait.
 * offer leaves the newest count in a one-place slot and wakes the delivering coroutine, which
 * awaits the handler before taking another, so a slow handler skips intermediate values. The slot
 * is shared by the relay and the coroutine and guarded by a mutex, which lets a delivery outlive
 * the relay.
 */
#include "model/ByteProgressRelay.h"

namespace vistrel {

class ByteProgressRelay::Slot {
public:
    explicit Slot(ResumeContext context)
        : m_context(context) {}

    void offer(qint64 count) {
        std::coroutine_handle<> reader;
        {
            const std::lock_guard lock(m_mutex);
            // Only growing counts pass. If 10 and then 30 are offered while the handler is busy,
            // 30 alone is delivered next.
            if (m_finished || count <= m_offered)
                return;
            m_offered = count;
            m_pending = count;
            // Taking the handle under the lock means one caller at most resumes it. Resuming waits
            // until the lock is released, because the reader locks the same mutex.
            reader = std::exchange(m_reader, nullptr);
        }
        if (reader)
            m_context.resume(reader);
    }

    // `dropPending`: the count still waiting is never handled.
    void finish(bool dropPending = false) {
        std::coroutine_handle<> reader;
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
            if (dropPending)
                m_pending.reset();
            reader = std::exchange(m_reader, nullptr);
        }
        if (reader)
            m_context.resume(reader);
    }

    // Awaited by the delivering coroutine: the next count, or nothing once finished and
    // every count was taken.
    class Next {
    public:
        explicit Next(Slot& slot)
            : m_slot(slot) {}
        bool await_ready() const {
            const std::lock_guard lock(m_slot.m_mutex);
            return m_slot.m_pending || m_slot.m_finished;
        }
        bool await_suspend(std::coroutine_handle<> reader) {
            const std::lock_guard lock(m_slot.m_mutex);
            // Tested again because a count or the end may arrive after await_ready; suspending
            // then could miss the wake-up.
            if (m_slot.m_pending || m_slot.m_finished)
                return false;
            m_slot.m_reader = reader;
            return true;
        }
        std::optional<qint64> await_resume() {
            const std::lock_guard lock(m_slot.m_mutex);
            // A pending count is handed over even after finish; the following call returns nothing
            // and ends the loop.
            return std::exchange(m_slot.m_pending, std::nullopt);
        }

    private:
        Slot& m_slot;
    };

    Next next() { return Next(*this); }

    // Nobody needs waking: the failing coroutine is itself the reader.
    void fail() {
        const std::lock_guard lock(m_mutex);
        m_failed = true;
        m_finished = true;
        m_pending.reset();
    }
    bool failed() const {
        const std::lock_guard lock(m_mutex);
        return m_failed;
    }

private:
    const ResumeContext m_context;
    mutable std::mutex m_mutex;
    qint64 m_offered = 0;
    std::optional<qint64> m_pending;
    bool m_finished = false;
    bool m_failed = false;
    std::coroutine_handle<> m_reader;
};

ByteProgressRelay::ByteProgressRelay(ByteProgressHandler handler)
    : m_slot(std::make_shared<Slot>(ResumeContext::currentThread())) {
    // Without a handler no coroutine starts, and finish has nothing to await.
    if (handler)
        m_delivery.emplace(deliver(m_slot, std::move(handler)));
}

ByteProgressRelay::~ByteProgressRelay() {
    // Left without `finish`: the delivery ends on its own (a task outlives its handle until
    // it completes) and calls the handler no more, since its caller has gone.
    m_slot->finish(true);
}

void ByteProgressRelay::offer(qint64 count) {
    m_slot->offer(count);
}

bool ByteProgressRelay::handlerFailed() const {
    return m_slot->failed();
}

// Waits for the last count to be handled, and rethrows an exception from the handler.
QCoro::Task<void> ByteProgressRelay::finish() {
    m_slot->finish();
    if (m_delivery)
        co_await std::move(*m_delivery);
}

QCoro::Task<void> ByteProgressRelay::deliver(std::shared_ptr<Slot> slot,
                                             ByteProgressHandler handler) {
    try {
        while (const std::optional<qint64> count = co_await slot->next())
            co_await handler(*count);
    } catch (...) {
        slot->fail();
        throw;
    }
}

} // namespace vistrel
