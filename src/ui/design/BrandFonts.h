#pragma once

#include <QFont>
#include <QString>

namespace vistrel {

// Cabin, the product's lettering (the wordmark and the lettering card only; every text of the
// interface is in the desktop's font). Its Regular and Bold faces are bundled; the first call
// registers them with Qt.
QString brandFontFamily();
QFont brandFont(QFont::Weight weight, qreal pixelSize);

} // namespace vistrel
