/*
 * Keeps a sorted list of plan positions, one per row, and translates the model's plan signals into
 * Qt row signals. Removal takes two steps: rows go while the plan still holds their changes, and
 * the remaining positions are renumbered once it has shrunk. Insertions and edits arrive after the
 * plan has changed. Every look-up is a binary search, so m_positions must stay in ascending order
 * without repeats.
 */
#include "app/viewmodels/PlanPositionsModel.h"

#include "app/AppModel.h"

#include <algorithm>

namespace vistrel {

// Filling in plan order gives the ascending positions the searches need. The rule is asked again
// only for inserted or updated positions, so its answer must depend on the change alone. The
// parameter has been moved from by now, hence the calls through m_picks.
PlanPositionsModel::PlanPositionsModel(AppModel& model, Rule picks, QObject* parent)
    : QAbstractListModel(parent)
    , m_model(model)
    , m_picks(std::move(picks)) {
    const std::vector<SyncChange>& plan = model.changes();
    for (std::size_t i = 0; i < plan.size(); ++i)
        if (m_picks(plan[i]))
            m_positions.push_back(std::uint32_t(i));
    connect(&model, &AppModel::changesAboutToBeRemoved, this, &PlanPositionsModel::removeRanges);
    connect(&model, &AppModel::changesRemoved, this, [this](const std::vector<PlanRange>& ranges) {
        // The rows in the ranges went before the plan changed; the others move up.
        removePlanPositions(m_positions, ranges);
    });
    connect(&model, &AppModel::changesInserted, this, &PlanPositionsModel::insertRange);
    connect(&model, &AppModel::changesUpdated, this, &PlanPositionsModel::update);
}

int PlanPositionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_positions.size());
}

const SyncChange* PlanPositionsModel::changeAt(const QModelIndex& index) const {
    // An invalid index is an ordinary question and is turned away first, because checkIndex logs a
    // warning for what it rejects.
    if (!index.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return nullptr;
    const std::size_t position = m_positions[std::size_t(index.row())];
    // Between the plan's shrinking and the renumbering on changesRemoved, an old position can lie
    // past the end. The pointer returned leads into the model's plan, so don't keep it across a
    // plan change.
    if (position >= m_model.plan().size())
        return nullptr;
    return &m_model.plan()[position];
}

// With positions {2, 5, 9}, position 5 gives row 1, while 6 lands on 9, does not match and gives
// -1.
qsizetype PlanPositionsModel::rowOf(qsizetype position) const {
    const auto found = std::lower_bound(m_positions.begin(), m_positions.end(), position);
    if (found == m_positions.end() || qsizetype(*found) != position)
        return -1;
    return found - m_positions.begin();
}

void PlanPositionsModel::removeRanges(const std::vector<PlanRange>& ranges) {
    // From the last range back, so each removal moves only the rows after it.
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        // Both bounds of a range are inclusive, hence upper_bound for the end. With positions {1,
        // 4, 5, 9} and the range 4 to 6, rows 1 and 2 go and {1, 9} stays; 9 is renumbered later.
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

void PlanPositionsModel::insertRange(qsizetype first, qsizetype last) {
    const std::vector<SyncChange>& plan = m_model.changes();
    std::vector<std::uint32_t> added;
    for (qsizetype i = first; i <= last; ++i)
        if (m_picks(plan[std::size_t(i)]))
            added.push_back(std::uint32_t(i));
    // Rows at or after the insertion point move even when the rule picks none of the new changes,
    // or they would stand for the wrong ones. With {1, 4, 6} and changes inserted at 4 to 5, the
    // list becomes {1, 6, 8}; if only the change at 4 is picked, it goes in as row 1, giving {1,
    // 4, 6, 8}.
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

// Sorts the edited positions into rows that stay, rows that leave and positions that join. The
// runs below count on positions being ascending and free of repeats. Rows that stay are announced
// first, because their numbers are those of the list before any removal or insertion.
void PlanPositionsModel::update(const std::vector<qsizetype>& positions) {
    const IndexedPlan& plan = m_model.plan();
    std::vector<qsizetype> stayed;
    std::vector<qsizetype> left;
    std::vector<std::uint32_t> joined;
    for (const qsizetype position : positions) {
        const qsizetype row = rowOf(position);
        const bool picked = m_picks(plan[std::size_t(position)]);
        if (row >= 0)
            (picked ? stayed : left).push_back(row);
        else if (picked)
            joined.push_back(std::uint32_t(position));
    }

    // Rows next to one another are announced together: settling a thousand conflicts of one
    // group is one signal.
    for (std::size_t i = 0; i < stayed.size();) {
        std::size_t end = i + 1;
        while (end < stayed.size() && stayed[end] == stayed[end - 1] + 1)
            ++end;
        Q_EMIT dataChanged(index(int(stayed[i])), index(int(stayed[end - 1])));
        i = end;
    }
    // From the last run back, so each removal moves only the rows after it.
    for (std::size_t end = left.size(); end > 0;) {
        // For leaving rows {1, 2, 5}, row 5 goes first as a run of its own, then rows 1 to 2
        // together.
        std::size_t begin = end - 1;
        while (begin > 0 && left[begin - 1] + 1 == left[begin])
            --begin;
        beginRemoveRows({}, int(left[begin]), int(left[end - 1]));
        m_positions.erase(m_positions.begin() + left[begin],
                          m_positions.begin() + left[end - 1] + 1);
        endRemoveRows();
        end = begin;
    }
    // Positions that come to stand at the same place go in together.
    for (std::size_t i = 0; i < joined.size();) {
        // The place is searched afresh for each run, since removals and earlier insertions have
        // moved the rows. With {2, 9} and joining positions {4, 5, 12}, 4 and 5 go in together at
        // row 1, then 12 at row 4.
        const auto at = std::lower_bound(m_positions.begin(), m_positions.end(), joined[i]);
        std::size_t end = i + 1;
        while (end < joined.size() && (at == m_positions.end() || *at > joined[end]))
            ++end;
        const int row = int(at - m_positions.begin());
        beginInsertRows({}, row, row + int(end - i) - 1);
        m_positions.insert(at, joined.begin() + qsizetype(i), joined.begin() + qsizetype(end));
        endInsertRows();
        i = end;
    }
}

} // namespace vistrel
