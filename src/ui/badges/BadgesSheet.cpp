/*
 * Builds a two-page dialog, the grid of badge cells and the card, and keeps both in step with the
 * view model. Clicks go to the model, and its changed signal runs follow(), which fills the cells,
 * picks the page and reports an opened card as shown. On the grid, startReveal() waits on the
 * model's clock, then reveal() scrolls to the first new badge and sets off the flashes. Scrolling,
 * resizing, showing and state changes lead to noteVisibleCells(), which reports the new cells in
 * view. The reveal starts at most once in the sheet's life.
 */
#include "ui/badges/BadgesSheet.h"

#include "core/Clock.h"
#include "ui/badges/BadgeCardDetail.h"
#include "ui/badges/BadgeCell.h"
#include "ui/badges/BadgeCellTexts.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DividerLine.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace vistrel {

namespace {

constexpr int sheetWidth = 740;
constexpr int revealScrollMilliseconds = 300;

} // namespace

BadgesSheet::BadgesSheet(BadgesViewModel& viewModel, QWidget* parent)
    : QDialog(parent)
    , m_viewModel(viewModel)
    , m_pages(new QStackedWidget)
    , m_grid(new QWidget)
    , m_title(makePlainLabel(QStringLiteral("title"), nullptr))
    , m_count(makePlainLabel(QStringLiteral("earnedCount"), nullptr))
    , m_scroll(new QScrollArea)
    , m_note(makePlainLabel(QStringLiteral("note"), nullptr, true))
    , m_close(new QPushButton)
    , m_detail(new BadgeCardDetail(viewModel)) {
    setObjectName(QStringLiteral("badges"));
    // A sheet speaks the language of the window it opens over, and follows it.
    setAttribute(Qt::WA_WindowPropagation);
    // Closing deletes the sheet, so it has to live on the heap, and pointers to it or its cells
    // end with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setAppFont(m_title, AppFont::title2().weighted(QFont::Bold));
    setAppFont(m_count, AppFont::callout());
    setAppFont(m_note, AppFont::caption());
    m_close->setObjectName(QStringLiteral("close"));
    // Push buttons in a dialog are auto-default; without this, Enter could close the sheet while
    // another control has the focus.
    m_close->setAutoDefault(false);

    auto* root = flushColumn(this, 0);
    root->addWidget(m_pages);

    m_grid->setObjectName(QStringLiteral("gridPage"));
    auto* grid = flushColumn(m_grid, 0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    header->setSpacing(8);
    header->addWidget(new SymbolIcon(Symbol::rosette, DesignColor::accentText, QSize(22, 22)));
    header->addWidget(m_title);
    header->addStretch(1);
    header->addWidget(m_count);
    grid->addLayout(header);
    grid->addWidget(new DividerLine);

    m_scroll->setObjectName(QStringLiteral("badgesScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("badgesContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    const std::vector<Badge>& order = badgeDisplayOrder();
    // Makes a cell, records it under its badge for cell() and the loops over m_cells, and passes
    // its clicks to the model. The page does not turn here: follow() turns it when the state holds
    // a card.
    const auto addCell = [this](Badge badge, bool featured) {
        auto* cell = new BadgeCell(badge, featured);
        m_cells[badge] = cell;
        connect(cell, &QAbstractButton::clicked, this,
                [this, badge] { m_viewModel.openCard(badge); });
        return cell;
    };
    // The rows below leave out keysToTheCastle and its family, so this place counts on the display
    // order beginning with that badge.
    column->addWidget(addCell(order.front(), true));
    for (const BadgeFamily listed : allBadgeFamilies) {
        if (listed == BadgeFamily::complete)
            continue;
        auto* family = new QVBoxLayout;
        family->setSpacing(8);
        QLabel* name = makePlainLabel(QStringLiteral("family"), nullptr);
        setAppFont(name, AppFont::callout().weighted(QFont::DemiBold));
        m_familyTitles[int(listed)] = name;
        family->addWidget(name);
        auto* row = new QGridLayout;
        row->setHorizontalSpacing(10);
        int columnIndex = 0;
        for (const Badge badge : allBadges) {
            if (badge == Badge::keysToTheCastle || vistrel::family(badge) != listed)
                continue;
            row->addWidget(addCell(badge, false), 0, columnIndex);
            // Equal stretches share the width of a row evenly among its cells, however many the
            // family has.
            row->setColumnStretch(columnIndex, 1);
            ++columnIndex;
        }
        family->addLayout(row);
        column->addLayout(family);
    }
    column->addWidget(m_note);
    column->addStretch(1);
    m_scroll->setWidget(content);
    grid->addWidget(m_scroll, 1);
    // The flashes stand beside their cells; they are made once the cells have their parents.
    for (const auto& [badge, cell] : m_cells)
        m_flashes[badge] = new HighlightFlash(cell, DesignColor::brandBlue, m_viewModel.clock());
    grid->addWidget(new DividerLine);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 16, 16, 16);
    footer->addStretch(1);
    footer->addWidget(m_close);
    grid->addLayout(footer);

    m_pages->addWidget(m_grid);
    m_pages->addWidget(m_detail);

    connect(m_close, &QPushButton::clicked, this, &BadgesSheet::reject);
    connect(m_detail, &BadgeCardDetail::closeRequested, this, &BadgesSheet::reject);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &BadgesSheet::noteVisibleCells);
    // A taller viewport can bring new cells into view without the scroll bar moving, so its
    // resizes are watched too.
    m_scroll->viewport()->installEventFilter(this);
    connect(&m_viewModel, &ViewModel::changed, this, &BadgesSheet::follow);
    fitToScreen();
    // Until here changeEvent() passes over language and palette changes, so that neither
    // retranslate() nor follow() runs on a half-built sheet. The first texts and state are
    // therefore set by hand just below.
    m_built = true;
    retranslate();
    follow();
}

BadgesSheet::~BadgesSheet() = default;

// Returns null for a badge that has no cell; callers test for it.
BadgeCell* BadgesSheet::cell(Badge badge) const {
    const auto found = m_cells.find(badge);
    return found == m_cells.end() ? nullptr : found->second;
}

HighlightFlash* BadgesSheet::flash(Badge badge) const {
    const auto found = m_flashes.find(badge);
    return found == m_flashes.end() ? nullptr : found->second;
}

bool BadgesSheet::showsCard() const {
    return m_pages->currentWidget() == m_detail;
}

// Sizes the sheet from the free height of its parent's screen, or of the primary screen without a
// parent. The card's scale comes from the same height, so the two must be set together. This runs
// once, at construction.
void BadgesSheet::fitToScreen() {
    const QWidget* host = parentWidget();
    const QScreen* screen = host != nullptr ? host->screen() : QGuiApplication::primaryScreen();
    const int height = BadgesViewModel::sheetHeight(
        screen != nullptr ? std::optional<int>(screen->availableGeometry().height())
                          : std::nullopt);
    setFixedSize(sheetWidth, height);
    m_detail->setCardScale(BadgesViewModel::cardScale(height));
}

// Runs for palette changes as well as language changes, which is why the label colours are set
// here along with the texts.
void BadgesSheet::retranslate() {
    setWindowTitle(environmentText(this, Fr::text("Badges")));
    m_title->setText(environmentText(this, Fr::text("Badges")));
    m_note->setText(environmentText(this, Fr::text("Les badges sont calculés sur cet ordinateur, "
                                                   "sans aucun envoi. Cliquez sur un badge "
                                                   "obtenu pour le partager.")));
    m_close->setText(environmentText(this, Fr::text("Fermer")));
    // The titles are kept under the family's number; turned back into a family, it gives the
    // French text that is looked up for the current language.
    for (const auto& [family, label] : m_familyTitles)
        label->setText(environmentText(this, rawValue(BadgeFamily(family))));
    setTextColour(m_count, DesignColor::secondaryLabel);
    setTextColour(m_note, DesignColor::secondaryLabel);
    for (const auto& [family, label] : m_familyTitles)
        setTextColour(label, DesignColor::secondaryLabel);
}

// Brings the whole sheet in line with the state. Cells and count are refreshed even while the card
// covers them, so the grid is up to date when it returns.
void BadgesSheet::follow() {
    const BadgesViewModel::State& state = m_viewModel.state();
    BadgeCellTexts texts;
    texts.language = environmentLanguage(this);
    texts.tables = &environmentTables(this);
    for (const BadgesViewModel::Cell& shown : state.cells)
        if (BadgeCell* cell = this->cell(shown.badge))
            cell->show(shown, texts);
    m_count->setText(earnedCountText(state.unlockedCount, texts.language, *texts.tables));
    const bool card = state.card.has_value();
    m_pages->setCurrentWidget(card ? static_cast<QWidget*>(m_detail) : m_grid);
    if (card) {
        // Leaving the grid ends a reveal still waiting; it does not come back this time.
        m_revealWait.reset();
        if (m_revealScroll)
            m_revealScroll->stop();
        // The same card is reported once, however many changes arrive while it is open.
        // m_cardShown is set before noteShown(), so if that call signals a change, the nested
        // follow() finds the card already noted and stops there.
        if (m_cardShown != state.card) {
            m_cardShown = state.card;
            setFlash(std::nullopt);
            m_viewModel.noteShown(*state.card);
        }
        return;
    }
    // Forgotten on the way back to the grid, so that opening the same badge again counts as a new
    // showing.
    m_cardShown.reset();
    // A cell that stopped being new stops flashing.
    setFlash(m_flash);
    // Before the sheet is on screen, showEvent() takes care of both steps. The zero timer lets
    // pending layout work finish before positions are read.
    if (isVisible()) {
        startReveal();
        QTimer::singleShot(0, this, &BadgesSheet::noteVisibleCells);
    }
}

void BadgesSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A sheet opened straight on a card starts no reveal; m_revealed stays false, so follow() can
    // still start one when the grid comes back.
    if (showsCard())
        return;
    startReveal();
    // Once the layouts have placed the cells.
    QTimer::singleShot(0, this, &BadgesSheet::noteVisibleCells);
}

