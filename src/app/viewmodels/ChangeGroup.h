#pragma once

#include "model/SyncChange.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

// The groups the deployment screen shows a plan in. Protected items and unmanaged remote
// items share `protected`; identical changes belong to no group; the excluded items are not
// changes of the plan, so their group holds none of it.
enum class ChangeGroup { modify, add, delete_, protected_, excluded };

inline constexpr std::array<ChangeGroup, 5> allChangeGroups{
    ChangeGroup::modify, ChangeGroup::add, ChangeGroup::delete_, ChangeGroup::protected_,
    ChangeGroup::excluded};

// "modify", "add", "delete", "protected", "excluded".
QString rawValue(ChangeGroup group);
// Case-sensitive: "Modify" and "identical" name no group.
std::optional<ChangeGroup> changeGroupFromRawValue(const QString& raw);

bool belongsTo(const SyncChange& change, ChangeGroup group);
// The changes of `group`, in plan order.
std::vector<SyncChange> changesOf(ChangeGroup group, const std::vector<SyncChange>& plan);

inline size_t qHash(ChangeGroup group, size_t seed = 0) {
    return ::qHash(rawValue(group), seed);
}

} // namespace vistrel
