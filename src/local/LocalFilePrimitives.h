#pragma once

#include "model/FileSnapshot.h"
#include "model/ManualRemoteAccess.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <stop_token>
#include <vector>

namespace vistrel {

class ProtectionPolicy;
class WorkerPool;

// The only way the manual transfers reach local files: a relative path under a root folder,
// resolved without ever following a symbolic link. Failures are `ManualTransferError`,
// `SystemError` with errno, or `CancellationError`.

// A new empty file "transfer.vistrel-temp-<uuid>" (mode 0600) beside `destinationPath`,
// created exclusively; its path.
QString createTemporarySiblingFile(const QString& destinationPath);

// The absolute path of `relativePath` under `root`. No "." or ".." component, no link or
// special file on the way; a missing last component only when `allowsMissingLeaf`.
QString resolveContainedLocalPath(const QString& relativePath, const QString& root,
                                  bool allowsMissingLeaf);

FileSnapshot snapshotLocalItem(const QString& relativePath, const QString& root, bool withDigest,
                               std::stop_token stop = {});

// One snapshot per entry, in the system's order, without digests; a link or special file
// among them fails the whole listing.
std::vector<FileSnapshot> listLocalDirectory(const QString& relativePath, const QString& root,
                                             bool skipsInternalItems);
// The same on a worker, internal items included: the `list` of a local manual access.
QCoro::Task<std::vector<FileSnapshot>> listLocalDirectoryAsync(WorkerPool& pool,
                                                               QString relativePath, QString root);

// The access's listing without links and internal items.
QCoro::Task<std::vector<FileSnapshot>> listVisibleRemoteItems(ManualRemoteAccess& access,
                                                              QString relativePath);

// Copies the source file into the existing `destinationPath`, then proves the copy: the
// source unchanged before and after, the byte count its size, the destination's digest its
// digest; otherwise `ManualTransferError::changed`. `progress` receives running totals.
QCoro::Task<void> copyLocalFileVerified(WorkerPool& pool, QString relativePath,
                                        QString destinationPath, FileSnapshot expected,
                                        ByteProgressHandler progress, QString root,
                                        std::stop_token stop = {});

// Creates each missing level of `relativePath`; internal or protected levels are refused.
void createLocalDirectories(const QString& relativePath, const QString& root,
                            const ProtectionPolicy& protection, std::stop_token stop = {});

// Renames without ever replacing another item; a change of spelling of the same item (same
// device and inode) is allowed.
void renameLocalItem(const QString& relativePath, const QString& newRelativePath,
                     const QString& root);

} // namespace vistrel
