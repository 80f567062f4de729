/*
 * Shows read-only text and tells the layout how tall it is at a given width. The height is
 * measured on a separate `QTextLayout`, so the wrap mode and the zero margins set on the widget
 * must agree with that measure; with both scroll bars off, a height too small would hide lines.
 */
#include "ui/history/WrappingPathText.h"

#include <QEvent>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

WrappingPathText::WrappingPathText(QWidget* parent)
    : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setViewportMargins(0, 0, 0, 0);
    document()->setDocumentMargin(0);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selected with the pointer; Tab passes it by, as it does the panel's other texts.
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Hides the base class's `setText`. `m_text` is what the size is measured from, so text set by
// another route would leave the height stale.
void WrappingPathText::setText(const QString& text) {
    m_text = text;
    setPlainText(text);
    setAccessibleName(text);
    updateGeometry();
}

int WrappingPathText::heightForWidth(int width) const {
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    const qreal available = std::max(width, 1);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the height is read, as it decides how much text the line
        // takes.
        line.setLineWidth(available);
        height += line.height();
    }
    layout.endLayout();
    // Rounded up with a pixel to spare: a sum of 51.6 gives 53.
    return int(std::ceil(height)) + 1;
}

QSize WrappingPathText::sizeHint() const {
    // Layouts ask heightForWidth for the height at the width they give.
    const int width = std::min(fontMetrics().horizontalAdvance(m_text) + 1, 480);
    return QSize(width, heightForWidth(width));
}

QSize WrappingPathText::minimumSizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * 4, fontMetrics().height());
}

void WrappingPathText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QTextEdit::changeEvent(event);
}

} // namespace vistrel
