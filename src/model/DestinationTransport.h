#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizableText.h"
#include "core/TaskHandle.h"
#include "model/AnalysisEvent.h"
#include "model/ChangeSelection.h"
#include "model/FileSnapshot.h"
#include "model/FolderListing.h"
#include "model/ManifestEntry.h"
#include "model/ManualRemoteAccess.h"
#include "model/RemoteFinding.h"
#include "model/SyncChange.h"
#include "model/SyncProfile.h"
#include "model/TransferOutcome.h"
#include "rules/ExcludedItemsRecorder.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionPolicy.h"

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <vector>

namespace vistrel {

// What a connection test opened.
struct ConnectionTestResult {
    // The remote root as the server resolved it, or the local target folder.
    QString openedPath;
    // The host key the connection was checked against (SFTP only).
    std::optional<QString> hostKeyFingerprint;

    friend bool operator==(const ConnectionTestResult&, const ConnectionTestResult&) = default;
};

// What name normalisation or the removal of interrupted uploads did.
struct HousekeepingOutcome {
    QStringList handledPaths;
    // Keyed by the NFC form of the path.
    FailuresByPath failures;

    friend bool operator==(const HousekeepingOutcome&, const HousekeepingOutcome&) = default;
};

// Callbacks of the scan; the scan awaits each call before it goes on. The receiver moves to
// the main thread itself.
using ScanStatusHandler = std::function<QCoro::Task<void>(LocalizableText status)>;
using AnalysisEventHandler = std::function<QCoro::Task<void>(AnalysisEvent)>;

// The body of a manual operation, run while the destination is open.
using ManualAccessBody = std::function<QCoro::Task<void>(ManualRemoteAccess& access)>;

// Everything that touches a destination goes through one of these. A transport holds only
// configuration: every operation opens what it needs (connections, sessions, the target
// folder) and closes it before it returns, also on failure and on a stop. A transport is
// built for one operation and dropped after it. Arguments are taken by value because the
// operations are coroutines that outlive the caller's expressions.
class DestinationTransport {
public:
    virtual ~DestinationTransport() = default;

    // Connects, reads the remote root (or the target folder) once and closes. The password is
    // ignored by a local target. An SFTP profile without a pinned host key is only a first
    // contact: the transport learns the server's key and fails with
    // SFTPConnectionError::hostKeyApprovalRequired before any authentication, and the caller
    // passes an empty password, so no password reaches a server whose key nobody trusted.
    // With a pin, a server that shows another key fails with `hostKeyChanged`, also before
    // authentication.
    virtual QCoro::Task<ConnectionTestResult> testConnection(SyncProfile profile, QString password,
                                                             std::stop_token stop) = 0;

    // Reads the whole destination tree, skips and records excluded items, records housekeeping
    // findings, and hashes the files `remotePathsToVerify` names. The recorders may be null.
    // The result is keyed by the NFC form of each path.
    virtual QCoro::Task<SnapshotsByPath>
    scanDestination(SyncProfile profile, QString password, SnapshotsByPath localSnapshots,
                    ManifestEntriesByPath manifest, ProtectionPolicy protection,
                    ExclusionPolicy exclusion, std::shared_ptr<ExcludedItemsRecorder> excludedItems,
                    std::shared_ptr<RemoteFindingsRecorder> findings, ScanStatusHandler status,
                    AnalysisEventHandler progress, std::stop_token stop) = 0;

    // Lets the transport start reading the destination tree while the source is still being
    // scanned. The `scanDestination` that follows for the same profile takes up what was read
    // and reports it then, as if it had just read it; nothing is reported before. The password
    // is the one the scan will send (a server transport connects now), `sourceFolder` the
    // folder being scanned (to choose which files to hash ahead). Returns the reading, which a
    // caller that will not scan cancels and awaits; none when the transport does not read
    // ahead.
    virtual std::shared_ptr<TaskHandle>
    readAhead(const SyncProfile& profile, const QString& password, const QString& sourceFolder,
              const ProtectionPolicy& protection, const ExclusionPolicy& exclusion,
              std::shared_ptr<ExcludedItemsRecorder> excludedItems,
              std::shared_ptr<RemoteFindingsRecorder> findings, std::stop_token stop) {
        Q_UNUSED(profile)
        Q_UNUSED(password)
        Q_UNUSED(sourceFolder)
        Q_UNUSED(protection)
        Q_UNUSED(exclusion)
        Q_UNUSED(excludedItems)
        Q_UNUSED(findings)
        Q_UNUSED(stop)
        return nullptr;
    }

    // The direct children of one folder (the empty path is the root), after checking the path,
    // for the destination browser: an entry left out for its name alone is named in `skipped`.
    virtual QCoro::Task<FolderListing> listDirectory(SyncProfile profile, QString password,
                                                     QString relativePath,
                                                     std::stop_token stop) = 0;

    // Carries out the selected additions, modifications and deletions. The whole request is
    // checked with `validateTransferRequest` before the destination is touched.
    virtual QCoro::Task<TransferOutcome>
    applyChanges(ChangeSelection changes, QString localSourceFolder, SyncProfile profile,
                 QString password, ProtectionPolicy protection, AppLanguage language,
                 TransferEventHandler report, std::stop_token stop) = 0;

    // Renames each finding's entry to the precomposed form of its name.
    virtual QCoro::Task<HousekeepingOutcome> normalizeNames(std::vector<RemoteFinding> findings,
                                                            SyncProfile profile, QString password,
                                                            AppLanguage language,
                                                            std::stop_token stop) = 0;

    // Deletes each leftover temporary upload chosen by the user.
    virtual QCoro::Task<HousekeepingOutcome>
    removeInterruptedUploads(std::vector<RemoteFinding> findings, SyncProfile profile,
                             QString password, AppLanguage language, std::stop_token stop) = 0;

    // Opens the destination once, runs the body with an access bound to it, closes the
    // destination whether the body succeeded or not, and passes the body's error on. A failure
    // to open is thrown before the body runs.
    virtual QCoro::Task<void> runWithManualAccess(SyncProfile profile, QString password,
                                                  ManualAccessBody body, std::stop_token stop) = 0;

    // The same for a body with a result of any type.
    template <class T>
    QCoro::Task<T> withManualAccess(SyncProfile profile, QString password,
                                    std::function<QCoro::Task<T>(ManualRemoteAccess&)> body,
                                    std::stop_token stop);
};

template <class T>
QCoro::Task<T>
DestinationTransport::withManualAccess(SyncProfile profile, QString password,
                                       std::function<QCoro::Task<T>(ManualRemoteAccess&)> body,
                                       std::stop_token stop) {
    if constexpr (std::is_void_v<T>) {
        auto running =
            runWithManualAccess(std::move(profile), std::move(password), std::move(body), stop);
        co_await running;
    } else {
        auto result = std::make_shared<std::optional<T>>();
        // Named before the co_await: GCC 12 destroys a lambda written inside a co_await
        // expression twice.
        ManualAccessBody keepResult =
            [result, body = std::move(body)](ManualRemoteAccess& access) -> QCoro::Task<void> {
            auto bodyRun = body(access);
            result->emplace(co_await bodyRun);
        };
        auto running = runWithManualAccess(std::move(profile), std::move(password),
                                           std::move(keepResult), stop);
        co_await running;
        co_return std::move(**result);
    }
}

} // namespace vistrel
