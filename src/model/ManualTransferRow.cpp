/*
 * Carries one queue row from creation to its place on screen. A row starts queued, service events
 * passed to apply update its counts and state, and each state change goes through setState so that
 * finishedAt follows. progressFraction turns those counts into a bar position, and
 * orderedQueueRows uses state and finish time to arrange copies of the rows. Times passed in must
 * come from manualQueueTime, since the sort compares them directly.
 */
#include "model/ManualTransferRow.h"

#include "core/Unicode.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vistrel {

namespace {

using State = ManualTransferRow::State;

// A count the service reports below zero reads as nothing done.
qint64 atLeastZero(qint64 value) {
    return std::max<qint64>(value, 0);
}

} // namespace

QString rawValue(ManualTransferRow::State state) {
    return manualTransferRowStateNames.nameOf(state);
}

std::optional<ManualTransferRow::State> manualTransferRowStateFromRawValue(const QString& raw) {
    return manualTransferRowStateNames.parse(raw);
}

ManualTransferRow ManualTransferRow::queuedTransfer(QString id, QString path, SnapshotKind kind,
                                                    qint64 size, ManualPaneSide from,
                                                    QString destinationPath,
                                                    ManualTransferEndpoints endpoints) {
    // State, counters and operation keep their member defaults, so the row begins queued, as a
    // transfer, with nothing done.
    ManualTransferRow row;
    row.id = std::move(id);
    row.path = std::move(path);
    row.isDirectory = kind == SnapshotKind::directory;
    // Any kind but a regular file starts at 0 bytes, whatever size was passed; a later Planned or
    // Progress event can supply the total.
    row.totalBytes = kind == SnapshotKind::regularFile ? size : 0;
    row.from = from;
    row.destinationPath = std::move(destinationPath);
    row.origin = endpoints.origin;
    row.destination = endpoints.destination;
    return row;
}

double ManualTransferRow::progressFraction() const {
    // Decided by state, not counts: an empty file has a total of 0 and would otherwise stay at 0
    // after succeeding.
    if (state == State::succeeded || state == State::skipped)
        return 1;
    double fraction = 0;
    // Deletions are measured in items, other operations in bytes. A total of 0 leaves the fraction
    // at 0 and avoids the division.
    if (operation == ManualTransferOperation::delete_) {
        if (totalItems > 0)
            fraction = double(completedItems) / double(totalItems);
    } else if (totalBytes > 0) {
        fraction = double(completedBytes) / double(totalBytes);
    }
    if (std::isnan(fraction) || fraction < 0)
        return 0;
    // Caps a count that overtakes its total: 300 of 200 bytes gives 1, while 50 of 200 gives 0.25.
    return std::min(fraction, 1.0);
}

double manualQueueTime() {
    // Set once, on the first call, and before the clock is read below, so the first result is
    // close to 0 and none is negative.
    static const std::chrono::steady_clock::time_point reference = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - reference).count();
}

void ManualTransferRow::updateFinishedAt(State previous, double now) {
    // An active row has no finish time. Only the step from active to finished stamps one:
    // succeeding at 12.5 and then changing to failed at 13 keeps 12.5.
    if (isActive(state))
        finishedAt.reset();
    else if (isActive(previous))
        finishedAt = now;
}

void ManualTransferRow::setState(State newState, double now) {
    // Saved before the overwrite, because updateFinishedAt needs both the old and the new state.
    const State previous = state;
    state = newState;
    updateFinishedAt(previous, now);
}

void ManualTransferRow::apply(const ManualTransferEvent& event, double now,
                              std::optional<ManualSkipReason> reason) {
    if (const auto* planned = event.as<ManualTransferEvent::Planned>()) {
        // A plan can turn the row into a folder but never back into a file. The state stays as it
        // was.
        isDirectory = isDirectory || planned->isDirectory;
        totalBytes = planned->totalBytes;
    } else if (const auto* progress = event.as<ManualTransferEvent::Progress>()) {
        completedBytes = atLeastZero(progress->completedBytes);
        totalBytes = atLeastZero(progress->totalBytes);
        // Progress also makes a finished row active again, which clears its finish time.
        setState(State::transferring, now);
    } else if (const auto* items = event.as<ManualTransferEvent::ItemProgress>()) {
        completedItems = int(atLeastZero(items->completedItems));
        totalItems = int(atLeastZero(items->totalItems));
        setState(State::transferring, now);
    } else if (const auto* skipped = event.as<ManualTransferEvent::Skipped>()) {
        // Skips add up over several events, and a negative count adds nothing. A partial skip
        // leaves state and reason alone; only a skip of the entire selection finishes the row.
        skippedItems += std::max(skipped->count, 0);
        if (skipped->entireSelection) {
            skipReason = reason;
            setState(State::skipped, now);
        }
    } else if (event.as<ManualTransferEvent::Succeeded>()) {
        // Brings the counts up to their totals, as the last progress event may have reported less.
        completedBytes = totalBytes;
        completedItems = totalItems;
        setState(State::succeeded, now);
    } else if (const auto* failed = event.as<ManualTransferEvent::Failed>()) {
        // An event without words names its failure by a key, or in words of its own.
        message = failed->words ? *failed->words : WordedText::key(failed->message);
        setState(State::failed, now);
    }
}

bool operator==(const ManualTransferRow& a, const ManualTransferRow& b) {
    // Compares field by field because a defaulted comparison would tell a precomposed "é" from "e"
    // with a combining accent. A new field must be added here by hand, or changes to it go
    // unnoticed.
    return unicode::canonicallyEqual(a.id, b.id) && unicode::canonicallyEqual(a.path, b.path) &&
           a.isDirectory == b.isDirectory && a.totalBytes == b.totalBytes &&
           a.completedBytes == b.completedBytes && a.state == b.state &&
           a.finishedAt == b.finishedAt && a.message == b.message && a.skipReason == b.skipReason &&
           a.from == b.from && unicode::canonicallyEqual(a.destinationPath, b.destinationPath) &&
           a.operation == b.operation && a.completedItems == b.completedItems &&
           a.totalItems == b.totalItems && a.skippedItems == b.skippedItems &&
           a.origin == b.origin && a.destination == b.destination;
}

std::vector<ManualTransferRow> orderedQueueRows(const std::vector<ManualTransferRow>& rows) {
    std::vector<ManualTransferRow> ordered;
    ordered.reserve(rows.size());
    // Points into the caller's list, so sorting moves pointers instead of whole rows.
    std::vector<const ManualTransferRow*> finished;
    for (const ManualTransferRow& row : rows) {
        // The exact opposite of the test in the loop below, so each row lands in the result once.
        if (row.finishedAt || !ManualTransferRow::isActive(row.state))
            finished.push_back(&row);
    }
    for (State group : {State::transferring, State::queued}) {
        for (const ManualTransferRow& row : rows) {
            if (row.state == group && !row.finishedAt)
                ordered.push_back(row);
        }
    }
    std::stable_sort(finished.begin(), finished.end(),
                     [](const ManualTransferRow* a, const ManualTransferRow* b) {
                         // Finish times of 5, none and 9 come out as 9, 5, none. The comparison
                         // must stay strict, as the sort requires.
                         return a->finishedAt.value_or(0.0) > b->finishedAt.value_or(0.0);
                     });
    for (const ManualTransferRow* row : finished)
        ordered.push_back(*row);
    return ordered;
}

} // namespace vistrel
