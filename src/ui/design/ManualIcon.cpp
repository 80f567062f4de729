/*
 * Draws a glyph as a cached pixmap, either as a widget of its own or through the static paint that
 * other painting code calls. The widget only holds a glyph and an optional colour, and its
 * paintEvent hands both to that same function.
 */
#include "ui/design/ManualIcon.h"

#include "ui/design/GlyphPainting.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

ManualIcon::ManualIcon(ManualGlyph glyph, QWidget* parent)
    : QWidget(parent)
    , m_glyph(glyph) {
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
}

void ManualIcon::setGlyph(ManualGlyph glyph) {
    m_glyph = glyph;
    update();
}

void ManualIcon::setColor(std::optional<DesignColor> color) {
    m_color = color;
    update();
}

// Looked up at each paint, so a palette change shows without calling setColor again.
QColor ManualIcon::resolvedColor() const {
    return m_color ? designColor(*m_color, palette()) : palette().color(foregroundRole());
}

void ManualIcon::paint(QPainter& painter, ManualGlyph glyph, const QRectF& target,
                       const QColor& color) {
    const qreal side = std::min(target.width(), target.height());
    // Whole pixels: the cache holds one image per size.
    const int pixels = int(std::lround(side));
    if (pixels <= 0)
        return;
    // Centres the rounded square: a target of 30 by 20 gives a 20 pixel icon with 5 free on the
    // left and right.
    const QRectF square(target.center().x() - pixels / 2.0, target.center().y() - pixels / 2.0,
                        pixels, pixels);
    // The pixmap is requested for the device's pixel ratio to stay sharp on dense screens.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    painter.drawPixmap(square.topLeft(),
                       manualIconPixmap(glyph, color, QSize(pixels, pixels), ratio));
}

void ManualIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, m_glyph, QRectF(rect()), resolvedColor());
}

} // namespace vistrel