void BadgesSheet::startReveal() {
    if (m_revealed || showsCard() || !m_viewModel.clock())
        return;
    const std::optional<Badge> first = BadgesViewModel::firstNewBadge(m_viewModel.state());
    if (!first)
        return;
    // Set when the wait begins, not when it ends: a card opened during the 0.35 seconds drops the
    // reveal for good. The returns above leave it unset, so a sheet without new badges tries again
    // at a later change.
    m_revealed = true;
    const Badge badge = *first;
    m_revealWait = m_viewModel.clock()->schedule(revealDelay, [this, badge] { reveal(badge); });
}

void BadgesSheet::reveal(Badge badge) {
    BadgeCell* target = cell(badge);
    if (showsCard() || target == nullptr)
        return;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    // Measured in the scrolled content, so the place does not depend on the current scroll
    // position.
    const QPoint place = target->mapTo(m_scroll->widget(), QPoint(0, 0));
    // Puts the middle of the cell at the middle of the viewport: a cell at 600, 120 high, in a
    // viewport of 400 gives 600 + 60 - 200 = 460. One at 20 gives -120, which the clamp raises to
    // the bar's minimum.
    const int centred = place.y() + target->height() / 2 - m_scroll->viewport()->height() / 2;
    const int value = std::clamp(centred, bar->minimum(), bar->maximum());
    const bool still = applicationReducesMotion();
    if (still) {
        bar->setValue(value);
    } else {
        if (m_revealScroll == nullptr) {
            m_revealScroll = new QVariantAnimation(this);
            m_revealScroll->setDuration(revealScrollMilliseconds);
            m_revealScroll->setEasingCurve(QEasingCurve::InOutQuad);
            connect(m_revealScroll, &QVariantAnimation::valueChanged, bar,
                    [bar](const QVariant& shown) { bar->setValue(shown.toInt()); });
        }
        // The one animation is reused: it is stopped before its ends change, and starts from where
        // the bar stands now.
        m_revealScroll->stop();
        m_revealScroll->setStartValue(bar->value());
        m_revealScroll->setEndValue(value);
        m_revealScroll->start();
    }
    // Under reduced motion nothing flashes; the pills say which badges are new.
    if (!still)
        setFlash(QUuid::createUuid());
}

