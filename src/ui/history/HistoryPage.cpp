/*
 * Builds the history's column of header, clearing error, records or empty card, and paging bar,
 * and keeps it in step with the view model. Two signals drive it: a change of the records'
 * sequence rebuilds the rows from the first page, while a change of state only refreshes the
 * header and the error. Paging also rebuilds the rows, whereas toggle() keeps them and lets one
 * animation open a row as it closes another. Anything that replaces the rows or the animated pair
 * first calls finishAnimation(), so no row is left half open.
 */
#include "ui/history/HistoryPage.h"

#include "app/viewmodels/HistoryViewModel.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/MotionPreference.h"
#include "ui/dialogs/WindowModalDialog.h"
#include "ui/history/HeaderIcon.h"
#include "ui/history/HistoryButton.h"
#include "ui/history/HistoryClearConfirmation.h"
#include "ui/history/HistoryPagingBar.h"
#include "ui/history/HistoryRow.h"
#include "ui/history/SymbolMark.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace vistrel {

namespace {

QLabel* plainPageLabel() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The card's own padding less the 8 px by which a row's highlight reaches past its texts.
constexpr int listCardSidePadding = Card::padding - 8;

} // namespace

HistoryPage::HistoryPage(HistoryViewModel& history, QWidget* parent)
    : QScrollArea(parent)
    , m_history(history)
    , m_records(history) {
    setObjectName(QStringLiteral("historyPage"));
    setFrameShape(QFrame::NoFrame);
    // The column takes the viewport's width, so its texts wrap; there is no horizontal scroll bar
    // to reach anything wider.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("historyColumn"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 8, 24, 24);
    column->setSpacing(18);
    column->addWidget(buildHeader());

    m_error = new QWidget;
    m_error->setObjectName(QStringLiteral("clearError"));
    auto* errorLine = new QHBoxLayout(m_error);
    errorLine->setContentsMargins(0, 0, 0, 0);
    errorLine->setSpacing(6);
    errorLine->addWidget(
        new SymbolMark(Symbol::exclamationmarkTriangleFill, DesignColor::systemRed, 14), 0,
        Qt::AlignTop);
    m_errorText = plainPageLabel();
    m_errorText->setObjectName(QStringLiteral("clearErrorText"));
    m_errorText->setWordWrap(true);
    setAppFont(m_errorText, AppFont::subheadline());
    m_colours.add(m_errorText, DesignColor::failureText);
    errorLine->addWidget(m_errorText, 1);
    column->addWidget(m_error);

    column->addWidget(buildEmptyCard());
    auto* list = new QWidget;
    m_rowsLayout = new QVBoxLayout(list);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_listCard = new Card(list);
    m_listCard->setObjectName(QStringLiteral("recordsCard"));
    m_listCard->layout()->setContentsMargins(listCardSidePadding, Card::padding,
                                             listCardSidePadding, Card::padding);
    column->addWidget(m_listCard);
    m_pagingBar = new HistoryPagingBar;
    m_pagingBar->setObjectName(QStringLiteral("pagingBar"));
    column->addWidget(m_pagingBar);
    column->addStretch(1);
    setWidget(content);

    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(openingMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    // One run from 0 to 1 serves both rows: at 0.25 the opening one shows a quarter and the
    // closing one still three quarters. Either may be missing, and the QPointers go null if a row
    // is deleted.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double progress = value.toDouble();
        if (m_opening)
            m_opening->setRevealProgress(progress);
        if (m_closing)
            m_closing->setRevealProgress(1 - progress);
    });

    // Steps count from the page shown, not from the one requested, which may lie past the end.
    // With page 9 requested but 2 shown, going back asks for 1, where 8 would seem to do nothing.
    connect(m_pagingBar, &HistoryPagingBar::previousRequested, this,
            [this] { showPage(shownPage().index - 1); });
    connect(m_pagingBar, &HistoryPagingBar::nextRequested, this,
            [this] { showPage(shownPage().index + 1); });
    connect(&m_records, &HistoryListModel::sequenceChanged, this, &HistoryPage::followSequence);
    connect(&history, &ViewModel::changed, this, &HistoryPage::followState);
    // The signals are connected by now but have not filled anything in, so the texts, colours,
    // rows and state are all set once by hand. The widgets these calls touch must exist before
    // this point.
    retranslate();
    m_colours.apply(palette());
    rebuildRows();
    followState();
}

