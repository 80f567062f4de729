/*
 * Adds keyboard pressing and a focus ring to the brand button, leaving other keys and the button's
 * own look to the base class.
 */
#include "ui/history/HistoryButton.h"

#include "ui/design/ButtonKeys.h"

#include <QKeyEvent>
#include <QPainter>

namespace vistrel {

HistoryButton::HistoryButton(QWidget* parent)
    : BrandButtonStyle(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void HistoryButton::keyPressEvent(QKeyEvent* event) {
    if (!pressOnReturn(*this, *event))
        BrandButtonStyle::keyPressEvent(event);
}

void HistoryButton::paintEvent(QPaintEvent* event) {
    BrandButtonStyle::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // Painted after the base so it lies on top, one pixel in from each edge.
    paintFocusRing(painter, *this, QRectF(rect()).adjusted(1, 1, -1, -1), m_ringRadius);
}

} // namespace vistrel
