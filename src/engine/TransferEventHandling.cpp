/*
 * Folds each transfer event into the report, the per-file results and the progress counters, in
 * that order. handleTransferEvent updates the first two and hands the same event to
 * applyTransferEvent. An in-flight entry holds what a path's current attempt has reported, so
 * later events can add only the difference or take the attempt back out. Nothing here locks, so
 * calls on the same state must not overlap.
 */
#include "engine/TransferEventHandling.h"

#include "core/Unicode.h"
#include "engine/DeploymentTexts.h"

#include <algorithm>

namespace vistrel {

void handleTransferEvent(DeploymentState& state, const TransferEvent& event, Date now,
                         AppLanguage language, const TranslationTables& tables) {
    if (auto& report = state.autoDeploymentReport) {
        const bool alreadyShown =
            event.kind() == TransferEvent::Kind::transferred &&
            report->state(event.path()) == AutoDeploymentReport::State::transferring;
        if (!alreadyShown)
            report->apply(event);
    }
    using Status = DeploymentRecord::FileResult::Status;
    // Only these two kinds settle a result; a retry leaves it as it was. Passing nullopt on
    // success also clears any message stored before.
    if (event.kind() == TransferEvent::Kind::succeeded)
        recordFileResult(state.transferFileResults, event.path(), Status::successful, std::nullopt);
    else if (const auto* failed = event.as<TransferEvent::Failed>())
        recordFileResult(state.transferFileResults, failed->path, Status::failed, failed->message);
    applyTransferEvent(state.progress, event, now, language, tables);
}

void applyTransferEvent(TransferProgress& progress, const TransferEvent& event, Date now,
                        AppLanguage language, const TranslationTables& tables) {
    if (const auto* started = event.as<TransferEvent::Started>()) {
        // Bytes left over from an earlier attempt at this path come out first; without an entry
        // this takes out 0.
        releaseInFlightBytes(progress, started->path, now);
        progress.currentPath = started->attempt <= 1
                                   ? started->path
                                   : attemptText(started->attempt, started->path, language, tables);
    } else if (const auto* transferred = event.as<TransferEvent::Transferred>()) {
        progress.currentPath = transferred->path;
        // A path seen for the first time gets an entry of 0. The counts are cumulative per file:
        // reports of 300 and then 500 add 300 and then 200 to the total.
        qint64& inFlight = progress.inFlightBytes[transferred->path];
        const qint64 previous = inFlight;
        inFlight = transferred->fileBytes;
        progress.transferredBytes += std::max<qint64>(transferred->fileBytes - previous, 0);
        updateTransferRate(progress, now);
    } else if (const auto* retrying = event.as<TransferEvent::Retrying>()) {
        // The reason goes to the file's result if the last attempt fails too; the progress line
        // only says that another attempt follows.
        releaseInFlightBytes(progress, retrying->path, now);
        progress.currentPath = retryText(retrying->nextAttempt, retrying->path, language, tables);
    } else if (const auto* succeeded = event.as<TransferEvent::Succeeded>()) {
        progress.currentPath = succeeded->path;
        // Removes the entry and adds only what was not yet counted: with 800 in flight and 1000
        // accounted, 200. A file that reported no bytes along the way adds its full amount here.
        const qint64 previous = progress.inFlightBytes.take(succeeded->path);
        progress.transferredBytes += std::max<qint64>(succeeded->accountedBytes - previous, 0);
        progress.completedFiles += 1;
        progress.successfulFiles += 1;
        updateTransferRate(progress, now);
    } else if (const auto* failed = event.as<TransferEvent::Failed>()) {
        releaseInFlightBytes(progress, failed->path, now);
        progress.currentPath = failed->path;
        // Completed means settled, so failures count here as well as successes.
        progress.completedFiles += 1;
        progress.failedFiles += 1;
    }
}

void releaseInFlightBytes(TransferProgress& progress, const QString& path, Date now) {
    // Taking removes the entry, so a retry followed by the start of the next attempt subtracts the
    // bytes only once.
    const qint64 released = progress.inFlightBytes.take(path);
    progress.transferredBytes = std::max<qint64>(progress.transferredBytes - released, 0);
    updateTransferRate(progress, now);
}

void updateTransferRate(TransferProgress& progress, Date now) {
    if (!progress.startedAt)
        return;
    // An average over the whole run, not a recent speed: 50,000 bytes after 0.02 s give 500,000
    // per second. The floor also rules out a zero or negative divisor.
    const double elapsed = std::max(0.1, now.secondsSince(*progress.startedAt));
    progress.bytesPerSecond = static_cast<double>(progress.transferredBytes) / elapsed;
}

void recordFileResult(std::vector<DeploymentRecord::FileResult>& results, const QString& path,
                      DeploymentRecord::FileResult::Status status, std::optional<QString> message) {
    // The exact spelling is searched through the whole list first, so it wins over an equivalent
    // one standing earlier.
    auto entry = std::find_if(results.begin(), results.end(),
                              [&](const auto& result) { return result.relativePath == path; });
    // The results are built from the same changes as the events, so the spelling is normally
    // identical; an equivalent spelling still finds its file.
    if (entry == results.end())
        entry = std::find_if(results.begin(), results.end(), [&](const auto& result) {
            return unicode::canonicallyEqual(result.relativePath, path);
        });
    if (entry == results.end())
        return;
    entry->status = status;
    entry->message = std::move(message);
}

} // namespace vistrel