// Keeps the trigger and hands it to the cells that are still new; the others get none. Calling it
// again with the kept m_flash therefore only takes the trigger away from cells that lost their
// mark.
void BadgesSheet::setFlash(std::optional<QUuid> flash) {
    m_flash = flash;
    for (const auto& [badge, light] : m_flashes) {
        const BadgeCell* shown = cell(badge);
        light->setTrigger(shown != nullptr && shown->isNew() ? flash : std::nullopt);
    }
}

void BadgesSheet::noteVisibleCells() {
    if (!isVisible() || showsCard())
        return;
    const QWidget* viewport = m_scroll->viewport();
    const QRect seen = viewport->rect();
    // noteShown() may lead back into follow(), which updates cells but neither adds nor removes
    // them, so the loop over m_cells stays valid.
    for (const auto& [badge, shown] : m_cells) {
        if (!shown->isNew() || !shown->isVisible())
            continue;
        // In viewport coordinates a partly visible cell is enough: one 120 high at -119 still
        // counts by its last row of pixels, one at -120 does not.
        const QRect place(shown->mapTo(viewport, QPoint(0, 0)), shown->size());
        if (place.intersects(seen))
            m_viewModel.noteShown(badge);
    }
}

// Both close buttons, Escape and the window's own close control end here, so the model is told of
// the closing whichever way is used.
void BadgesSheet::reject() {
    m_viewModel.close();
    // The model's own prompts may have closed the sheet already.
    if (isVisible())
        QDialog::reject();
}

bool BadgesSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &BadgesSheet::noteVisibleCells);
    return QDialog::eventFilter(watched, event);
}

void BadgesSheet::changeEvent(QEvent* event) {
    if (m_built &&
        (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)) {
        retranslate();
        // The cells and the count take their language in follow(); a palette change needs only the
        // colours set by retranslate().
        if (event->type() == QEvent::LocaleChange)
            follow();
    }
    QDialog::changeEvent(event);
}

} // namespace vistrel
