#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizableText.h"
#include "core/TaskHandle.h"
#include "model/AnalysisEvent.h"
#include "model/ChangeSelection.h"
#include "model/DestinationRequests.h"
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

class DestinationSession;

// Everything that touches a destination goes through one of these. A transport holds only
// configuration: every operation opens what it needs (connections, sessions, the target
// folder) and closes it before it returns, also on failure and on a stop. A transport is
// built for one operation and dropped after it, except the one that opened a session, which
// its owner keeps beside the session until the session is closed. Each operation takes one
// request value (`DestinationRequests.h`).
class DestinationTransport {
public:
    virtual ~DestinationTransport() = default;

    // Connects, reads the remote root (or the target folder) once and closes. A local target
    // reads no password. An SFTP profile without a pinned host key is only a first contact:
    // the transport learns the server's key and fails with
    // SFTPConnectionError::hostKeyApprovalRequired before any authentication, and the caller
    // gives an empty password, so no password reaches a server whose key nobody trusted. With
    // a pin, a server that shows another key fails with `hostKeyChanged`, also before
    // authentication.
    virtual QCoro::Task<ConnectionTestResult> testConnection(ConnectionTestRequest request) = 0;

    // Reads the whole destination tree, skips and records excluded items, records housekeeping
    // findings, and hashes the files `remotePathsToVerify` names. The result is keyed by the
    // NFC form of each path.
    virtual QCoro::Task<SnapshotsByPath> scanDestination(ScanRequest request) = 0;

    // Lets the transport start reading the destination tree while the source is still being
    // scanned. The `scanDestination` that follows for the same profile takes up what was read
    // and reports it then, as if it had just read it; nothing is reported before. A server
    // transport connects now, with the credentials the scan will be given. Returns the
    // reading, which a caller that will not scan cancels and awaits; none when the transport
    // does not read ahead.
    virtual std::shared_ptr<TaskHandle> readAhead(ReadAheadRequest request) {
        Q_UNUSED(request)
        return nullptr;
    }

    // The direct children of one folder (the empty path is the root), after checking the path,
    // for the destination browser: an entry left out for its name alone is named in `skipped`.
    virtual QCoro::Task<FolderListing> listDirectory(ListingRequest request) = 0;

    // Carries out the selected additions, modifications and deletions. The whole request is
    // checked with `validateTransferRequest` before the destination is touched.
    virtual QCoro::Task<TransferOutcome> applyChanges(TransferRequest request) = 0;

    // Renames each finding's entry to the precomposed form of its name.
    virtual QCoro::Task<HousekeepingOutcome> normalizeNames(HousekeepingRequest request) = 0;

    // Deletes each leftover temporary upload chosen by the user.
    virtual QCoro::Task<HousekeepingOutcome>
    removeInterruptedUploads(HousekeepingRequest request) = 0;

    // Opens the destination once, runs the body with an access bound to it, closes the
    // destination whether the body succeeded or not, and passes the body's error on. A failure
    // to open is thrown before the body runs.
    virtual QCoro::Task<void> runWithManualAccess(ManualAccessRequest request) = 0;

    // Opens a session on the destination, with the checks of any other operation, that stays
    // open until its owner closes it; the transport must outlive it. The one given here opens
    // the destination for each of its operations, which is all a destination without a login
    // needs (a local target).
    virtual QCoro::Task<std::shared_ptr<DestinationSession>> openSession(SessionRequest request);

    // `runWithManualAccess` for a body with a result of any type.
    template <class T>
    QCoro::Task<T>
    withManualAccess(SyncProfile profile, std::shared_ptr<CredentialSource> credentials,
                     std::function<QCoro::Task<T>(ManualRemoteAccess&)> body, std::stop_token stop);
};

// The required operations as each transport declares them, written once: a new operation is
// added here and to the contract, and every transport then fails to build until it has it.
#define VISTREL_DESTINATION_TRANSPORT_OPERATIONS                                                   \
    QCoro::Task<ConnectionTestResult> testConnection(ConnectionTestRequest request) override;      \
    QCoro::Task<SnapshotsByPath> scanDestination(ScanRequest request) override;                    \
    QCoro::Task<FolderListing> listDirectory(ListingRequest request) override;                     \
    QCoro::Task<TransferOutcome> applyChanges(TransferRequest request) override;                   \
    QCoro::Task<HousekeepingOutcome> normalizeNames(HousekeepingRequest request) override;         \
    QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(HousekeepingRequest request)         \
        override;                                                                                  \
    QCoro::Task<void> runWithManualAccess(ManualAccessRequest request) override

// A body with a result, run as a manual access body that keeps it.
template <class T>
ManualAccessBody keepingResult(std::shared_ptr<std::optional<T>> result,
                               std::function<QCoro::Task<T>(ManualRemoteAccess&)> body) {
    return [result, body = std::move(body)](ManualRemoteAccess& access) -> QCoro::Task<void> {
        auto bodyRun = body(access);
        result->emplace(co_await bodyRun);
    };
}

template <class T>
QCoro::Task<T> DestinationTransport::withManualAccess(
    SyncProfile profile, std::shared_ptr<CredentialSource> credentials,
    std::function<QCoro::Task<T>(ManualRemoteAccess&)> body, std::stop_token stop) {
    ManualAccessRequest request{std::move(profile), std::move(credentials), {}, stop};
    if constexpr (std::is_void_v<T>) {
        request.body = std::move(body);
        auto running = runWithManualAccess(std::move(request));
        co_await running;
    } else {
        auto result = std::make_shared<std::optional<T>>();
        // Named before the co_await: GCC 12 destroys a lambda written inside a co_await
        // expression twice.
        request.body = keepingResult(result, std::move(body));
        auto running = runWithManualAccess(std::move(request));
        co_await running;
        co_return std::move(**result);
    }
}

} // namespace vistrel
