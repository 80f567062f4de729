#pragma once

#include "app/viewmodels/PlanPositionsModel.h"

namespace vistrel {

// The changes of the model's plan that wait for a remote-change choice, in plan order. A
// choice clears the change's conflict, so its row leaves the list and the ones after it move
// up; settling all of them at once is one removal.
class RemoteConflictsModel final : public PlanPositionsModel {
    Q_OBJECT
public:
    explicit RemoteConflictsModel(AppModel& model, QObject* parent = nullptr);

    // The relative path (Qt::DisplayRole, Qt::ToolTipRole, RelativePathRole) and the action
    // (ActionRole).
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace vistrel
