#pragma once

#include "model/AppPhase.h"
#include "model/AutoDeploymentReport.h"

#include <QAbstractListModel>

#include <cstdint>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class IndexedPlan;

// The rows of the model's transfer report in the order the window shows them: the running
// ones, then the waiting ones (both in report order), then the finished ones, newest first.
// The order is kept as events come, never sorted again, each row found and placed in
// O(log n). The rows one turn of the event loop changed come together on the next (the
// model gathers them) and are applied together: the rows that close without a place leave in
// runs, the rows that move go in one move per run of rows that stay together (one row alone
// is one move), or, when the turn's rows would take more than a few moves, in one change of
// layout; then the changed rows are announced in spans. A row is a row of the model's report,
// never a copy. The include-in-retry switch of a failed row is Qt::CheckStateRole: it shows and
// toggles the selection of the plan's change for that path.
class AutoDeploymentReportModel final : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr qsizetype pageSize = 30;

    explicit AutoDeploymentReportModel(AppModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The report row shown at `displayRow`.
    qsizetype reportRow(int displayRow) const;

    // The page shown for `requestedPage` over `rowCount` rows: 0 without rows, else the
    // request held into the pages that exist.
    static qsizetype currentPage(qsizetype rowCount, qsizetype requestedPage);
    // The plan change the include-in-retry switch of a row acts on: only for a failed row,
    // only after a transfer that ended with failures, and only while the plan holds an
    // addition, modification or deletion for its path.
    static std::optional<std::size_t> retryChange(AutoDeploymentReport::State rowState,
                                                  const AppPhase& phase, const IndexedPlan& plan,
                                                  const QString& relativePath);

private:
    enum class Block : std::uint8_t { running, waiting, finished, hidden };
    // Counts per report row, by report order, with the k-th row found in O(log n).
    class RankTree {
    public:
        void reset(std::size_t size);
        // Every row of `blocks` that is `in` counted, in O(n): a transfer's start sets
        // tens of thousands of rows at once.
        void build(const std::vector<Block>& blocks, Block in);
        void add(std::size_t row, int delta);
        // Rows below `row` that are in.
        int before(std::size_t row) const;
        // The row that has `rank` rows in before it.
        std::size_t find(int rank) const;

    private:
        std::vector<int> m_tree;
        std::size_t m_top = 1;
    };

    void replace();
    void clear();
    void applyRows(const std::vector<qsizetype>& changed);
    // Where a row goes once its events are applied: a finished or unlisted row stays put.
    Block settledBlock(std::size_t row) const;
    void removeRuns(std::vector<std::size_t> rows);
    void moveRow(std::size_t row, Block to);
    // Rows going on top of the finished ones, newest first: one move per run of them that
    // lies together, or one change of layout when that takes more than a few moves.
    void finishRows(std::vector<std::size_t> rows);
    // `rows` in the order they show.
    void finishByLayout(const std::vector<std::size_t>& rows);
    void announceRows(const std::vector<std::size_t>& rows);
    void announceRetrySwitches();
    void announcePlanRows(const std::vector<qsizetype>& positions);
    static Block blockOf(const AutoDeploymentReport::Row& row);
    int displayRow(std::size_t row) const;
    void take(std::size_t row);
    void put(std::size_t row, Block block);
    const AutoDeploymentReport::Row* rowAt(int displayRow) const;
    std::optional<std::size_t> retryPosition(const AutoDeploymentReport::Row& row) const;

    AppModel& m_model;
    std::vector<Block> m_blocks;
    RankTree m_running;
    RankTree m_waiting;
    int m_runningCount = 0;
    int m_waitingCount = 0;
    // Report rows of the finished block by when they finished: the last one shows first.
    std::vector<std::uint32_t> m_finished;
    // Where each finished row stands in `m_finished`.
    std::vector<std::uint32_t> m_finishedAt;
    bool m_offersRetry = false;
};

} // namespace vistrel
