/*
 * Fills a widget that takes whatever room its layout gives with brand blue at 6 % opacity; the
 * colour is read from the palette at each paint, so none is kept.
 */
#include "ui/badges/BadgeSheetParts.h"

#include "ui/design/DesignColor.h"

#include <QPainter>

namespace vistrel {

CardStage::CardStage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("cardStage"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CardStage::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(),
                            withOpacity(designColor(DesignColor::brandBlue, palette()), 0.06));
}

} // namespace vistrel
