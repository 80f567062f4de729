#include "app/viewmodels/PlanGroupModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/PlanListRoles.h"

#include <algorithm>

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
    if (snapshot == nullptr || !*snapshot || (*snapshot)->size < 1)
        return std::nullopt;
    return (*snapshot)->size;
}

bool isFolder(const std::optional<FileSnapshot>& snapshot) {
    return snapshot && snapshot->kind == SnapshotKind::directory;
}

} // namespace

PlanGroupModel::PlanGroupModel(AppModel& model, ChangeGroup group, QObject* parent)
    : QAbstractListModel(parent)
    , m_model(model)
    , m_group(group)
    , m_busy(model.phase().isBusy()) {
    const std::vector<SyncChange>& plan = model.changes();
    for (std::size_t i = 0; i < plan.size(); ++i)
        if (belongsTo(plan[i], group))
            m_positions.push_back(std::uint32_t(i));
    connect(&model, &AppModel::changesAboutToBeRemoved, this, &PlanGroupModel::removeRanges);
    connect(&model, &AppModel::changesRemoved, this, [this](const std::vector<PlanRange>& ranges) {
        // The rows in the ranges went before the plan changed; the others move up.
        removePlanPositions(m_positions, ranges);
    });
    connect(&model, &AppModel::changesInserted, this, &PlanGroupModel::insertRange);
    connect(&model, &AppModel::changesUpdated, this, &PlanGroupModel::update);
    connect(&model, &AppModel::phaseChanged, this, &PlanGroupModel::followPhase);
}

int PlanGroupModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_positions.size());
}

qsizetype PlanGroupModel::rowOf(qsizetype position) const {
    const auto found = std::lower_bound(m_positions.begin(), m_positions.end(), position);
    if (found == m_positions.end() || qsizetype(*found) != position)
        return -1;
    return found - m_positions.begin();
}

void PlanGroupModel::removeRanges(const std::vector<PlanRange>& ranges) {
    // From the last range back, so each removal moves only the rows after it.
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        const auto first = std::lower_bound(m_positions.begin(), m_positions.end(), range->first);
        const auto last = std::upper_bound(first, m_positions.end(), range->last);
        if (first == last)
            continue;
        const int firstRow = int(first - m_positions.begin());
        beginRemoveRows({}, firstRow, int(last - m_positions.begin()) - 1);
        m_positions.erase(first, last);
        endRemoveRows();
    }
}

void PlanGroupModel::insertRange(qsizetype first, qsizetype last) {
    const std::vector<SyncChange>& plan = m_model.changes();
    std::vector<std::uint32_t> added;
    for (qsizetype i = first; i <= last; ++i)
        if (belongsTo(plan[std::size_t(i)], m_group))
            added.push_back(std::uint32_t(i));
    const auto at = std::lower_bound(m_positions.begin(), m_positions.end(), first);
    const qsizetype shift = last - first + 1;
    for (auto later = at; later != m_positions.end(); ++later)
        *later = std::uint32_t(qsizetype(*later) + shift);
    if (added.empty())
        return;
    const int row = int(at - m_positions.begin());
    beginInsertRows({}, row, row + int(added.size()) - 1);
    m_positions.insert(m_positions.begin() + row, added.begin(), added.end());
    endInsertRows();
}

void PlanGroupModel::update(const std::vector<qsizetype>& positions) {
    // Rows next to one another are announced together: settling a thousand conflicts of one
    // group is one signal.
    qsizetype runFirst = -1;
    qsizetype runLast = -1;
    const auto flush = [&] {
        if (runFirst >= 0)
            Q_EMIT dataChanged(index(int(runFirst)), index(int(runLast)));
        runFirst = runLast = -1;
    };
    for (const qsizetype position : positions) {
        const qsizetype row = rowOf(position);
        if (row < 0)
            continue;
        if (row != runLast + 1 || runFirst < 0) {
            flush();
            runFirst = row;
        }
        runLast = row;
    }
    flush();
}

void PlanGroupModel::followPhase() {
    const bool busy = m_model.phase().isBusy();
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (!m_positions.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

QVariant PlanGroupModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const std::size_t position = m_positions[std::size_t(index.row())];
    if (position >= m_model.plan().size())
        return {};
    const SyncChange& change = m_model.plan()[position];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case RelativePathRole:
        return change.relativePath;
    case Qt::CheckStateRole:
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
    if (!index.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    const std::size_t position = m_positions[std::size_t(index.row())];
    if (position >= m_model.plan().size())
        return flags;
    const SyncChange& change = m_model.plan()[position];
    // The model refuses a toggle while an operation runs and for a change with a conflict.
    if (isMutation(change.action) && !change.remoteConflict && !m_model.phase().isBusy())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool PlanGroupModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    const SyncChange& change = m_model.plan()[m_positions[std::size_t(index.row())]];
    const bool selected = value.toInt() == Qt::Checked;
    if (selected == change.isSelected)
        return false;
    // The model changes the row and announces it; this model passes that on as dataChanged.
    m_model.toggleChangeSelection(change.relativePath);
    return true;
}

} // namespace vistrel
