// The application's progress value for the running manual batch, from its queue rows.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"

#include <algorithm>

namespace vistrel {

// Sums the rows of one manual batch and turns the sums into the application's progress value. A
// row is added with sign 1 and taken out with sign -1, so it must be taken out in the same state
// as it was added. refreshBatchProgress rebuilds the sums from zero, and publishBatchProgress only
// reads them.
void ManualDeploymentModel::BatchTally::count(const ManualTransferRow& row, int sign) {
    using State = ManualTransferRow::State;
    const bool isDeletion = row.operation == ManualTransferOperation::delete_;
    rows += sign;
    succeeded += row.state == State::succeeded ? sign : 0;
    failed += row.state == State::failed ? sign : 0;
    skipped += row.state == State::skipped ? sign : 0;
    deletions += isDeletion ? sign : 0;
    folderTransfers +=
        row.isDirectory && row.operation == ManualTransferOperation::transfer ? sign : 0;
    // A row without a known item count weighs one item. A skipped row of 5 items counts all 5 as
    // completed, a failed one only those it reached.
    const int rowItems = std::max(row.totalItems, 1);
    items += sign * rowItems;
    completedItems += sign * (row.state == State::skipped ? rowItems : row.completedItems);
    totalBytes += sign * row.totalBytes;
    transferredBytes += sign * row.completedBytes;
    if (row.state == State::succeeded || row.state == State::failed ||
        row.state == State::skipped) {
        finishedRows += sign;
        return;
    }
    const double total = isDeletion ? double(row.totalItems) : double(row.totalBytes);
    const double done = isDeletion ? double(row.completedItems) : double(row.completedBytes);
    // 30 of 120 bytes gives 0.25. An unknown total gives 0 instead of a division by zero.
    const double share = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0.0;
    if (share == 0.0)
        return;
    partialRows += sign;
    // Taking shares out again leaves rounding behind; with no share left the sum is zero.
    partialSum = partialRows == 0 ? 0.0 : partialSum + sign * share;
}

void ManualDeploymentModel::refreshBatchProgress(const QString& batchPrefix) {
    m_batchTally = BatchTally{};
    m_batchTally.prefix = batchPrefix;
    m_batchTally.valid = true;
    for (const ManualTransferRow& row : m_rows)
        if (row.id.startsWith(batchPrefix))
            m_batchTally.count(row, 1);
    publishBatchProgress();
}

void ManualDeploymentModel::publishBatchProgress() {
    if (!m_appModel)
        return;
    const BatchTally& tally = m_batchTally;
    // Starts from the current value, so the earlier rowFraction is there to compare with.
    TransferProgress progress = m_appModel->progress();
    progress.totalFiles = tally.rows;
    progress.successfulFiles = tally.succeeded;
    progress.failedFiles = tally.failed;
    progress.completedFiles = tally.succeeded + tally.failed + tally.skipped;
    progress.totalBytes = tally.totalBytes;
    progress.transferredBytes = tally.transferredBytes;
    // One deletion row of 40 items with 10 done shows 10 of 40, not 0 of 1.
    if (tally.deletions > 0) {
        progress.totalFiles = tally.items;
        progress.completedFiles = tally.completedItems;
    }
    if (tally.folderTransfers == 0) {
        progress.rowFraction.reset();
    } else {
        // Four rows with one finished and one half done give 1.5 / 4 = 0.375. A folder transfer is
        // itself a row, so the divisor is not zero.
        const double fraction =
            (double(tally.finishedRows) + tally.partialSum) / double(tally.rows);
        // Keeps the fraction from falling when a folder's total grows.
        progress.rowFraction = std::max(fraction, progress.rowFraction.value_or(0.0));
    }
    m_appModel->reportManualProgress(std::move(progress));
}

} // namespace vistrel
