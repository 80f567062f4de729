#pragma once

#include "core/AppLanguage.h"
#include "model/ChangeSelection.h"
#include "model/FileSnapshot.h"
#include "model/RemoteProtocol.h"
#include "model/SyncChange.h"
#include "model/TransferOutcome.h"
#include "rules/ProtectionPolicy.h"

#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <coroutine>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

namespace vistrel {

// One change of a plan, numbered by its position in the whole plan.
struct TransferWorkItem {
    qint64 index = 0;
    SyncChange change;
};

// The bookkeeping of one transfer, shared by its two phases (everything but deletions, then
// the deletions). Only the task that runs a phase touches it, between results, so it needs
// no lock.
struct ParallelTransferRun {
    struct Success {
        qint64 index = 0;
        QString path;
        friend bool operator==(const Success&, const Success&) = default;
    };

    // The result of one change.
    struct Succeeded {
        qint64 index = 0;
        QString path;
        // What the destination now holds, when the transport read it back.
        std::optional<FileSnapshot> snapshot;
    };
    struct Failed {
        QString path;
        QString message;
        std::exception_ptr error;
        // Additions and modifications (copies, for a local target); false for deletions.
        bool isUpload = false;
    };
    // The change asks for no work on the destination.
    struct Skipped {};
    using Result = std::variant<Succeeded, Failed, Skipped>;

    // In completion order.
    std::vector<Success> successes;
    FailuresByPath failures;
    PlacedFilesByPath placed;
    // The first failure that stopped the run; once set, no further change starts.
    std::exception_ptr connectionFailure;
    // An upload failed for a reason other than the connection: deletions are then skipped.
    bool uploadFailed = false;
    // Changes never started because the run stopped early, in plan order.
    std::vector<SyncChange> notStarted;

    // Folds one result in. A failure that `classifyTransportError` recognises stops the run;
    // any other failure concerns its file only.
    void record(const Result& result);
    // Stops the run on a failure the classification does not know (a refused login, a TLS
    // failure) but that the transport knows has cost it the destination. The first one stays.
    void recordConnectionFailure(std::exception_ptr error);

    // Successes in plan order, failures and placed files as they are, no interruption.
    TransferOutcome outcome() const;
};

// The places of the changes under way in one phase, for a transport whose changes end with a
// step that waits without the destination's connections (a rename several uploads share): a
// change takes a place before it starts and may hand it back before it ends
// (`handBack`), so the next change starts meanwhile; up to `waiting` changes beyond the places
// may then be under way. Used on the run's thread only.
class TransferPlaces {
public:
    TransferPlaces(std::size_t places, std::size_t waiting)
        : m_free(std::max<std::size_t>(places, 1))
        , m_lanes(m_free + waiting) {}
    TransferPlaces(const TransferPlaces&) = delete;
    TransferPlaces& operator=(const TransferPlaces&) = delete;

    // Changes under way at most, places and waiting ones together.
    std::size_t lanes() const { return m_lanes; }

    // Gives the change numbered `planIndex` its place back early; once only, and nothing for a
    // change that holds none. The next change waiting for a place starts before this returns.
    void handBack(qint64 planIndex) {
        if (m_held.remove(planIndex))
            release();
    }

    class Take {
    public:
        bool await_ready() noexcept {
            if (m_places.m_free == 0)
                return false;
            --m_places.m_free;
            return true;
        }
        // The place is passed on by `release`, which does not give it back to the free ones.
        void await_suspend(std::coroutine_handle<> waiter) { m_places.m_waiting.push_back(waiter); }
        void await_resume() noexcept {}

    private:
        friend class TransferPlaces;
        explicit Take(TransferPlaces& places)
            : m_places(places) {}
        TransferPlaces& m_places;
    };

    // Name the awaiter before awaiting it (GCC 12).
    Take take() { return Take(*this); }
    // The change that took the last place is `planIndex`.
    void hold(qint64 planIndex) { m_held.insert(planIndex); }
    void release() {
        if (m_waiting.empty()) {
            ++m_free;
            return;
        }
        const std::coroutine_handle<> next = m_waiting.front();
        m_waiting.pop_front();
        next.resume();
    }

private:
    std::size_t m_free;
    std::size_t m_lanes;
    QSet<qint64> m_held;
    std::deque<std::coroutine_handle<>> m_waiting;
};

// Carries out one change and answers with its result; throws only the cancellation error.
using TransferChangeWork =
    std::function<QCoro::Task<ParallelTransferRun::Result>(TransferWorkItem, std::stop_token)>;

// Runs the items with at most `concurrency` in flight and folds each result into `run` as it
// completes. After a connection failure nothing new starts: the running changes finish and are
// folded in, the rest go to `notStarted`. A stop ends the phase with the cancellation error once
// the running changes have ended. `run` must outlive the returned task.
QCoro::Task<void> runTransferPhase(ParallelTransferRun& run, std::vector<TransferWorkItem> items,
                                   std::size_t concurrency, TransferChangeWork work,
                                   std::stop_token stop,
                                   std::shared_ptr<TransferPlaces> places = nullptr);

// The end of a run. Without a connection failure: `outcome()`. With one, whether or not the
// classification recognises it: its user-facing message (transfer context) becomes the
// interruption message and the failure of every change never started, each of which also gets
// a `failed` event; the target is unavailable when the error's chain holds a local destination
// error saying so.
QCoro::Task<TransferOutcome> finishTransferRun(ParallelTransferRun run, RemoteProtocol protocol,
                                               AppLanguage language, TransferEventHandler report);

// How one transport applies a plan through the shared bookkeeping.
struct ParallelTransferSettings {
    std::size_t concurrency = 3;
    RemoteProtocol protocol = RemoteProtocol::sftp;
    AppLanguage language = AppLanguage::french;
    // In `language`: the failure given to each deletion skipped after a failed upload.
    QString skippedDeletionMessage;
    TransferEventHandler report;
    // The destination's log category, which takes each change's end: placed, removed, skipped
    // or never started at debug level, failed as a warning with its error chain. None: no line.
    const QLoggingCategory* log = nullptr;
    // With places, `concurrency` changes at most hold one and up to `places->lanes()` are under
    // way; the work hands a change's place back early. None: `concurrency` under way.
    std::shared_ptr<TransferPlaces> places;
};

// The shape every transport shares, for changes `validateTransferRequest` accepted: the changes
// are put in application order and numbered; everything but deletions runs first; after a
// connection failure the deletions are never started; after a failed upload each deletion fails
// with the skipped-deletion message and a `failed` event; otherwise the deletions run; then
// `finishTransferRun`.
QCoro::Task<TransferOutcome> runParallelTransfer(ChangeSelection pending,
                                                 ParallelTransferSettings settings,
                                                 TransferChangeWork work, std::stop_token stop);

// `validateTransferRequest` as the server transports run it: a path the protections still
// refuse is a `ManualTransferError::protectedPath`.
ChangeSelection validateServerTransferRequest(ChangeSelection changes,
                                              const ProtectionPolicy& protection);

// The failure of each deletion a server transport withholds after a failed upload.
QString skippedServerDeletionMessage(AppLanguage language);

} // namespace vistrel
