#pragma once

#include "model/SyncProfile.h"
#include "transport/sftp/SFTPClient.h"

#include <QString>
#include <qcoro/qcorotask.h>

namespace vistrel {

// Reads every entry of the folder and closes it, without looking at the entries: proves that
// the folder can be listed.
QCoro::Task<void> readRemoteFolder(SFTPClient& sftp, QString path);

// The folder an operation on `profile` works from, decided once at its start: the profile's
// remote root, or, when that is "/" and "/" cannot be listed (a server that confines the
// account to its login folder), the absolute path the server resolves "." to. Every server
// path of the operation is built from it, never from "./", so the analysis and the transfer
// agree on the folder. When "." cannot be resolved, or its folder listed, the first
// listing's error is thrown.
QCoro::Task<QString> effectiveRemoteRoot(SFTPClient& sftp, SyncProfile profile);

// `profile` with the effective root as its remote root, for building server paths with
// `SyncProfile::remotePath`. Its manifest key is not the profile's: keep the original for
// that.
SyncProfile servedProfile(SyncProfile profile, const QString& effectiveRoot);

} // namespace vistrel
