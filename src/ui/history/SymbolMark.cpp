/*
 * Draws one symbol turned about the middle of its widget. Changes of look only ask for a repaint,
 * while the frame's width alters the size hint and so goes through the layout.
 */
#include "ui/history/SymbolMark.h"

#include "ui/design/BrandButtonStyle.h"
#include "ui/design/GlyphPainting.h"

#include <QPainter>

#include <algorithm>
#include <numbers>

namespace vistrel {

SymbolMark::SymbolMark(Symbol symbol, DesignColor color, int side, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_color(color)
    , m_side(side)
    , m_frameWidth(side) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolMark::setSymbol(Symbol symbol, DesignColor color) {
    m_symbol = symbol;
    m_color = color;
    update();
}

void SymbolMark::setHoveredColor(std::optional<DesignColor> color) {
    m_hoveredColor = color;
    update();
}

// An unchanged angle costs no repaint.
void SymbolMark::setAngle(double radians) {
    if (radians == m_angle)
        return;
    m_angle = radians;
    update();
}

// A width below the side is raised to it: with a side of 20, asking for 12 gives 20.
void SymbolMark::setFrameWidth(int width) {
    m_frameWidth = std::max(width, m_side);
    updateGeometry();
}

QSize SymbolMark::sizeHint() const {
    return QSize(m_frameWidth, m_side);
}

void SymbolMark::paintEvent(QPaintEvent*) {
    const DesignColor color = m_hoveredColor && isButtonHovered(this) ? *m_hoveredColor : m_color;
    const QPixmap image = symbolPixmap(m_symbol, designColor(color, palette()),
                                       QSize(m_side, m_side), devicePixelRatioF());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    // The origin was moved to the centre first, so the turn is about it; the image then starts
    // half a side up and left.
    painter.rotate(m_angle * 180 / std::numbers::pi);
    painter.drawPixmap(QPointF(-m_side / 2.0, -m_side / 2.0), image);
}

} // namespace vistrel