HistoryPage::~HistoryPage() {
    // The animation is a child object, deleted only after this class's members are gone. It is
    // stopped while m_opening and m_closing, which its handler reads, still exist.
    m_animation->stop();
}

QWidget* HistoryPage::buildHeader() {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("header"));
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(16);
    m_title = plainPageLabel();
    m_title->setObjectName(QStringLiteral("title"));
    setAppFont(m_title, AppFont::fixed(28, QFont::Bold, FontDesign::rounded));
    line->addWidget(m_title);
    line->addStretch(1);

    // Builds a button from an icon and a title, and hands both back through the reference
    // parameters so that the caller can keep what it must update later.
    const auto headerButton = [this](Symbol symbol, HeaderIcon*& icon, QLabel*& title) {
        auto* button = new HistoryButton;
        auto* label = new QWidget;
        auto* parts = new QHBoxLayout(label);
        parts->setContentsMargins(0, 0, 4, 0);
        parts->setSpacing(7);
        icon = new HeaderIcon(symbol);
        parts->addWidget(icon);
        title = plainPageLabel();
        setAppFont(title, AppFont::subheadline());
        m_colours.add(title, DesignColor::accentText);
        parts->addWidget(title);
        button->setContent(label);
        button->setFocusRingRadius(HeaderIcon::side / 2.0);
        return button;
    };
    m_badges = headerButton(Symbol::rosette, m_badgesIcon, m_badgesTitle);
    m_badges->setObjectName(QStringLiteral("badges"));
    // The lambda needs somewhere to put the icon, but only the badges' one changes afterwards,
    // when followState() sets its dot.
    HeaderIcon* eraser = nullptr;
    m_clear = headerButton(Symbol::eraser, eraser, m_clearTitle);
    m_clear->setObjectName(QStringLiteral("clearHistory"));
    line->addWidget(m_badges);
    line->addWidget(m_clear);
    m_clearing = new BusyIndicator(BusyIndicatorSize::small);
    m_clearing->setObjectName(QStringLiteral("clearing"));
    m_clearing->hide();
    line->addWidget(m_clearing);

    connect(m_badges, &QAbstractButton::clicked, this, [this] { m_history.openBadges(); });
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        // A click while a confirmation is open does nothing, so there is at most one. The state is
        // read again at the moment of the click rather than inferred from the button being
        // enabled.
        if (m_confirmation.isNull() && m_history.state().canClearHistory) {
            // Runs while the alert is open; the page never waits for it.
            auto confirming = confirmClearing();
            Q_UNUSED(confirming)
        }
    });
    return header;
}

QWidget* HistoryPage::buildEmptyCard() {
    auto* empty = new QWidget;
    auto* column = new QVBoxLayout(empty);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new SymbolMark(Symbol::clockArrowCirclepath, DesignColor::secondaryLabel, 40),
                      0, Qt::AlignHCenter);
    column->addSpacing(4);
    m_emptyTitle = plainPageLabel();
    m_emptyTitle->setObjectName(QStringLiteral("emptyTitle"));
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    m_emptyTitle->setWordWrap(true);
    setAppFont(m_emptyTitle, AppFont::title2().weighted(QFont::Bold));
    column->addWidget(m_emptyTitle);
    m_emptyDescription = plainPageLabel();
    m_emptyDescription->setObjectName(QStringLiteral("emptyDescription"));
    m_emptyDescription->setAlignment(Qt::AlignCenter);
    m_emptyDescription->setWordWrap(true);
    setAppFont(m_emptyDescription, AppFont::callout());
    m_colours.add(m_emptyDescription, DesignColor::secondaryLabel);
    column->addWidget(m_emptyDescription);
    column->addStretch(1);
    m_emptyCard = new Card(empty);
    m_emptyCard->setObjectName(QStringLiteral("emptyCard"));
    m_emptyCard->setMinimumHeight(emptyCardMinimumHeight);
    return m_emptyCard;
}

