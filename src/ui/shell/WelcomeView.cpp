/*
 * Shows the welcome page: a header, a panel of feature cards and a footer with the start button,
 * scrolling over a background picture. The build methods run once, in the constructor, and collect
 * labels, cards and icon tiles in lists. retranslate(), applyLook() and layOut() then go through
 * those lists to set words, colours and places, first at the end of construction and again when
 * the language, palette, font or size changes. The functions in welcomeTour decide widths, margins
 * and colours from their arguments alone. The start button only emits started(); it is the showing
 * of the view that marks the welcome as seen.
 */
#include "ui/shell/WelcomeView.h"

#include "app/viewmodels/ShellViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ManualIcon.h"
#include "ui/design/VistrelWordmark.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/shell/BrandPicture.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace welcomeTour {

// The order here is the order on the page. The texts are the French keys that retranslate() looks
// up, so changing one here also changes the key. The trailing true on one card sets
// needsCloudTransport, which shownCards() tests.
const std::array<FeatureCard, 10>& featureCards() {
    // The cards speak of the computer the application runs on and of its WebDAV sync
    // (docs/linux-texts.md).
    static const std::array<FeatureCard, 10> cards{{
        {ManualGlyph::folderSync, DesignColor::brandBlue, Fr::text("Auto-déploiement"),
         Fr::text("Analysez les différences, vérifiez les changements puis envoyez vos "
                  "fichiers.")},
        {Symbol::arrowLeftArrowRight, DesignColor::systemTeal, Fr::text("Deux volets, un geste"),
         Fr::text("Transférez vos fichiers entre cet ordinateur et le serveur, par "
                  "glisser-déposer ou double-clic.")},
        {ManualGlyph::users, DesignColor::systemPurple, Fr::text("Vos profils à portée de main"),
         Fr::text("Retrouvez vos connexions et vos dossiers pour chaque projet. Vos profils "
                  "sont chiffrés sur cet ordinateur.")},
        {Symbol::checkmarkShield, DesignColor::systemGreen, Fr::text("Des protections sur mesure"),
         Fr::text("Préservez les fichiers sensibles et adaptez les règles à chaque profil.")},
        {Symbol::clockArrowCirclepath, DesignColor::brandBlue,
         Fr::text("Gardez le fil des transferts"),
         Fr::text("Consultez les opérations réalisées et repérez rapidement les éventuels "
                  "échecs.")},
        {ManualGlyph::settings, DesignColor::systemPurple, Fr::text("Un confort à votre mesure"),
         Fr::text("Apparence claire, sombre ou système, taille du texte et couleur des "
                  "dossiers.")},
        {ManualGlyph::document, DesignColor::systemOrange,
         Fr::text("Modifiez vos fichiers en ligne"),
         Fr::text("Ouvrez plusieurs fichiers du serveur dans votre éditeur. Vistrel vérifie le "
                  "serveur avant d’envoyer vos modifications.")},
        {ManualGlyph::save, DesignColor::systemTeal, Fr::text("Sauvegardez votre configuration"),
         Fr::text("Conservez automatiquement des copies chiffrées de vos profils et réglages.")},
        {Symbol::icloud, DesignColor::brandBlue, Fr::text("Vos profils sur tous vos ordinateurs"),
         Fr::text("Retrouvez profils et réglages sur chaque ordinateur grâce à la "
                  "synchronisation WebDAV, chiffrés de bout en bout. Les mots de passe restent "
                  "sur chaque ordinateur."),
         true},
        {ManualGlyph::layers, DesignColor::systemGreen, Fr::text("Réutilisez vos règles"),
         Fr::text("Appliquez vos protections et exclusions d’un profil à l’autre, ou "
                  "partagez-les dans un fichier.")},
    }};
    return cards;
}

