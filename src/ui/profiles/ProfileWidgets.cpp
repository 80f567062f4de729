/*
 * Draws and measures the small widgets the editor's pages are built from: a tinted symbol,
 * coloured labels, a title row, a line shortened in its middle and a selectable text as tall as
 * its content. Their sizes derive from the font, so a font change makes them measure again. The
 * shortened line keeps its full text apart from what it shows, and the selectable text relies on
 * its layout to grant the height it computes for a width.
 */
#include "ui/profiles/ProfileWidgets.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/ElidedOnPurpose.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/WidgetLook.h"
#include "ui/profiles/ProfileEditorParts.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace vistrel {

SymbolView::SymbolView(Symbol symbol, DesignColor color, AppFont font, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_color(color) {
    setAppFont(this, font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Only a repaint is needed: the size depends on the font, not on the symbol or its colour.
void SymbolView::setSymbol(Symbol symbol, DesignColor color) {
    if (symbol == m_symbol && color == m_color)
        return;
    m_symbol = symbol;
    m_color = color;
    update();
}

// The side is 1.2 times the font's pixel size, rounded up: 16 pixels give 19.2, hence 20.
QSize SymbolView::sizeHint() const {
    const int side = int(std::ceil(QFontInfo(font()).pixelSize() * 1.2));
    return QSize(side, side);
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Keeps the symbol square and centred whatever the layout grants: in 20 by 30 it is 20 wide
    // and starts 5 down.
    const int side = std::min(width(), height());
    const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
    painter.drawPixmap(square, symbolPixmap(m_symbol, designColor(m_color, palette()),
                                            QSize(side, side), devicePixelRatioF()));
}

void SymbolView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void setTextColor(QWidget* widget, DesignColor color) {
    // Buttons draw their text with the button text (the style outlines them with the window
    // text), labels with the window text and text fields with the text. A disabled control
    // keeps the look's disabled colour.
    if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
        followDesignColour(widget, QPalette::ButtonText, color, PaletteGroups::enabled);
        return;
    }
    followDesignColour(widget, QPalette::WindowText, color, PaletteGroups::enabled);
    followDesignColour(widget, QPalette::Text, color, PaletteGroups::enabled);
}

// Without a colour the label keeps its palette. The secondary colour goes through a palette role
// instead of setTextColor(). Plain text format shows any markup in a string literally.
QLabel* textLabel(const AppFont& font, std::optional<DesignColor> color, bool wraps,
                  QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    setAppFont(label, font);
    if (color == DesignColor::secondaryLabel)
        label->setForegroundRole(QPalette::PlaceholderText);
    else if (color)
        setTextColor(label, *color);
    return label;
}

// The row has no parent yet; the caller has to place it in a layout, which then adopts the symbol
// and the title.
SymbolTitleRow symbolTitleRow(Symbol symbol, int spacing, bool wraps) {
    SymbolTitleRow made;
    made.row = new QHBoxLayout;
    made.row->setSpacing(spacing);
    made.symbol = new SymbolView(symbol, DesignColor::primaryLabel, cardTitleFont());
    made.row->addWidget(made.symbol);
    made.title = textLabel(cardTitleFont(), std::nullopt, wraps);
    made.row->addWidget(made.title, 1);
    return made;
}

MiddleElidedLabel::MiddleElidedLabel(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // With the width ignored, a long text cannot widen the page; the label takes what it is given
    // and shortens itself to fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    markElidedOnPurpose(this);
}

void MiddleElidedLabel::setFullText(const QString& text) {
    m_fullText = text;
    setToolTip(text);
    elide();
    updateGeometry();
}

// Room for four ellipses: 48 pixels if one is 12 wide.
QSize MiddleElidedLabel::minimumSizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4,
                 QLabel::minimumSizeHint().height());
}

// Measured on the full text. Using the shortened one would keep the label narrow once it had been
// cut.
QSize MiddleElidedLabel::sizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(m_fullText) + 2, QLabel::sizeHint().height());
}

void MiddleElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void MiddleElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elide();
}

// Always starts from m_fullText, so widening the label brings characters back. Unchanged text is
// not set again, which spares a needless new layout.
void MiddleElidedLabel::elide() {
    const QString shown =
        fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, contentsRect().width());
    if (shown != text())
        setText(shown);
}

WrappingSelectableText::WrappingSelectableText(QWidget* parent)
    : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Breaks inside a word when it must, since a long path without spaces could not be scrolled
    // sideways.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Setting the same text again would lose the user's selection.
void WrappingSelectableText::setText(const QString& text) {
    if (toPlainText() == text)
        return;
    setPlainText(text);
    updateGeometry();
}

// Measures a copy, so that a layout trying several widths does not reflow the document on screen.
// The width is kept at 1 or more because a negative one turns wrapping off in QTextDocument.
int WrappingSelectableText::heightForWidth(int width) const {
    QTextDocument* measure = document()->clone();
    measure->setTextWidth(std::max(1, width));
    const int height = int(std::ceil(measure->size().height()));
    delete measure;
    return height;
}

// An ideal width of 150 gives 200, one of 340 stays 340.
QSize WrappingSelectableText::sizeHint() const {
    const int width = std::max(200, int(std::ceil(document()->idealWidth())));
    return QSize(width, heightForWidth(width));
}

QSize WrappingSelectableText::minimumSizeHint() const {
    return QSize(80, heightForWidth(80));
}

void WrappingSelectableText::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    // A new width can change the number of lines. The layout is asked again only while the height
    // differs, so the exchange ends once it fits.
    const int wanted = heightForWidth(width());
    if (wanted != height())
        updateGeometry();
}

void WrappingSelectableText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Comes before updateGeometry() so that the next measurement uses the new font.
        document()->setDefaultFont(font());
        updateGeometry();
    }
    QTextEdit::changeEvent(event);
}

} // namespace vistrel
