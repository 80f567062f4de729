/*
 * Fills its whole area, one pixel high and as wide as the layout allows, with the palette's
 * quaternary label colour.
 */
#include "ui/history/HistoryDivider.h"

#include <QPainter>

namespace vistrel {

HistoryDivider::HistoryDivider(QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HistoryDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), designColor(DesignColor::quaternaryLabel, palette()));
}

} // namespace vistrel
