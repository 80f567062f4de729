/*
 * Settles remote conflicts in a plan by policy: it clears the conflict mark and selects or
 * deselects the change, leaving the others untouched.
 */
#include "engine/AutoDeploymentAction.h"

namespace vistrel {

namespace {

bool settlesAutomatically(const SyncChange& change) {
    const bool transfers = change.action == ChangeAction::add ||
                           change.action == ChangeAction::modify ||
                           change.action == ChangeAction::delete_;
    // A protected change keeps its conflict, as does one whose action is not add, modify or
    // delete.
    return change.remoteConflict && transfers && change.protectionAreas.empty();
}

} // namespace

std::vector<SyncChange> applyAutoDeploymentAction(std::vector<SyncChange> changes,
                                                  AutoRemoteConflictPolicy policy) {
    if (policy == AutoRemoteConflictPolicy::ask)
        return changes;
    for (SyncChange& change : changes) {
        if (!settlesAutomatically(change))
            continue;
        change.remoteConflict.reset();
        // Under `remote` the change stays in the plan, only deselected.
        change.isSelected = policy == AutoRemoteConflictPolicy::local;
    }
    return changes;
}

} // namespace vistrel
