/*
 * Answers a view's questions about one group of the plan's changes: text, size, reason and
 * selection box. The base class decides which plan positions are rows and announces plan changes,
 * while the code here looks up the change behind a row each time it is asked. A toggle goes
 * through setData to the model and returns as the model's own signal, so no selection is kept
 * here.
 */
#include "app/viewmodels/PlanGroupModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/PlanListRoles.h"

namespace vistrel {

namespace {

// The size a row shows: the file the change sends, or the one it removes; none for the other
// actions and for an empty file.
std::optional<qint64> shownSize(const SyncChange& change) {
    const std::optional<FileSnapshot>* snapshot = nullptr;
    if (change.action == ChangeAction::add || change.action == ChangeAction::modify)
        snapshot = &change.local;
    else if (change.action == ChangeAction::delete_)
        snapshot = &change.remote;
    // No size comes from an action without a side to measure, a side without a snapshot, or a size
    // below 1. A modify whose local file has 512 bytes gives 512, whatever the remote size is.
    if (snapshot == nullptr || !*snapshot || (*snapshot)->size < 1)
        return std::nullopt;
    return (*snapshot)->size;
}

bool isFolder(const std::optional<FileSnapshot>& snapshot) {
    return snapshot && snapshot->kind == SnapshotKind::directory;
}

} // namespace

// The rule captures the parameter and not m_group, because the base constructor already runs the
// rule over the plan before m_group is initialised.
PlanGroupModel::PlanGroupModel(AppModel& model, ChangeGroup group, QObject* parent)
    : PlanPositionsModel(
          model, [group](const SyncChange& change) { return belongsTo(change, group); }, parent)
    , m_group(group)
    , m_busy(model.phase().isBusy()) {
    connect(&model, &AppModel::phaseChanged, this, &PlanGroupModel::followPhase);
}

void PlanGroupModel::followPhase() {
    const bool busy = m_model.phase().isBusy();
    // Phases can follow one another without changing the busy answer; only a real switch alters
    // what flags returns.
    if (busy == m_busy)
        return;
    m_busy = busy;
    // Qt has no signal for changed flags, so a dataChanged over all rows makes views ask again. An
    // empty list is skipped because its last row would be -1.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

QVariant PlanGroupModel::data(const QModelIndex& index, int role) const {
    const SyncChange* found = changeAt(index);
    if (found == nullptr)
        return {};
    const SyncChange& change = *found;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case RelativePathRole:
        return change.relativePath;
    case Qt::CheckStateRole:
        // An invalid value means no box at all, which a view shows differently from an unticked
        // one.
        if (!isMutation(change.action))
            return {};
        return change.isSelected ? Qt::Checked : Qt::Unchecked;
    case ActionRole:
        return int(change.action);
    case SizeRole:
        if (const std::optional<qint64> size = shownSize(change))
            return *size;
        return {};
    case ReasonRole:
        if (change.reason)
            return *change.reason;
        return {};
    case FolderNoticeRole:
        return isFolder(change.local) || isFolder(change.remote);
    case ConflictRole:
        return change.remoteConflict.has_value();
    default:
        return {};
    }
}

Qt::ItemFlags PlanGroupModel::flags(const QModelIndex& index) const {
    const SyncChange* change = changeAt(index);
    if (change == nullptr)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    // The model refuses a toggle while an operation runs and for a change with a conflict.
    if (isMutation(change->action) && !change->remoteConflict && !m_model.phase().isBusy())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool PlanGroupModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    const SyncChange& change = *changeAt(index);
    const bool selected = value.toInt() == Qt::Checked;
    // The model is told to flip, not which value to take, so passing on an unchanged value would
    // reverse the selection.
    if (selected == change.isSelected)
        return false;
    // The model changes the row and announces it; this model passes that on as dataChanged.
    m_model.toggleChangeSelection(change.relativePath);
    return true;
}

} // namespace vistrel
