#pragma once

#include "core/AppLanguage.h"

#include <QString>

namespace vistrel {

// The title of the window `identifier` in `language`; the same texts label the menu items
// that open those windows.
QString windowTitle(const QString& identifier, AppLanguage language);

} // namespace vistrel
