/*
 * Keeps a plan's rows together with totals and positions derived from them, so that questions
 * about the plan need no pass over the rows. The constructor fills these through `index`; after
 * that an edit takes the old row out of the totals in `beginEdit` and puts the changed row back in
 * `endEdit`, so the two have to run as a pair on the same position. Removing rows shifts the
 * positions, so `without` builds and indexes a new plan.
 */
#include "model/IndexedPlan.h"

#include "core/Unicode.h"

#include <algorithm>
#include <limits>

namespace vistrel {

namespace {

bool uploads(const SyncChange& change) {
    // `count` reads `local->size` for the rows accepted here, so the test for `local` is also what
    // makes that access valid.
    return change.isSelected && change.local &&
           (change.action == ChangeAction::add || change.action == ChangeAction::modify);
}

} // namespace

// Even an empty plan owns a vector, because the accessors dereference `m_changes` without a test.
IndexedPlan::IndexedPlan()
    : m_changes(std::make_shared<std::vector<SyncChange>>()) {}

IndexedPlan::IndexedPlan(std::vector<SyncChange> changes)
    : m_changes(std::make_shared<std::vector<SyncChange>>(std::move(changes))) {
    index();
}

void IndexedPlan::index() {
    const std::vector<SyncChange>& plan = *m_changes;
    m_positions.reserve(qsizetype(plan.size()));
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const SyncChange& change = plan[i];
        QString key = unicode::nfc(change.relativePath);
        // With two canonically equal paths the first keeps the entry. Rows are visited in order,
        // which also leaves `m_conflicts` ascending.
        if (!m_positions.contains(key))
            m_positions.insert(std::move(key), std::uint32_t(i));
        count(change, 1);
        // An edit never changes the action, so this count holds until the next plan.
        m_mutations += isMutation(change.action);
        if (change.remoteConflict)
            m_conflicts.push_back(std::uint32_t(i));
    }
}

void IndexedPlan::count(const SyncChange& change, int sign) {
    if (isPending(change))
        m_selectedPending += sign;
    if (change.isSelected && change.remoteConflict)
        m_selectedConflicts += sign;
    // `sign` is 1 to add a row and -1 to take it out. Deselecting an upload of 500 bytes subtracts
    // 500 in `beginEdit` and adds nothing in `endEdit`.
    if (uploads(change))
        m_uploadBytes += __int128(change.local->size) * sign;
}

qint64 IndexedPlan::selectedUploadBytes() const {
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    if (m_uploadBytes > highest)
        return highest;
    if (m_uploadBytes < lowest)
        return lowest;
    return qint64(m_uploadBytes);
}

std::optional<std::size_t> IndexedPlan::position(const QString& relativePath) const {
    const auto found = m_positions.constFind(unicode::nfc(relativePath));
    if (found == m_positions.cend())
        return std::nullopt;
    return *found;
}

SyncChange& IndexedPlan::beginEdit(std::size_t position) {
    // A transfer run reads the plan it was given after the user moved on; it keeps its copy.
    if (m_changes.use_count() > 1)
        m_changes = std::make_shared<std::vector<SyncChange>>(*m_changes);
    SyncChange& row = (*m_changes)[position];
    // Has to happen before the caller changes the row, while its old selection and conflict can
    // still be read.
    count(row, -1);
    m_editedHadConflict = row.remoteConflict.has_value();
    return row;
}

void IndexedPlan::endEdit(std::size_t position) {
    const SyncChange& row = (*m_changes)[position];
    count(row, 1);
    const bool hasConflict = row.remoteConflict.has_value();
    if (hasConflict == m_editedHadConflict)
        return;
    // The search keeps the list ascending: with conflicts at 2 and 7, a new one at 5 goes in
    // between.
    const auto at = std::lower_bound(m_conflicts.begin(), m_conflicts.end(), position);
    if (hasConflict)
        m_conflicts.insert(at, std::uint32_t(position));
    else if (at != m_conflicts.end() && *at == position)
        m_conflicts.erase(at);
}

IndexedPlan IndexedPlan::without(const std::vector<PlanRange>& ranges) const {
    std::vector<SyncChange> kept;
    const std::vector<SyncChange>& plan = *m_changes;
    qsizetype removed = 0;
    for (const PlanRange& range : ranges)
        removed += range.last - range.first + 1;
    // Overlapping ranges would be counted twice and could take this below zero, which wraps to a
    // huge size; hence the need for disjoint ranges.
    kept.reserve(plan.size() - std::size_t(removed));
    std::size_t next = 0;
    for (const PlanRange& range : ranges) {
        // Copies the gap before each range. From six rows without 1–2 and 4–4, rows 0 and 3 are
        // copied here and row 5 after the loop.
        kept.insert(kept.end(), plan.begin() + qsizetype(next), plan.begin() + range.first);
        next = std::size_t(range.last + 1);
    }
    kept.insert(kept.end(), plan.begin() + qsizetype(next), plan.end());
    return IndexedPlan(std::move(kept));
}

void removePlanPositions(std::vector<std::uint32_t>& positions,
                         const std::vector<PlanRange>& removed) {
    auto range = removed.begin();
    qsizetype before = 0;
    std::size_t out = 0;
    for (const std::uint32_t position : positions) {
        // Both lists ascend, so one pass is enough. With 1–2 and 4–4 removed, positions 0, 2, 3, 5
        // become 0, 1, 2: 2 is dropped, 3 moves up by two and 5 by three. Writing in place works
        // because `out` never gets ahead of the position being read.
        while (range != removed.end() && range->last < qsizetype(position)) {
            before += range->last - range->first + 1;
            ++range;
        }
        if (range != removed.end() && range->first <= qsizetype(position))
            continue;
        positions[out++] = std::uint32_t(qsizetype(position) - before);
    }
    positions.resize(out);
}

} // namespace vistrel
