/*
 * Paints a symbol and three lines of text on a rounded plate, fitting the words to the width the
 * layout gives. setTile stores the data; the title is a key that retranslate resolves again on a
 * locale change, while value and detail are used as given. sizeHint, shownDetail and paintEvent
 * take their fonts from fonts(), so measuring and drawing agree. The lines narrow differently:
 * title and value shrink and are then cut, whereas the detail changes form and finally gives way
 * to a blank.
 */
#include "ui/design/DeploymentMetricTile.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/MonospacedDigits.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {

namespace {

// These measures do not follow the text size; only the fonts, and the symbol inside its frame, do.
constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 9;
constexpr int symbolFrame = 28;
constexpr int spacing = 10;
constexpr int lineSpacing = 2;
constexpr qreal cornerRadius = 10;
constexpr qreal smallestScale = 0.85;

// A font made smaller, down to 0.85 of its size, until `text` fits `room`.
QFont shrunkToFit(QFont font, const QString& text, qreal room) {
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // An empty text has no width to divide by and keeps its font.
    if (width <= room || width <= 0)
        return font;
    // A text 100 wide in a room of 90 is scaled by 0.9; in a room of 60 it stops at 0.85 and
    // drawLine cuts the rest. The font must be sized in points, since pointSizeF() is -1 for one
    // sized in pixels.
    font.setPointSizeF(font.pointSizeF() * std::max(smallestScale, room / width));
    return font;
}

void drawLine(QPainter& painter, const QFont& font, const QString& text, qreal left, qreal top,
              qreal room, bool monospacedDigits) {
    const QFontMetricsF metrics(font);
    // drawText places text by its baseline, so the ascent is added below to the line's top. Only
    // an uncut text takes the monospaced route; a cut one is drawn plainly.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    painter.setFont(font);
    if (monospacedDigits && shown == text)
        drawWithMonospacedDigits(painter, QPointF(left, top + metrics.ascent()), shown);
    else
        painter.drawText(QPointF(left, top + metrics.ascent()), shown);
}

} // namespace

QString fittedMetricDetail(const std::optional<MetricDetail>& detail, qreal fullWidth,
                           qreal compactWidth, qreal room) {
    // The detail is never cut. With widths of 120 and 70, a room of 100 gets the compact form and
    // a room of 60 the blank.
    if (detail && fullWidth <= room)
        return detail->full;
    if (detail && compactWidth <= room)
        return detail->compact;
    return QStringLiteral(" ");
}

DeploymentMetricTile::DeploymentMetricTile(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The tile's own font is its title's; the others are resolved at the same text size.
    setAppFont(this, AppFont::caption());
}

void DeploymentMetricTile::setTile(const QString& title, const QString& value, Symbol symbol,
                                   DesignColor tint, const std::optional<MetricDetail>& detail) {
    // Must be worked out before the members are overwritten. A value that changes only its digits,
    // from 41 to 42, keeps its length and, with monospaced digits, its width, so it repaints
    // without a new layout pass.
    const bool resized = value.size() != m_value.size() || detail != m_detail;
    m_value = value;
    m_symbol = symbol;
    m_tint = tint;
    m_detail = detail;
    // m_detail is already stored because retranslate() reads it for the tooltip. Under an
    // unchanged title the detail may still be new, so the other branch sets the tooltip itself.
    if (title != m_titleKey) {
        m_titleKey = title;
        retranslate();
    } else {
        setToolTip(m_detail ? m_detail->full : m_title);
    }
    // Screen readers get the full detail even where the tile draws the compact form or the blank.
    setAccessibleDescription(m_detail ? m_value + QStringLiteral(" · ") + m_detail->full : m_value);
    if (resized)
        updateGeometry();
    update();
}

void DeploymentMetricTile::retranslate() {
    m_title = environmentText(this, m_titleKey);
    setAccessibleName(m_title);
    setToolTip(m_detail ? m_detail->full : m_title);
    updateGeometry();
    update();
}

void DeploymentMetricTile::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

DeploymentMetricTile::Fonts DeploymentMetricTile::fonts() const {
    const AppTextSize size = environmentTextSize(this);
    // The order must follow the members of Fonts: title, value, detail. Nothing is cached, so a
    // new text size is picked up at the next call.
    return {AppFont::caption().resolvedFont(size),
            AppFont::fixed(18, QFont::DemiBold, FontDesign::rounded)
                .withMonospacedDigits()
                .resolvedFont(size),
            AppFont::caption2().withMonospacedDigits().resolvedFont(size)};
}

