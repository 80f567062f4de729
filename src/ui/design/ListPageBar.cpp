/*
 * Shows which rows of a paged list are in view and asks its owner for the neighbouring page. A
 * click goes through requestPage, which only emits select; the numbers and the enabled buttons
 * change when the owner answers with setPage. Texts are rebuilt on a locale change and icons on a
 * palette change.
 */
#include "ui/design/ListPageBar.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/GlyphPainting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace vistrel {

ListPageBar::ListPageBar(QWidget* parent)
    : QWidget(parent)
    , m_rows(new DigitLabel)
    , m_previous(new QPushButton)
    , m_next(new QPushButton) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // The stretch takes the spare width, which pushes the text and buttons to the end of the bar.
    layout->addStretch(1);
    layout->addWidget(m_rows);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    setAppFont(m_rows, AppFont::caption().withMonospacedDigits());
    m_rows->setColor(DesignColor::secondaryLabel);
    for (QPushButton* button : {m_previous, m_next}) {
        // The small control size: a compact bezel around a small symbol.
        button->setIconSize(QSize(12, 12));
        button->setFixedSize(28, 22);
        // A click does not take the keyboard focus away from the list; Tab still reaches the
        // buttons.
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect(m_previous, &QPushButton::clicked, this, [this] { requestPage(m_index - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { requestPage(m_index + 1); });
    updateIcons();
    // With no pages both buttons start disabled: the index is 0, and 0 + 1 < 0 is false.
    setPage(0, 0, 0, 0, 0);
}

void ListPageBar::setPage(int index, int pageCount, int firstRow, int lastRow, int totalCount) {
    m_index = index;
    m_pageCount = pageCount;
    m_firstRow = firstRow;
    m_lastRow = lastRow;
    m_totalCount = totalCount;
    m_previous->setEnabled(index != 0);
    // Widened before adding, so the largest int cannot overflow. Index 2 of 3 pages gives 3 < 3,
    // so the button is off.
    m_next->setEnabled(qint64(index) + 1 < pageCount);
    retranslate();
}

// The early return also keeps std::clamp valid, since with no pages its upper bound of −1 would
// lie below 0. With 3 pages a request for 3 emits 2.
void ListPageBar::requestPage(int index) {
    if (m_pageCount <= 0)
        return;
    Q_EMIT select(std::clamp(index, 0, m_pageCount - 1));
}

QString ListPageBar::rowText() const {
    const QLocale locale = this->locale();
    // All three numbers go in with one arg call, so no inserted text is taken for a place marker.
    return environmentText(this, Fr::text("%1–%2 sur %3"))
        .arg(locale.toString(m_firstRow), locale.toString(m_lastRow),
             locale.toString(m_totalCount));
}

void ListPageBar::retranslate() {
    m_rows->setText(rowText());
    for (const auto& [button, key] :
         {std::pair{m_previous, Fr::text("Précédent")}, std::pair{m_next, Fr::text("Suivant")}}) {
        // The buttons show only a symbol, so the tooltip and the accessible name carry the
        // wording.
        const QString text = environmentText(this, key);
        button->setToolTip(text);
        button->setAccessibleName(text);
    }
}

void ListPageBar::updateIcons() {
    const QColor color = palette().color(QPalette::ButtonText);
    m_previous->setIcon(symbolIcon(Symbol::chevronLeft, color));
    m_next->setIcon(symbolIcon(Symbol::chevronRight, color));
}

void ListPageBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        updateIcons();
    QWidget::changeEvent(event);
}

} // namespace vistrel