// Keeps the order and leaves out the cards that need the cloud transport when there is none: ten
// cards with it, nine without.
std::vector<FeatureCard> shownCards(bool hasCloudTransport) {
    std::vector<FeatureCard> shown;
    for (const FeatureCard& card : featureCards()) {
        if (hasCloudTransport || !card.needsCloudTransport)
            shown.push_back(card);
    }
    return shown;
}

int sideInset(double contentWidth) {
    return contentWidth < 800 ? 22 : 48;
}

// The least width for two columns grows with the text, so that a card keeps room for its lines:
// 1035 is 900 × 1.15 and 1170 is 900 × 1.3. The return after the switch only serves a value
// outside the enumeration.
int twoColumnWidth(AppTextSize size) {
    switch (size) {
    case AppTextSize::small:
        return 900;
    case AppTextSize::standard:
        return 1035;
    case AppTextSize::large:
        return 1170;
    }
    return 1035;
}

// The limit itself already gives two columns. A width of 1100 has two at the standard size (1035)
// but one at the large size (1170).
int columnCount(double contentWidth, AppTextSize size) {
    return contentWidth >= twoColumnWidth(size) ? 2 : 1;
}

double iconSide(AppTextSize size) {
    return 28 * textSizeScale(size);
}

// Centres a column of at most maximumColumnWidth and adds the inset on both sides. The right
// margin is worked out from what the left one leaves, so an odd pixel is not lost: with 101 pixels
// to spare, centring is 50 on the left and 51 on the right. In a narrower view centring is 0 and
// only the inset remains.
QMargins pageMargins(int contentWidth) {
    const int inset = sideInset(contentWidth);
    const int centring = std::max(0, (contentWidth - maximumColumnWidth) / 2);
    return {centring + inset, 24,
            contentWidth - centring - std::min(contentWidth, maximumColumnWidth) + inset, 30};
}

// The first value is the opacity of the black cover that paintEvent() lays over the picture; 0 in
// the light look means no cover is painted. The panel and hint fills are given opaque here and
// made slightly translucent in applyLook().
Look look(bool dark) {
    if (dark)
        return {0.62, Qt::white, designColor(DesignColor::controlBackground, true),
                withOpacity(Qt::white, 0.12), designColor(DesignColor::controlBackground, true)};
    return {0, QColor::fromRgbF(0.12, 0.20, 0.29), Qt::white, Qt::white, Qt::white};
}

} // namespace welcomeTour

