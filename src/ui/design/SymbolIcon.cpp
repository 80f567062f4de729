/*
 * Draws a symbol pixmap requested anew at each paint, so the palette colour and the screen's pixel
 * ratio are those of that moment. The setters store what they are given and leave the drawing to
 * the next paint.
 */
#include "ui/design/SymbolIcon.h"

#include "ui/design/GlyphPainting.h"

#include <QPainter>

#include <algorithm>

namespace vistrel {

SymbolIcon::SymbolIcon(Symbol symbol, DesignColor color, QSize frame, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_color(color)
    , m_frame(frame) {
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(frame);
}

void SymbolIcon::setSymbol(Symbol symbol, DesignColor color) {
    m_symbol = symbol;
    m_color = color;
    update();
}

void SymbolIcon::setFrame(QSize frame) {
    if (frame == m_frame)
        return;
    m_frame = frame;
    setFixedSize(frame);
}

void SymbolIcon::paintEvent(QPaintEvent*) {
    const int side = std::min(width(), height());
    // A frame without width or height has nothing to draw, so no painter is opened.
    if (side <= 0)
        return;
    QPainter painter(this);
    const QPixmap image = symbolPixmap(m_symbol, designColor(m_color, palette()), QSize(side, side),
                                       devicePixelRatioF());
    // The spare length is halved: a 30 by 20 frame gives side 20 and the point (5, 0).
    painter.drawPixmap(QPoint((width() - side) / 2, (height() - side) / 2), image);
}

} // namespace vistrel
