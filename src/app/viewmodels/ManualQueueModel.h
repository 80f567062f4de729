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
class ManualQueueModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { rowIDRole = Qt::UserRole + 1 };

    explicit ManualQueueModel(const ManualDeploymentModel& manual, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A row with a message opens it in a read-only editor, so it can be selected.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const ManualTransferRow& rowAt(int row) const { return m_shown[std::size_t(row)]; }
    const std::vector<ManualTransferRow>& shownRows() const { return m_shown; }
    const manualQueue::Tally& tally() const { return m_tally; }

Q_SIGNALS:
    void tallyChanged();

private:
    // Whether `a` is shown before `b`.
    bool before(const ManualTransferRow& a, const ManualTransferRow& b) const;
    void followRows();
    void followRow(int queueIndex);
    void reindex();

    const ManualDeploymentModel& m_manual;
    std::vector<ManualTransferRow> m_shown;
    // Each row's place in the model's queue, which breaks ties of the display order.
    QHash<QString, int> m_queueIndex;
    QHash<QString, int> m_shownIndex;
    manualQueue::Tally m_tally;
};

} // namespace vistrel
