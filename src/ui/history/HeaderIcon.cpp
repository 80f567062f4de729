/*
 * Paints a round tinted icon with its symbol centred and an optional dot above both. The strength
 * of the fill comes from the button's hover amount, read at each paint; setShowsDot only stores
 * the flag and asks for a repaint.
 */
#include "ui/history/HeaderIcon.h"

#include "ui/design/BrandButtonStyle.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverDecoration.h"

#include <QPainter>

namespace vistrel {

HeaderIcon::HeaderIcon(Symbol symbol, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HeaderIcon::setShowsDot(bool shows) {
    if (shows == m_showsDot)
        return;
    m_showsDot = shows;
    update();
}

// With a side of 32 and a dot of 7, the dot's left edge lands at 22 and its right edge at 29.
QRectF HeaderIcon::dotRect() const {
    // On the top-trailing corner, drawn 3 px in and 3 px down so it stays on the circle.
    return QRectF(side - dotSide - 3, 3, dotSide, dotSide);
}

void HeaderIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so circle, symbol and dot fade together while the icon is
    // disabled.
    if (!isEnabled())
        painter.setOpacity(0.4);
    HoverDecorationSpec tint;
    tint.kind = HoverDecorationSpec::Kind::tint;
    tint.color = DesignColor::brandBlue;
    tint.opacity = 0.09;
    tint.shape = HoverShape::circle;
    const HoverLook look = hoverLook(tint, buttonHoverAmount(this));
    const QColor blue = designColor(DesignColor::brandBlue, palette());
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(blue, look.fillOpacity));
    painter.drawEllipse(QRectF(0, 0, side, side));
    const QPixmap image =
        symbolPixmap(m_symbol, blue, QSize(symbolSide, symbolSide), devicePixelRatioF());
    // (32 - 16) / 2 puts the symbol 8 px from each edge.
    painter.drawPixmap(QPointF((side - symbolSide) / 2.0, (side - symbolSide) / 2.0), image);
    if (m_showsDot) {
        painter.setBrush(designColor(DesignColor::brandAmber, palette()));
        painter.drawEllipse(dotRect());
    }
}

} // namespace vistrel
