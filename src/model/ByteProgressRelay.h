#pragma once

#include "core/ResumeContext.h"
#include "model/ManualRemoteAccess.h"

#include <QtGlobal>
#include <qcoro/qcorotask.h>

#include <coroutine>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

// Carries the byte count of a transfer that runs on another thread (a libcurl callback, an
// SSH read loop) to the thread that started it, where the handler is called one awaited call
// at a time. Only the newest count waits: a slow handler sees fewer, larger steps and never
// holds the transfer back. Counts reach the handler only when they grew.
//
// Built on the thread that awaits the transfer, which must run an event loop; `finish` is
// awaited there once the transfer has ended, so every count has been handled when the
// transfer's call returns.
class ByteProgressRelay {
public:
    // A null handler makes a relay that drops every count.
    explicit ByteProgressRelay(ByteProgressHandler handler);
    ~ByteProgressRelay();
    ByteProgressRelay(const ByteProgressRelay&) = delete;
    ByteProgressRelay& operator=(const ByteProgressRelay&) = delete;

    // From any thread, as often as the transfer likes.
    void offer(qint64 count);
    // From any thread: whether the handler has failed (it is called no more). A transfer asks
    // before it places what it moved, so a caller that refused to go on finds nothing placed.
    bool handlerFailed() const;
    // Delivers the last count offered, if not yet handled, and waits for the handler. A
    // handler's failure is thrown here.
    QCoro::Task<void> finish();

private:
    class Slot;
    static QCoro::Task<void> deliver(std::shared_ptr<Slot> slot, ByteProgressHandler handler);

    std::shared_ptr<Slot> m_slot;
    std::optional<QCoro::Task<void>> m_delivery;
};

} // namespace vistrel
