#pragma once

#include "app/viewmodels/ChangeGroup.h"
#include "model/IndexedPlan.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

namespace vistrel {

class AppModel;

// The changes of one group of the model's plan, in plan order: a row is a position in the
// model's plan, never a copy of its change. It follows the plan by rows (a toggle is one
// dataChanged on its row; a new plan the removal of the old rows and the insertion of the
// new), so a view keeps its place. The selection box is Qt::CheckStateRole, checkable only
// where the model would accept the toggle; setting it toggles the change in the model.
class PlanGroupModel final : public QAbstractListModel {
    Q_OBJECT
public:
    // `group` is one of the plan's: modify, add, delete or protected.
    PlanGroupModel(AppModel& model, ChangeGroup group, QObject* parent = nullptr);

    ChangeGroup group() const { return m_group; }
    // The plan position of each row.
    const std::vector<std::uint32_t>& positions() const { return m_positions; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void removeRanges(const std::vector<PlanRange>& ranges);
    void insertRange(qsizetype first, qsizetype last);
    void update(const std::vector<qsizetype>& positions);
    void followPhase();
    // The row of a plan position, -1 when the group holds none there.
    qsizetype rowOf(qsizetype position) const;

    AppModel& m_model;
    ChangeGroup m_group;
    std::vector<std::uint32_t> m_positions;
    bool m_busy = false;
};

} // namespace vistrel
