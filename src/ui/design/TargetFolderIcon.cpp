/*
 * Draws a folder symbol and lays a smaller arrow over it. The free function works on whatever
 * painter it is given, and the widget calls it with its own rectangle and palette colour.
 */
#include "ui/design/TargetFolderIcon.h"

#include "ui/design/GlyphPainting.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

void paintTargetFolderIcon(QPainter& painter, const QRectF& target, const QColor& color) {
    const qreal side = std::min(target.width(), target.height());
    const QRectF square(target.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    // The pixmaps are requested in whole points, while their positions keep their fractions: a
    // side of 20.4 asks for 20.
    const QSize whole(int(std::round(side)), int(std::round(side)));
    painter.drawPixmap(square.topLeft(), symbolPixmap(Symbol::folderFill, color, whole, ratio));
    // The arrow at 8 of the folder's 17, a little below the middle, where the folder's body is.
    const qreal arrowSide = side * 8.0 / 17.0;
    // For a side of 34 the arrow is 16 wide and its centre lies 3 below the middle of the square.
    const QPointF centre = square.center() + QPointF(0, side * 1.5 / 17.0);
    const QRectF arrow(centre - QPointF(arrowSide / 2, arrowSide / 2),
                       QSizeF(arrowSide, arrowSide));
    const QSize arrowPixels(int(std::round(arrowSide)), int(std::round(arrowSide)));
    // The arrow comes second so that it lies on the folder, and its colour does not follow
    // `color`.
    painter.drawPixmap(arrow.topLeft(),
                       symbolPixmap(Symbol::arrowDown, designColor(DesignColor::bubbleText, false),
                                    arrowPixels, ratio));
}

TargetFolderIcon::TargetFolderIcon(int side, QWidget* parent)
    : QWidget(parent)
    , m_side(side) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TargetFolderIcon::setColor(DesignColor color) {
    m_color = color;
    update();
}

void TargetFolderIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintTargetFolderIcon(painter, rect(), designColor(m_color, palette()));
}

} // namespace vistrel
