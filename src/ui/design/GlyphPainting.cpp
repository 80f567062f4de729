/*
 * Turns path data into pixmaps and icons. Requests for either meet in drawablePixmap, which looks
 * in QPixmapCache and, on a miss, has paintDrawing fill a transparent image and stores it. Parsed
 * drawings live in local statics: the manual glyphs are read all together, the symbols one by one.
 * Icons hold just a drawable and a colour, and ask for a pixmap at the size they are painted at.
 */
#include "ui/design/GlyphPainting.h"

#include "ui/design/VectorPath.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

#include <array>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

namespace vistrel {

namespace {

// Side of the space the paths are drawn in: a target 48 wide scales them by 2.
constexpr qreal designSize = 24;

const std::vector<GlyphDrawing>& glyphDrawings() {
    static const std::vector<GlyphDrawing> drawings = [] {
        std::vector<GlyphDrawing> result;
        // glyphDrawing picks from this list by enum value, so allManualGlyphs must run in the
        // enum's order without gaps.
        for (const ManualGlyph glyph : allManualGlyphs()) {
            GlyphDrawing drawing;
            drawing.stroke = parseVectorPath(pathData(glyph));
            drawing.pdfLabel = glyph == ManualGlyph::pdf;
            result.push_back(drawing);
        }
        return result;
    }();
    return drawings;
}

// Each symbol's paths are read the first time it is drawn: reading every symbol's at the first
// one drawn held up a screen's first frame for the sake of symbols it never shows.
struct SymbolDrawings {
    std::array<GlyphDrawing, symbolCount> drawings;
    std::array<std::once_flag, symbolCount> read;
};

const GlyphDrawing& readSymbolDrawing(Symbol symbol) {
    static SymbolDrawings symbols;
    const auto index = std::size_t(symbol);
    // Threads that ask for the same symbol at once wait for a single reading. The entry does not
    // change after it, so the reference handed out stays valid.
    std::call_once(symbols.read[index], [&] {
        const SymbolDrawingData data = symbolDrawingData(symbol);
        symbols.drawings[index] =
            GlyphDrawing{parseVectorPath(data.stroke), parseVectorPath(data.fill),
                         parseVectorPath(data.cutStroke), parseVectorPath(data.cutFill), false};
    });
    return symbols.drawings[index];
}

using Drawable = std::variant<ManualGlyph, Symbol>;

const GlyphDrawing& drawingOf(const Drawable& drawable) {
    if (const auto* glyph = std::get_if<ManualGlyph>(&drawable))
        return glyphDrawing(*glyph);
    return symbolDrawing(std::get<Symbol>(drawable));
}

// Lines 2 design units wide unless `lineWidth` gives a width in logical pixels.
QString cacheKey(const Drawable& drawable, const QColor& color, QSize size, qreal ratio,
                 std::optional<qreal> lineWidth) {
    // The letter keeps a glyph and a symbol with the same number apart.
    const bool isGlyph = std::holds_alternative<ManualGlyph>(drawable);
    const int index =
        isGlyph ? int(std::get<ManualGlyph>(drawable)) : int(std::get<Symbol>(drawable));
    // The colour includes its alpha, so a faded icon gets an entry of its own, and a line width of
    // 0 stands for the default. Glyph 3 in opaque black, 16 × 16 at ratio 2, gives
    // "vistrel-glyph:g3:ff000000:16x16@2/0".
    return QStringLiteral("vistrel-glyph:%1%2:%3:%4x%5@%6/%7")
        .arg(isGlyph ? QLatin1Char('g') : QLatin1Char('s'))
        .arg(index)
        .arg(color.rgba(), 8, 16, QLatin1Char('0'))
        .arg(size.width())
        .arg(size.height())
        .arg(ratio)
        .arg(lineWidth.value_or(0));
}

QPixmap drawablePixmap(const Drawable& drawable, const QColor& color, QSize size, qreal ratio,
                       std::optional<qreal> lineWidth = std::nullopt) {
    if (size.isEmpty() || ratio <= 0)
        return QPixmap();
    const QString key = cacheKey(drawable, color, size, ratio, lineWidth);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Sized in device pixels but painted in logical ones: 16 × 16 at ratio 2 holds 32 × 32 pixels,
    // while the painter still sees 16 × 16.
    pixmap = QPixmap((QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined; this also gives it the alpha channel that cuts need.
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap goes into the cache.
        QPainter painter(&pixmap);
        const qreal side = qMin(size.width(), size.height());
        // The largest square, centred: a size of 40 × 24 gives a side of 24 starting at x 8, y 0.
        const QRectF target((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        paintDrawing(painter, drawingOf(drawable), target, color, lineWidth.value_or(2),
                     !lineWidth.has_value());
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

class GlyphIconEngine final : public QIconEngine {
public:
    GlyphIconEngine(Drawable drawable, QColor color)
        : m_drawable(drawable)
        , m_color(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Taken from the device painted on, so the image is sharp there; pixmap() has no device to
        // ask and uses 1.
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QColor color = m_color;
        // Fades relative to the colour's own alpha: 0.8 becomes 0.28. The other modes look alike,
        // and the on/off state changes nothing.
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.35f);
        return drawablePixmap(m_drawable, color, size, scale);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new GlyphIconEngine(m_drawable, m_color); }
    QString key() const override { return QStringLiteral("vistrel-glyph"); }

private:
    Drawable m_drawable;
    QColor m_color;
};

} // namespace

const GlyphDrawing& glyphDrawing(ManualGlyph glyph) {
    return glyphDrawings()[std::size_t(glyph)];
}

const GlyphDrawing& symbolDrawing(Symbol symbol) {
    return readSymbolDrawing(symbol);
}

void paintDrawing(QPainter& painter, const GlyphDrawing& drawing, const QRectF& target,
                  const QColor& color, qreal strokeWidth, bool widthInDesignUnits) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = target.width() / designSize;
    // The paths are mapped, not the painter, so the pen's width is not scaled along with them and
    // can stay fixed in the painter's units.
    QTransform toTarget;
    toTarget.translate(target.left(), target.top());
    toTarget.scale(scale, target.height() / designSize);
    // A width of 2 design units on a target 12 wide is 2 × 12 / 24 = 1.
    const qreal width = widthInDesignUnits ? strokeWidth * scale : strokeWidth;
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    if (!drawing.fill.isEmpty())
        painter.fillPath(toTarget.map(drawing.fill), color);
    painter.strokePath(toTarget.map(drawing.stroke), pen);
    if (drawing.hasCuts()) {
        // Clearing comes after fill and stroke, to cut into both. In this mode the shape alone
        // counts, so black leaves no trace.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(toTarget.map(drawing.cutFill), Qt::black);
        pen.setColor(Qt::black);
        painter.strokePath(toTarget.map(drawing.cutStroke), pen);
        // Back to normal before the lettering, which would otherwise be cleared instead of drawn.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (drawing.pdfLabel) {
        QFont font = QGuiApplication::font();
        font.setBold(true);
        // 48 wide gives 13 pixels. A target 1 wide would round to 0, which setPixelSize does not
        // accept, hence the floor of 1.
        font.setPixelSize(qMax(1, qRound(target.width() * 6.5 / designSize)));
        painter.setFont(font);
        painter.setPen(color);
        // Slightly below the middle, at 13.5 of 24. The box is one text line high around that
        // point, so centring in it puts the letters there.
        const QPointF centre(target.left() + target.width() / 2,
                             target.top() + target.height() * 13.5 / designSize);
        const QFontMetricsF metrics(font);
        const QRectF box(centre.x() - target.width() / 2, centre.y() - metrics.height() / 2,
                         target.width(), metrics.height());
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("PDF"));
    }
    painter.restore();
}

QPixmap glyphPixmap(ManualGlyph glyph, const QColor& color, QSize size, qreal devicePixelRatio) {
    return drawablePixmap(glyph, color, size, devicePixelRatio);
}

QPixmap symbolPixmap(Symbol symbol, const QColor& color, QSize size, qreal devicePixelRatio) {
    return drawablePixmap(symbol, color, size, devicePixelRatio);
}

QPixmap manualIconPixmap(ManualGlyph glyph, const QColor& color, QSize size,
                         qreal devicePixelRatio) {
    // The line width is part of the cache key, so these images never mix with those of
    // glyphPixmap.
    return drawablePixmap(glyph, color, size, devicePixelRatio, manualIconLineWidth);
}

QIcon glyphIcon(ManualGlyph glyph, const QColor& color) {
    // The QIcon takes ownership of the engine.
    return QIcon(new GlyphIconEngine(glyph, color));
}

QIcon symbolIcon(Symbol symbol, const QColor& color) {
    return QIcon(new GlyphIconEngine(symbol, color));
}

} // namespace vistrel