namespace {

// A rounded (or, with a negative radius, capsule) surface behind its content, with an
// optional outline, brightened while the brand button around it is hovered when asked to.
class Surface final : public QWidget {
public:
    explicit Surface(qreal radius, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_radius(radius) {}

    void setFill(const QColor& fill) {
        m_fill = fill;
        update();
    }
    void setBorder(const QColor& border) {
        m_border = border;
        update();
    }
    void setBrightensOnHover(bool brightens) { m_brightens = brightens; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half pixel on each side keeps the one-pixel outline, which is drawn centred on the
        // path, inside the widget instead of cut off at its edge.
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // A capsule's radius follows the height at each painting: 44 pixels high gives an area of
        // 43 and a radius of 21.5.
        const qreal radius = m_radius < 0 ? area.height() / 2 : m_radius;
        QPainterPath shape;
        shape.addRoundedRect(area, radius, radius);
        // As a prominent button brightens, which keeps its white text legible.
        const double hovered =
            nativeHoverBrightness(true, true, NativeButtonVariant::prominent, isDark(palette()));
        // The shift is scaled by the hover amount, so it is 0 when that amount is 0. The colour is
        // worked out while painting and m_fill stays as set; something else has to ask for the
        // repaint, as buildFooter() does.
        const QColor fill =
            m_brightens ? shiftedBrightness(m_fill, hovered * buttonHoverAmount(this)) : m_fill;
        painter.fillPath(shape, fill);
        // A colour that was never set is invalid, which is how a surface goes without an outline.
        if (m_border.isValid()) {
            painter.setPen(QPen(m_border, 1));
            painter.drawPath(shape);
        }
    }

private:
    qreal m_radius;
    QColor m_fill;
    QColor m_border;
    bool m_brightens = false;
};

// The icon of a card on its faint tinted tile: 12 points of margin around a square of the
// icon side, which grows with the text size.
class IconTile final : public QWidget {
public:
    IconTile(std::variant<ManualGlyph, Symbol> icon, DesignColor tint, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_icon(icon)
        , m_tint(tint) {
        // Presses and hovering go to the widget beneath, as if the tile were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Gives the tile a size from the start; layOut() sets the one for the actual text size.
        setSide(welcomeTour::iconSide(AppTextSize::standard));
    }

    void setSide(double side) {
        m_side = side;
        // Rounded up so that a fractional side is not squeezed: a side of 32.2 needs 56.2 and gets
        // a tile of 57.
        const int outer = int(std::ceil(side + 2 * margin));
        setFixedSize(outer, outer);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor tint = designColor(m_tint, palette());
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), 15, 15);
        painter.fillPath(tile, withOpacity(tint, 0.1));
        // Centred from the real widget size, as rounding up leaves more than the margin: (57 -
        // 32.2) / 2 puts the square at 12.4.
        const QRectF square((width() - m_side) / 2, (height() - m_side) / 2, m_side, m_side);
        if (const auto* glyph = std::get_if<ManualGlyph>(&m_icon)) {
            ManualIcon::paint(painter, *glyph, square, tint);
        } else {
            // A symbol is asked for in whole points, unlike a glyph, which is painted straight
            // into the fractional square. For a side of 32.2 the image is 32 wide and shifted by
            // 0.1 to stay centred.
            const int pixels = int(std::lround(m_side));
            const QPixmap image = symbolPixmap(std::get<Symbol>(m_icon), tint,
                                               QSize(pixels, pixels), devicePixelRatioF());
            painter.drawPixmap(QPointF(square.left() + (m_side - pixels) / 2,
                                       square.top() + (m_side - pixels) / 2),
                               image);
        }
    }

private:
    static constexpr int margin = 12;
    std::variant<ManualGlyph, Symbol> m_icon;
    DesignColor m_tint;
    double m_side = 0;
};

// Works on a copy of the widget's palette and changes only the text roles. The palette change
// reaches this widget and its children, not the view above, so applyLook() can call this without
// setting itself off again.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    // A label inside a button takes the button's roles and writes in ButtonText.
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

} // namespace

