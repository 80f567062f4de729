#pragma once

#include "core/Clock.h"
#include "core/Error.h"
#include "local/LocalSession.h"
#include "local/LocalTarget.h"
#include "local/LocalTrash.h"
#include "local/files/LocalIO.h"
#include "model/DestinationTransport.h"
#include "model/DestinationTransportFactory.h"
#include "model/LocalDestinationError.h"
#include "model/SyncProfile.h"
#include "transport/common/ReadAheadSlot.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace vistrel {

struct LocalFolderRead;

// The destination that deploys into a local target folder. The record holds configuration
// only; every operation opens its own session and runs each blocking step through the
// stall-watched runner, relative to the session's descriptors.
struct LocalTransport : DestinationTransport {
    std::function<LocalTarget(const SyncProfile&)> resolveTarget;
    // Moves a removed item to the Trash and gives its place there; unset, the user's Trash
    // dated by `clock` (`trashing()`).
    std::function<std::optional<QString>(const QString&)> trash;
    qint64 transferConcurrency = 3;
    qint64 analysisConcurrency = 3;
    double stallTimeout = localStallTimeout;
    // Dates the folder of kept versions and times the pauses between attempts at a copy.
    std::shared_ptr<Clock> clock;

    // Seams for tests, run on the copy's thread.
    struct Hooks {
        // Called with the relative path before a copied file is read again for its final
        // check: where tests stop or hold a copy.
        std::function<void(const QString&)> beforeFinalCheck;
    };
    Hooks hooks;

    std::shared_ptr<LocalIO> io;
    VolumeUuidReader readVolumeUuid;

    // The operations; a folder the walk of a scan enters leaves no snapshot of its own: a
    // directory snapshot stands for a folder whose content was not read (protected, another
    // volume), as in the source scan. Names on a local target are left as they are stored, so
    // `normalizeNames` always gives an empty outcome. A local target has no login: its
    // browsing session is the contract's own, which opens the target for each operation.
    VISTREL_DESTINATION_TRANSPORT_OPERATIONS;
    // Opens the session, walks the target and hashes the files that have a counterpart in the
    // source folder, keeping the events for the scan to report.
    std::shared_ptr<TaskHandle> readAhead(ReadAheadRequest request) override;

    // `trash`, else the user's Trash with the deletion dated by `clock`.
    std::function<std::optional<QString>(const QString&)> trashing() const;

    // Resolves the profile's folders and opens the checked session, in one run.
    QCoro::Task<std::shared_ptr<LocalSession>> openTargetSession(SyncProfile profile,
                                                                 std::stop_token stop) const;

    // Reads the folder at `relativePath` below the session's root: its names in one run
    // (after `check`, when given, in that run), then their records in up to
    // `maximumFolderShares` runs at once; with `inPeopleOrder`, each share also keys and orders
    // its names' paths. A folder missing on the way throws `missingFolder(relativePath)`.
    // The walk of a scan lists its folders one run each instead, several folders at once.
    QCoro::Task<std::shared_ptr<const LocalFolderRead>>
    readFolder(std::shared_ptr<LocalSession> session, QString relativePath,
               std::function<std::exception_ptr(const QString&)> missingFolder,
               std::function<void()> check, bool inPeopleOrder, std::stop_token stop) const;

    // Runs one blocking step under the stall watchdog. A cancellation ends it as a new
    // cancellation and a `LocalDestinationError` passes as it is; any other failure
    // (`notMovedToSafety` included) is checked against the target: when the target folder is
    // gone or replaced the step fails as `volumeUnavailable`, which the user can act on,
    // otherwise with its own error.
    template <class F>
    QCoro::Task<std::invoke_result_t<F&, LocalWork&, LocalSession&>>
    runGuarded(std::shared_ptr<LocalSession> session, F body, std::stop_token stop) const;

    // A regular file a walk of the target found: its key in the walk's result, its path as the
    // target spells it, and its size.
    struct WalkedFile {
        QString key;
        QString path;
        qint64 size = 0;
    };
    using WalkedFiles = std::vector<WalkedFile>;

private:
    // What a walk done ahead of its scan leaves: the session, what it found, the inventory it
    // would have reported after each folder, and the files it already hashed.
    struct ReadAheadOutcome;
    // Reports the snapshots found so far after each folder.
    using FolderWalked = std::function<QCoro::Task<void>(qsizetype found, QString folder)>;

    // Walks the whole target into `result`; the regular files also go into `regularFiles`, when
    // given, in the order of the walk, which keeps a folder's files together.
    QCoro::Task<void> walkTarget(std::shared_ptr<LocalSession> session, ProtectionPolicy protection,
                                 ExclusionPolicy exclusion,
                                 std::shared_ptr<ExcludedItemsRecorder> excludedItems,
                                 std::shared_ptr<RemoteFindingsRecorder> findings,
                                 std::shared_ptr<SnapshotsByPath> result, FolderWalked walked,
                                 std::stop_token stop, WalkedFiles* regularFiles = nullptr) const;

    // Hashes the chosen files of a scan, a window of them at a time, into `result`. The files
    // are numbered after `alreadyVerified` others, out of `total` (the number of `paths` when
    // negative).
    QCoro::Task<void> verifyFiles(std::shared_ptr<LocalSession> session,
                                  std::shared_ptr<SnapshotsByPath> result, QStringList paths,
                                  ScanStatusHandler status, AnalysisEventHandler progress,
                                  std::stop_token stop, qint64 alreadyVerified = 0,
                                  qint64 total = -1) const;

    // QCoro tasks cannot carry a bare exception_ptr.
    struct StepFailure {
        std::exception_ptr error;
    };
    // The error a failed step ends with.
    QCoro::Task<StepFailure> translateFailure(std::shared_ptr<LocalSession> session,
                                              std::exception_ptr failure,
                                              std::stop_token stop) const;

    ReadAheadSlot<ReadAheadOutcome> m_readAhead;
};

template <class F>
QCoro::Task<std::invoke_result_t<F&, LocalWork&, LocalSession&>>
LocalTransport::runGuarded(std::shared_ptr<LocalSession> session, F body,
                           std::stop_token stop) const {
    using Result = std::invoke_result_t<F&, LocalWork&, LocalSession&>;
    auto step = [session, body = std::move(body)](LocalWork& work) mutable {
        return body(work, *session);
    };
    std::exception_ptr failure;
    if constexpr (std::is_void_v<Result>) {
        try {
            co_await io->run(stallTimeout, std::move(step), stop);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
    } else {
        std::optional<Result> value;
        try {
            value.emplace(co_await io->run(stallTimeout, std::move(step), stop));
        } catch (...) {
            failure = std::current_exception();
        }
        if (value)
            co_return std::move(*value);
    }
    auto translating = translateFailure(session, failure, stop);
    const StepFailure translated = co_await translating;
    std::rethrow_exception(translated.error);
}

// The local maker of `DestinationTransportFactory`: a copy of `base` (which carries what the
// composition root wires: target resolution, runner, volume reader, Trash, clock) with the
// factory's settings applied.
std::unique_ptr<DestinationTransport> makeLocalTransport(const TransportSettings& settings,
                                                         const LocalTransport& base);

} // namespace vistrel
