#include "ui/design/DesignSetup.h"

#include "ui/design/BrandFonts.h"
#include "ui/design/HoverNativeButtonStyle.h"

#include <QApplication>

namespace vistrel {

void installDesign(QApplication& application) {
    Q_UNUSED(application);
    QApplication::setStyle(new HoverNativeButtonStyle);
    brandFontFamily();
}

} // namespace vistrel
