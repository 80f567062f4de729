#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// What a plan does with one path.
enum class ChangeAction { add, modify, delete_, identical, protected_, unmanagedRemote };

inline constexpr std::array<ChangeAction, 6> allChangeActions{
    ChangeAction::add,       ChangeAction::modify,     ChangeAction::delete_,
    ChangeAction::identical, ChangeAction::protected_, ChangeAction::unmanagedRemote};

// "add", "modify", "delete", "identical", "protected", "unmanagedRemote".
QString rawValue(ChangeAction action);
std::optional<ChangeAction> changeActionFromRawValue(const QString& raw);
// The only actions a transfer carries out and the user can select or deselect.
inline bool isMutation(ChangeAction action) {
    return action == ChangeAction::add || action == ChangeAction::modify ||
           action == ChangeAction::delete_;
}

} // namespace vistrel
