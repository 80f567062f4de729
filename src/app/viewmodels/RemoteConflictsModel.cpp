/*
 * Narrows the plan to changes that carry a remote conflict: the constructor gives the base class
 * the test that picks them, and data() reads the change found for an index, answering with nothing
 * when there is none.
 */
#include "app/viewmodels/RemoteConflictsModel.h"

#include "app/viewmodels/PlanListRoles.h"

namespace vistrel {

RemoteConflictsModel::RemoteConflictsModel(AppModel& model, QObject* parent)
    : PlanPositionsModel(
          model, [](const SyncChange& change) { return change.remoteConflict.has_value(); },
          parent) {}

QVariant RemoteConflictsModel::data(const QModelIndex& index, int role) const {
    const SyncChange* change = changeAt(index);
    if (change == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case RelativePathRole:
        return change->relativePath;
    case ActionRole:
        return int(change->action);
    default:
        return {};
    }
}

} // namespace vistrel
