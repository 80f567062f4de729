/*
 * Fills a widget fixed at one pixel high; reading the palette on each paint lets the colour follow
 * the look.
 */
#include "ui/design/DividerLine.h"

#include "ui/design/DesignColor.h"

#include <QPainter>

namespace vistrel {

DividerLine::DividerLine(QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DividerLine::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), designColor(DesignColor::quaternaryLabel, palette()));
}

} // namespace vistrel
