#include "ui/design/WrappedPlainText.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// Below this a line holds too few characters to read.
constexpr int narrowestWidth = 80;
// What the text asks for when nothing gives it a width.
constexpr int preferredWidth = 360;

} // namespace

WrappedPlainText::WrappedPlainText(QWidget* parent)
    : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selected with a click, passed over by Tab: the controls around it come in reading order.
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    matchMeasure();
}

void WrappedPlainText::setText(const QString& text) {
    if (text == m_measure.toPlainText())
        return;
    setPlainText(text);
    m_measure.setPlainText(text);
    updateGeometry();
}

void WrappedPlainText::matchMeasure() {
    m_measure.setDefaultFont(font());
    m_measure.setDocumentMargin(0);
    QTextOption option = m_measure.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_measure.setDefaultTextOption(option);
}

int WrappedPlainText::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    m_measure.setTextWidth(std::max(1, width - margins.left() - margins.right()));
    return int(std::ceil(m_measure.size().height())) + margins.top() + margins.bottom();
}

QSize WrappedPlainText::sizeHint() const {
    return {preferredWidth, heightForWidth(preferredWidth)};
}

QSize WrappedPlainText::minimumSizeHint() const {
    // One line: the layouts ask the height for the width they give (heightForWidth), and a
    // minimum worked out at the narrowest width would hold a long text that tall at any width.
    const QMargins margins = contentsMargins();
    return {narrowestWidth, fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
}

void WrappedPlainText::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        matchMeasure();
        updateGeometry();
    }
}

void WrappedPlainText::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    // The height follows the width: a layout asks again once the width is known.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}

} // namespace vistrel
