#pragma once

#include "core/ValueNames.h"

#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// What a plan does with one path.
enum class ChangeAction { add, modify, delete_, identical, protected_, unmanagedRemote };

inline constexpr auto changeActionNames = valueNames<ChangeAction>(
    {u"add", u"modify", u"delete", u"identical", u"protected", u"unmanagedRemote"});
inline constexpr auto allChangeActions = changeActionNames.values();

QString rawValue(ChangeAction action);
std::optional<ChangeAction> changeActionFromRawValue(const QString& raw);
// The only actions a transfer carries out and the user can select or deselect.
inline bool isMutation(ChangeAction action) {
    return action == ChangeAction::add || action == ChangeAction::modify ||
           action == ChangeAction::delete_;
}

} // namespace vistrel