qreal DeploymentMetricTile::textRoom() const {
    // The fixed parts take 62 pixels; a tile 60 wide would give -2, which becomes a room of 0.
    return std::max(0, width() - 2 * horizontalPadding - symbolFrame - spacing);
}

QString DeploymentMetricTile::shownDetail() const {
    const QFont font = fonts().detail;
    return fittedMetricDetail(m_detail, m_detail ? monospacedDigitsWidth(font, m_detail->full) : 0,
                              m_detail ? monospacedDigitsWidth(font, m_detail->compact) : 0,
                              textRoom());
}

QSize DeploymentMetricTile::sizeHint() const {
    const Fonts f = fonts();
    const QFontMetricsF title(f.title);
    const QFontMetricsF value(f.value);
    const QFontMetricsF detail(f.detail);
    qreal text =
        std::max(title.horizontalAdvance(m_title), monospacedDigitsWidth(f.value, m_value));
    // Only the compact form counts towards the hint, so the full one appears when the layout
    // happens to offer more.
    if (m_detail)
        text = std::max(text, monospacedDigitsWidth(f.detail, m_detail->compact));
    // The detail's height is counted even without a detail. Line heights of 16, 22 and 14 give a
    // column of 56 and, with the padding, a tile 74 high.
    const qreal column =
        title.height() + lineSpacing + value.height() + lineSpacing + detail.height();
    return QSize(int(std::ceil(2 * horizontalPadding + symbolFrame + spacing + text)),
                 int(std::ceil(2 * verticalPadding + std::max<qreal>(symbolFrame, column))));
}

QSize DeploymentMetricTile::minimumSizeHint() const {
    // Columns share what the row offers; a narrow one shrinks, then cuts, its words.
    return QSize(2 * horizontalPadding + symbolFrame + spacing, sizeHint().height());
}

void DeploymentMetricTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QPainterPath plate;
    plate.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(plate,
                     withOpacity(designColor(DesignColor::quaternaryLabel, palette()), 0.32));

    const Fonts f = fonts();
    const qreal middle = area.center().y();
    const QColor tint = designColor(m_tint, palette());
    // The symbol follows the text size inside its fixed frame.
    const int symbolSide =
        std::min(symbolFrame, int(std::round(22 * textSizeScale(environmentTextSize(this)))));
    // At scale 1 the symbol is 22 wide and leaves 3 pixels on each side; at 1.3 it would be 29, is
    // held to 28 and leaves none.
    const qreal symbolLeft = horizontalPadding + (symbolFrame - symbolSide) / 2.0;
    const QRectF symbolBox(symbolLeft, middle - symbolSide / 2.0, symbolSide, symbolSide);
    painter.drawPixmap(
        symbolBox.topLeft(),
        symbolPixmap(m_symbol, tint, QSize(symbolSide, symbolSide), devicePixelRatioF()));

    const qreal left = horizontalPadding + symbolFrame + spacing;
    const qreal room = textRoom();
    const QFont titleFont = shrunkToFit(f.title, m_title, room);
    const QFont valueFont = shrunkToFit(f.value, m_value, room);
    // Slot heights come from the unshrunk fonts, so the lines below keep their place when a title
    // or value shrinks. The smaller text is centred in its slot: 14 high in a slot of 16, it
    // starts 1 pixel lower.
    const qreal titleHeight = QFontMetricsF(f.title).height();
    const qreal valueHeight = QFontMetricsF(f.value).height();
    const qreal detailHeight = QFontMetricsF(f.detail).height();
    const qreal column = titleHeight + lineSpacing + valueHeight + lineSpacing + detailHeight;
    qreal top = middle - column / 2;
    const QColor secondary = designColor(DesignColor::secondaryLabel, palette());
    // drawLine sets the font but not the pen, so each change of colour comes before its line.
    painter.setPen(secondary);
    drawLine(painter, titleFont, m_title, left,
             top + (titleHeight - QFontMetricsF(titleFont).height()) / 2, room, false);
    top += titleHeight + lineSpacing;
    painter.setPen(palette().color(QPalette::WindowText));
    drawLine(painter, valueFont, m_value, left,
             top + (valueHeight - QFontMetricsF(valueFont).height()) / 2, room, true);
    top += valueHeight + lineSpacing;
    painter.setPen(secondary);
    // The detail keeps its font size, because shownDetail() has already chosen a form for this
    // same textRoom().
    drawLine(painter, f.detail, shownDetail(), left, top, room, true);
}

} // namespace vistrel
