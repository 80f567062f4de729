#pragma once

#include "core/AppLanguage.h"
#include "model/DestinationTransport.h"
#include "model/RemoteFinding.h"
#include "model/SyncProfile.h"
#include "transport/ftp/FTPConnectionPool.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <stop_token>
#include <vector>

// Housekeeping over one connection of `pool` (limit 1), which connects and logs in even when no
// finding is left, and is closed and awaited afterwards, also after a failure: each finding is
// checked against a fresh listing of its folder just before it is acted on
// (transport/common/RemoteHousekeeping.h).
namespace vistrel::ftpHousekeeping {

// Deepest paths first; one RNFR/RNTO each, never repeated.
QCoro::Task<HousekeepingOutcome> normalizeNames(std::unique_ptr<FTPConnectionPool> pool,
                                                SyncProfile profile,
                                                std::vector<RemoteFinding> findings,
                                                AppLanguage language, std::stop_token stop);

QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(std::unique_ptr<FTPConnectionPool> pool,
                                                          SyncProfile profile,
                                                          std::vector<RemoteFinding> findings,
                                                          AppLanguage language,
                                                          std::stop_token stop);

} // namespace vistrel::ftpHousekeeping
