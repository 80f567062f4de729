#pragma once

#include "model/FileSnapshot.h"
#include "model/FolderListing.h"
#include "model/SyncProfile.h"
#include "transport/ftp/FTPConnection.h"
#include "transport/ftp/FTPEntry.h"
#include "transport/ftp/MLSDListing.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

// The few remote operations every FTP feature is made of, each on a connection the caller has
// checked out and keeps until the operation ends. Paths are absolute on the server unless
// named relative; a path goes to the server as it stands, after the control-character check.
//
// Each comes twice: awaited on the caller's thread (one `FTPConnection::run`, so its requests
// follow one another on the connection's thread), and as a step of a job already running
// there, for a caller that strings several together the same way. Both check alike.
namespace vistrel::ftpCommands {

std::vector<FTPEntry> listEntries(FTPJob& job, const QString& remoteFolder,
                                  const std::optional<QString>& label = std::nullopt);
void verifyRemoteItem(FTPJob& job, const QString& remotePath,
                      const std::optional<FileSnapshot>& expected, const QString& relativePath);
// `verifyRemoteItem` against a listing of the item's folder the caller has read: it stands
// for the item's current state only if it was started after whatever the caller checks for.
void verifyListedItem(FTPJob& job, const std::vector<FTPEntry>& entries, const QString& remotePath,
                      const std::optional<FileSnapshot>& expected, const QString& relativePath);
void verifyRemoteItemByName(FTPJob& job, const QString& remotePath,
                            const std::optional<FileSnapshot>& expected,
                            const QString& relativePath);
MLSTAnswer askForName(FTPJob& job, const QString& remotePath);
void deleteFile(FTPJob& job, const QString& remotePath);
bool removeFolderOfEmptyFolders(FTPJob& job, const QString& remoteFolder);
void renameItem(FTPJob& job, const QString& from, const QString& to);
// The upload reports to the job's progress handler; the clean-up runs under `cleanupStop`, for
// at most `temporaryCleanupDeadline`. `stored`, when given, is called with the temporary name
// once the upload is stored, before it is read back.
void replaceThroughTemporaryName(FTPJob& job, const QString& localFile, const QString& temporary,
                                 const QString& remotePath, const QString& relativePath,
                                 const QString& sha256, const std::optional<FileSnapshot>& expected,
                                 const std::stop_token& cleanupStop,
                                 const std::function<void(const QString&)>& stored = {});

// The first half of `replaceThroughTemporaryName`: the upload to `temporary` and its
// read-back, the temporary file deleted when either fails. The caller renames it into place
// after its own check of the destination, or deletes it with `removeTemporaryFile`.
void storeUnderTemporaryName(FTPJob& job, const QString& localFile, const QString& temporary,
                             const QString& relativePath, const QString& sha256,
                             const std::stop_token& cleanupStop,
                             const std::function<void(const QString&)>& stored = {});
// Deletes an upload's temporary file under `cleanupStop`, for at most
// `temporaryCleanupDeadline`; a failure is left to the housekeeping. The job's later requests
// stop on `cleanupStop` too, until it is given another stop.
void removeTemporaryFile(FTPJob& job, const QString& temporary, const std::stop_token& cleanupStop);

// How long the removal of a failed or stopped upload's temporary file may take: it runs after
// a stop too, which waits for it.
inline constexpr std::chrono::milliseconds temporaryCleanupDeadline{10000};

// The folder's entries in the server's order. The only reader of listings: every caller gets
// the same checks. A refused entry or a name held twice in two Unicode forms throws
// `RemoteNameError`, a listing past its deadline `RemoteListingError::timedOut`, both naming
// `label` (the scan's relative folder) or else `remoteFolder`.
QCoro::Task<std::vector<FTPEntry>> listEntries(FTPConnection& connection, QString remoteFolder,
                                               std::optional<QString> label = std::nullopt,
                                               std::stop_token stop = {});

// Creates every missing folder of the path in one request, from the top down, or from below
// `existingAncestor` when the caller knows that folder exists. A folder that already exists,
// or that cannot be made, fails nothing here: the upload into it says so. Returns true when
// the server took `remoteFolder`'s own creation (257): the folder was new, and empty when it
// was made.
QCoro::Task<bool> createDirectories(FTPConnection& connection, QString remoteFolder,
                                    QString existingAncestor = {}, std::stop_token stop = {});

// Reads the item at `remotePath` again (its folder's listing, then its digest when it is a
// file) and throws `RemoteMutationError` when it is not what `expected` says (none: absent).
// A name present only in another Unicode form counts as changed, whatever was expected.
QCoro::Task<void> verifyRemoteItem(FTPConnection& connection, QString remotePath,
                                   std::optional<FileSnapshot> expected, QString relativePath,
                                   std::stop_token stop = {});

// `verifyRemoteItem` through the one name (MLST on the control connection) instead of its
// folder's listing, which costs a data connection and grows with the folder. A name held in
// another Unicode form is missed, so this may only stand before a `verifyRemoteItem` that
// guards the change itself; the listing's other checks are missed likewise. An answer it
// cannot read whole, or an absence where an item is expected, is settled by
// `verifyRemoteItem`.
QCoro::Task<void> verifyRemoteItemByName(FTPConnection& connection, QString remotePath,
                                         std::optional<FileSnapshot> expected, QString relativePath,
                                         std::stop_token stop = {});

// What "MLST path" on the control connection says of the one item at `remotePath`
// (`readMLSTReply`): no data connection, and a cost that does not grow with the folder. It
// misses a name held in another Unicode form, like `verifyRemoteItemByName`.
QCoro::Task<MLSTAnswer> askForName(FTPConnection& connection, QString remotePath,
                                   std::stop_token stop = {});

QCoro::Task<void> deleteFile(FTPConnection& connection, QString remotePath,
                             std::stop_token stop = {});

// Removes `remoteFolder` when it holds nothing but folders that hold nothing else, deepest
// first, and returns true; returns false, having removed nothing, when it holds anything else
// (a file, a link). The whole tree is listed before the first RMD. A refused RMD throws.
QCoro::Task<bool> removeFolderOfEmptyFolders(FTPConnection& connection, QString remoteFolder,
                                             std::stop_token stop = {});

// RNFR then RNTO in one request: a refused RNFR sends no RNTO.
QCoro::Task<void> renameItem(FTPConnection& connection, QString from, QString to,
                             std::stop_token stop = {});

// Puts a local file in place of `remotePath` through `temporary`, a new name in the same
// folder: uploads it there, reads it back through SHA-256 (`TransferIntegrityError` when it is
// not `sha256`), checks `remotePath` is still `expected` (`verifyRemoteItem`) and only then
// renames over it, so the file in place changes whole or not at all. When a step fails the
// temporary file is deleted under `cleanupStop` (a stopped deletion, like a failed one, leaves
// it for housekeeping) and the step's failure is thrown. Given an empty `cleanupStop`, the
// temporary file goes after a stop of `stop` too.
QCoro::Task<void> replaceThroughTemporaryName(FTPConnection& connection, QString localFile,
                                              QString temporary, QString remotePath,
                                              QString relativePath, QString sha256,
                                              std::optional<FileSnapshot> expected,
                                              ByteProgressHandler progress, std::stop_token stop,
                                              std::stop_token cleanupStop);

// The entries of a folder below the remote root in the server's order, reached level by level
// so that no level is entered through a link or a file: nothing when a level is missing or is
// not a folder. `reached`: the caller has just reached that folder so, and only it is listed.
QCoro::Task<std::optional<std::vector<FTPEntry>>>
listReachedFolder(FTPConnection& connection, SyncProfile profile, QString relativeFolder,
                  std::stop_token stop = {}, bool reached = false);

// `listReachedFolder` as snapshots; a level that is not a real folder gives
// `ManualTransferError::unsupportedEntry`. A name with a backslash is refused
// (`RemoteNameError::refused`): a server on another system may read it as a separator.
QCoro::Task<std::vector<FileSnapshot>> listSnapshots(FTPConnection& connection, SyncProfile profile,
                                                     QString relativeFolder,
                                                     std::stop_token stop = {},
                                                     bool reached = false);

// `listSnapshots` for a pane: a name with a backslash is left out and reported in `skipped`
// instead, so the rest of the folder can be browsed.
QCoro::Task<FolderListing> browseSnapshots(FTPConnection& connection, SyncProfile profile,
                                           QString relativeFolder, std::stop_token stop = {},
                                           bool reached = false);

// A digest of a file listed at `listedSize` bytes reads no more: a server that sends more fails
// it with `RemoteMutationError::cannotVerify(relativePath)`.
FTPReadLimit listedSizeLimit(qint64 listedSize, const QString& relativePath);

// The folder part of an absolute path: "/" for an item of the root.
QString remoteParent(const QString& remotePath);

} // namespace vistrel::ftpCommands
