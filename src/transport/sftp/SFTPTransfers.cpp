#include "transport/sftp/SFTPTransfers.h"

#include "transport/sftp/SFTPStreams.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <memory>

namespace vistrel::sftpstream {

namespace {

// The latest total and whether an update is already queued to the awaiting thread. Shared
// with the queued updates, which may run after the upload has returned and then do nothing.
struct CoalescedProgress {
    std::atomic<std::int64_t> latest{0};
    std::atomic<bool> queued{false};
    // Read and written only on the awaiting thread.
    bool active = true;
    std::function<void(std::int64_t)> show;
};

} // namespace

QCoro::Task<std::int64_t> uploadFile(WorkerPool& workers, int localDescriptor, RemoteFile& file,
                                     std::function<void(std::int64_t)> progress,
                                     std::stop_token stop) {
    auto state = std::make_shared<CoalescedProgress>();
    state->show = std::move(progress);
    // Lives on the awaiting thread, whose event loop runs the updates, and outlives every
    // report, since the worker's job ends before the coroutine continues; an update still
    // queued when it goes is dropped with it.
    QObject receiver;
    auto report = [state, target = &receiver](std::int64_t total) {
        state->latest = total;
        if (state->queued.exchange(true))
            return;
        auto update = [state] {
            state->queued = false;
            if (state->active && state->show)
                state->show(state->latest);
        };
        QMetaObject::invokeMethod(target, std::move(update), Qt::QueuedConnection);
    };
    auto upload = [localDescriptor, &file, report, stop] {
        return streamUpload(localDescriptor, file, window, report, stop);
    };
    std::exception_ptr failure;
    std::int64_t total = 0;
    try {
        total = co_await workers.run(std::move(upload));
    } catch (...) {
        failure = std::current_exception();
    }
    state->active = false;
    if (failure)
        std::rethrow_exception(failure);
    if (state->show)
        state->show(total);
    co_return total;
}

QCoro::Task<QString> remoteFileDigest(WorkerPool& workers, RemoteFile& file,
                                      std::optional<std::int64_t> expectedSize, QString path,
                                      std::stop_token stop) {
    auto digest = [&file, expectedSize, path, stop] {
        return remoteFileSHA256Hex(file, expectedSize, window, path, stop);
    };
    co_return co_await workers.run(std::move(digest));
}

} // namespace vistrel::sftpstream
