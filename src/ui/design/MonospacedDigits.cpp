#include "ui/design/MonospacedDigits.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vistrel {

namespace {

qreal widestDigit(const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

bool hasEqualWidthDigits(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(QChar(u'0'));
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) != zero)
            return false;
    }
    return true;
}

qreal monospacedDigitsWidth(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    if (hasEqualWidthDigits(font))
        return metrics.horizontalAdvance(text);
    const qreal cell = widestDigit(metrics);
    qreal width = 0;
    QString run;
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            width += metrics.horizontalAdvance(run) + cell;
            run.clear();
        } else {
            run.append(c);
        }
    }
    return width + metrics.horizontalAdvance(run);
}

void drawWithMonospacedDigits(QPainter& painter, QPointF baselineLeft, const QString& text) {
    const QFont font = painter.font();
    if (hasEqualWidthDigits(font)) {
        painter.drawText(baselineLeft, text);
        return;
    }
    const QFontMetricsF metrics(font);
    const qreal cell = widestDigit(metrics);
    qreal x = baselineLeft.x();
    QString run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        painter.drawText(QPointF(x, baselineLeft.y()), run);
        x += metrics.horizontalAdvance(run);
        run.clear();
    };
    for (const QChar c : text) {
        if (!isAsciiDigit(c)) {
            run.append(c);
            continue;
        }
        flush();
        const qreal advance = metrics.horizontalAdvance(c);
        painter.drawText(QPointF(x + (cell - advance) / 2, baselineLeft.y()), QString(c));
        x += cell;
    }
    flush();
}

} // namespace vistrel
