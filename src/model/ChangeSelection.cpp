#include "model/ChangeSelection.h"

#include <algorithm>
#include <numeric>

namespace vistrel {

namespace {

std::vector<std::uint32_t> allPositions(std::size_t count) {
    std::vector<std::uint32_t> positions(count);
    std::iota(positions.begin(), positions.end(), std::uint32_t(0));
    return positions;
}

} // namespace

ChangeSelection::ChangeSelection(std::vector<SyncChange> changes)
    : m_positions(allPositions(changes.size())) {
    m_plan = std::make_shared<const std::vector<SyncChange>>(std::move(changes));
}

ChangeSelection::ChangeSelection(std::shared_ptr<const std::vector<SyncChange>> plan,
                                 std::vector<std::uint32_t> positions)
    : m_plan(std::move(plan))
    , m_positions(std::move(positions)) {}

void ChangeSelection::clear() {
    m_positions = {};
    m_plan.reset();
}

ChangeSelection selectedPendingChanges(std::shared_ptr<const std::vector<SyncChange>> plan) {
    std::vector<std::uint32_t> positions;
    if (plan) {
        // Sized once: a plan of 100,000 changes would otherwise leave up to as many slots unused.
        positions.reserve(std::size_t(countSelectedPendingChanges(*plan)));
        for (std::size_t i = 0; i < plan->size(); ++i)
            if (isPending((*plan)[i]))
                positions.push_back(std::uint32_t(i));
    }
    return {std::move(plan), std::move(positions)};
}

void sortInApplicationOrder(ChangeSelection& changes) {
    if (!changes.m_plan)
        return;
    const std::vector<SyncChange>& plan = *changes.m_plan;
    std::vector<std::uint32_t>& positions = changes.m_positions;
    // A plan comes in path order: its deletions go behind the rest, each group keeping its
    // order, and that is usually all it takes.
    std::stable_partition(positions.begin(), positions.end(), [&](std::uint32_t position) {
        return plan[position].action != ChangeAction::delete_;
    });
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        return SyncChange::appliesBefore(plan[a], plan[b]);
    };
    if (!std::is_sorted(positions.cbegin(), positions.cend(), before))
        std::stable_sort(positions.begin(), positions.end(), before);
}

} // namespace vistrel
