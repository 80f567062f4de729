/*
 * Shows the number of records, the page label and the two arrows for the slice last given to
 * setPage(). It changes no page itself: a click is only passed on as a signal, and the arrows and
 * texts follow once the owner calls setPage() again. The slice is kept so that the texts can be
 * made again when the language changes.
 */
#include "ui/history/HistoryPagingBar.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/GlyphPainting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vistrel {

HistoryPagingBar::HistoryPagingBar(QWidget* parent)
    : QWidget(parent)
    , m_count(new QLabel)
    , m_previous(new QPushButton)
    , m_pageLabel(new DigitLabel)
    , m_next(new QPushButton) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_count->setObjectName(QStringLiteral("recordCount"));
    m_count->setTextFormat(Qt::PlainText);
    setAppFont(m_count, AppFont::caption());
    m_colours.add(m_count, DesignColor::secondaryLabel);
    layout->addWidget(m_count);
    layout->addStretch(1);
    layout->addSpacing(8);
    m_previous->setObjectName(QStringLiteral("previousPage"));
    m_next->setObjectName(QStringLiteral("nextPage"));
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    setAppFont(m_pageLabel, AppFont::caption().withMonospacedDigits());
    layout->addWidget(m_previous);
    layout->addWidget(m_pageLabel);
    layout->addWidget(m_next);
    for (QPushButton* button : {m_previous, m_next}) {
        button->setIconSize(QSize(12, 12));
        button->setFixedSize(28, 22);
        // The arrows can be reached with Tab, but a click does not take the keyboard focus.
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect(m_previous, &QPushButton::clicked, this, &HistoryPagingBar::previousRequested);
    connect(m_next, &QPushButton::clicked, this, &HistoryPagingBar::nextRequested);
    updateIcons();
    m_colours.apply(palette());
    // An empty slice gives the labels and arrows a defined state before the owner sets a page.
    setPage({});
}

void HistoryPagingBar::setPage(const HistoryPageSlice& page) {
    m_page = page;
    m_previous->setEnabled(page.index > 0);
    // Indexes start at 0: of 3 pages, index 1 gives 2 < 3 and can go on, index 2 gives 3 < 3 and
    // cannot. With no pages both arrows are off.
    m_next->setEnabled(page.index + 1 < page.pageCount);
    retranslate();
}

void HistoryPagingBar::retranslate() {
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    m_count->setText(recordCountText(m_page.total, language, tables));
    m_pageLabel->setText(pageLabelText(m_page, language, tables));
    for (const auto& [button, key] : {std::pair{m_previous, Fr::text("Page précédente")},
                                      std::pair{m_next, Fr::text("Page suivante")}}) {
        const QString text = environmentText(this, key);
        button->setToolTip(text);
        button->setAccessibleName(text);
    }
}

// The colour is fixed when an icon is made, so a new palette needs new icons.
void HistoryPagingBar::updateIcons() {
    const QColor color = palette().color(QPalette::ButtonText);
    m_previous->setIcon(symbolIcon(Symbol::chevronLeft, color));
    m_next->setIcon(symbolIcon(Symbol::chevronRight, color));
}

void HistoryPagingBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        retranslate();
    } else if (event->type() == QEvent::PaletteChange) {
        updateIcons();
        m_colours.apply(palette());
    }
    QWidget::changeEvent(event);
}

} // namespace vistrel
