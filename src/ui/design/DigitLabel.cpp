/*
 * Measures and paints one line of text through the same monospaced-digit metrics, so the size hint
 * matches the drawn width. Setters store state and schedule a repaint; a new text or font also
 * makes the layout ask for the hint again.
 */
#include "ui/design/DigitLabel.h"

#include "ui/design/MonospacedDigits.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {

DigitLabel::DigitLabel(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DigitLabel::setText(const QString& text) {
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void DigitLabel::setColor(DesignColor color) {
    m_color = color;
    update();
}

void DigitLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

QSize DigitLabel::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Rounded up so a fractional width is not clipped: 41.2 asks for 42.
    return QSize(int(std::ceil(monospacedDigitsWidth(font(), m_text))),
                 int(std::ceil(metrics.height())));
}

void DigitLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void DigitLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(designColor(m_color, palette()));
    const QFontMetricsF metrics(font());
    const qreal width = monospacedDigitsWidth(font(), m_text);
    qreal x = 0;
    // Text wider than the widget starts at 0, keeping its beginning visible: 80 in 60 gives 0, not
    // -20.
    if (m_alignment & Qt::AlignRight)
        x = width < this->width() ? this->width() - width : 0;
    else if (m_alignment & Qt::AlignHCenter)
        x = (this->width() - width) / 2;
    // Centres the line vertically: height 20, line height 16 and ascent 12 give 2 + 12 = 14.
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    drawWithMonospacedDigits(painter, QPointF(x, baseline), m_text);
}

} // namespace vistrel