WelcomeView::WelcomeView(ShellViewModel& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_scroll(new QScrollArea(this))
    , m_page(new QWidget) {
    // The page is created without a parent; setWidget() below hands it to the scroll area, which
    // then owns it.
    setObjectName(QStringLiteral("welcomeView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    m_scroll->setObjectName(QStringLiteral("welcomeScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's width, so texts wrap and the page grows downwards; sideways
    // scrolling is therefore turned off.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The background picture shows through the scroll area and the page.
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_page->setObjectName(QStringLiteral("page"));
    auto* column = new QVBoxLayout(m_page);
    column->setSpacing(22);
    // The header takes the column's width, so its texts wrap only when the column is narrow.
    column->addWidget(buildHeader());
    column->addWidget(buildPanel());
    column->addWidget(buildFooter(), 0, Qt::AlignHCenter);
    column->addStretch(1);
    m_scroll->setWidget(m_page);
    // setWidget makes the page paint its background; the picture behind must show through.
    m_page->setAutoFillBackground(false);
    // The viewport takes its width after the view's own resize (when the window first opens,
    // and when the scroll bar comes or goes): the margins are worked out again then.
    m_scroll->viewport()->installEventFilter(this);

    // These three need the labels, the grid and the lists that the build methods fill, so they
    // come after all of them.
    retranslate();
    applyLook();
    layOut();
}

// Makes the logo and the two headline labels. The labels get no words or colours here:
// setKeyText() records the key for retranslate(), and applyLook() colours them through m_title and
// m_subtitle.
QWidget* WelcomeView::buildHeader() {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("header"));
    auto* layout = flushColumn(header, 10);

    // The lettering is dark ink, so the cartouche stays white in both looks.
    auto* cartouche = new Surface(16);
    cartouche->setObjectName(QStringLiteral("logoCartouche"));
    cartouche->setFill(withOpacity(Qt::white, 0.97));
    cartouche->setPalette(lightPalette());
    cartouche->setAccessibleName(QStringLiteral("Vistrel"));
    auto* lockUp = new QHBoxLayout(cartouche);
    lockUp->setContentsMargins(18, 10, 18, 10);
    lockUp->setSpacing(10);
    lockUp->addWidget(new BrandPicture(QStringLiteral("VistrelLogo"), QSize(38, 38)), 0,
                      Qt::AlignVCenter);
    lockUp->addWidget(new VistrelWordmark(34), 0, Qt::AlignVCenter);
    // Keeps the cartouche at the size its contents ask for, whatever room the column has.
    cartouche->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(cartouche, 0, Qt::AlignHCenter);

    m_title = textLabel(AppFont::fixed(29, QFont::Bold), std::nullopt, true);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setAlignment(Qt::AlignHCenter);
    setKeyText(m_title, Fr::text("Bienvenue dans Vistrel"));
    layout->addWidget(m_title);
    m_subtitle = textLabel(AppFont::fixed(15), std::nullopt, true);
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    m_subtitle->setAlignment(Qt::AlignHCenter);
    setKeyText(m_subtitle, Fr::text("Vos fichiers locaux et votre serveur, en toute simplicité."));
    layout->addWidget(m_subtitle);
    return header;
}

// Makes the panel and its cards but leaves the grid empty: layOut() places the cards once it knows
// the number of columns. Whether the cloud card is among them is read from the shell's state here,
// once; a later change of that state does not add or remove it.
QWidget* WelcomeView::buildPanel() {
    auto* panel = new Surface(22);
    panel->setObjectName(QStringLiteral("features"));
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setColor(withOpacity(Qt::black, 0.07));
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 6);
    panel->setGraphicsEffect(shadow);
    m_grid = new QGridLayout(panel);
    m_grid->setContentsMargins(30, 30, 30, 30);
    m_grid->setVerticalSpacing(22);
    m_grid->setHorizontalSpacing(16);
    for (const welcomeTour::FeatureCard& card :
         welcomeTour::shownCards(m_shell.state().hasCloudSync))
        m_cards.push_back(buildCard(card));
    return panel;
}

// Builds one card and enters its parts in the lists that later updates go through: the tile for
// its size, the title and description for their colours. A text added to a card has to join one of
// the colour lists and go through setKeyText(), or it will not follow the look and the language.
QWidget* WelcomeView::buildCard(const welcomeTour::FeatureCard& card) {
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("featureCard"));
    auto* row = flushRow(widget, 16);
    auto* tile = new IconTile(card.icon, card.tint);
    m_iconTiles.push_back(tile);
    row->addWidget(tile, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(7);
    QLabel* title = textLabel(AppFont::fixed(16, QFont::DemiBold), std::nullopt, true);
    title->setObjectName(QStringLiteral("cardTitle"));
    setKeyText(title, card.title);
    m_primaryTexts.push_back(title);
    texts->addWidget(title);
    QLabel* description = textLabel(AppFont::fixed(13), std::nullopt, true);
    description->setObjectName(QStringLiteral("cardDescription"));
    setKeyText(description, card.description);
    m_secondaryTexts.push_back(description);
    texts->addWidget(description);
    // Takes up spare height below the texts, so the title stays level with the top of the tile.
    texts->addStretch(1);
    row->addLayout(texts, 1);
    return widget;
}

QWidget* WelcomeView::buildFooter() {
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("footer"));
    auto* layout = flushColumn(footer, 12);

    m_start = new BrandButtonStyle;
    m_start->setObjectName(QStringLiteral("start"));
    auto* capsule = new Surface(-1);
    // The light variant of the fill is taken once and used in both looks; applyLook() does not
    // touch the capsule.
    capsule->setFill(designColor(DesignColor::accentFill, false));
    capsule->setBrightensOnHover(true);
    capsule->setMinimumWidth(210);
    auto* label = new QHBoxLayout(capsule);
    label->setContentsMargins(32, 12, 32, 12);
    label->setSpacing(12);
    // With its twin after the arrow, this keeps the text and arrow in the middle when the minimum
    // width of 210 leaves spare room.
    label->addStretch(1);
    auto* text = new QLabel;
    text->setObjectName(QStringLiteral("startText"));
    text->setTextFormat(Qt::PlainText);
    setAppFont(text, AppFont::fixed(14, QFont::DemiBold));
    setKeyText(text, Fr::text("Commencer"));
    setTextColor(text, Qt::white);
    label->addWidget(text);
    auto* arrow = new ManualIcon(ManualGlyph::arrowRight);
    // White in both looks, like the text on the blue capsule.
    arrow->setColor(DesignColor::bubbleText);
    arrow->setFixedSize(20, 20);
    label->addWidget(arrow);
    label->addStretch(1);
    m_start->setContent(capsule);
    // The capsule reads the hover amount only while painting, so each change of it has to trigger
    // a repaint.
    connect(m_start, &BrandButtonStyle::hoverChanged, capsule, qOverload<>(&QWidget::update));
    connect(m_start, &QAbstractButton::clicked, this, &WelcomeView::started);
    layout->addWidget(m_start, 0, Qt::AlignHCenter);

    auto* hintSurface = new Surface(9);
    hintSurface->setObjectName(QStringLiteral("hint"));
    auto* hintLayout = new QHBoxLayout(hintSurface);
    hintLayout->setContentsMargins(12, 7, 12, 7);
    m_hint = textLabel(AppFont::caption(), std::nullopt, true);
    m_hint->setObjectName(QStringLiteral("hintText"));
    // One short line, as wide as it needs.
    m_hint->setWordWrap(false);
    m_hint->setAlignment(Qt::AlignHCenter);
    setKeyText(m_hint, Fr::text("Retrouvez cet écran à tout moment dans le menu Aide."));
    m_primaryTexts.push_back(m_hint);
    hintLayout->addWidget(m_hint);
    layout->addWidget(hintSurface, 0, Qt::AlignHCenter);
    return footer;
}

