/*
 * Shows the badge the view model announces as one row: artwork, two texts and three buttons.
 * Clicks go straight to the view model's slots; its changed signal leads back to follow(), which
 * sets visibility and texts from the state, so the buttons never hide the banner themselves.
 * Colours are set apart in recolour(), so a palette change leaves the texts alone. The view model
 * is held by reference and must outlive the banner.
 */
#include "ui/badges/BadgeUnlockedBanner.h"

#include "app/viewmodels/BadgeBannerViewModel.h"
#include "ui/badges/BadgeImage.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/NamedControls.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr double backgroundOpacity = 0.08;
constexpr qreal cornerRadius = 12;

} // namespace

// The badge given to the image is a starting value that follow() replaces once something is
// announced. The closing recolour() and follow() bring the banner in line with a state that was
// there before the connection was made.
BadgeUnlockedBanner::BadgeUnlockedBanner(BadgeBannerViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_image(new BadgeImage(Badge::firstDeployment, true, 40, this))
    , m_headline(makePlainLabel(QStringLiteral("headline"), this, true))
    , m_detail(makePlainLabel(QStringLiteral("detail"), this, true))
    , m_showBadges(
          makePushButton(QStringLiteral("showBadges"), NativeButtonVariant::standard, this))
    , m_share(makePushButton(QStringLiteral("share"), NativeButtonVariant::standard, this))
    , m_close(makePushButton(QStringLiteral("close"), NativeButtonVariant::textOnly, this)) {
    setObjectName(QStringLiteral("badgeUnlockedBanner"));
    setAppFont(m_headline, AppFont::callout().weighted(QFont::DemiBold));
    setAppFont(m_detail, AppFont::caption());
    m_headline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_detail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);
    row->addWidget(m_image, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_headline);
    texts->addWidget(m_detail);
    // The texts alone have a stretch, so they take the width the artwork and buttons leave and
    // wrap within it.
    row->addLayout(texts, 1);
    row->addSpacing(12);
    row->addWidget(m_showBadges, 0, Qt::AlignVCenter);
    row->addWidget(m_share, 0, Qt::AlignVCenter);
    row->addWidget(m_close, 0, Qt::AlignVCenter);

    connect(m_showBadges, &QPushButton::clicked, &m_viewModel, &BadgeBannerViewModel::showBadges);
    connect(m_share, &QPushButton::clicked, &m_viewModel, &BadgeBannerViewModel::share);
    connect(m_close, &QPushButton::clicked, &m_viewModel, &BadgeBannerViewModel::dismiss);
    connect(&m_viewModel, &ViewModel::changed, this, &BadgeUnlockedBanner::follow);
    recolour();
    follow();
}

void BadgeUnlockedBanner::follow() {
    const BadgeBannerViewModel::State& state = m_viewModel.state();
    // Made before it has a place, the banner is left unshown rather than shown, which would
    // open it as a window of its own; placed, it shows with its host or follows the model.
    if (parentWidget() != nullptr || !state.announced)
        setVisible(state.announced.has_value());
    // With nothing announced there is no badge to word the texts from; the hidden labels keep
    // their old ones.
    if (!state.announced)
        return;
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    m_image->setBadge(*state.announced, true);
    m_headline->setText(BadgeBannerViewModel::headline(*state.announced, language, tables));
    m_detail->setText(
        BadgeBannerViewModel::detail(*state.announced, state.unlockedCount, language, tables));
    m_showBadges->setText(environmentText(this, Fr::text("Voir les badges")));
    m_share->setText(environmentText(this, Fr::text("Partager…")));
    // The close button shows only an icon, so its word goes to the tooltip and the accessible
    // name.
    const QString close = environmentText(this, Fr::text("Fermer"));
    m_close->setToolTip(close);
    m_close->setAccessibleName(close);
    setAccessibleName(m_headline->text());
}

void BadgeUnlockedBanner::recolour() {
    setTextColour(m_headline, DesignColor::accentText);
    setTextColour(m_detail, DesignColor::secondaryLabel);
    // The icons are made in a given colour, so they must be made again when the palette changes.
    m_share->setIcon(
        symbolIcon(Symbol::squareAndArrowUp, designColor(DesignColor::primaryLabel, palette())));
    m_close->setIcon(
        symbolIcon(Symbol::xmark, designColor(DesignColor::secondaryLabel, palette())));
}

void BadgeUnlockedBanner::changeEvent(QEvent* event) {
    // A parent change matters as much as a language change: follow() leaves a parentless banner
    // unshown even when a badge is announced, and has to run again once it is placed.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::ParentChange)
        follow();
    else if (event->type() == QEvent::PaletteChange)
        recolour();
    QWidget::changeEvent(event);
}

void BadgeUnlockedBanner::paintEvent(QPaintEvent*) {
    paintTintedSurface(*this, DesignColor::brandBlue, backgroundOpacity, cornerRadius);
}

} // namespace vistrel
