/*
 * Shows the current page and asks for another through the select signal; the shown page itself
 * changes when setPage() is called. Each new page or locale rewords the caption and buttons,
 * measures them with and without their titles, and picks the arrangement that suits the width. A
 * resize only repeats that choice, using the stored measurements. The titles live in a property of
 * each button, since its text may be empty.
 */
#include "ui/design/ChangePaginationBar.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int spacing = 6;
constexpr int gap = 8;

struct ButtonText {
    QPushButton* button;
    QString key;
};

} // namespace

ChangePaginationBar::ChangePaginationBar(QWidget* parent)
    : QWidget(parent)
    , m_caption(new DigitLabel)
    , m_first(new QPushButton)
    , m_previous(new QPushButton)
    , m_next(new QPushButton) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(m_caption);
    layout->addSpacing(gap);
    layout->addStretch(1);
    setAppFont(m_caption, AppFont::caption().withMonospacedDigits());
    m_caption->setColor(DesignColor::secondaryLabel);
    for (QPushButton* button : {m_first, m_previous, m_next}) {
        layout->addWidget(button);
        setNativeButtonVariant(button, NativeButtonVariant::standard);
        button->setIconSize(QSize(12, 12));
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect(m_first, &QPushButton::clicked, this, [this] { Q_EMIT select(0); });
    connect(m_previous, &QPushButton::clicked, this,
            [this] { Q_EMIT select(std::max(m_index - 1, 0)); });
    // The target stays within the pages: from index 2 of 3 it is min(3, 2) = 2, and with no pages
    // it is 0.
    connect(m_next, &QPushButton::clicked, this,
            [this] { Q_EMIT select(std::min(m_index + 1, std::max(m_pageCount - 1, 0))); });
    // Icons come before the first setPage(), which measures the buttons, icons included.
    updateIcons();
    setPage(0, 1);
}

void ChangePaginationBar::setPage(int index, int pageCount) {
    m_index = index;
    m_pageCount = pageCount;
    m_first->setEnabled(index != 0);
    m_previous->setEnabled(index != 0);
    // Widened to 64 bits so that adding one to the largest int cannot overflow. Index 2 of 3 gives
    // 3 < 3, so the last page has no next.
    m_next->setEnabled(qint64(index) + 1 < pageCount);
    retranslate();
}

QString ChangePaginationBar::captionText() const {
    // Numbers are written in the widget's locale, and the index, counted from 0, is shown counted
    // from 1.
    const QLocale locale = this->locale();
    return environmentText(this, Fr::text("Page %1 sur %2"))
        .arg(locale.toString(qint64(m_index) + 1), locale.toString(m_pageCount));
}

void ChangePaginationBar::retranslate() {
    m_caption->setText(captionText());
    for (const ButtonText& entry :
         {ButtonText{m_first, Fr::text("Première page")},
          ButtonText{m_previous, Fr::text("Précédent")}, ButtonText{m_next, Fr::text("Suivant")}}) {
        const QString title = environmentText(this, entry.key);
        // Tooltip and accessible name keep the button identifiable when only its icon shows.
        entry.button->setToolTip(title);
        entry.button->setAccessibleName(title);
        entry.button->setProperty("title", title);
    }
    // The order matters: measure() reads the titles just stored, and fit() compares with the width
    // it computes.
    measure();
    fit(width());
}

void ChangePaginationBar::measure() {
    // Both arrangements are measured with their own texts, so the choice on resize compares
    // two numbers.
    int buttons = 0;
    int symbols = 0;
    for (QPushButton* button : {m_first, m_previous, m_next}) {
        // The present text is put back after measuring, so measuring does not change the
        // arrangement.
        const QString text = button->text();
        button->setText(button->property("title").toString());
        buttons += button->sizeHint().width();
        button->setText(QString());
        symbols += button->sizeHint().width();
        button->setText(text);
    }
    const int caption = m_caption->sizeHint().width();
    // The layout puts its spacing between the four widgets, three times, beside the fixed gap: a
    // caption of 80 and buttons of 300 make 80 + 8 + 18 + 300 = 406.
    m_fullWidth = caption + gap + 3 * spacing + buttons;
    m_compactWidth = caption + gap + 3 * spacing + symbols;
    updateGeometry();
}

void ChangePaginationBar::fit(int width) {
    // A width equal to the full one still shows the titles, and a width of zero does too.
    const bool compact = width > 0 && width < m_fullWidth;
    m_compact = compact;
    for (QPushButton* button : {m_first, m_previous, m_next})
        button->setText(compact ? QString() : button->property("title").toString());
}

QSize ChangePaginationBar::sizeHint() const {
    // The full width is asked for even while compact; a hint taken from the emptied buttons would
    // shrink, and the titles might not get their room back.
    return {m_fullWidth, QWidget::sizeHint().height()};
}

QSize ChangePaginationBar::minimumSizeHint() const {
    // Lets a layout narrow the bar below its full width, down to what the icons need.
    return {m_compactWidth, QWidget::minimumSizeHint().height()};
}

void ChangePaginationBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit(width());
}

void ChangePaginationBar::updateIcons() {
    // The colour is passed in when an icon is made, so a palette change has to make the icons
    // again.
    const QColor color = palette().color(QPalette::ButtonText);
    m_first->setIcon(symbolIcon(Symbol::backwardEnd, color));
    m_previous->setIcon(symbolIcon(Symbol::chevronLeft, color));
    m_next->setIcon(symbolIcon(Symbol::chevronRight, color));
}

void ChangePaginationBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        updateIcons();
    else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measure();
    QWidget::changeEvent(event);
}

} // namespace vistrel
