/*
 * Shows a shortened copy of a text and cuts it again whenever the text, the width or the font
 * changes.
 */
#include "ui/design/MiddleElidedText.h"

#include "ui/design/ElidedOnPurpose.h"
#include "ui/design/PlainToolTip.h"

#include <QEvent>

#include <algorithm>

namespace vistrel {

MiddleElidedText::MiddleElidedText(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // The width hint is ignored, so a long path cannot widen the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    markElidedOnPurpose(this);
}

void MiddleElidedText::setFullText(const QString& text) {
    // An unchanged text is skipped unless the label is showing nothing.
    if (text == m_fullText && !this->text().isEmpty())
        return;
    m_fullText = text;
    setToolTip(plainToolTip(text));
    setAccessibleName(text);
    cut();
}

QSize MiddleElidedText::minimumSizeHint() const {
    return QSize(0, QLabel::minimumSizeHint().height());
}

void MiddleElidedText::cut() {
    // Cuts from m_fullText, not from the shown text, so widening brings characters back.
    setText(fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, std::max(0, width())));
}

void MiddleElidedText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    cut();
}

void MiddleElidedText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        cut();
}

} // namespace vistrel
