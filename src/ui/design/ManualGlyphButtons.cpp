/*
 * Draws two kinds of tinted icon button, a round one and a rectangular one with an optional title.
 * Each keeps its label as a key and resolves it again when the locale changes, which refreshes the
 * tooltip and the accessible name. Painting runs from the hover amount through tintSpec and
 * hoverLook to paintTint, and then ManualIcon draws the glyph on top. The round drawing is a free
 * function, so it works from its arguments and needs no button.
 */
#include "ui/design/ManualGlyphButtons.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverDecoration.h"
#include "ui/design/ManualIcon.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {

namespace {

// Leaves the painter with a thin pen and no brush. paintRoundGlyph counts on the missing brush
// when it draws its focus ring, which would otherwise be filled.
void paintTint(QPainter& painter, const QPainterPath& shape, const QColor& color,
               const HoverLook& look) {
    painter.fillPath(shape, withOpacity(color, look.fillOpacity));
    painter.setPen(QPen(withOpacity(color, look.strokeOpacity), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

// Describes the look at rest; hoverLook works out the opacities for the current hover amount. The
// fill differs between the two buttons, the outline does not.
HoverDecorationSpec tintSpec(DesignColor color, double fill) {
    HoverDecorationSpec spec;
    spec.kind = HoverDecorationSpec::Kind::tint;
    spec.color = color;
    spec.opacity = fill;
    spec.stroke = 0.15;
    return spec;
}

constexpr int actionIconSide = 18; // 18.2 points, drawn on whole pixels
constexpr int actionSpacing = 6;
constexpr int actionPadding = 10;
// The least height in both forms, and the whole width when no title is shown.
constexpr int actionMinimum = 35;

} // namespace

ManualRoundButton::ManualRoundButton(ManualGlyph glyph, DesignColor color, QString label, int size,
                                     QWidget* parent)
    : BrandButtonStyle(parent)
    , m_glyph(glyph)
    , m_color(color)
    , m_label(std::move(label))
    , m_size(size) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslate();
}

// m_label stays the untranslated key, so this can run again for each new language.
void ManualRoundButton::retranslate() {
    const QString text = environmentText(this, m_label);
    setToolTip(text);
    setAccessibleName(text);
}

void ManualRoundButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    BrandButtonStyle::changeEvent(event);
}

// Leaves out the corners of the square widget. At 30 by 30 the radius is 15, and a press at 2,2
// lies 13 from the centre on both axes: 169 + 169 = 338 is more than 225, so it misses. QRectF
// gives the exact centre, where QRect would round it.
bool ManualRoundButton::hitButton(const QPoint& position) const {
    const QPointF offset = QPointF(position) - QRectF(rect()).center();
    const qreal radius = std::min(width(), height()) / 2.0;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void paintRoundGlyph(QPainter& painter, const QRectF& circle, ManualGlyph glyph, DesignColor tint,
                     const QPalette& palette, double hover, bool focused) {
    const QColor color = designColor(tint, palette);
    QPainterPath shape;
    // Half a pixel inwards, so that the outline is not cut off at the widget's edge.
    shape.addEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    paintTint(painter, shape, color, hoverLook(tintSpec(tint, 0.11), hover));
    if (focused) {
        // Reached with Tab: a ring inside the circle.
        painter.setPen(QPen(designColor(DesignColor::accentText, palette), 2));
        // The pen is 2 wide and centred on this ellipse, so the ring covers 0.5 to 2.5 inside the
        // circle's edge.
        painter.drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    // A circle 30 wide asks for 15.6, which ManualIcon::paint rounds to 16 whole pixels around the
    // same centre.
    const qreal iconSide = 0.52 * circle.width();
    ManualIcon::paint(
        painter, glyph,
        QRectF(circle.center() - QPointF(iconSide / 2, iconSide / 2), QSizeF(iconSide, iconSide)),
        color);
}

void ManualRoundButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled button fades, so it does not look as if it would answer.
    painter.setOpacity(pressedOpacity() * (isEnabled() ? 1.0 : 0.5));
    // If a layout makes the widget oblong, the circle takes the shorter side and stays centred,
    // matching hitButton.
    const qreal side = std::min(width(), height());
    const QRectF circle(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    paintRoundGlyph(painter, circle, m_glyph, m_color, palette(), hoverAmount(), hasFocus());
}

ManualActionButton::ManualActionButton(ManualGlyph glyph, DesignColor color, QString label,
                                       bool showsTitle, QWidget* parent)
    : BrandButtonStyle(parent)
    , m_glyph(glyph)
    , m_color(color)
    , m_label(std::move(label))
    , m_showsTitle(showsTitle) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAppFont(this, AppFont::caption().weighted(QFont::Medium));
    retranslate();
}

// The title uses the text variant of the colour, except on a disabled save button, where
// paintEvent takes this colour for the tint and glyph too.
QColor ManualActionButton::labelColor() const {
    if (!isEnabled() && m_glyph == ManualGlyph::save)
        return designColor(DesignColor::secondaryLabel, palette());
    return designColor(textColourOf(m_color), palette());
}

void ManualActionButton::retranslate() {
    // Set before updateGeometry, because sizeHint measures m_title. paintEvent draws this plain
    // string, not text() with its doubled ampersands.
    m_title = environmentText(this, m_label);
    setToolTip(m_title);
    setAccessibleName(m_title);
    // The title it draws is its text, as any button's (an "&" stays a character).
    setText(m_showsTitle ? QString(m_title).replace(u'&', QStringLiteral("&&")) : QString());
    updateGeometry();
    update();
}

void ManualActionButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
    BrandButtonStyle::changeEvent(event);
}

// With a title the width is 10 + 18 + 6 + text + 10, so a text 60 wide gives 104. paintEvent
// places its parts with the same constants, and the two must change together.
QSize ManualActionButton::sizeHint() const {
    if (!m_showsTitle)
        return QSize(actionMinimum, actionMinimum);
    const QFontMetrics metrics(font());
    const int width = actionPadding + actionIconSide + actionSpacing +
                      metrics.horizontalAdvance(m_title) + actionPadding;
    return QSize(width, std::max(actionMinimum, metrics.height()));
}

void ManualActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled button looks it: faded, or for "save" in the secondary colour.
    const bool faded = !isEnabled() && m_glyph != ManualGlyph::save;
    painter.setOpacity(pressedOpacity() * (faded ? disabledOpacity : 1.0));
    // The tint and the glyph in the plain colour, the title in its text entry, which reads.
    const QColor color = isEnabled() || m_glyph != ManualGlyph::save
                             ? designColor(m_color, palette())
                             : labelColor();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    HoverDecorationSpec spec = tintSpec(m_color, 0.09);
    paintTint(painter, shape, color, hoverLook(spec, hoverAmount()));
    const qreal middle = height() / 2.0;
    // With a title the icon starts at the padding, 10. Without one it is centred: (35 - 18) / 2 =
    // 8.5.
    const qreal iconLeft = m_showsTitle ? actionPadding : (width() - actionIconSide) / 2.0;
    ManualIcon::paint(
        painter, m_glyph,
        QRectF(iconLeft, middle - actionIconSide / 2.0, actionIconSide, actionIconSide), color);
    if (!m_showsTitle)
        return;
    painter.setPen(labelColor());
    painter.setFont(font());
    // 10 + 18 + 6 = 34 in the titled form. The text box runs on to the right edge, which leaves
    // the final padding as slack.
    const qreal textLeft = iconLeft + actionIconSide + actionSpacing;
    painter.drawText(QRectF(textLeft, 0, width() - textLeft, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

} // namespace vistrel
