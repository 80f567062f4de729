#include "model/ChangeAction.h"

namespace vistrel {

QString rawValue(ChangeAction action) {
    switch (action) {
    case ChangeAction::add:
        return QStringLiteral("add");
    case ChangeAction::modify:
        return QStringLiteral("modify");
    case ChangeAction::delete_:
        return QStringLiteral("delete");
    case ChangeAction::identical:
        return QStringLiteral("identical");
    case ChangeAction::protected_:
        return QStringLiteral("protected");
    case ChangeAction::unmanagedRemote:
        return QStringLiteral("unmanagedRemote");
    }
    return {};
}

std::optional<ChangeAction> changeActionFromRawValue(const QString& raw) {
    for (ChangeAction action : allChangeActions) {
        if (rawValue(action) == raw)
            return action;
    }
    return std::nullopt;
}

} // namespace vistrel
