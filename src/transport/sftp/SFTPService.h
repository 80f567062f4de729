#pragma once

#include "core/Clock.h"
#include "core/TaskHandle.h"
#include "core/WorkerPool.h"
#include "model/DestinationTransport.h"
#include "model/DestinationTransportFactory.h"
#include "transport/common/ReadAheadSlot.h"
#include "transport/sftp/SFTPClient.h"
#include "transport/sftp/SFTPDirectoryPreparer.h"
#include "transport/sftp/WithSFTPSession.h"

#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vistrel {

// The destination of an SFTP profile. It holds configuration only: every operation opens one
// connection with one SFTP session (`withSFTPSession`) and closes both before it returns.
//
// Every operation works from one folder, the effective root (`effectiveRemoteRoot`), and
// builds every server path of the operation from it, so the analysis and the transfer of a
// profile always read and write the same folder.
class SFTPService final : public DestinationTransport {
public:
    SFTPService(std::shared_ptr<WorkerPool> workers, std::shared_ptr<Clock> clock,
                SFTPSessionLimits limits = {});

    VISTREL_DESTINATION_TRANSPORT_OPERATIONS;
    // Opens a session of its own, walks the destination and hashes the files that have a
    // counterpart in `sourceFolder`, reporting nothing, then closes it. The scan that follows
    // for the same profile reports what was read in the order and with the counts its own
    // walk would have, keeps the digests it would have computed, drops the others and opens
    // a session only to verify what was left out. A failure is reported by the scan, after
    // the events it would have reported before it.
    std::shared_ptr<TaskHandle> readAhead(ReadAheadRequest request) override;
    // One SFTP session kept open, its effective root read once (`SFTPSession`).
    QCoro::Task<std::shared_ptr<DestinationSession>> openSession(SessionRequest request) override;

    // The folder for the destination browser on an open session, `served` being the profile
    // with the effective root: reached through real folders only
    // (`RemoteMutationError::cannotVerify` with the whole path otherwise), links and the
    // program's items left out, a name with a backslash or a control character named in
    // `skipped`.
    static QCoro::Task<FolderListing> browseFolder(SFTPClient& sftp, SyncProfile served,
                                                   QString relativePath, std::stop_token stop);

    // Re-reads the item at `serverPath` (its parent's listing, and a regular file's digest)
    // and throws when it is not `expected` (none: the item must be absent), through
    // `verifyRemoteUnchanged`. An item found only under another Unicode spelling has changed.
    // `openedParent`: the parent's OPENDIR when it was already sent.
    QCoro::Task<void> remoteSnapshot(SFTPClient& sftp, QString serverPath,
                                     std::optional<FileSnapshot> expected, QString relativePath,
                                     std::stop_token stop,
                                     std::optional<SFTPReply<QByteArray>> openedParent = {});
    // The same check from the LSTAT of the one name, already sent: a round trip instead of a
    // listing's two, for the check that precedes an upload. It sees neither a twin of the name
    // in another Unicode spelling nor the folder's other names, so it never stands alone: the
    // listing of `remoteSnapshot` still guards the rename.
    QCoro::Task<void> remoteSnapshotByName(SFTPClient& sftp,
                                           SFTPReply<sftpwire::Attributes> statting,
                                           QString serverPath, std::optional<FileSnapshot> expected,
                                           QString relativePath, std::stop_token stop);

    // Writes the local file under a fresh temporary name beside `remotePath` (shortened to fit
    // 255 bytes, `temporaryUploadName`), reads it back
    // and compares its digest with `expectedDigest`, checks the target against `expected`
    // once more and renames the file into place: a plain rename for a new file, the
    // POSIX-rename extension over an existing one (refused as `replacementUnavailable` before
    // anything is sent when the server lacks it). A failure after the temporary name was
    // chosen removes it and makes the preparer check the folders again. `renameSent`, when
    // given, is called as soon as the rename is on its way, so that a caller can send its
    // next request on the target in the same round trip (it counts only once this returns).
    // `made`, when given, holds the temporary name from its creation until it is renamed or
    // removed: what a stop, which closes the session, left on the server.
    QCoro::Task<void>
    uploadThroughTemporaryName(SFTPClient& sftp, std::shared_ptr<SFTPDirectoryPreparer> preparer,
                               QString localFile, QString remotePath, QString relativePath,
                               QString expectedDigest, std::optional<FileSnapshot> expected,
                               std::function<void(std::int64_t)> progress, std::stop_token stop,
                               std::function<void()> renameSent = {},
                               std::shared_ptr<QSet<QString>> made = nullptr);
    // The same, up to three attempts with pauses of 0.4 s and 0.9 s, reporting the file's
    // events; `beforeAttempt`, when given, runs first in each attempt (it clears the path of
    // an item of the other kind). A refused change, a lost connection and a stop are never
    // tried again.
    QCoro::Task<void> uploadFile(SFTPClient& sftp, std::shared_ptr<SFTPDirectoryPreparer> preparer,
                                 QString localFile, QString remotePath, QString relativePath,
                                 std::optional<QString> expectedDigest,
                                 std::optional<FileSnapshot> expected, AppLanguage language,
                                 TransferEventHandler report,
                                 std::function<QCoro::Task<void>()> beforeAttempt,
                                 std::stop_token stop, std::function<void()> renameSent = {},
                                 std::shared_ptr<QSet<QString>> made = nullptr);

