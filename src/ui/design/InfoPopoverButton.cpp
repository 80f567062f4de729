/*
 * Draws a round help button and the rounded window that explains a page, and keeps both worded
 * alike. Pointing at the inner button or pressing it leads to showHelp, which builds the popover
 * on first use, hands it the page's environment and palette, then sizes, places and shows it; the
 * event filter on the inner button hides it again. New texts and locale changes go through
 * retranslate, which rewords the accessible description and refits an open popover. The popover
 * has no parent widget, so the button owns it through m_popover.
 */
#include "ui/design/InfoPopoverButton.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ManualGlyphButtons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace vistrel {

namespace {

constexpr int popoverTextSpacing = 6;
constexpr qreal popoverRadius = 10;
// Between the button's lower edge and the explanation.
constexpr int popoverGap = 6;

} // namespace

namespace {

std::vector<LocalizableText> keyTexts(const QStringList& keys) {
    return std::vector<LocalizableText>(keys.begin(), keys.end());
}

} // namespace

InfoPopover::InfoPopover(std::vector<LocalizableText> texts, QWidget* parent)
    : QFrame(parent)
    , m_column(new QVBoxLayout(this)) {
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(popoverTextSpacing);
    // The layout itself fixes the popover's size to its contents, so it grows or shrinks when the
    // labels change.
    m_column->setSizeConstraint(QLayout::SetFixedSize);
    setTexts(std::move(texts));
}

// Keeps one label per text, which the shared index in retranslate relies on: going from three
// texts to one deletes the last two labels, and the one that stays is only reworded.
void InfoPopover::setTexts(std::vector<LocalizableText> texts) {
    m_texts = std::move(texts);
    while (m_labels.size() > m_texts.size()) {
        delete m_labels.back();
        m_labels.pop_back();
    }
    while (m_labels.size() < m_texts.size()) {
        auto* label = new QLabel(this);
        // Shown as written: a text that looks like markup is not read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // 380 less the padding of 18 on both sides leaves 344 for the text to wrap in.
        label->setFixedWidth(popoverWidth - 2 * padding);
        label->setForegroundRole(QPalette::PlaceholderText);
        setAppFont(label, AppFont::callout());
        m_column->addWidget(label);
        m_labels.push_back(label);
    }
    retranslate();
}

// Two labels 32 and 16 high give 18 + 32 + 6 + 16 + 18 = 90.
QSize InfoPopover::sizeHint() const {
    return QSize(popoverWidth, m_column->totalHeightForWidth(popoverWidth));
}

void InfoPopover::retranslate() {
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(m_texts[i].in(environmentLanguage(this), environmentTables(this)));
}

void InfoPopover::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QFrame::changeEvent(event);
}

void InfoPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Set in by half a pixel so that the outline, which is centred on the path, stays inside the
    // widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), popoverRadius,
                         popoverRadius);
    painter.fillPath(shape, palette().color(QPalette::Window));
    painter.setPen(QPen(designColor(DesignColor::tertiaryLabel, palette()), 0.5));
    painter.drawPath(shape);
}

InfoPopoverButton::InfoPopoverButton(QString label, QStringList texts, QWidget* parent)
    : QWidget(parent)
    , m_button(new ManualRoundButton(ManualGlyph::info, DesignColor::brandAmber, std::move(label),
                                     diameter, this))
    , m_texts(keyTexts(texts)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_button);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Enter, Leave and key events go to the inner button, not to this widget, so they are caught
    // there.
    m_button->installEventFilter(this);
    // A press opens, never closes.
    connect(m_button, &QAbstractButton::pressed, this, &InfoPopoverButton::showHelp);
    retranslate();
}

InfoPopoverButton::~InfoPopoverButton() {
    delete m_popover;
}

void InfoPopoverButton::showHelp() {
    if (!m_popover) {
        m_popover = new InfoPopover(m_texts);
        // Done before showing, as changing the window flags hides a widget.
        m_popover->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        // The page's window stays active and keeps the keyboard, so Escape still reaches the
        // button's filter.
        m_popover->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    // The explanation speaks the page's language, at the page's text size.
    setEnvironmentTables(m_popover, &environmentTables(this));
    setEnvironmentLanguage(m_popover, environmentLanguage(this));
    setEnvironmentTextSize(m_popover, environmentTextSize(this));
    // A window without a parent inherits no palette from the page, so it is copied at each
    // opening.
    m_popover->setPalette(palette());
    // Sized before placing, since place centres the popover by its width.
    m_popover->adjustSize();
    place();
    m_popover->show();
}

void InfoPopoverButton::setTexts(std::vector<LocalizableText> texts) {
    // Pages hand their help over on every change of their state; most of them change nothing.
    if (texts == m_texts)
        return;
    m_texts = std::move(texts);
    // The popover has its new texts before retranslate measures and places an open one.
    if (m_popover)
        m_popover->setTexts(m_texts);
    retranslate();
}

void InfoPopoverButton::hideHelp() {
    if (m_popover)
        m_popover->hide();
}

void InfoPopoverButton::place() {
    const QPoint below = m_button->mapToGlobal(QPoint(m_button->width() / 2, m_button->height()));
    // With the button's middle at x = 117 the left edge falls at 117 − 190 = −73; on a screen that
    // starts at 0 it is moved to 0.
    QRect frame(QPoint(below.x() - m_popover->width() / 2, below.y() + popoverGap),
                m_popover->size());
    // Kept on the screen the button is on.
    if (const QScreen* screen = m_button->screen()) {
        const QRect available = screen->availableGeometry();
        if (frame.right() > available.right())
            frame.moveRight(available.right());
        // Checked last, so a popover wider than the screen keeps its left edge in view.
        if (frame.left() < available.left())
            frame.moveLeft(available.left());
    }
    m_popover->move(frame.topLeft());
}

bool InfoPopoverButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_button) {
        switch (event->type()) {
        case QEvent::Enter:
            showHelp();
            break;
        case QEvent::Leave:
        // The popover is a window of its own and would stay on the screen when the button is
        // hidden with its page.
        case QEvent::Hide:
            hideHelp();
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isShowingHelp()) {
                hideHelp();
                // Escape is consumed only while the help is open; otherwise it goes on to whatever
                // else handles it.
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InfoPopoverButton::retranslate() {
    QStringList worded;
    for (const LocalizableText& text : m_texts)
        worded.append(text.in(environmentLanguage(this), environmentTables(this)));
    m_button->setAccessibleDescription(worded.join(u'\n'));
    if (m_popover) {
        setEnvironmentTables(m_popover, &environmentTables(this));
        setEnvironmentLanguage(m_popover, environmentLanguage(this));
        // New wording can change the height, so an open popover is refitted; a hidden one is
        // measured at its next opening.
        if (m_popover->isVisible()) {
            m_popover->adjustSize();
            place();
        }
    }
}

void InfoPopoverButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
