#pragma once

#include "core/Clock.h"
#include "core/TaskHandle.h"
#include "core/WorkerPool.h"
#include "model/DestinationTransport.h"
#include "model/DestinationTransportFactory.h"
#include "transport/sftp/SFTPClient.h"
#include "transport/sftp/SFTPDirectoryPreparer.h"
#include "transport/sftp/WithSFTPSession.h"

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

    QCoro::Task<ConnectionTestResult> testConnection(SyncProfile profile, QString password,
                                                     std::stop_token stop) override;
    QCoro::Task<SnapshotsByPath>
    scanDestination(SyncProfile profile, QString password, SnapshotsByPath localSnapshots,
                    ManifestEntriesByPath manifest, ProtectionPolicy protection,
                    ExclusionPolicy exclusion, std::shared_ptr<ExcludedItemsRecorder> excludedItems,
                    std::shared_ptr<RemoteFindingsRecorder> findings, ScanStatusHandler status,
                    AnalysisEventHandler progress, std::stop_token stop) override;
    // Opens a session of its own, walks the destination and hashes the files that have a
    // counterpart in `sourceFolder`, reporting nothing, then closes it. The scan that follows
    // for the same profile reports what was read in the order and with the counts its own
    // walk would have, keeps the digests it would have computed, drops the others and opens
    // a session only to verify what was left out. A failure is reported by the scan, after
    // the events it would have reported before it.
    std::shared_ptr<TaskHandle>
    readAhead(const SyncProfile& profile, const QString& password, const QString& sourceFolder,
              const ProtectionPolicy& protection, const ExclusionPolicy& exclusion,
              std::shared_ptr<ExcludedItemsRecorder> excludedItems,
              std::shared_ptr<RemoteFindingsRecorder> findings, std::stop_token stop) override;
    QCoro::Task<FolderListing> listDirectory(SyncProfile profile, QString password,
                                             QString relativePath, std::stop_token stop) override;
    QCoro::Task<TransferOutcome> applyChanges(ChangeSelection changes, QString localSourceFolder,
                                              SyncProfile profile, QString password,
                                              ProtectionPolicy protection, AppLanguage language,
                                              TransferEventHandler report,
                                              std::stop_token stop) override;
    // One session; each finding is checked against a fresh listing of its folder first.
    QCoro::Task<HousekeepingOutcome> normalizeNames(std::vector<RemoteFinding> findings,
                                                    SyncProfile profile, QString password,
                                                    AppLanguage language,
                                                    std::stop_token stop) override;
    QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(std::vector<RemoteFinding> findings,
                                                              SyncProfile profile, QString password,
                                                              AppLanguage language,
                                                              std::stop_token stop) override;
    QCoro::Task<void> runWithManualAccess(SyncProfile profile, QString password,
                                          ManualAccessBody body, std::stop_token stop) override;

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
    QCoro::Task<void>
    uploadThroughTemporaryName(SFTPClient& sftp, std::shared_ptr<SFTPDirectoryPreparer> preparer,
                               QString localFile, QString remotePath, QString relativePath,
                               QString expectedDigest, std::optional<FileSnapshot> expected,
                               std::function<void(std::int64_t)> progress, std::stop_token stop,
                               std::function<void()> renameSent = {});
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
                                 std::stop_token stop, std::function<void()> renameSent = {});

    // The digests a scan computes at once.
    static constexpr int scanDigests = 4;
    // The changes a transfer carries at once over its one session.
    static constexpr int transferConcurrency = 3;

private:
    template <class Body>
    auto withSession(SyncProfile profile, QString password, Body body, std::stop_token stop) {
        return withSFTPSession(std::move(profile), std::move(password), std::move(body), stop,
                               m_limits);
    }

    struct WalkState;
    QCoro::Task<void> walkDirectory(SFTPClient& sftp, QString remoteFolder, QString relativeFolder,
                                    std::shared_ptr<WalkState> walk, std::stop_token stop);
    // Hashes `paths`, `scanDigests` at once, into the walk's results, reporting each in
    // completion order numbered after `alreadyVerified`, out of `total`.
    QCoro::Task<void> verifyFiles(SFTPClient& sftp, SyncProfile served,
                                  std::shared_ptr<WalkState> walk, QStringList paths,
                                  ScanStatusHandler status, qint64 alreadyVerified, qint64 total,
                                  std::stop_token stop);

    // A walk done ahead of its scan, and what it read.
    struct ReadAhead;
    // The scan of a profile read ahead; none when there is no reading of that profile to take
    // up.
    QCoro::Task<std::optional<SnapshotsByPath>>
    scanReadAhead(SyncProfile profile, QString password, SnapshotsByPath localSnapshots,
                  ManifestEntriesByPath manifest, ProtectionPolicy protection,
                  ScanStatusHandler status, AnalysisEventHandler progress, std::stop_token stop);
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
    // Releasing the service stops a reading nobody took up.
    struct ReadAheadSlot {
        ReadAheadSlot() = default;
        ReadAheadSlot(const ReadAheadSlot&) = delete;
        ReadAheadSlot& operator=(const ReadAheadSlot&) = delete;
        ~ReadAheadSlot();
        std::shared_ptr<ReadAhead> value;
    };
    ReadAheadSlot m_readAhead;
};

// The SFTP maker of `DestinationTransportFactory`: the settings are fixed by the service
// itself (3 transfers, a window of 16, 4 digests), so only the shared parts are captured.
DestinationTransportFactory::Maker sftpTransportMaker(std::shared_ptr<WorkerPool> workers,
                                                      std::shared_ptr<Clock> clock);

} // namespace vistrel
