/*
 * Shared helpers for painting list rows: cached fonts, centred symbols, tags, elided text, digits
 * and the click on a check box. The measuring functions pair with drawing ones, tagWidth() and
 * tagHeight() with drawTag(), digitsWidth() with drawDigits(), so a delegate can reserve room
 * first and paint into it later. The drawing functions that change the painter's font, pen or
 * hints save its state and restore it before returning. The one state kept between calls is the
 * last set of fonts, one per thread.
 */
#include "ui/deployment/RowPainting.h"

#include "ui/deployment/PlanRowTexts.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/MonospacedDigits.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>
#include <optional>

namespace vistrel {

RowFonts RowFonts::of(const QWidget* list) {
    // Rows ask for their fonts at every paint and every measure: they are made once per text
    // size and interface font.
    struct Made {
        AppTextSize size;
        QFont interface;
        RowFonts fonts;
    };
    // Holds a single set: a call with another text size or interface font replaces it, so lists of
    // different sizes painted in turn would rebuild the fonts each time.
    static thread_local std::optional<Made> made;
    const AppTextSize size = environmentTextSize(list);
    const QFont interface = QGuiApplication::font();
    if (made && made->size == size && made->interface == interface)
        return made->fonts;
    RowFonts fonts;
    fonts.path = AppFont::body().withDesign(FontDesign::monospaced).resolvedFont(size);
    fonts.pathBold =
        AppFont::body().withDesign(FontDesign::monospaced).weighted(QFont::Bold).resolvedFont(size);
    fonts.caption = AppFont::caption().resolvedFont(size);
    fonts.captionBold = AppFont::caption().weighted(QFont::Bold).resolvedFont(size);
    fonts.captionSemibold = AppFont::caption().weighted(QFont::DemiBold).resolvedFont(size);
    fonts.kind = AppFont::fixed(10, QFont::DemiBold).resolvedFont(size);
    fonts.stateSymbol = AppFont::fixed(18, QFont::Medium).resolvedFont(size);
    made = Made{size, interface, fonts};
    return fonts;
}

namespace rowPainting {

QColor color(DesignColor color, const QPalette& palette) {
    return designColor(color, palette);
}

// `size` is in logical pixels. The pixmap is asked for at the widget's device pixel ratio, or at
// 1.0 without a widget, then centred: a size of 18 in an area of 24 starts 3 pixels in.
void drawSymbol(QPainter& painter, Symbol symbol, const QColor& color, const QRect& area, int size,
                const QWidget* list) {
    const qreal ratio = list != nullptr ? list->devicePixelRatioF() : 1.0;
    const QPixmap image = symbolPixmap(symbol, color, QSize(size, size), ratio);
    const QRect target(area.left() + (area.width() - size) / 2,
                       area.top() + (area.height() - size) / 2, size, size);
    painter.drawPixmap(target, image);
}

int tagWidth(const QString& text, const QFont& font, int hPad) {
    return QFontMetrics(font).horizontalAdvance(text) + 2 * hPad;
}

int tagHeight(const QFont& font, int vPad) {
    return QFontMetrics(font).height() + 2 * vPad;
}

// Returns the rectangle really painted, which is narrower than `area` when the text needs less. It
// starts at the left of `area` and is centred in its height.
QRect drawTag(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
              const QColor& textColor, const QColor& tint, int hPad, int vPad, qreal radius) {
    QFont shown = font;
    const qreal room = area.width() - 2 * hPad;
    qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    // Shrinks, as far as 0.7 of its size, before it is cut.
    if (advance > room && room > 0) {
        // Starts from the exact ratio, then steps down by 0.02, since a font's advance need not
        // shrink in proportion. An advance of 100 in a room of 80 starts at 0.8 and tries 0.78 if
        // that is still too wide. An advance of 200 starts at the floor of 0.7, is measured once
        // and is left to be elided.
        qreal scale = std::max(0.7, room / advance);
        for (;;) {
            shown.setPointSizeF(font.pointSizeF() * scale);
            advance = QFontMetricsF(shown).horizontalAdvance(text);
            // std::max returns the floor itself once it is reached, so this comparison is sure to
            // end the loop.
            if (advance <= room || scale <= 0.7)
                break;
            scale = std::max(0.7, scale - 0.02);
        }
    }
    const int width = std::min(int(std::ceil(advance)) + 2 * hPad, area.width());
    // Taken from the font after shrinking, so a shrunk tag is also lower.
    const int height = tagHeight(shown, vPad);
    const QRect tag(area.left(), area.top() + (area.height() - height) / 2, width, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(tag), radius, radius);
    painter.fillPath(shape, tint);
    painter.restore();
    drawElided(painter, tag.adjusted(hPad, 0, -hPad, 0), text, shown, textColor, Qt::ElideRight);
    return tag;
}

void drawElided(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                const QColor& color, Qt::TextElideMode mode) {
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    // One paragraph of its own, drawn left to right: a direction mark in a name reorders
    // only that name.
    painter.setLayoutDirection(Qt::LeftToRight);
    // Rooms are measured in whole pixels: a text that fits to within a pixel is not cut.
    const QString whole = visibleText(text);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(whole);
    // In an area of 100, an advance of 100.6 counts as fitting and is drawn in full, in a
    // rectangle widened to 102 so that its last glyph has room.
    const bool fits = advance <= area.width() + 1;
    const QString shown =
        fits ? whole : QFontMetrics(font).elidedText(whole, mode, std::max(area.width(), 0));
    painter.drawText(fits ? area.adjusted(0, 0, 2, 0) : area,
                     int(Qt::AlignLeft) | int(Qt::AlignVCenter) | int(Qt::TextSingleLine), shown);
    painter.restore();
}

// Rounded up, so that the whole-pixel width is never less than the digits need.
int digitsWidth(const QString& text, const QFont& font) {
    return int(std::ceil(monospacedDigitsWidth(font, text)));
}

void drawDigits(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                const QColor& color) {
    const QFontMetrics metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    // The digits are placed by their baseline, not by a rectangle. With an area of 20, a font
    // height of 16 and an ascent of 12, it lies 2 + 12 = 14 pixels below the top.
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    drawWithMonospacedDigits(painter, QPointF(area.left(), baseline), text);
    painter.restore();
}

// A return of false leaves the event to the caller; true means it was taken here. The event type
// is checked before the cast, which is valid for mouse events alone.
bool toggleOnClick(QEvent* event, QAbstractItemModel* model, const QModelIndex& index,
                   const QRect& box) {
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonPress &&
        event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || box.isNull() ||
        !box.contains(mouse->position().toPoint()))
        return false;
    // A press, or a click on a row the model would refuse, is taken and does nothing.
    if (!(index.flags() & Qt::ItemIsUserCheckable) || event->type() != QEvent::MouseButtonRelease)
        return true;
    // Anything other than Checked becomes Checked. The model has the last word: its answer is
    // returned, and false means that the value was not changed.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace rowPainting

} // namespace vistrel
