/*
 * Builds the access callbacks over a local folder: listing and copying go through the worker pool
 * under `root`, while all three write callbacks end in one coroutine that throws.
 */
#include "manual/ReadOnlyLocalAccess.h"

#include "local/files/LocalFilePrimitives.h"
#include "model/ManualTransferError.h"

namespace vistrel {

namespace {

QCoro::Task<void> refuse(QString path) {
    throw ManualTransferError::invalidPath(path);
    // Never reached, but its presence makes this a coroutine, so the exception travels in the task
    // to whoever awaits it.
    co_return;
}

} // namespace

ManualRemoteAccess makeReadOnlyLocalAccess(WorkerPool& pool, QString root, std::stop_token stop) {
    ManualRemoteAccess access;
    // The pool is captured by reference, so it must outlive the returned callbacks.
    access.list = [&pool, root](QString path) {
        return listLocalDirectoryAsync(pool, std::move(path), root);
    };
    access.download = [&pool, root, stop](QString path, QString localFile, FileSnapshot expected,
                                          ByteProgressHandler progress) {
        return copyLocalFileVerified(pool, std::move(path), std::move(localFile),
                                     std::move(expected), std::move(progress), root, stop);
    };
    access.createDirectory = [](QString path) { return refuse(std::move(path)); };
    access.upload = [](QString, QString path, QString, ByteProgressHandler) {
        return refuse(std::move(path));
    };
    access.remove = [](QString path, bool) { return refuse(std::move(path)); };
    return access;
}

} // namespace vistrel
