#pragma once

#include "model/ChangeAction.h"

#include <QString>

namespace vistrel {

// The tag of a change's action ("AJOUTER"…), a key of the translation tables: the plan's rows,
// the transfer report and the history's per-file results say an action the same way.
QString actionTagKey(ChangeAction action);

} // namespace vistrel
