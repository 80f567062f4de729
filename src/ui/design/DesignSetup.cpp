/*
 * Sets up application-wide style, fonts and wheel handling; QApplication takes ownership of the
 * style passed to setStyle.
 */
#include "ui/design/DesignSetup.h"

#include "ui/design/BrandFonts.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/PageWheel.h"

#include <QApplication>

namespace vistrel {

void installDesign(QApplication& application) {
    QApplication::setStyle(new HoverNativeButtonStyle);
    brandFontFamily();
    keepWheelForPage(application);
}

} // namespace vistrel
