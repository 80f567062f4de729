#pragma once

#include <Qt>

namespace vistrel {

// What the rows of the plan, the excluded items and the transfer report give their delegates
// beyond the shown text (Qt::DisplayRole), the full path (Qt::ToolTipRole) and the selection
// box or include-in-retry switch (Qt::CheckStateRole, absent where the row has none).
enum PlanListRole : int {
    // ChangeAction, as an int.
    ActionRole = Qt::UserRole + 1,
    // The size the row shows, in bytes; absent where it shows none.
    SizeRole,
    // The planner's reason, a key of the translation tables; absent without one.
    ReasonRole,
    // The item is a folder whose content the plan leaves alone.
    FolderNoticeRole,
    // The change waits for a remote-conflict choice.
    ConflictRole,
    // AutoDeploymentReport::State, as an int.
    ReportStateRole,
    // A failed row's message, never empty; absent otherwise.
    MessageRole,
    // The French key of the group of rules that excluded the item; empty when none matches.
    ExclusionGroupRole,
    // The relative path as it stands, also for a folder whose shown text ends with "/".
    RelativePathRole,
    // What a row stays known by while the rows around it move (a report row: its index in
    // the report).
    RowIdentityRole,
};

} // namespace vistrel
