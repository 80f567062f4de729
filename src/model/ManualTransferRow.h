#pragma once

#include "core/Date.h"
#include "core/ValueNames.h"
#include "model/ManualTransferRecords.h"
#include "model/WordedText.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

// One row of the manual transfer queue.
struct ManualTransferRow {
    enum class State { queued, transferring, succeeded, failed, cancelled, skipped };

    // The run's batch prefix followed by the selected item's relative path, so that an event's
    // id with the prefix in front names its row.
    QString id;
    QString path;
    bool isDirectory = false;
    qint64 totalBytes = 0;
    qint64 completedBytes = 0;
    State state = State::queued;
    // When the row reached a finished state, in seconds on the queue's clock
    // (`manualQueueTime`): comparable within one run of the program only.
    std::optional<double> finishedAt;
    // The failure message, worded in whichever language the queue is shown in.
    std::optional<WordedText> message;
    std::optional<ManualSkipReason> skipReason;
    ManualPaneSide from = ManualPaneSide::local;
    QString destinationPath;
    ManualTransferOperation operation = ManualTransferOperation::transfer;
    int completedItems = 0;
    int totalItems = 0;
    int skippedItems = 0;
    ManualTransferEndpoint origin = ManualTransferEndpoint::source;
    ManualTransferEndpoint destination = ManualTransferEndpoint::target;

    // A queued transfer of one selected item; only a regular file brings its size.
    static ManualTransferRow queuedTransfer(QString id, QString path, SnapshotKind kind,
                                            qint64 size, ManualPaneSide from,
                                            QString destinationPath,
                                            ManualTransferEndpoints endpoints);

    static bool isActive(State state) {
        return state == State::queued || state == State::transferring;
    }

    // From 0 to 1 for the row's progress bar.
    double progressFraction() const;
    // Keeps `finishedAt` in step after `state` changed from `previous`, at `now` on the
    // queue's clock.
    void updateFinishedAt(State previous, double now);
    // Changes the state at `now` and keeps `finishedAt` in step.
    void setState(State newState, double now);
    // Applies one event of the service, received at `now`. A skip of the entire selection
    // takes the reason the model gives.
    void apply(const ManualTransferEvent& event, double now,
               std::optional<ManualSkipReason> reason = std::nullopt);

    // Texts by canonical equivalence, everything else exactly.
    friend bool operator==(const ManualTransferRow& a, const ManualTransferRow& b);
};

// Now on the queue's clock: seconds since the first time any row asked, on the system's
// monotonic clock, so the order of finished rows survives the wall clock being set back or
// forward while they run.
double manualQueueTime();

inline constexpr auto manualTransferRowStateNames = valueNames<ManualTransferRow::State>(
    {u"queued", u"transferring", u"succeeded", u"failed", u"cancelled", u"skipped"});
inline constexpr auto allManualTransferRowStates = manualTransferRowStateNames.values();

QString rawValue(ManualTransferRow::State state);
std::optional<ManualTransferRow::State> manualTransferRowStateFromRawValue(const QString& raw);

// Display order: rows transferring, then rows queued, each in list order, then the finished
// rows, most recently finished first (a row without a time counts as the earliest; ties keep
// list order).
std::vector<ManualTransferRow> orderedQueueRows(const std::vector<ManualTransferRow>& rows);

} // namespace vistrel
