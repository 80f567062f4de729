#pragma once

#include "model/SyncChange.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// Positions of a plan from `first` to `last`, both included.
struct PlanRange {
    qsizetype first = 0;
    qsizetype last = 0;

    friend bool operator==(const PlanRange&, const PlanRange&) = default;
};

// The plan the model publishes, with what its commands and screens ask of it many times a
// second kept current: where each path lies, how many changes are selected and how many
// bytes they send, and which changes wait for a remote-conflict choice. Rows are changed in
// place, one at a time; the plan is copied first only while another holder (a transfer run)
// shares it, since that holder must see the plan as it was confirmed.
class IndexedPlan {
public:
    IndexedPlan();
    explicit IndexedPlan(std::vector<SyncChange> changes);

    const std::vector<SyncChange>& changes() const { return *m_changes; }
    // The plan for a holder that reads it after the model moved on.
    std::shared_ptr<const std::vector<SyncChange>> shared() const { return m_changes; }
    std::size_t size() const { return m_changes->size(); }
    bool empty() const { return m_changes->empty(); }
    const SyncChange& operator[](std::size_t position) const { return (*m_changes)[position]; }

    // The first change whose path is canonically equal to `relativePath`.
    std::optional<std::size_t> position(const QString& relativePath) const;

    // Changes the row at `position`; `edit` may change its selection and its conflict, never
    // its path or its action. The totals follow.
    template <class Edit>
    void edit(std::size_t position, Edit&& edit) {
        SyncChange& row = beginEdit(position);
        edit(row);
        endEdit(position);
    }

    // Additions, modifications and deletions, selected or not: the changes a plan proposes.
    qsizetype mutationCount() const { return m_mutations; }
    // Selected additions, modifications and deletions: what the next transfer carries out.
    qsizetype selectedPendingCount() const { return m_selectedPending; }
    // The local sizes of the selected additions and modifications, held to qint64's range.
    qint64 selectedUploadBytes() const;
    // Selected changes of any action whose destination changed: they block a transfer.
    qsizetype selectedConflictCount() const { return m_selectedConflicts; }
    // The positions of the changes that carry a remote conflict, ascending.
    const std::vector<std::uint32_t>& conflictPositions() const { return m_conflicts; }

    // The runs of positions of the changes `drop` accepts, ascending.
    template <class Predicate>
    std::vector<PlanRange> rangesWhere(Predicate drop) const {
        std::vector<PlanRange> ranges;
        const std::vector<SyncChange>& plan = *m_changes;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            if (!drop(plan[i]))
                continue;
            if (!ranges.empty() && ranges.back().last + 1 == qsizetype(i))
                ranges.back().last = qsizetype(i);
            else
                ranges.push_back({qsizetype(i), qsizetype(i)});
        }
        return ranges;
    }
    // The plan without the positions of `ranges` (ascending, disjoint).
    IndexedPlan without(const std::vector<PlanRange>& ranges) const;

private:
    SyncChange& beginEdit(std::size_t position);
    void endEdit(std::size_t position);
    void count(const SyncChange& change, int sign);
    void index();

    std::shared_ptr<std::vector<SyncChange>> m_changes;
    // NFC path → position of the first change with it.
    QHash<QString, std::uint32_t> m_positions;
    std::vector<std::uint32_t> m_conflicts;
    qsizetype m_mutations = 0;
    qsizetype m_selectedPending = 0;
    qsizetype m_selectedConflicts = 0;
    // Wide enough that adding and taking away sizes never wraps, whatever a stored plan holds.
    __int128 m_uploadBytes = 0;
    // Whether the row being edited had a conflict before.
    bool m_editedHadConflict = false;
};

// Positions of a plan (ascending) as they stand once `removed` (ascending, disjoint ranges)
// are taken out: those inside a range go, the others move up by what went before them.
void removePlanPositions(std::vector<std::uint32_t>& positions,
                         const std::vector<PlanRange>& removed);

} // namespace vistrel
