/*
 * Turns the end of a dialog into an awaitable answer. Two signal handlers and the awaiter share
 * one Ending, which records the first signal and hands the waiting coroutine to the thread's
 * resume context.
 */
#include "ui/dialogs/WindowModalDialog.h"

#include "core/ResumeContext.h"

#include <QDialog>

#include <coroutine>
#include <memory>
#include <utility>

namespace vistrel {

namespace {

// How a dialog ended, told once: the first of its finishing and its destruction counts.
struct Ending {
    bool ended = false;
    bool finished = false;
    std::coroutine_handle<> waiter;

    void end(bool byFinishing) {
        // Deleting a finished dialog emits destroyed as well; that second call must not change the
        // answer or resume again.
        if (ended)
            return;
        ended = true;
        finished = byFinishing;
        if (waiter)
            ResumeContext::currentThread().resume(std::exchange(waiter, {}));
    }
};

struct EndingAwaiter {
    std::shared_ptr<Ending> ending;
    // A dialog that ended before the await is answered without suspending: no later signal would
    // resume the coroutine.
    bool await_ready() const noexcept { return ending->ended; }
    void await_suspend(std::coroutine_handle<> awaiting) { ending->waiter = awaiting; }
    bool await_resume() const { return ending->finished; }
};

} // namespace

QCoro::Task<bool> openWindowModal(QDialog* dialog) {
    auto ending = std::make_shared<Ending>();
    QObject::connect(dialog, &QDialog::finished, dialog, [ending] { ending->end(true); });
    QObject::connect(dialog, &QObject::destroyed, [ending] { ending->end(false); });
    if (dialog->parentWidget()) {
        dialog->open();
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
    }
    // Named: GCC 12 destroys a temporary awaited object twice.
    EndingAwaiter answered{ending};
    co_return co_await answered;
}

} // namespace vistrel
