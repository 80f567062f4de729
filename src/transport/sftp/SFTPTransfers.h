#pragma once

#include "core/WorkerPool.h"
#include "transport/sftp/RemoteFile.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

// The streams of SFTPStreams.h awaited from a coroutine: the window loop and the hashing run
// on a worker of `workers`, never on the awaiting thread, and the coroutine continues on its
// own thread.
namespace vistrel::sftpstream {

// Uploads as streamUpload with a window of 16. `progress` runs on the awaiting thread (its
// event loop) with the latest total, through a ByteProgressRelay: totals that arrive while
// one is waiting to be shown replace it, so a fast upload costs the thread one update at a
// time, not one per block. The last total is shown before the upload returns; none after a
// failure. `allSent` is streamUpload's, called on the worker.
QCoro::Task<std::int64_t> uploadFile(WorkerPool& workers, int localDescriptor, RemoteFile& file,
                                     std::function<void(std::int64_t)> progress,
                                     std::stop_token stop = {}, std::function<void()> allSent = {});

// remoteFileSHA256Hex with a window of 16.
QCoro::Task<QString> remoteFileDigest(WorkerPool& workers, RemoteFile& file,
                                      std::optional<std::int64_t> expectedSize, QString path,
                                      std::stop_token stop = {});

} // namespace vistrel::sftpstream
