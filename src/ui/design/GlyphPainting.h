#pragma once

#include "ui/design/ManualGlyph.h"
#include "ui/design/Symbol.h"

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QPixmap>

class QPainter;

namespace vistrel {

// A glyph or symbol as paths in its 24 × 24 design space, parsed once for the whole run.
struct GlyphDrawing {
    QPainterPath stroke;
    QPainterPath fill;
    QPainterPath cutStroke;
    QPainterPath cutFill;
    bool pdfLabel = false; // the "PDF" lettering of the pdf glyph

    bool hasCuts() const { return !cutStroke.isEmpty() || !cutFill.isEmpty(); }
};

const GlyphDrawing& glyphDrawing(ManualGlyph glyph);
const GlyphDrawing& symbolDrawing(Symbol symbol);

// Draws `drawing` fitted into the square `target`. Lines are `strokeWidth` wide in design
// units when `widthInDesignUnits`, else in the painter's units. Cuts clear what lies below,
// so a drawing with cuts is painted only into an image of its own (see drawingPixmap).
void paintDrawing(QPainter& painter, const GlyphDrawing& drawing, const QRectF& target,
                  const QColor& color, qreal strokeWidth, bool widthInDesignUnits);

// The drawing as a square image, lines 2 design units wide, for `size` logical pixels at
// `devicePixelRatio`. Images are kept in QPixmapCache by drawing, colour, size and ratio, so
// cells and buttons drawn again and again neither parse nor stroke.
QPixmap glyphPixmap(ManualGlyph glyph, const QColor& color, QSize size, qreal devicePixelRatio);
QPixmap symbolPixmap(Symbol symbol, const QColor& color, QSize size, qreal devicePixelRatio);

// The same for ManualIcon, whose lines keep 1.65 logical pixels at every size.
inline constexpr qreal manualIconLineWidth = 1.65;
QPixmap manualIconPixmap(ManualGlyph glyph, const QColor& color, QSize size,
                         qreal devicePixelRatio);

// Icons drawn from these images at whatever size they are asked for; disabled, they fade.
QIcon glyphIcon(ManualGlyph glyph, const QColor& color);
QIcon symbolIcon(Symbol symbol, const QColor& color);

} // namespace vistrel
