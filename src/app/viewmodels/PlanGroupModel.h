#pragma once

#include "app/viewmodels/ChangeGroup.h"
#include "app/viewmodels/PlanPositionsModel.h"

namespace vistrel {

// The changes of one group of the model's plan, in plan order, following the plan by rows (a
// toggle is one dataChanged on its row). The selection box is Qt::CheckStateRole, checkable
// only where the model would accept the toggle; setting it toggles the change in the model.
class PlanGroupModel final : public PlanPositionsModel {
    Q_OBJECT
public:
    // `group` is one of the plan's: modify, add, delete or protected.
    PlanGroupModel(AppModel& model, ChangeGroup group, QObject* parent = nullptr);

    ChangeGroup group() const { return m_group; }

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void followPhase();

    ChangeGroup m_group;
    bool m_busy = false;
};

} // namespace vistrel
