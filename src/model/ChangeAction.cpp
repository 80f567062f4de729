/*
 * Both directions go through the one table `changeActionNames`, so a written name parses back.
 */
#include "model/ChangeAction.h"

namespace vistrel {

QString rawValue(ChangeAction action) {
    return changeActionNames.nameOf(action);
}

std::optional<ChangeAction> changeActionFromRawValue(const QString& raw) {
    return changeActionNames.parse(raw);
}

} // namespace vistrel
