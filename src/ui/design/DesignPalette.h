#pragma once

#include "model/DisplaySettings.h"

#include <QPalette>

class QApplication;

namespace vistrel {

// The application's own palettes for Fusion, built from the colour table.
QPalette lightPalette();
QPalette darkPalette();

// Applies a look to the whole application: `light` and `dark` their palette, `system` the
// palette of the desktop's scheme (`systemIsDark`). A window that set a palette of its own
// loses it and follows the application, as every other window does.
void applyAppearance(QApplication& application, AppAppearance appearance, bool systemIsDark);

} // namespace vistrel
