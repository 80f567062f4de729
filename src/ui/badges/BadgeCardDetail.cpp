/*
 * Shows one badge card with steps to its neighbours, and renders it as an image to save or share.
 * Buttons, arrow keys and menu entries call the view model, and its changed signal brings follow()
 * to set the page again from the model's state. Sharing takes two steps: share() hands the
 * rendered card over, and the menu opens only once the model emits shareReady. The card on screen
 * and the exported one are filled separately, the first in the page's language and the second in
 * the model's.
 */
#include "ui/badges/BadgeCardDetail.h"

#include "app/viewmodels/BadgesViewModel.h"
#include "ui/badges/BadgeNavigationButton.h"
#include "ui/badges/BadgeShareCard.h"
#include "ui/badges/BadgeSheetParts.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DividerLine.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace vistrel {

// The view model is kept by reference and must outlive the page. m_shareMenu has to be declared
// before the three actions in the class: members are initialised in the order of their
// declaration, and the menu creates the actions. Buttons and actions start without text, which
// follow() supplies.
BadgeCardDetail::BadgeCardDetail(BadgesViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_back(new QPushButton)
    , m_count(makePlainLabel(QStringLiteral("earnedCount"), nullptr))
    , m_previous(new BadgeNavigationButton(Symbol::chevronLeft, Fr::text("Badge précédent")))
    , m_card(new BadgeShareCard)
    , m_next(new BadgeNavigationButton(Symbol::chevronRight, Fr::text("Badge suivant")))
    , m_share(new QPushButton)
    , m_shareMenu(new QMenu(this))
    , m_copyImage(m_shareMenu->addAction(QString()))
    , m_email(m_shareMenu->addAction(QString()))
    , m_showFile(m_shareMenu->addAction(QString()))
    , m_save(new QPushButton)
    , m_message(makePlainLabel(QStringLiteral("exportMessage"), nullptr, true))
    , m_close(new QPushButton) {
    setObjectName(QStringLiteral("badgeCardDetail"));
    m_back->setObjectName(QStringLiteral("back"));
    // Inside a dialog a push button is auto-default unless told otherwise, and Return could then
    // press it. It is turned off for all four push buttons of the page.
    m_back->setAutoDefault(false);
    setNativeButtonVariant(m_back, NativeButtonVariant::textOnly);
    setAppFont(m_back, AppFont::title2().weighted(QFont::Bold));
    setAppFont(m_count, AppFont::callout());
    m_previous->setObjectName(QStringLiteral("previous"));
    m_next->setObjectName(QStringLiteral("next"));
    m_share->setObjectName(QStringLiteral("share"));
    m_share->setAutoDefault(false);
    setNativeButtonVariant(m_share, NativeButtonVariant::prominent);
    m_shareMenu->setObjectName(QStringLiteral("shareMenu"));
    m_copyImage->setObjectName(QStringLiteral("copyImage"));
    m_email->setObjectName(QStringLiteral("email"));
    m_showFile->setObjectName(QStringLiteral("showInFileManager"));
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setAutoDefault(false);
    setNativeButtonVariant(m_save, NativeButtonVariant::standard);
    setAppFont(m_message, AppFont::caption());
    // Takes the width the buttons leave, so that a long message gets as much room as the footer
    // has.
    m_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setAutoDefault(false);

    auto* column = flushColumn(this, 0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    header->addWidget(m_back);
    header->addStretch(1);
    header->addWidget(m_count);
    column->addLayout(header);
    column->addWidget(new DividerLine);
    auto* stage = new CardStage;
    auto* cards = new QHBoxLayout(stage);
    cards->setSpacing(24);
    // This stretch and its equal at the other end keep the card and its two arrows together in the
    // middle, however wide the page is.
    cards->addStretch(1);
    cards->addWidget(m_previous, 0, Qt::AlignVCenter);
    cards->addWidget(m_card, 0, Qt::AlignCenter);
    cards->addWidget(m_next, 0, Qt::AlignVCenter);
    cards->addStretch(1);
    column->addWidget(stage, 1);
    column->addWidget(new DividerLine);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 16, 16, 16);
    footer->setSpacing(12);
    footer->addWidget(m_share);
    footer->addWidget(m_save);
    footer->addWidget(m_message, 1);
    footer->addWidget(m_close);
    column->addLayout(footer);

    connect(m_back, &QPushButton::clicked, &m_viewModel, &BadgesViewModel::showGrid);
    connect(m_previous, &QAbstractButton::clicked, this, [this] { m_viewModel.showNeighbour(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { m_viewModel.showNeighbour(+1); });
    connect(m_share, &QPushButton::clicked, this, &BadgeCardDetail::share);
    // The click on the share button does not open the menu itself; this signal does, when the
    // model has the card ready.
    connect(&m_viewModel, &BadgesViewModel::shareReady, this, &BadgeCardDetail::offerShare);
    connect(m_copyImage, &QAction::triggered, &m_viewModel, &BadgesViewModel::copySharedCard);
    connect(m_email, &QAction::triggered, &m_viewModel, [this] { m_viewModel.emailSharedCard(); });
    connect(m_showFile, &QAction::triggered, &m_viewModel, &BadgesViewModel::showSharedCard);
    connect(m_save, &QPushButton::clicked, this, &BadgeCardDetail::save);
    connect(m_close, &QPushButton::clicked, this, &BadgeCardDetail::closeRequested);
    // The arrows step wherever the focus is on the page, as the buttons do.
    for (const auto& [key, offset] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Right, +1}}) {
        // The shortcuts are children of the page and go with it. Unlike the buttons, they are not
        // switched off at either end, so showNeighbour() is also called where there is no
        // neighbour.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The step is copied into the lambda, which lives on after the loop variable is gone.
        connect(shortcut, &QShortcut::activated, this,
                [this, offset = offset] { m_viewModel.showNeighbour(offset); });
    }
    connect(&m_viewModel, &ViewModel::changed, this, &BadgeCardDetail::follow);
    recolour();
    // The signal comes only with a change, so the first texts and states are set here.
    follow();
}

// Affects the card on screen only; the exported image is rendered from its content and is not
// given this scale.
void BadgeCardDetail::setCardScale(double scale) {
    m_card->setScale(scale);
}

// Sets everything again instead of tracking what changed, so it can be called at any time: at
// construction, after a change of the model or the language, and before the share menu opens.
void BadgeCardDetail::follow() {
    const BadgesViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    m_back->setText(environmentText(this, Fr::text("Badges")));
    m_count->setText(earnedCountText(state.unlockedCount, language, environmentTables(this)));
    m_previous->setEnabled(state.previous.has_value());
    m_next->setEnabled(state.next.has_value());
    m_share->setText(environmentText(this, Fr::text("Partager…")));
    // Off without a card, and off during an export, so that a second one cannot be started from
    // here; the save button follows the same rule.
    m_share->setEnabled(state.card.has_value() && !state.isExporting);
    m_copyImage->setText(environmentText(this, Fr::text("Copier l’image")));
    m_email->setText(environmentText(this, Fr::text("Envoyer par e-mail…")));
    m_showFile->setText(
        environmentText(this, Fr::text("Afficher dans le gestionnaire de fichiers")));
    // A menu is a window of its own and does not inherit the page's font, so it is handed on here.
    m_shareMenu->setFont(font());
    m_save->setText(environmentText(this, Fr::text("Enregistrer l’image…")));
    m_save->setEnabled(state.card.has_value() && !state.isExporting);
    m_close->setText(environmentText(this, Fr::text("Fermer")));
    // Without a message the label is hidden and simply keeps its last text.
    m_message->setVisible(state.exportMessage.has_value());
    if (state.exportMessage)
        m_message->setText(environmentText(this, *state.exportMessage));
    // Needs both the badge and its date; if either is missing the card keeps what it showed
    // before.
    if (state.card && state.cardDate) {
        BadgeCardContent content;
        content.badge = *state.card;
        content.unlockedAt = *state.cardDate;
        content.language = language;
        // A pointer to the environment's tables, not a copy, so they must stay alive for as long
        // as the content is used.
        content.tables = &environmentTables(this);
        m_card->setContent(content);
    }
}

// Both card and cardDate must hold a value, as they are read here without a test; save() and
// share() check them first. Unlike in follow(), tables is left at its default.
BadgeCardContent BadgeCardDetail::exportedContent() const {
    const BadgesViewModel::State& state = m_viewModel.state();
    // The image is the product's, in the language the application shows now.
    BadgeCardContent content;
    content.badge = *state.card;
    content.unlockedAt = *state.cardDate;
    content.language = state.language;
    return content;
}

// The image is rendered at the click from the model's state, not taken from the widget on screen.
// Without a card or a date nothing happens.
void BadgeCardDetail::save() {
    const BadgesViewModel::State& state = m_viewModel.state();
    if (state.card && state.cardDate)
        m_viewModel.saveCard(*state.card, renderBadgeCard(exportedContent()));
}

// Renders the same image as save(). The menu entries pass no card when they call the model, so it
// has to be handed over here, before the menu opens.
void BadgeCardDetail::share() {
    const BadgesViewModel::State& state = m_viewModel.state();
    if (state.card && state.cardDate)
        m_viewModel.shareCard(*state.card, renderBadgeCard(exportedContent()));
}

void BadgeCardDetail::offerShare() {
    // A sheet closed or gone back to its grid meanwhile offers nothing.
    if (!m_share->isVisible())
        return;
    // Brings the entries' texts and the menu's font up to date before the menu is laid out; a font
    // change alone does not call follow().
    follow();
    // popup() returns at once, unlike exec(), so no nested event loop runs here. The point is the
    // button's lower left corner: for a button 32 high it is (0, 32), and the menu hangs below.
    m_shareMenu->popup(m_share->mapToGlobal(QPoint(0, m_share->height())));
}

// The icons are drawn in a fixed colour and do not follow the palette, so they are made again
// here. The share icon is white in every palette.
void BadgeCardDetail::recolour() {
    setTextColour(m_count, DesignColor::secondaryLabel);
    setTextColour(m_message, DesignColor::warningText);
    m_back->setIcon(
        symbolIcon(Symbol::chevronLeft, designColor(DesignColor::accentText, palette())));
    m_share->setIcon(symbolIcon(Symbol::squareAndArrowUp, QColor(Qt::white)));
    m_save->setIcon(
        symbolIcon(Symbol::squareAndArrowDown, designColor(DesignColor::primaryLabel, palette())));
}

// A new locale calls for new texts and a new palette for new colours, and each redoes only its own
// part. Every event is passed on to QWidget, handled here or not.
void BadgeCardDetail::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    else if (event->type() == QEvent::PaletteChange)
        recolour();
    QWidget::changeEvent(event);
}

} // namespace vistrel
