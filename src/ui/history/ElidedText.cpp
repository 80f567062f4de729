/*
 * Draws a text on one line, shortened to the widget's width at paint time. setText keeps the
 * original beside a copy without line breaks; the copy feeds measuring, drawing and the accessible
 * name, while text() gives the original back.
 */
#include "ui/history/ElidedText.h"

#include "ui/design/ElidedOnPurpose.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vistrel {

namespace {

// Replaces character by character, so the length stays the same: a carriage return followed by a
// line feed becomes two spaces.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == u'\t' || c == u'\v' || c == u'\f')
            c = u' ';
    }
    return text;
}

} // namespace

ElidedText::ElidedText(Qt::TextElideMode mode, DesignColor color, QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_color(color) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    markElidedOnPurpose(this);
}

void ElidedText::setText(const QString& text) {
    m_text = text;
    m_line = oneLine(text);
    setAccessibleName(m_line);
    updateGeometry();
    update();
}

QString ElidedText::shownText() const {
    return fontMetrics().elidedText(m_line, m_mode, width());
}

QSize ElidedText::sizeHint() const {
    const QFontMetrics metrics(font());
    // The extra pixel leaves slack, so that at its hinted width the line is shown whole, without
    // an ellipsis.
    return QSize(metrics.horizontalAdvance(m_line) + 1, metrics.height());
}

QSize ElidedText::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    // An ellipsis with a letter or two around it.
    const int least = metrics.horizontalAdvance(QStringLiteral("W…W"));
    // A text narrower than the sample asks only for its own width, so a short name claims no empty
    // room.
    return QSize(std::min(least, sizeHint().width()), metrics.height());
}

void ElidedText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void ElidedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(designColor(m_color, palette()));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

} // namespace vistrel
