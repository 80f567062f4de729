#include "app/viewmodels/ManualQueueModel.h"

#include "app/ManualDeploymentModel.h"

#include <QSet>

#include <algorithm>

namespace vistrel {

namespace {

int group(const ManualTransferRow& row) {
    if (row.finishedAt || !ManualTransferRow::isActive(row.state))
        return 2;
    return row.state == ManualTransferRow::State::transferring ? 0 : 1;
}

} // namespace

ManualQueueModel::ManualQueueModel(const ManualDeploymentModel& manual, QObject* parent)
    : QAbstractListModel(parent)
    , m_manual(manual) {
    connect(&manual, &ManualDeploymentModel::rowsChanged, this, &ManualQueueModel::followRows);
    connect(&manual, &ManualDeploymentModel::rowChanged, this, &ManualQueueModel::followRow);
    followRows();
}

int ManualQueueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ManualQueueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ManualTransferRow& row = rowAt(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return row.path;
    if (role == rowIDRole)
        return row.id;
    return {};
}

Qt::ItemFlags ManualQueueModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (rowAt(index.row()).message)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ManualQueueModel::before(const ManualTransferRow& a, const ManualTransferRow& b) const {
    const int ga = group(a);
    const int gb = group(b);
    if (ga != gb)
        return ga < gb;
    if (ga == 2) {
        const Date ta = a.finishedAt.value_or(Date{});
        const Date tb = b.finishedAt.value_or(Date{});
        if (ta != tb)
            return ta > tb;
    }
    return m_queueIndex.value(a.id) < m_queueIndex.value(b.id);
}

void ManualQueueModel::reindex() {
    m_shownIndex.clear();
    m_shownIndex.reserve(qsizetype(m_shown.size()));
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        m_shownIndex.insert(m_shown[i].id, int(i));
}

void ManualQueueModel::followRows() {
    const std::vector<ManualTransferRow>& rows = m_manual.rows();
    m_queueIndex.clear();
    m_queueIndex.reserve(qsizetype(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        m_queueIndex.insert(rows[i].id, int(i));
    std::vector<ManualTransferRow> wanted = rows;
    std::stable_sort(
        wanted.begin(), wanted.end(),
        [this](const ManualTransferRow& a, const ManualTransferRow& b) { return before(a, b); });
    const manualQueue::Tally tally = m_tally;

    // Rows gone, from the end, in contiguous ranges.
    for (int i = int(m_shown.size()) - 1; i >= 0;) {
        if (m_queueIndex.contains(m_shown[std::size_t(i)].id)) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && !m_queueIndex.contains(m_shown[std::size_t(first - 1)].id))
            --first;
        beginRemoveRows({}, first, i);
        for (int k = first; k <= i; ++k)
            m_tally.add(m_shown[std::size_t(k)], -1);
        m_shown.erase(m_shown.begin() + first, m_shown.begin() + i + 1);
        endRemoveRows();
        i = first - 1;
    }
    reindex();

    // Then each place in turn: kept as it is, a row moved up from further down, or new rows.
    for (int i = 0; i < int(wanted.size()); ++i) {
        const ManualTransferRow& target = wanted[std::size_t(i)];
        if (i < int(m_shown.size()) && m_shown[std::size_t(i)].id == target.id) {
            if (!(m_shown[std::size_t(i)] == target)) {
                m_tally.add(m_shown[std::size_t(i)], -1);
                m_tally.add(target);
                m_shown[std::size_t(i)] = target;
                Q_EMIT dataChanged(index(i), index(i));
            }
            continue;
        }
        const auto found = m_shownIndex.constFind(target.id);
        if (found != m_shownIndex.constEnd()) {
            const int from = found.value();
            beginMoveRows({}, from, from, {}, i);
            ManualTransferRow moved = std::move(m_shown[std::size_t(from)]);
            m_shown.erase(m_shown.begin() + from);
            m_shown.insert(m_shown.begin() + i, std::move(moved));
            endMoveRows();
            reindex();
            --i; // the same place again, now holding the moved row
            continue;
        }
        int last = i;
        while (last + 1 < int(wanted.size()) &&
               !m_shownIndex.contains(wanted[std::size_t(last + 1)].id))
            ++last;
        beginInsertRows({}, i, last);
        m_shown.insert(m_shown.begin() + i, wanted.begin() + i, wanted.begin() + last + 1);
        for (int k = i; k <= last; ++k)
            m_tally.add(m_shown[std::size_t(k)]);
        endInsertRows();
        reindex();
        i = last;
    }
    if (!(tally == m_tally))
        Q_EMIT tallyChanged();
}

void ManualQueueModel::followRow(int queueIndex) {
    const std::vector<ManualTransferRow>& rows = m_manual.rows();
    if (queueIndex < 0 || queueIndex >= int(rows.size()))
        return;
    const ManualTransferRow& row = rows[std::size_t(queueIndex)];
    const auto found = m_shownIndex.constFind(row.id);
    if (found == m_shownIndex.constEnd()) {
        followRows();
        return;
    }
    const int from = found.value();
    ManualTransferRow& shown = m_shown[std::size_t(from)];
    if (shown == row)
        return;
    const manualQueue::Tally tally = m_tally;
    m_tally.add(shown, -1);
    m_tally.add(row);
    const bool placeMayChange = group(shown) != group(row) || shown.finishedAt != row.finishedAt;
    shown = row;
    Q_EMIT dataChanged(index(from), index(from));
    if (placeMayChange) {
        // The rest stays in order: the row's new place is found among them by halves.
        int low = 0;
        int high = int(m_shown.size()) - 1;
        while (low < high) {
            const int middle = (low + high) / 2;
            const int probe = middle < from ? middle : middle + 1;
            if (before(m_shown[std::size_t(probe)], row))
                low = middle + 1;
            else
                high = middle;
        }
        const int to = low;
        if (to != from) {
            beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
            ManualTransferRow moved = std::move(m_shown[std::size_t(from)]);
            m_shown.erase(m_shown.begin() + from);
            m_shown.insert(m_shown.begin() + to, std::move(moved));
            endMoveRows();
            reindex();
        }
    }
    if (!(tally == m_tally))
        Q_EMIT tallyChanged();
}

} // namespace vistrel
