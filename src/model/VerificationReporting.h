#pragma once

#include "core/LocalizableText.h"

#include <QString>

#include <coroutine>
#include <deque>

namespace vistrel {

// The status a destination scan shows as each file's digest completes.
inline LocalizableText verificationStatus(qint64 completed, qint64 total, const QString& path) {
    return {Fr::text("Vérification %1/%2 • %3"),
            {QString::number(completed), QString::number(total), path}};
}

// Lets one verification report its progress at a time, in the order the digests completed:
// the jobs all resume on the scan's thread, so a flag and a queue are enough.
struct ReportGate {
    bool busy = false;
    std::deque<std::coroutine_handle<>> waiting;

    struct Entry {
        ReportGate& gate;
        bool await_ready() {
            if (gate.busy)
                return false;
            gate.busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> handle) { gate.waiting.push_back(handle); }
        void await_resume() {}
    };
    Entry enter() { return Entry{*this}; }
    // Hands the turn to the next waiting report, which keeps the gate busy.
    void leave() {
        if (waiting.empty()) {
            busy = false;
            return;
        }
        const std::coroutine_handle<> next = waiting.front();
        waiting.pop_front();
        next.resume();
    }
};

} // namespace vistrel
