#pragma once

#include "core/AppLanguage.h"
#include "model/DestinationTransport.h"
#include "model/RemoteFinding.h"
#include "model/SyncProfile.h"
#include "transport/sftp/SFTPClient.h"

#include <qcoro/qcorotask.h>

#include <stop_token>
#include <vector>

// Housekeeping on one open SFTP session, `served` being the profile with the operation's
// effective root: each finding is checked against a fresh listing of its folder just before
// it is acted on (transport/common/RemoteHousekeeping.h).
namespace vistrel::sftpHousekeeping {

// Deepest paths first. A server that refuses the plain rename while the decomposed name is
// still there and the precomposed one is free is asked through posix-rename@openssh.com when
// it offers it, and the result is read back.
QCoro::Task<HousekeepingOutcome> normalizeNames(SFTPClient& sftp, SyncProfile served,
                                                std::vector<RemoteFinding> findings,
                                                AppLanguage language, std::stop_token stop);

QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(SFTPClient& sftp, SyncProfile served,
                                                          std::vector<RemoteFinding> findings,
                                                          AppLanguage language,
                                                          std::stop_token stop);

} // namespace vistrel::sftpHousekeeping