// Records the label with its French key and shows nothing yet. Labels are kept as plain pointers,
// so they have to live as long as the view.
void WelcomeView::setKeyText(QLabel* label, const QString& french) {
    m_keyTexts.emplace_back(label, french);
}

// Looks each text up from its French key, not from what the label shows, so the language can
// change any number of times.
void WelcomeView::retranslate() {
    for (const auto& [label, french] : m_keyTexts)
        label->setText(environmentText(this, french));
    // The button's word is in a label within its content, so the button itself is given the name
    // for assistive tools.
    m_start->setAccessibleName(environmentText(this, Fr::text("Commencer")));
}

// Sets again each colour that depends on the light or dark look. It runs at construction and on a
// palette change, and it can be repeated because it starts from the current palette and keeps
// nothing of its own.
void WelcomeView::applyLook() {
    const bool dark = isDark(palette());
    const welcomeTour::Look colours = welcomeTour::look(dark);
    setTextColor(m_title, colours.title);
    // On the picture under its dark cover the secondary label measured 3.8:1.
    setTextColor(
        m_subtitle,
        designColor(dark ? DesignColor::primaryLabel : DesignColor::secondaryLabel, palette()));
    for (QLabel* label : m_primaryTexts)
        setTextColor(label, designColor(DesignColor::primaryLabel, palette()));
    for (QLabel* label : m_secondaryTexts)
        setTextColor(label, designColor(DesignColor::secondaryLabel, palette()));
    // The cast relies on buildPanel() having put the grid directly on a Surface, and the one for
    // the hint below relies on buildFooter() doing the same with the label. Neither is checked at
    // run time, so wrapping either in another widget means changing these lines too.
    auto* panel = static_cast<Surface*>(m_grid->parentWidget());
    panel->setFill(withOpacity(colours.panelFill, 0.95));
    panel->setBorder(colours.panelBorder);
    static_cast<Surface*>(m_hint->parentWidget())->setFill(withOpacity(colours.hintFill, 0.93));
    update();
}

