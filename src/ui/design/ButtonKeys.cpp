/*
 * Two helpers shared by buttons: one turns a key press into a click, the other draws the focus
 * ring.
 */
#include "ui/design/ButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

namespace vistrel {

bool pressOnReturn(QAbstractButton& button, QKeyEvent& event) {
    if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) ||
        event.modifiers() != Qt::NoModifier)
        return false;
    // A disabled button still accepts the key, so it does not travel on to the parent.
    if (button.isEnabled())
        button.click();
    event.accept();
    return true;
}

void paintFocusRing(QPainter& painter, const QWidget& widget, const QRectF& area, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = widget.palette().color(QPalette::Highlight);
    ring.setAlphaF(0.6f);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the outline, so one point falls outside the area and needs room there.
    painter.drawRoundedRect(area, radius, radius);
    painter.restore();
}

} // namespace vistrel