    // The digests a scan computes at once.
    static constexpr int scanDigests = 4;
    // The changes a transfer carries at once over its one session.
    static constexpr int transferConcurrency = 3;

private:
    // The password the session of `profile` sends: none for a server whose key is not
    // pinned, which is only probed, so its source is never read for it.
    static QCoro::Task<QString> passwordFor(SyncProfile profile,
                                            std::shared_ptr<CredentialSource> credentials);
    template <class Body>
    auto withSession(SyncProfile profile, std::shared_ptr<CredentialSource> credentials, Body body,
                     std::stop_token stop) -> std::invoke_result_t<Body&, SFTPClient&, QString>;

    struct WalkState;
    QCoro::Task<void> walkDirectory(SFTPClient& sftp, QString remoteFolder, QString relativeFolder,
                                    std::shared_ptr<WalkState> walk, std::stop_token stop);
    // Hashes `paths`, `scanDigests` at once, into the walk's results, reporting each in
    // completion order numbered after `alreadyVerified`, out of `total`.
    QCoro::Task<void> verifyFiles(SFTPClient& sftp, SyncProfile served,
                                  std::shared_ptr<WalkState> walk, QStringList paths,
                                  ScanStatusHandler status, qint64 alreadyVerified, qint64 total,
                                  std::stop_token stop);

    // What a walk done ahead of its scan read.
    struct ReadAheadOutcome;
    // The scan of a profile read ahead; none when there is no reading of that profile to take
    // up.
    QCoro::Task<std::optional<SnapshotsByPath>> scanReadAhead(ScanRequest request);
    // The end of both checks: `current` as read (none: absent), a regular file's content read
    // when the comparison needs it, then `verifyRemoteUnchanged`.
    QCoro::Task<void> verifyCurrent(SFTPClient& sftp, QString serverPath,
                                    std::optional<FileSnapshot> current,
                                    std::optional<std::int64_t> listedSize,
                                    std::optional<FileSnapshot> expected, QString relativePath,
                                    std::stop_token stop);
    QCoro::Task<QString> digestOf(SFTPClient& sftp, QString serverPath,
                                  std::optional<std::int64_t> expectedSize, QString relativePath,
                                  std::stop_token stop);
    // The same for a file whose open was already sent; the handle is closed afterwards.
    QCoro::Task<QString> digestOfOpening(SFTPClient& sftp, SFTPReply<QByteArray> opening,
                                         std::optional<std::int64_t> expectedSize,
                                         QString relativePath, std::stop_token stop);

    std::shared_ptr<WorkerPool> m_workers;
    std::shared_ptr<Clock> m_clock;
    SFTPSessionLimits m_limits;
    ReadAheadSlot<ReadAheadOutcome> m_readAhead;
};

// The SFTP maker of `DestinationTransportFactory`: the settings are fixed by the service
// itself (3 transfers, a window of 16, 4 digests), so only the shared parts are captured.
DestinationTransportFactory::Maker sftpTransportMaker(std::shared_ptr<WorkerPool> workers,
                                                      std::shared_ptr<Clock> clock);

template <class Body>
auto SFTPService::withSession(SyncProfile profile, std::shared_ptr<CredentialSource> credentials,
                              Body body, std::stop_token stop)
    -> std::invoke_result_t<Body&, SFTPClient&, QString> {
    auto reading = passwordFor(profile, std::move(credentials));
    QString password = co_await reading;
    auto running =
        withSFTPSession(std::move(profile), std::move(password), std::move(body), stop, m_limits);
    co_return co_await running;
}

} // namespace vistrel
