#include "app/viewmodels/ManualQueueModel.h"

#include "app/ManualDeploymentModel.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace vistrel {

namespace {

int group(const ManualTransferRow& row) {
    if (row.finishedAt || !ManualTransferRow::isActive(row.state))
        return 2;
    return row.state == ManualTransferRow::State::transferring ? 0 : 1;
}

// `a` before `b`, `a` and `b` their places in the queue, which break ties.
bool shownBefore(const ManualTransferRow& a, int aPlace, const ManualTransferRow& b, int bPlace) {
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
    return aPlace < bPlace;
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
    return parent.isValid() ? 0 : int(m_order.size());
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

std::vector<ManualTransferRow> ManualQueueModel::shownRows() const {
    std::vector<ManualTransferRow> shown;
    shown.reserve(m_order.size());
    for (const int place : m_order)
        shown.push_back(m_rows[std::size_t(place)]);
    return shown;
}

bool ManualQueueModel::before(int a, int b) const {
    return shownBefore(m_rows[std::size_t(a)], a, m_rows[std::size_t(b)], b);
}

void ManualQueueModel::followRows() {
    const std::vector<ManualTransferRow>& next = m_manual.rows();
    QHash<QString, int> nextPlaces;
    nextPlaces.reserve(qsizetype(next.size()));
    for (std::size_t i = 0; i < next.size(); ++i)
        nextPlaces.insert(next[i].id, int(i));
    std::vector<int> wanted(next.size());
    std::iota(wanted.begin(), wanted.end(), 0);
    std::stable_sort(wanted.begin(), wanted.end(), [&](int a, int b) {
        return shownBefore(next[std::size_t(a)], a, next[std::size_t(b)], b);
    });
    const manualQueue::Tally tally = m_tally;

    // The display order as ids, the old places first: rows gone, from the end, by ranges.
    std::vector<QString> shownIDs;
    shownIDs.reserve(m_order.size());
    for (const int place : m_order)
        shownIDs.push_back(m_rows[std::size_t(place)].id);
    std::vector<ManualTransferRow> shownValues = shownRows();
    for (int i = int(shownIDs.size()) - 1; i >= 0;) {
        if (nextPlaces.contains(shownIDs[std::size_t(i)])) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && !nextPlaces.contains(shownIDs[std::size_t(first - 1)]))
            --first;
        beginRemoveRows({}, first, i);
        for (int k = first; k <= i; ++k)
            m_tally.add(shownValues[std::size_t(k)], -1);
        shownIDs.erase(shownIDs.begin() + first, shownIDs.begin() + i + 1);
        shownValues.erase(shownValues.begin() + first, shownValues.begin() + i + 1);
        m_order.erase(m_order.begin() + first, m_order.begin() + i + 1);
        endRemoveRows();
        i = first - 1;
    }

    // Each place in turn: kept, a row moved up from further down, or new rows. While this
    // goes, the shown rows answer from the values they had; the new ones from the new list.
    QHash<QString, int> shownAt;
    const auto reindex = [&] {
        shownAt.clear();
        shownAt.reserve(qsizetype(shownIDs.size()));
        for (std::size_t i = 0; i < shownIDs.size(); ++i)
            shownAt.insert(shownIDs[i], int(i));
    };
    reindex();
    std::vector<int> changed;
    for (int i = 0; i < int(wanted.size()); ++i) {
        const ManualTransferRow& target = next[std::size_t(wanted[std::size_t(i)])];
        if (i < int(shownIDs.size()) && shownIDs[std::size_t(i)] == target.id) {
            if (!(shownValues[std::size_t(i)] == target))
                changed.push_back(i);
            continue;
        }
        const auto found = shownAt.constFind(target.id);
        if (found != shownAt.constEnd()) {
            const int from = found.value();
            beginMoveRows({}, from, from, {}, i);
            std::rotate(shownIDs.begin() + i, shownIDs.begin() + from, shownIDs.begin() + from + 1);
            std::rotate(shownValues.begin() + i, shownValues.begin() + from,
                        shownValues.begin() + from + 1);
            std::rotate(m_order.begin() + i, m_order.begin() + from, m_order.begin() + from + 1);
            endMoveRows();
            reindex();
            --i; // the same place again, now holding the moved row
            continue;
        }
        int last = i;
        while (last + 1 < int(wanted.size()) &&
               !shownAt.contains(next[std::size_t(wanted[std::size_t(last + 1)])].id))
            ++last;
        beginInsertRows({}, i, last);
        for (int k = i; k <= last; ++k) {
            const ManualTransferRow& added = next[std::size_t(wanted[std::size_t(k)])];
            shownIDs.insert(shownIDs.begin() + k, added.id);
            shownValues.insert(shownValues.begin() + k, added);
            // A place past the old rows until the list is taken in below.
            m_order.insert(m_order.begin() + k, -1);
            m_tally.add(added);
        }
        // The view may ask for the new rows at once: they answer from the new list.
        m_rows = next;
        for (int k = 0; k < int(m_order.size()); ++k)
            m_order[std::size_t(k)] = nextPlaces.value(shownIDs[std::size_t(k)]);
        endInsertRows();
        reindex();
        i = last;
    }
    // The new list in, the order as places in it.
    m_rows = next;
    for (std::size_t k = 0; k < m_order.size(); ++k)
        m_order[k] = nextPlaces.value(shownIDs[k]);
    for (const int i : changed) {
        m_tally.add(shownValues[std::size_t(i)], -1);
        m_tally.add(rowAt(i));
        Q_EMIT dataChanged(index(i), index(i));
    }
    if (!(tally == m_tally))
        Q_EMIT tallyChanged();
}

void ManualQueueModel::followRow(int queueIndex) {
    const std::vector<ManualTransferRow>& rows = m_manual.rows();
    if (queueIndex < 0 || queueIndex >= int(rows.size()) || queueIndex >= int(m_rows.size()) ||
        rows[std::size_t(queueIndex)].id != m_rows[std::size_t(queueIndex)].id) {
        followRows();
        return;
    }
    const ManualTransferRow& row = rows[std::size_t(queueIndex)];
    ManualTransferRow& held = m_rows[std::size_t(queueIndex)];
    if (held == row)
        return;
    // The row's place, found by halves on the order it was shown in.
    const auto at =
        std::lower_bound(m_order.begin(), m_order.end(), queueIndex,
                         [this](int place, int wantedPlace) { return before(place, wantedPlace); });
    if (at == m_order.end() || *at != queueIndex) {
        followRows();
        return;
    }
    const int from = int(at - m_order.begin());
    const manualQueue::Tally tally = m_tally;
    m_tally.add(held, -1);
    m_tally.add(row);
    const bool placeMayChange = group(held) != group(row) || held.finishedAt != row.finishedAt;
    held = row;
    Q_EMIT dataChanged(index(from), index(from));
    if (placeMayChange) {
        // The others stay in order: the row's new place is found among them by halves.
        int low = 0;
        int high = int(m_order.size()) - 1;
        while (low < high) {
            const int middle = (low + high) / 2;
            const int probe = middle < from ? middle : middle + 1;
            if (before(m_order[std::size_t(probe)], queueIndex))
                low = middle + 1;
            else
                high = middle;
        }
        const int to = low;
        if (to != from) {
            beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
            if (to > from)
                std::rotate(m_order.begin() + from, m_order.begin() + from + 1,
                            m_order.begin() + to + 1);
            else
                std::rotate(m_order.begin() + to, m_order.begin() + from,
                            m_order.begin() + from + 1);
            endMoveRows();
        }
    }
    if (!(tally == m_tally))
        Q_EMIT tallyChanged();
}

} // namespace vistrel
