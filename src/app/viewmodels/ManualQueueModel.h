#pragma once

#include "app/viewmodels/ManualQueueRules.h"
#include "model/ManualTransferRow.h"

#include <QAbstractListModel>
#include <QHash>

#include <vector>

namespace vistrel {

class ManualDeploymentModel;

// The transfer queue in display order (transferring, queued, then the finished rows, last
// finished first) as a list model that changes by ranges: a new list is compared by row id
// (rows removed, inserted and moved), a changed row gives its dataChanged and, when its place
// changes, one move. The header's counters follow each change; nothing is recounted.
//
// The rows are kept once, in queue order, as last announced; the display order is a list of
// their places in it, so a row that moves shifts integers, not rows, and a run of ten thousand
// files stays linear.
class ManualQueueModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { rowIDRole = Qt::UserRole + 1 };

    explicit ManualQueueModel(const ManualDeploymentModel& manual, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A row with a message opens it in a read-only editor, so it can be selected.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const ManualTransferRow& rowAt(int row) const {
        return m_rows[std::size_t(m_order[std::size_t(row)])];
    }
    std::vector<ManualTransferRow> shownRows() const;
    const manualQueue::Tally& tally() const { return m_tally; }

Q_SIGNALS:
    void tallyChanged();

private:
    // Whether the row at queue place `a` is shown before the one at `b`.
    bool before(int a, int b) const;
    void followRows();
    void followRow(int queueIndex);

    const ManualDeploymentModel& m_manual;
    // The rows as last announced, in queue order, and the display order as places in it.
    std::vector<ManualTransferRow> m_rows;
    std::vector<int> m_order;
    manualQueue::Tally m_tally;
};

} // namespace vistrel
