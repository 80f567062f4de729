// The application's progress value for the running manual batch, from its queue rows.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"

#include <algorithm>

namespace vistrel {

void ManualDeploymentModel::refreshBatchProgress(const QString& batchPrefix) {
    if (!m_appModel)
        return;
    using State = ManualTransferRow::State;
    // Pointers, not copies: this runs at every event of a run, over every row of its batch.
    std::vector<const ManualTransferRow*> batch;
    batch.reserve(m_rows.size());
    for (const ManualTransferRow& row : m_rows)
        if (row.id.startsWith(batchPrefix))
            batch.push_back(&row);
    TransferProgress progress = m_appModel->progress();
    const auto count = [&](State state) {
        return int(std::count_if(batch.begin(), batch.end(), [state](const ManualTransferRow* row) {
            return row->state == state;
        }));
    };
    progress.totalFiles = int(batch.size());
    progress.successfulFiles = count(State::succeeded);
    progress.failedFiles = count(State::failed);
    progress.completedFiles =
        progress.successfulFiles + progress.failedFiles + count(State::skipped);
    progress.totalBytes = 0;
    progress.transferredBytes = 0;
    for (const ManualTransferRow* row : batch) {
        progress.totalBytes += row->totalBytes;
        progress.transferredBytes += row->completedBytes;
    }
    const bool countsItems =
        std::any_of(batch.begin(), batch.end(), [](const ManualTransferRow* row) {
            return row->operation == ManualTransferOperation::delete_;
        });
    if (countsItems) {
        progress.totalFiles = 0;
        progress.completedFiles = 0;
        for (const ManualTransferRow* row : batch) {
            const int items = std::max(row->totalItems, 1);
            progress.totalFiles += items;
            progress.completedFiles += row->state == State::skipped ? items : row->completedItems;
        }
    }
    const std::optional<double> fraction = rowFraction(batch);
    if (!fraction)
        progress.rowFraction.reset();
    else
        progress.rowFraction = std::max(*fraction, progress.rowFraction.value_or(0.0));
    m_appModel->setProgress(std::move(progress));
}

std::optional<double>
ManualDeploymentModel::batchRowFraction(const std::vector<ManualTransferRow>& rows) {
    std::vector<const ManualTransferRow*> pointed;
    pointed.reserve(rows.size());
    for (const ManualTransferRow& row : rows)
        pointed.push_back(&row);
    return rowFraction(pointed);
}

std::optional<double>
ManualDeploymentModel::rowFraction(const std::vector<const ManualTransferRow*>& rows) {
    const bool hasFolderTransfer =
        std::any_of(rows.begin(), rows.end(), [](const ManualTransferRow* row) {
            return row->isDirectory && row->operation == ManualTransferOperation::transfer;
        });
    if (!hasFolderTransfer)
        return std::nullopt;
    double sum = 0;
    for (const ManualTransferRow* pointed : rows) {
        const ManualTransferRow& row = *pointed;
        using State = ManualTransferRow::State;
        if (row.state == State::succeeded || row.state == State::failed ||
            row.state == State::skipped) {
            sum += 1;
            continue;
        }
        const bool isDeletion = row.operation == ManualTransferOperation::delete_;
        const double total = isDeletion ? double(row.totalItems) : double(row.totalBytes);
        const double done = isDeletion ? double(row.completedItems) : double(row.completedBytes);
        if (total > 0)
            sum += std::clamp(done / total, 0.0, 1.0);
    }
    return sum / double(rows.size());
}

} // namespace vistrel
