#pragma once

#include "model/DestinationTransport.h"
#include "model/SyncProfile.h"
#include "transport/ftp/FTPConnectionPool.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <stop_token>

namespace vistrel {

// Runs `body` with the manual operations on `pool` (each operation holds one connection for its
// whole length, so at most the pool's limit run at once) and closes and awaits the pool
// afterwards, also when the body failed. Items are reached through real folders only (the
// parent's MLSD type); a rename first lists both folders, so it never reaches through a link
// or replaces another item. An upload sends a private copy of the local file, made in a folder
// "vistrel-upload-<UUID>" of the temporary directory that goes on every exit, after checking
// the copy's digest. The operations run under `stop` and, once the body has ended, fail with
// `CancellationError` without touching the pool. They run on the thread of the call, as the
// pool does.
QCoro::Task<void> runFTPManualAccess(std::unique_ptr<FTPConnectionPool> pool, SyncProfile profile,
                                     ManualAccessBody body, std::stop_token stop);
// The same on a pool that stays open afterwards: a session's, which lends it body after body.
QCoro::Task<void> lendFTPManualAccess(FTPConnectionPool& pool, SyncProfile profile,
                                      ManualAccessBody body, std::stop_token stop);

} // namespace vistrel
