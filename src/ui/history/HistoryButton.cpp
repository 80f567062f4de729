#include "ui/history/HistoryButton.h"

#include <QKeyEvent>
#include <QPainter>

namespace vistrel {

HistoryButton::HistoryButton(QWidget* parent)
    : BrandButtonStyle(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void HistoryButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (isEnabled())
            click();
        event->accept();
        return;
    }
    BrandButtonStyle::keyPressEvent(event);
}

void HistoryButton::paintEvent(QPaintEvent* event) {
    BrandButtonStyle::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = palette().color(QPalette::Highlight);
    ring.setAlphaF(0.6);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), m_ringRadius, m_ringRadius);
}

} // namespace vistrel
