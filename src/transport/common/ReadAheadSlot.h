#pragma once

#include "core/TaskHandle.h"
#include "model/SyncProfile.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <stop_token>
#include <utility>

namespace vistrel {

// Where a transport keeps the reading it started ahead of its next scan (`readAhead`): the
// reading's task, the profile it reads, and the outcome the reading leaves. Releasing the
// transport stops a reading nobody took up; a copy of the transport starts with none.
// `Outcome` may be incomplete where the slot is declared.
template <class Outcome>
class ReadAheadSlot {
public:
    ReadAheadSlot() = default;
    ReadAheadSlot(const ReadAheadSlot&) {}
    ReadAheadSlot& operator=(const ReadAheadSlot&) { return *this; }
    ~ReadAheadSlot() {
        if (m_task)
            m_task->cancel();
    }

    // Keeps the reading of `profile` that `task` runs; one kept before is stopped and left to
    // end on its own.
    void keep(const SyncProfile& profile, std::shared_ptr<TaskHandle> task,
              std::shared_ptr<Outcome> outcome) {
        if (m_task)
            m_task->cancel();
        m_key = keyOf(profile);
        m_task = std::move(task);
        m_outcome = std::move(outcome);
    }

    // Empties the slot and returns, once the reading has ended, what it left for the scan of
    // `profile`; none when nothing was kept or the reading was of another profile. A reading
    // the scan cannot use, or one `stop` makes useless, is stopped first, so nothing started
    // for the scan outlives it. The caller checks `stop` afterwards.
    QCoro::Task<std::shared_ptr<Outcome>> take(SyncProfile profile, std::stop_token stop) {
        if (!m_task)
            co_return std::shared_ptr<Outcome>();
        const std::shared_ptr<TaskHandle> task = std::exchange(m_task, nullptr);
        std::shared_ptr<Outcome> outcome = std::exchange(m_outcome, nullptr);
        const bool usable = std::exchange(m_key, QString()) == keyOf(profile);
        if (!usable || stop.stop_requested())
            task->cancel();
        auto finished = task->wait();
        co_await finished;
        if (!usable)
            co_return std::shared_ptr<Outcome>();
        co_return outcome;
    }

private:
    // The profile's identity and the folders it pairs.
    static QString keyOf(const SyncProfile& profile) {
        return profile.id.toString() + u'\n' + profile.manifestKey();
    }

    QString m_key;
    std::shared_ptr<TaskHandle> m_task;
    std::shared_ptr<Outcome> m_outcome;
};

} // namespace vistrel
