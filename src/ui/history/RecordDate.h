#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"

#include <QString>

namespace vistrel {

// The date of a record as its row shows it: the medium date and the time with seconds
// (skeletons yMMMd and jms) in the language's locale and the user's time zone. Kept apart from
// the record's type, so the record's header does not bring in the interface's date helper.
QString recordDateText(Date date, AppLanguage language);

} // namespace vistrel
