/*
 * Moves SFTP uploads and remote hashing off the awaiting coroutine's thread by packing each into a
 * job for the worker pool and awaiting it. Upload totals come back through a relay living in the
 * coroutine frame, drained before the result is returned.
 */
#include "transport/sftp/SFTPTransfers.h"

#include "model/ByteProgressRelay.h"
#include "transport/sftp/SFTPStreams.h"

namespace vistrel::sftpstream {

QCoro::Task<std::int64_t> uploadFile(WorkerPool& workers, int localDescriptor, RemoteFile& file,
                                     std::function<void(std::int64_t)> progress,
                                     std::stop_token stop, std::function<void()> allSent) {
    ByteProgressHandler show;
    if (progress)
        show = [progress](qint64 total) -> QCoro::Task<void> {
            progress(total);
            co_return;
        };
    // Outlives every offer, since the worker's job ends before the coroutine continues; left
    // without `finish` at a failure, it drops the total still waiting.
    ByteProgressRelay relay(std::move(show));
    auto offer = [&relay](std::int64_t total) { relay.offer(total); };
    // `file` is captured by reference and the descriptor as a plain number, so the caller keeps
    // both valid until the task has finished.
    auto upload = [localDescriptor, &file, offer, stop, allSent] {
        return streamUpload(localDescriptor, file, window, offer, stop, allSent);
    };
    const std::int64_t total = co_await workers.run(std::move(upload));
    // An exception from the worker leaves at the await above, so this point is reached only with a
    // finished upload.
    auto delivering = relay.finish();
    co_await delivering;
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
