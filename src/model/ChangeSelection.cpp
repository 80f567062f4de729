#include "model/ChangeSelection.h"

#include <numeric>

namespace vistrel {

namespace {

std::vector<std::uint32_t> allPositions(std::size_t count) {
    std::vector<std::uint32_t> positions(count);
    std::iota(positions.begin(), positions.end(), std::uint32_t(0));
    return positions;
}

} // namespace

ChangeSelection::ChangeSelection()
    : m_plan(std::make_shared<const std::vector<SyncChange>>()) {}

ChangeSelection::ChangeSelection(std::vector<SyncChange> changes)
    : m_positions(allPositions(changes.size())) {
    m_plan = std::make_shared<const std::vector<SyncChange>>(std::move(changes));
}

ChangeSelection::ChangeSelection(std::shared_ptr<const std::vector<SyncChange>> plan,
                                 std::vector<std::uint32_t> positions)
    : m_plan(plan ? std::move(plan) : std::make_shared<const std::vector<SyncChange>>())
    , m_positions(std::move(positions)) {}

void ChangeSelection::clear() {
    m_positions = {};
    m_plan = std::make_shared<const std::vector<SyncChange>>();
}

std::vector<SyncChange> ChangeSelection::toVector() const {
    return {begin(), end()};
}

ChangeSelection selectedPendingChanges(std::shared_ptr<const std::vector<SyncChange>> plan) {
    std::vector<std::uint32_t> positions;
    if (plan) {
        // Sized once: a plan of 100,000 changes would otherwise leave up to as many slots unused.
        positions.reserve(std::size_t(countSelectedPendingChanges(*plan)));
        for (std::size_t i = 0; i < plan->size(); ++i)
            if ((*plan)[i].isSelected && isMutation((*plan)[i].action))
                positions.push_back(std::uint32_t(i));
    }
    return {std::move(plan), std::move(positions)};
}

void sortInApplicationOrder(ChangeSelection& changes) {
    // A plan comes in path order: its deletions go behind the rest, each group keeping its
    // order, and that is usually all it takes.
    changes.stablePartition(
        [](const SyncChange& change) { return change.action != ChangeAction::delete_; });
    changes.stableSort(&SyncChange::appliesBefore);
}

} // namespace vistrel
