#pragma once

#include "core/WorkerPool.h"
#include "model/DestinationTransport.h"
#include "model/SyncProfile.h"
#include "transport/sftp/SFTPClient.h"

#include <qcoro/qcorotask.h>

#include <stop_token>

namespace vistrel {

class SFTPService;

// Runs `body` with the manual operations bound to one open session, `served` being the profile
// with the operation's effective root. Every operation but `rename` reaches its item through
// real folders only (LSTAT, never following a link); uploads go through the service's
// temporary name once, without retry; a download truncates the local file and keeps nothing
// of what it held. The operations run under `stop` and, once the body has ended, fail with
// `CancellationError` without touching the session.
QCoro::Task<void> runSFTPManualAccess(SFTPService& service, WorkerPool& workers, SFTPClient& sftp,
                                      SyncProfile served, ManualAccessBody body,
                                      std::stop_token stop);

} // namespace vistrel