HistoryClearConfirmation* HistoryPage::confirmation() const {
    return m_confirmation.data();
}

HistoryPageSlice HistoryPage::shownPage() const {
    // Worked out anew on each call, so a request beyond the end is held to the current number of
    // records without being overwritten.
    return historyPageSlice(m_records.rowCount(), m_requestedPage);
}

void HistoryPage::showPage(int index) {
    m_requestedPage = index;
    m_expanded.reset();
    rebuildRows();
}

// A position is an index into the sequence, so after a change the old one could name another
// record; the open row is therefore forgotten rather than found again.
void HistoryPage::followSequence() {
    m_requestedPage = 0;
    m_expanded.reset();
    rebuildRows();
}

// Replaces the rows with those of the page shown. The animation ends and its pointers are dropped
// before any row is deleted. Rows are deleted at once, not later, so this must not be called from
// a row's own signal.
void HistoryPage::rebuildRows() {
    finishAnimation();
    m_opening.clear();
    m_closing.clear();
    for (HistoryRow* row : m_rows)
        delete row;
    m_rows.clear();
    const HistoryPageSlice page = shownPage();
    for (int offset = 0; offset < page.count; ++offset) {
        const int position = page.first + offset;
        // A record without a summary is skipped, so m_rows can be shorter than page.count. Look
        // rows up by position(), not by their index in the vector.
        std::optional<HistoryRecordSummary> summary = m_records.summary(position);
        if (!summary)
            continue;
        auto* row = new HistoryRow(m_history, std::move(*summary), position);
        // Names count from 1 within the page, positions from 0 in the whole history: with
        // page.first at 10, offset 3 makes record4 at position 13.
        row->setObjectName(QStringLiteral("record%1").arg(offset + 1));
        connect(row, &HistoryRow::toggled, this, [this, position] { toggle(position); });
        m_rowsLayout->addWidget(row);
        m_rows.push_back(row);
    }
    const bool empty = page.total == 0;
    m_emptyCard->setVisible(empty);
    m_listCard->setVisible(!empty);
    m_pagingBar->setVisible(!empty);
    m_pagingBar->setPage(page);
    orderTabs();
}

