/*
 * Sorts a plan's changes into display groups and converts a group to and from its raw text. The
 * header's hash is computed from that same text, so editing a string here changes both the lookup
 * and the hash.
 */
#include "app/viewmodels/ChangeGroup.h"

#include <algorithm>

namespace vistrel {

QString rawValue(ChangeGroup group) {
    switch (group) {
    case ChangeGroup::modify:
        return QStringLiteral("modify");
    case ChangeGroup::add:
        return QStringLiteral("add");
    case ChangeGroup::delete_:
        return QStringLiteral("delete");
    case ChangeGroup::protected_:
        return QStringLiteral("protected");
    case ChangeGroup::excluded:
        return QStringLiteral("excluded");
    }
    return {};
}

// Inverts rawValue by trying the entries of allChangeGroups, so a group left out of that array
// could never be found.
std::optional<ChangeGroup> changeGroupFromRawValue(const QString& raw) {
    for (const ChangeGroup group : allChangeGroups)
        if (rawValue(group) == raw)
            return group;
    return std::nullopt;
}

bool belongsTo(const SyncChange& change, ChangeGroup group) {
    switch (group) {
    case ChangeGroup::modify:
        return change.action == ChangeAction::modify;
    case ChangeGroup::add:
        return change.action == ChangeAction::add;
    case ChangeGroup::delete_:
        return change.action == ChangeAction::delete_;
    case ChangeGroup::protected_:
        return change.action == ChangeAction::protected_ ||
               change.action == ChangeAction::unmanagedRemote;
    case ChangeGroup::excluded:
        return false;
    }
    return false;
}

// Returns copies and leaves the plan as it is: a plan of add, identical, add gives two entries for
// `add`.
std::vector<SyncChange> changesOf(ChangeGroup group, const std::vector<SyncChange>& plan) {
    std::vector<SyncChange> picked;
    std::copy_if(plan.begin(), plan.end(), std::back_inserter(picked),
                 [group](const SyncChange& change) { return belongsTo(change, group); });
    return picked;
}

} // namespace vistrel