// Sets the page's margins at each call and arranges the cards only when something they depend on
// has changed. It runs on resizes of the view and of the viewport, so the usual call has to stay
// cheap.
void WelcomeView::layOut() {
    const int width = this->width();
    const AppTextSize textSize = environmentTextSize(this);
    // The scroll bar takes its room from the page, not from the column's centring.
    const int pageWidth = m_scroll->viewport()->width();
    QMargins margins = welcomeTour::pageMargins(width);
    // The right margin gives up what the scroll bar takes. With a view of 1000 and a viewport of
    // 986 it shrinks by 14, and the column stays where it was without the bar. It stops at 0 when
    // the bar is wider than the margin.
    margins.setRight(std::max(0, margins.right() - (width - pageWidth)));
    m_page->layout()->setContentsMargins(margins);

    // Counted from the view's width, not the viewport's: otherwise a scroll bar that appears could
    // change the number of columns, and with it the page's height and the need for the bar.
    const int columns = welcomeTour::columnCount(width, textSize);
    if (columns != m_columns || textSize != m_textSize) {
        m_columns = columns;
        m_textSize = textSize;
        // The cards are taken out of the grid before being placed again; they stay children of the
        // panel in between.
        for (QWidget* card : m_cards)
            m_grid->removeWidget(card);
        // A grid remembers the stretch of a column even when it is empty. With one column the
        // second goes back to 0, or it would keep half the width.
        for (int column = 0; column < 2; ++column)
            m_grid->setColumnStretch(column, column < columns ? 1 : 0);
        // Fills row by row: card 5 lands in row 2, column 1 with two columns, and in row 5, column
        // 0 with one.
        for (std::size_t index = 0; index < m_cards.size(); ++index)
            m_grid->addWidget(m_cards[index], int(index) / columns, int(index) % columns,
                              Qt::AlignTop);
        // m_iconTiles holds only what buildCard() puts there, all of it IconTile, which is what
        // the cast depends on.
        for (QWidget* tile : m_iconTiles)
            static_cast<IconTile*>(tile)->setSide(welcomeTour::iconSide(textSize));
    }
}

// Each change is handled here first and then still passed to QWidget, which does its own part.
bool WelcomeView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::LocaleChange:
        retranslate();
        break;
    case QEvent::PaletteChange:
        applyLook();
        break;
    case QEvent::FontChange:
        // The text size changed: the grid and the icons follow it.
        layOut();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Only watches: the result comes from the base class, so the viewport still gets its resize.
bool WelcomeView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        layOut();
    return QWidget::eventFilter(watched, event);
}

// Painted before the child widgets, so the picture and its cover lie under the page. The picture
// is asked for at the view's full size and does not move when the page scrolls.
void WelcomeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(
        0, 0, brandPicture(QStringLiteral("WelcomeBackground"), size(), devicePixelRatioF(), true));
    const double cover = welcomeTour::look(isDark(palette())).coverOpacity;
    if (cover > 0)
        painter.fillRect(rect(), withOpacity(Qt::black, cover));
}

void WelcomeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Handles a new width of the view itself. The viewport may still have its former width at this
    // point; its own resize then brings another call through eventFilter().
    layOut();
}

void WelcomeView::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // is not counted as a new showing.
    QWidget::showEvent(event);
    // Written on every showing, so closing the window without "Commencer" counts as seen.
    if (!event->spontaneous())
        m_shell.markWelcomeSeen();
}

} // namespace vistrel