void HistoryPage::orderTabs() {
    // Header, then the rows (an open one's list after its summary), then the paging bar.
    std::vector<QWidget*> chain{m_badges, m_clear};
    for (HistoryRow* row : m_rows)
        chain.push_back(row->summaryButton());
    chain.push_back(m_pagingBar->previousButton());
    chain.push_back(m_pagingBar->nextButton());
    // Each call links one pair, so the chain has to be walked in order. It is redone at every
    // rebuild because the new rows were created after the paging bar and would otherwise come
    // behind it.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Works out which row opens and which closes, then animates both. With 3 open, toggling 5 opens 5
// and closes 3, and toggling 3 only closes it. A position not on this page opens nothing but still
// closes the open row.
void HistoryPage::toggle(qsizetype position) {
    // This still acts on the previous pair, bringing both to their ends before the pointers are
    // replaced; otherwise a quick second click would leave a row stuck part way.
    finishAnimation();
    HistoryRow* opening = nullptr;
    HistoryRow* closing = nullptr;
    for (HistoryRow* row : m_rows) {
        if (row->position() == position)
            opening = row;
        if (m_expanded && row->position() == *m_expanded)
            closing = row;
    }
    if (opening == closing) {
        // The open row's summary again: it closes.
        opening = nullptr;
        m_expanded.reset();
    } else {
        m_expanded = opening != nullptr ? std::optional(position) : std::nullopt;
    }
    if (closing != nullptr)
        closing->setExpanded(false);
    if (opening != nullptr)
        opening->setExpanded(true);
    m_opening = opening;
    m_closing = closing;
    // The new pair is already stored, so finishing without starting puts both rows straight into
    // their final state.
    if (applicationReducesMotion()) {
        finishAnimation();
        return;
    }
    m_animation->start();
}

// Stopping leaves the rows at the last value reached, so the end values are set by hand. The
// pointers stay set after a run, and calling this again with nothing running just repeats the same
// values.
void HistoryPage::finishAnimation() {
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->stop();
    if (m_opening)
        m_opening->setRevealProgress(1);
    if (m_closing)
        m_closing->setRevealProgress(0);
}

void HistoryPage::followState() {
    const HistoryViewModel::State& state = m_history.state();
    m_clear->setEnabled(state.canClearHistory);
    m_clearing->setVisible(state.isClearingHistory);
    m_error->setVisible(state.historyClearError.has_value());
    m_errorText->setText(state.historyClearError.value_or(QString()));
    m_badgesIcon->setShowsDot(state.hasUnseenBadges);
    m_badges->setAccessibleDescription(
        state.hasUnseenBadges ? environmentText(this, Fr::text("Nouveau badge")) : QString());
}

bool HistoryPage::event(QEvent* event) {
    // When reduced motion is switched on during a slide, the rows jump to the end of it.
    if (event->type() == motionPreferenceChangeType() && applicationReducesMotion())
        finishAnimation();
    return QScrollArea::event(event);
}

void HistoryPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        retranslate();
        // followState() is needed too, since the badge button's description is a translated text
        // that retranslate() does not set.
        followState();
    } else if (event->type() == QEvent::PaletteChange) {
        m_colours.apply(palette());
    }
    QScrollArea::changeEvent(event);
}

void HistoryPage::retranslate() {
    m_title->setText(environmentText(this, Fr::text("Historique")));
    m_badgesTitle->setText(environmentText(this, Fr::text("Badges")));
    m_clearTitle->setText(environmentText(this, Fr::text("Effacer l’historique")));
    // The visible title sits in a child label, not in the button's own text, so the button is
    // given its accessible name explicitly.
    for (const auto& [button, key] : {std::pair{m_badges, Fr::text("Badges")},
                                      std::pair{m_clear, Fr::text("Effacer l’historique")}}) {
        const QString text = environmentText(this, key);
        button->setToolTip(text);
        button->setAccessibleName(text);
    }
    m_emptyTitle->setText(environmentText(this, Fr::text("Aucun déploiement")));
    m_emptyDescription->setText(environmentText(
        this,
        Fr::text("Les cent dernières opérations apparaîtront ici, sans secret ni mot de passe.")));
}

// A coroutine that waits for the answer without blocking. The page or the alert may be destroyed
// meanwhile, so both are watched by QPointers held in the coroutine's own frame, and after the
// wait members are reached only through self.
QCoro::Task<void> HistoryPage::confirmClearing() {
    const QPointer<HistoryPage> self(this);
    auto* box = new HistoryClearConfirmation(this);
    m_confirmation = box;
    const QPointer<HistoryClearConfirmation> shown(box);
    auto answering = openWindowModal(box);
    const bool finished = co_await answering;
    // The answer has to be read before the alert is deleted. Deleting it also empties
    // m_confirmation, which lets the clear button open another; if the alert is already gone,
    // deleting null does nothing.
    const bool confirmed = finished && shown && shown->confirmed();
    delete shown.data();
    // The clearing runs on its own; the page follows it through the model's flags.
    if (confirmed && self)
        self->m_history.clearHistory();
}

} // namespace vistrel
