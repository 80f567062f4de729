#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace vistrel {

// Counters and sizes keep their width as their digits change. Where the font's digits are
// not all equally wide, each digit is set in a cell as wide as the widest digit; other
// characters keep their own advance.
bool hasEqualWidthDigits(const QFont& font);

// The width `text` takes when drawn by drawWithMonospacedDigits.
qreal monospacedDigitsWidth(const QFont& font, const QString& text);

// Draws one line of `text` at `baselineLeft` (x of its start, y of its baseline) in the
// painter's pen and font.
void drawWithMonospacedDigits(QPainter& painter, QPointF baselineLeft, const QString& text);

} // namespace vistrel
