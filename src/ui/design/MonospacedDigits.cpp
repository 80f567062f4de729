/*
 * Measures and draws text so that every ASCII digit takes the same width. Fonts whose digits are
 * already equal go straight to Qt; for the others, the width and drawing functions split the text
 * into digits and runs of other characters in the same way, and must stay in step.
 */
#include "ui/design/MonospacedDigits.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace vistrel {

namespace {

struct DigitCells {
    bool equalWidths = true;
    qreal widest = 0;
};

DigitCells measuredDigits(const QFont& font) {
    const QFontMetricsF metrics(font);
    DigitCells cells;
    const qreal zero = metrics.horizontalAdvance(QChar(u'0'));
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        const qreal advance = metrics.horizontalAdvance(QChar(digit));
        // One digit that differs from zero is enough to switch the font to cells.
        cells.equalWidths = cells.equalWidths && advance == zero;
        cells.widest = std::max(cells.widest, advance);
    }
    return cells;
}

// A font's digits are measured once per screen resolution: a table draws two figures on every
// row, and measuring the ten digits twice for each took a good part of a frame.
DigitCells digitCellsOf(const QFont& font) {
    struct Known {
        QFont font;
        qreal dotsPerInch;
        DigitCells cells;
    };
    // One cache per thread, so no lock is needed.
    thread_local std::vector<Known> known;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dotsPerInch = screen ? screen->logicalDotsPerInchY() : 0;
    for (const Known& entry : known) {
        if (entry.dotsPerInch == dotsPerInch && entry.font == font)
            return entry.cells;
    }
    // Holds at most 16 entries; the one added first goes first.
    if (known.size() >= 16)
        known.erase(known.begin());
    known.push_back({font, dotsPerInch, measuredDigits(font)});
    return known.back().cells;
}

qreal widestDigit(const QFont& font) {
    return digitCellsOf(font).widest;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

bool hasEqualWidthDigits(const QFont& font) {
    return digitCellsOf(font).equalWidths;
}

// With a cell of 8 and a colon of 3, "1:25" measures 8 + 3 + 8 + 8 = 27.
qreal monospacedDigitsWidth(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    if (hasEqualWidthDigits(font))
        return metrics.horizontalAdvance(text);
    const qreal cell = widestDigit(font);
    qreal width = 0;
    QString run;
    // Other characters are measured as whole runs, which keeps the kerning between them.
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
    const qreal cell = widestDigit(font);
    qreal x = baselineLeft.x();
    QString run;
    // Draws the pending run and moves x past it, so the next digit's cell starts where the run
    // ends.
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
        // A digit 5 wide in a cell of 8 moves right by 1.5 to sit in the middle.
        painter.drawText(QPointF(x + (cell - advance) / 2, baselineLeft.y()), QString(c));
        x += cell;
    }
    // Without this, a unit after the last digit would not be drawn.
    flush();
}

} // namespace vistrel
