/*
 * Draws a round button and limits its clicks to the circle. The base class supplies the hover and
 * press state that paintEvent() turns into tint and opacity. The label is kept as a key and looked
 * up again whenever the locale changes.
 */
#include "ui/badges/BadgeNavigationButton.h"

#include "ui/design/ButtonKeys.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace vistrel {

BadgeNavigationButton::BadgeNavigationButton(Symbol symbol, QString label, QWidget* parent)
    : BrandButtonStyle(parent)
    , m_symbol(symbol)
    , m_label(std::move(label)) {
    // Reached with Tab, but a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslate();
}

void BadgeNavigationButton::retranslate() {
    const QString words = environmentText(this, m_label);
    setToolTip(words);
    setAccessibleName(words);
}

void BadgeNavigationButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    BrandButtonStyle::changeEvent(event);
}

void BadgeNavigationButton::keyPressEvent(QKeyEvent* event) {
    if (!pressOnReturn(*this, *event))
        BrandButtonStyle::keyPressEvent(event);
}

// Leaves the corners of the square out. With a side of 34 the radius is 17: the point (2, 2) is 15
// off both ways, 450 against 289, and misses; (17, 1) gives 256 and hits.
bool BadgeNavigationButton::hitButton(const QPoint& position) const {
    const QPointF centre = QRectF(rect()).center();
    const QPointF offset = QPointF(position) - centre;
    const qreal radius = side / 2.0;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void BadgeNavigationButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? pressedOpacity() : 0.4);
    // One pixel inside the widget, so the outline's smoothed edge is not cut off.
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPalette& shown = palette();
    painter.setPen(Qt::NoPen);
    painter.setBrush(designColor(DesignColor::controlBackground, shown));
    painter.drawEllipse(circle);
    const double hover = hoverAmount();
    if (hover > 0) {
        // The tint follows the hover amount: halfway in, its opacity is 0.05.
        painter.setBrush(withOpacity(designColor(DesignColor::brandBlue, shown), 0.1 * hover));
        painter.drawEllipse(circle);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(designColor(DesignColor::secondaryLabel, shown), 0.3), 0.5));
    painter.drawEllipse(circle);
    if (hasFocus())
        paintFocusRing(painter, *this, circle, circle.width() / 2);
    // The chevron changes colour at once with isHovered(), not by degrees like the tint.
    const QColor glyph = isHovered() ? designColor(DesignColor::accentText, shown)
                                     : designColor(DesignColor::primaryLabel, shown);
    const qreal glyphSide = 15;
    const QRectF target(circle.center().x() - glyphSide / 2, circle.center().y() - glyphSide / 2,
                        glyphSide, glyphSide);
    paintDrawing(painter, symbolDrawing(m_symbol), target, glyph, 2.4, true);
}

} // namespace vistrel
