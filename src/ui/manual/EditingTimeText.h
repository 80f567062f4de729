#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"

#include <QString>

namespace vistrel {

// The hour and minute of a save or a send in the language's locale ("15:30", "3:30 PM").
// Apart from the card: the date forms of the locale helper and of the JSON helper share a
// name.
QString editingTimeText(Date date, AppLanguage language);

} // namespace vistrel
