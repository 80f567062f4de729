#include "model/ChangeAction.h"

#include "core/ValueNames.h"

namespace vistrel {

constexpr auto changeActionNames = valueNames<ChangeAction>(
    {u"add", u"modify", u"delete", u"identical", u"protected", u"unmanagedRemote"});

QString rawValue(ChangeAction action) {
    return changeActionNames.nameOf(action);
}

std::optional<ChangeAction> changeActionFromRawValue(const QString& raw) {
    return changeActionNames.parse(raw);
}

} // namespace vistrel
