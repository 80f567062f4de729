/*
 * Builds pages of sample widgets and turns a page into an image without showing it. families()
 * ties names to builder functions, and render() runs one builder, polishes and lays out the
 * result, applies the postponed hovers and presses, takes the picture and deletes the page.
 * Builders hand over those postponed states with hoverLater() and pressLater(), which have an
 * effect only while render() has its list registered. Colours may be read from the application
 * palette during building, so the look is chosen before the builder runs. prepareApplication()
 * belongs before the first picture, as it sets the font and the motion preference.
 */
#include "GalleryPages.h"

#include "DeploymentGalleryPages.h"
#include "GalleryPage.h"
#include "GalleryPageParts.h"
#include "ui/design/AppErrorBanner.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/BrandCartoucheModifier.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/Card.h"
#include "ui/design/ChangePaginationBar.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/DesignSetup.h"
#include "ui/design/EditableDeploymentPathField.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HousekeepingBanner.h"
#include "ui/design/HoverDecoration.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ListPageBar.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/ManualIcon.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/StatusPill.h"
#include "ui/design/Switch.h"
#include "ui/design/UnderlineTab.h"
#include "ui/design/VistrelWordmark.h"
#include "ui/dialogs/FileDialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>

#include <algorithm>

namespace vistrel::gallery {

namespace {

// Makes one row per variant and one button per state. The index in the states array matches the
// title at the same index, so the calls that set up states 1, 2 and 3 must move along if the
// titles are reordered.
QWidget* nativeButtons() {
    Page page(QStringLiteral("Boutons natifs"));
    const std::pair<NativeButtonVariant, QString> variants[] = {
        {NativeButtonVariant::standard, QStringLiteral("Cadre")},
        {NativeButtonVariant::prominent, QStringLiteral("Mis en avant")},
        {NativeButtonVariant::textOnly, QStringLiteral("Texte seul")},
    };
    for (const auto& [variant, name] : variants) {
        QPushButton* states[4];
        const QString titles[] = {QStringLiteral("Au repos"), QStringLiteral("Survolé"),
                                  QStringLiteral("Enfoncé"), QStringLiteral("Désactivé")};
        for (int i = 0; i < 4; ++i) {
            states[i] = new QPushButton(titles[i]);
            setNativeButtonVariant(states[i], variant);
        }
        // Hover and press are only noted here. render() applies them once the page has its final
        // layout, while the disabled state does not depend on that and is set at once.
        hoverLater(states[1]);
        pressLater(states[2]);
        states[3]->setEnabled(false);
        page.row(name, {states[0], states[1], states[2], states[3]});
    }
    return page.widget();
}

// Wraps a label in the decoration and the decoration in a button. The hover is asked for on the
// button, the outermost of the three, since that is the widget the enter event would reach first
// under a real pointer.
QWidget* decorated(const HoverDecorationSpec& spec, const QString& text, bool hovered) {
    auto* button = new BrandButtonStyle;
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    button->setContent(new HoverDecoration(spec, label));
    if (hovered)
        hoverLater(button);
    return button;
}

QWidget* brandButtons() {
    Page page(QStringLiteral("Boutons de la marque et liens"));
    using K = HoverDecorationSpec::Kind;
    HoverDecorationSpec tint{K::tint, DesignColor::brandGreen, 0.11, 0.15};
    HoverDecorationSpec foreground{K::foreground};
    foreground.normal = DesignColor::secondaryLabel;
    foreground.hovered = DesignColor::brandBlue;
    const std::pair<QString, HoverDecorationSpec> decorations[] = {
        {QStringLiteral("Éclaircir"), HoverDecorationSpec{K::brighten}},
        {QStringLiteral("Teinte au survol"),
         HoverDecorationSpec{K::extraTint, DesignColor::brandBlue, 0.09, {}, HoverShape::capsule}},
        {QStringLiteral("Teinte et contour"), tint},
        {QStringLiteral("Surbrillance"), HoverDecorationSpec{K::highlight}},
        {QStringLiteral("Couleur du texte"), foreground},
    };
    // Both samples of a row are built from the same spec, so the hover is the one thing that sets
    // their looks apart.
    for (const auto& [name, spec] : decorations)
        page.row(name, {decorated(spec, QStringLiteral("Au repos"), false),
                        decorated(spec, QStringLiteral("Survolé"), true)});
    auto* link = new BrandLinkButtonStyle;
    link->setPlainText(QStringLiteral("Lien au repos"));
    auto* hoveredLink = new BrandLinkButtonStyle;
    hoveredLink->setPlainText(QStringLiteral("Lien survolé"));
    hoverLater(hoveredLink);
    auto* disabledLink = new BrandLinkButtonStyle;
    disabledLink->setPlainText(QStringLiteral("Lien désactivé"));
    disabledLink->setEnabled(false);
    page.row(QStringLiteral("Liens"), {link, hoveredLink, disabledLink});
    return page.widget();
}

QWidget* cards() {
    Page page(QStringLiteral("Cartes, logotype et cartouche"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // The left alignment keeps the cartouche at its own size; without it the column would widen it
    // along with the card.
    column->addWidget(new BrandCartoucheModifier(new VistrelWordmark(36)), 0, Qt::AlignLeft);
    auto* text = new QLabel(QStringLiteral("Une carte prend toute la largeur offerte."));
    text->setTextFormat(Qt::PlainText);
    column->addWidget(text);
    // wide() opens a new row and spans from column 1 to the last column, so the card has no
    // caption beside it.
    page.wide(new Card(content));
    page.row(QStringLiteral("Cartouche"), {new BrandCartoucheModifier(new VistrelWordmark(48))});
    // The lettering is dark ink, made to sit on a cartouche in the dark look.
    page.row(QStringLiteral("Logotype 72 sans cartouche"), {new VistrelWordmark(72)});
    // The card takes the width of the columns it spans, so a floor of 320 for column 1 guarantees
    // it at least that much, whatever the other rows hold.
    page.grid()->setColumnMinimumWidth(1, 320);
    return page.widget();
}

QWidget* pills() {
    Page page(QStringLiteral("Pastilles d’état"));
    using K = ConnectionState::Kind;
    const std::pair<RemoteProtocol, QString> protocols[] = {
        {RemoteProtocol::sftp, QStringLiteral("SFTP")},
        {RemoteProtocol::ftpPlain, QStringLiteral("FTP")},
        {RemoteProtocol::local, QStringLiteral("Local")},
    };
    for (const auto& [protocol, name] : protocols) {
        // The pills follow the order of the kinds listed below. Page::row() takes an initializer
        // list, whose length is fixed in the source, so the vector is unpacked by hand: a sixth
        // kind would also need a row[5] in that call, and one kind fewer would make row[4] read
        // past the end.
        std::vector<QWidget*> row;
        for (const K kind :
             {K::needsHostKeyApproval, K::failed, K::disconnected, K::checking, K::trusted}) {
            auto* pill = new StatusPill;
            // The failed state is made by its own function because it takes a text, left empty
            // here; the other four are made from the kind alone.
            pill->setState(kind == K::failed ? ConnectionState::failed(QString())
                                             : ConnectionState(kind),
                           protocol);
            row.push_back(pill);
        }
        page.row(name, {row[0], row[1], row[2], row[3], row[4]});
    }
    return page.widget();
}

QWidget* paging() {
    Page page(QStringLiteral("Barres de pages"));
    // The numbers describe one list of 120 entries at 50 a page: 1 to 50, 51 to 100, then 101 to
    // 120 on a short last page. The index counts from zero, so the last of three pages is 2. An
    // empty list still has one page, with its first and last entry both 0.
    const struct {
        QString name;
        int index, pageCount, first, last, total;
    } bars[] = {
        {QStringLiteral("Première page"), 0, 3, 1, 50, 120},
        {QStringLiteral("Page du milieu"), 1, 3, 51, 100, 120},
        {QStringLiteral("Dernière page"), 2, 3, 101, 120, 120},
        {QStringLiteral("Liste vide"), 0, 1, 0, 0, 0},
    };
    for (const auto& bar : bars) {
        auto* widget = new ListPageBar;
        widget->setPage(bar.index, bar.pageCount, bar.first, bar.last, bar.total);
        widget->setMinimumWidth(320);
        page.row(bar.name, {widget});
    }
    return page.widget();
}

QWidget* changePagination() {
    Page page(QStringLiteral("Pages du rapport"));
    const struct {
        QString name;
        int index, pageCount, width;
    } bars[] = {
        {QStringLiteral("Première page"), 0, 4, 520},
        {QStringLiteral("Page du milieu"), 1, 4, 520},
        {QStringLiteral("Dernière page"), 3, 4, 520},
        {QStringLiteral("Une page"), 0, 1, 520},
        {QStringLiteral("Étroite : symboles seuls"), 1, 4, 200},
    };
    for (const auto& bar : bars) {
        auto* widget = new ChangePaginationBar;
        widget->setPage(bar.index, bar.pageCount);
        // The listed width is a wish, and the bar's minimum wins when it is larger: a bar listed
        // at 200 whose minimum is 230 gets 230. The minimum is read after setPage(), so it is
        // asked of a bar that already has its page numbers.
        widget->setFixedWidth(std::max(bar.width, widget->minimumSizeHint().width()));
        page.row(bar.name, {widget});
    }
    return page.widget();
}

QWidget* tabs() {
    Page page(QStringLiteral("Onglets"));
    // render() paints the bubble from bubbleOffset pixels above the top of the hovered tab, which
    // is outside the tab itself. The same amount is added to the usual top margin of 24 to leave
    // room for it in the picture.
    page.grid()->setContentsMargins(24, 24 + UnderlineTab::bubbleOffset, 24, 24);
    // The bubble of the hovered tab rises above its row: that row comes first.
    auto* iconSelected = new UnderlineTab(QStringLiteral("Profils"), Symbol::person);
    iconSelected->setShowsTitle(false);
    iconSelected->setSelected(true);
    auto* iconMarked = new UnderlineTab(QStringLiteral("Réglages"), Symbol::gearshape);
    iconMarked->setShowsTitle(false);
    iconMarked->setMarked(true);
    auto* iconHovered = new UnderlineTab(QStringLiteral("Déploiement manuel"), Symbol::arrowUpDoc);
    // Hiding the title is what brings the bubble into the picture: render() skips tabs that show
    // their title as well as tabs that are not hovered.
    iconHovered->setShowsTitle(false);
    hoverLater(iconHovered);
    page.row(QStringLiteral("Symbole seul"), {iconSelected, iconMarked, iconHovered});
    auto* selected = new UnderlineTab(QStringLiteral("Profils"), Symbol::personCropRectangleStack);
    selected->setSelected(true);
    auto* plain = new UnderlineTab(QStringLiteral("Historique"), Symbol::clockArrowCirclepath);
    auto* marked = new UnderlineTab(QStringLiteral("Réglages"), Symbol::gearshape);
    marked->setMarked(true);
    page.row(QStringLiteral("Avec titre"), {selected, plain, marked});
    return page.widget();
}

// Finds a glyph's colour by putting a sample item through glyphColor(), so the page follows the
// application's own rule instead of keeping a second list of colours. For the image glyph, the
// item is named a.png and the resulting design colour is resolved against the given palette.
// Glyphs that stand for no kind of file or folder fall through to the ordinary text colour.
QColor itemColor(ManualGlyph glyph, const QPalette& palette) {
    const std::pair<ManualGlyph, const char*> examples[] = {
        {ManualGlyph::file, "LISEZMOI"},       {ManualGlyph::archive, "a.zip"},
        {ManualGlyph::source, "a.js"},         {ManualGlyph::web, "a.html"},
        {ManualGlyph::image, "a.png"},         {ManualGlyph::video, "a.mp4"},
        {ManualGlyph::document, "a.txt"},      {ManualGlyph::audio, "a.mp3"},
        {ManualGlyph::configuration, "a.ini"}, {ManualGlyph::font, "a.ttf"},
        {ManualGlyph::pdf, "a.pdf"},
    };
    FileSnapshot item;
    for (const auto& [example, name] : examples) {
        if (example == glyph) {
            item.relativePath = QString::fromLatin1(name);
            return designColor(glyphColor(item, ManualFolderColor::macOSBlue), palette);
        }
    }
    // The folder is kept out of the table because it needs the item's kind set as well as its
    // name, while the table holds names only.
    if (glyph == ManualGlyph::folder) {
        item.relativePath = QStringLiteral("dossier");
        item.kind = SnapshotKind::directory;
        return designColor(glyphColor(item, ManualFolderColor::macOSBlue), palette);
    }
    return palette.color(QPalette::WindowText);
}

// A cell of a picture grid: an image above its name.
QWidget* namedImage(const QPixmap& image, const QString& name) {
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The picture has its pixmap set as it is, without scaling, so the caller decides the size of
    // the cell's image.
    auto* picture = new QLabel;
    picture->setPixmap(image);
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* label = caption(name);
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
    return cell;
}

// Fills the grid row by row under a heading that takes all of row 0. With 9 columns, cell 10 lands
// in row 10 / 9 + 1 = 2 and column 10 % 9 = 1. The column count must be at least 1, as it is a
// divisor. The layout makes the cells children of the page, which then deletes them; an empty list
// leaves the heading alone.
QWidget* pictureGrid(const QString& title, const std::vector<QWidget*>& cells, int columns) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    grid->addWidget(heading(title), 0, 0, 1, columns);
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid->addWidget(cells[i], int(i) / columns + 1, int(i) % columns);
    return page;
}

QWidget* glyphs() {
    const QPalette palette = QApplication::palette();
    std::vector<QWidget*> cells;
    for (const ManualGlyph glyph : allManualGlyphs()) {
        auto* cell = new QWidget;
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        auto* icon = new ManualIcon(glyph);
        icon->setFixedSize(32, 32);
        // Each icon gets its own copy of the palette with just the text colour replaced, so the
        // colour of one glyph does not reach its caption or its neighbours.
        QPalette iconPalette = palette;
        iconPalette.setColor(QPalette::WindowText, itemColor(glyph, palette));
        icon->setPalette(iconPalette);
        column->addWidget(icon, 0, Qt::AlignHCenter);
        auto* label = caption(rawValue(glyph));
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
        cells.push_back(cell);
    }
    return pictureGrid(QStringLiteral("Pictogrammes dans leurs couleurs"), cells, 9);
}

// The symbols become pixmaps while the page is built, so their colour is fixed then. A later
// change of palette would not recolour them, which is why a page has to be built anew for the
// light and the dark look.
QWidget* symbols() {
    const QColor color = QApplication::palette().color(QPalette::WindowText);
    std::vector<QWidget*> cells;
    for (const Symbol symbol : allSymbols())
        cells.push_back(
            namedImage(symbolPixmap(symbol, color, QSize(28, 28), 1), rawValue(symbol)));
    return pictureGrid(QStringLiteral("Symboles"), cells, 6);
}

// Shows both kinds of glyph button at rest, hovered and disabled. Hovers wait for render(),
// whereas disabling takes effect here.
QWidget* glyphButtons() {
    Page page(QStringLiteral("Boutons ronds et boutons d’action"));
    auto* round = new ManualRoundButton(ManualGlyph::refresh, DesignColor::brandBlue,
                                        QStringLiteral("Actualiser"), 30);
    auto* roundHovered = new ManualRoundButton(ManualGlyph::plus, DesignColor::brandGreen,
                                               QStringLiteral("Ajouter"), 30);
    hoverLater(roundHovered);
    auto* roundDisabled = new ManualRoundButton(ManualGlyph::trash, DesignColor::systemRed,
                                                QStringLiteral("Supprimer"), 30);
    roundDisabled->setEnabled(false);
    auto* roundLarge = new ManualRoundButton(ManualGlyph::folderSync, DesignColor::brandBlue,
                                             QStringLiteral("Synchroniser"), 44);
    page.row(QStringLiteral("Ronds"), {round, roundHovered, roundDisabled, roundLarge});
    auto* action = new ManualActionButton(ManualGlyph::upload, DesignColor::brandBlue,
                                          QStringLiteral("Envoyer"), true);
    auto* actionHovered = new ManualActionButton(ManualGlyph::download, DesignColor::brandGreen,
                                                 QStringLiteral("Télécharger"), true);
    hoverLater(actionHovered);
    auto* iconOnly = new ManualActionButton(ManualGlyph::settings, DesignColor::brandBlue,
                                            QStringLiteral("Réglages"), false);
    auto* save = new ManualActionButton(ManualGlyph::save, DesignColor::brandBlue,
                                        QStringLiteral("Enregistrer"), true);
    save->setEnabled(false);
    auto* stop = new ManualActionButton(ManualGlyph::stop, DesignColor::systemRed,
                                        QStringLiteral("Arrêter"), true);
    stop->setEnabled(false);
    page.row(QStringLiteral("Action"), {action, actionHovered, iconOnly, save, stop});
    return page.widget();
}

// Sets the same nine styles side by side in three columns, one per text size, so a row compares
// one style across the sizes.
QWidget* textStyles() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(24, 24, 24, 24);
    columns->setSpacing(32);
    const std::pair<AppTextSize, QString> sizes[] = {
        {AppTextSize::small, QStringLiteral("Petit")},
        {AppTextSize::standard, QStringLiteral("Standard")},
        {AppTextSize::large, QStringLiteral("Grand")},
    };
    const std::pair<AppFont, QString> styles[] = {
        {AppFont::title2(), QStringLiteral("Titre 2")},
        {AppFont::title3(), QStringLiteral("Titre 3")},
        {AppFont::headline(), QStringLiteral("Intitulé")},
        {AppFont::body(), QStringLiteral("Corps du texte")},
        {AppFont::callout(), QStringLiteral("Annotation")},
        {AppFont::subheadline(), QStringLiteral("Sous-titre")},
        {AppFont::caption(), QStringLiteral("Légende")},
        {AppFont::caption2(), QStringLiteral("Légende 2")},
        {AppFont::caption().withMonospacedDigits(), QStringLiteral("1 111 / 8 888 chiffres")},
    };
    for (const auto& [size, name] : sizes) {
        auto* column = new QWidget;
        auto* list = new QVBoxLayout(column);
        list->setContentsMargins(0, 0, 0, 0);
        list->addWidget(heading(name));
        for (const auto& [font, text] : styles) {
            auto* label = new QLabel(text);
            label->setTextFormat(Qt::PlainText);
            setAppFont(label, font);
            list->addWidget(label);
        }
        list->addStretch(1);
        // The size is set on the column and not on the page, because the three columns need
        // different ones. It comes after the labels are in the column's layout, so they are
        // already its children.
        setEnvironmentTextSize(column, size);
        columns->addWidget(column, 0, Qt::AlignTop);
    }
    return page;
}

// One colour of the table as a swatch, in the look of its window.
class Swatch final : public QWidget {
public:
    explicit Swatch(DesignColor color)
        : m_color(color) {
        setFixedSize(36, 24);
    }

protected:
    // The colours are resolved at paint time from the widget's own palette, so the swatch follows
    // the look without being told of a change.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(designColor(DesignColor::tertiaryLabel, palette()), 1));
        painter.setBrush(designColor(m_color, palette()));
        // A 1 pixel pen is centred on the outline it draws. Moving the edges in by half a pixel,
        // from 0.5 to 35.5 across the 36 pixel width, makes the line cover whole pixels and keeps
        // its outer half from being cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }

private:
    DesignColor m_color;
};

QWidget* colours() {
    std::vector<QWidget*> cells;
    // The cells come straight from the colour table, so an entry added there appears here without
    // a change to this page.
    for (const DesignColorEntry& entry : designColorTable()) {
        auto* cell = new QWidget;
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new Swatch(entry.color));
        auto* name = new QLabel(QString::fromLatin1(entry.name));
        name->setTextFormat(Qt::PlainText);
        row->addWidget(name);
        row->addStretch(1);
        cells.push_back(cell);
    }
    return pictureGrid(QStringLiteral("Couleurs"), cells, 3);
}

// A switch drawn by the paint function alone, as a list row's delegate draws it; the gallery
// shows the focus ring this way, since a page that is never shown holds no focus.
class PaintedSwitch final : public QWidget {
public:
    PaintedSwitch(bool on, SwitchTint tint, SwitchState state)
        : m_on(on)
        , m_tint(tint)
        , m_state(state) {
        setFixedSize(switchSize());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The tint, checked state and focus come from the constructor, while enabled state and
        // palette are read from the widget at each paint, so a disabled page or another look is
        // picked up.
        paintSwitch(painter, rect(), m_on, m_tint, isEnabled(), palette(), m_state);
    }

private:
    bool m_on;
    SwitchTint m_tint;
    SwitchState m_state;
};

QWidget* switches() {
    Page page(QStringLiteral("Interrupteurs"));
    const std::pair<SwitchTint, QString> tints[] = {
        {SwitchTint::brandBlue, QStringLiteral("Bleu de la marque")},
        {SwitchTint::orange, QStringLiteral("Orange")},
    };
    for (const auto& [tint, name] : tints) {
        // The outer loop runs over enabled and the inner one over checked, so the order is enabled
        // off, enabled on, disabled off, disabled on. The call to row() below relies on these four
        // entries.
        std::vector<QWidget*> row;
        for (const bool enabled : {true, false}) {
            for (const bool on : {false, true}) {
                auto* toggle = new Switch(name, tint);
                toggle->setLabelHidden(true);
                toggle->setChecked(on);
                toggle->setEnabled(enabled);
                row.push_back(toggle);
            }
        }
        auto* pressed = new Switch(name, tint);
        pressed->setLabelHidden(true);
        pressLater(pressed);
        // Focus is asked for through the state given to PaintedSwitch, and the other fields of
        // that state keep their defaults.
        SwitchState focused;
        focused.focused = true;
        page.row(name,
                 {row[0], row[1], row[2], row[3], pressed, new PaintedSwitch(true, tint, focused)});
    }
    auto* labelled = new Switch(QStringLiteral("Transférer les fichiers par double-clic"));
    labelled->setChecked(true);
    // Across the columns, which stay as narrow as the switches above.
    const int last = page.grid()->rowCount();
    page.grid()->addWidget(caption(QStringLiteral("Avec son nom")), last, 0);
    // The column span of -1 reaches to the last column, so the long label does not widen column 1
    // and push the switches above apart.
    page.grid()->addWidget(labelled, last, 1, 1, -1, Qt::AlignLeft | Qt::AlignVCenter);
    return page.widget();
}

QWidget* busyIndicators() {
    Page page(QStringLiteral("Indicateurs d’activité"));
    page.row(QStringLiteral("Petit"), {new BusyIndicator(BusyIndicatorSize::small)});
    page.row(QStringLiteral("Normal"), {new BusyIndicator(BusyIndicatorSize::regular)});
    auto* onCard = new QWidget;
    auto* cardRow = new QHBoxLayout(onCard);
    cardRow->setContentsMargins(12, 8, 12, 8);
    cardRow->addWidget(new BusyIndicator(BusyIndicatorSize::small));
    auto* text = new QLabel(QStringLiteral("Effacement de l’historique"));
    text->setTextFormat(Qt::PlainText);
    cardRow->addWidget(text);
    page.row(QStringLiteral("Sur une carte"), {new Card(onCard)});
    return page.widget();
}

QWidget* banners() {
    Page page(QStringLiteral("Bandeaux"));
    // Builds an error banner from a message and an optional remedy. An empty optional stands for a
    // banner without an action, which differs from a remedy that is present but disabled by the
    // busy flag.
    const auto error = [](const QString& message, std::optional<QString> remedy,
                          bool busy = false) {
        auto* banner = new AppErrorBanner;
        banner->setMessage(message);
        banner->setActionTitle(remedy);
        banner->setActionDisabled(busy);
        banner->setMinimumWidth(560);
        return banner;
    };
    page.row(QStringLiteral("Erreur"),
             {error(QStringLiteral("Le serveur a refusé la connexion. Vérifiez l’hôte et le "
                                   "port."),
                    std::nullopt)});
    page.row(QStringLiteral("Avec remède"), {error(QStringLiteral("Le serveur ne répond pas."),
                                                   QStringLiteral("Tester la connexion"))});
    // The message holds a tag and a long path without spaces. A banner that read rich text would
    // show bold letters here, and one that broke lines at spaces alone would not fit the path in
    // its width.
    page.row(QStringLiteral("Remède en attente"),
             {error(QStringLiteral("<b>Pas du gras</b> : le texte reste tel quel, et un chemin "
                                   "sans espace se coupe où il faut : /var/www/"
                                   "un-dossier-au-nom-tres-long/encore-un-autre-dossier/"
                                   "et-le-fichier-au-bout.html"),
                    QStringLiteral("Tester la connexion"), true)});
    const auto housekeeping = [](const QString& title, const QString& detail, bool enabled) {
        auto* banner = new HousekeepingBanner;
        banner->setTexts(title, detail, QStringLiteral("Renommer…"));
        banner->setActionEnabled(enabled);
        banner->setMinimumWidth(560);
        return banner;
    };
    page.row(
        QStringLiteral("Entretien"),
        {housekeeping(QStringLiteral("Attention · 3 noms accentués sont codés autrement "
                                     "sur le serveur"),
                      QStringLiteral("Leurs accents sont écrits sous une autre forme."), true)});
    page.row(QStringLiteral("Entretien désactivé"),
             {housekeeping(QStringLiteral("Attention · 1 nom accentué est codé autrement sur le "
                                          "serveur"),
                           QStringLiteral("La connexion n’est pas encore vérifiée."), false)});
    return page.widget();
}

QWidget* pathFields() {
    Page page(QStringLiteral("Chemins modifiables"));
    const QString longPath = QStringLiteral("/home/ada/Sites/un-projet-au-nom-long/public/assets/"
                                            "images/2024/galerie/originaux");
    const std::pair<AppTextSize, QString> sizes[] = {
        {AppTextSize::small, QStringLiteral("Petit")},
        {AppTextSize::standard, QStringLiteral("Standard")},
        {AppTextSize::large, QStringLiteral("Grand")},
    };
    for (const auto& [size, name] : sizes) {
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        // The field is created inside the holder because the text size is set on the holder. Its
        // width stays at 360 for all three sizes, so the same long path has less room as the text
        // grows.
        auto* field = new EditableDeploymentPathField(longPath, holder);
        field->setFixedWidth(360);
        row->addWidget(field);
        setEnvironmentTextSize(holder, size);
        page.row(name, {holder});
    }
    auto* shortPath = new EditableDeploymentPathField(QStringLiteral("/var/www/site"));
    shortPath->setFixedWidth(360);
    page.row(QStringLiteral("Court"), {shortPath});
    return page.widget();
}

// Qt's own file dialogs, as the choosers build them, over a folder tree of the page's own so
// they list the same entries on every machine.
class FileDialogsPage final : public QWidget {
public:
    // Creates the sample tree first, because the dialogs read it as soon as they are made. Folders
    // come before files: opening a file for writing does not create its missing parent folder.
    // mkpath() makes the whole chain, so Vistrel/Profils gives both levels.
    FileDialogsPage() {
        for (const char* folder : {"Documents", "Sites", "Vistrel/Profils"})
            QDir(m_samples.path()).mkpath(QString::fromLatin1(folder));
        for (const char* file : {"Vistrel/Profils/Vistrel-Profil.vistrel", "notes.txt"}) {
            // Opening for writing is enough to create an empty file, and the QFile closes it when
            // the loop pass ends.
            QFile made(m_samples.filePath(QString::fromLatin1(file)));
            made.open(QIODevice::WriteOnly);
        }
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(24, 24, 24, 24);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(12);
        grid->addWidget(heading(QStringLiteral("Dialogues de fichiers de Qt")), 0, 0, 1, -1);

        FolderChooser::Request folder;
        folder.message = QStringLiteral("Choisissez où placer le dossier Vistrel (Documents ou un "
                                        "autre dossier), ou un dossier Vistrel existant. Les "
                                        "fichiers existants seront conservés.");
        folder.acceptLabel = QStringLiteral("Autoriser");
        folder.startFolder = m_samples.path();
        folder.allowsNewFolders = true;
        grid->addWidget(caption(QStringLiteral("Dossier")), 1, 0, Qt::AlignTop);
        // The dialog is made without a parent; adding it to the grid makes it a child of this
        // page, which is how the destructor finds it.
        grid->addWidget(embedded(makeFolderDialog(folder, nullptr)), 1, 1);

        SaveFilePicker::Request save;
        save.startFolder = m_samples.filePath(QStringLiteral("Vistrel/Profils"));
        save.proposedName = QStringLiteral("Vistrel-Profil.vistrel");
        save.nameFilters = {QStringLiteral("*.vistrel")};
        save.defaultSuffix = QStringLiteral("vistrel");
        grid->addWidget(caption(QStringLiteral("Enregistrement")), 2, 0, Qt::AlignTop);
        grid->addWidget(embedded(makeSaveFileDialog(save, nullptr)), 2, 1);
    }
    // The dialogs watch the tree, so they go before it.
    ~FileDialogsPage() override { qDeleteAll(findChildren<QFileDialog*>()); }

private:
    // Turns a file dialog into a plain widget of fixed size and waits until it has listed its
    // folder. The sidebar and history are replaced as well, since they would otherwise show places
    // from the machine it runs on.
    QFileDialog* embedded(QFileDialog* dialog) {
        // This comes first because the steps below look up the splitter and the file model inside
        // the dialog, and those exist in Qt's own dialog but not in the platform's.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        // The Widget flag replaces the dialog's window type, so it takes its place in the grid
        // instead of being a window of its own.
        dialog->setWindowFlags(Qt::Widget);
        dialog->setSidebarUrls({QUrl::fromLocalFile(m_samples.path())});
        dialog->setHistory({});
        dialog->setFixedSize(780, 380);
        // The two widths add up to the fixed width of 780. The splitter is looked up by an object
        // name internal to Qt, so if it is not found the dialog keeps its default split.
        if (auto* sides = dialog->findChild<QSplitter*>(QStringLiteral("splitter")))
            sides->setSizes({150, 630});
        // The listing is read on a thread of Qt's: the picture waits for its entries.
        const auto* model = dialog->findChild<QFileSystemModel*>();
        const QModelIndex shown = model->index(dialog->directory().absolutePath());
        // The loop has to process events, because the model adds its rows in this thread when the
        // reader reports back; merely sleeping would leave the count at 0. It ends with the first
        // rows or after 10 seconds, so a folder that stays empty costs the full wait and is then
        // pictured as it is. Events run here while the page is still being constructed.
        const QDeadlineTimer deadline(10'000);
        while (model->rowCount(shown) == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // One more pass handles what the arrival of the rows has queued, such as updates of the
        // view.
        QCoreApplication::processEvents();
        return dialog;
    }

    // The folder is removed from disk when this member is destroyed. That happens after the
    // destructor's body but before QWidget deletes its children, so the dialogs would outlive the
    // folder if the body did not delete them first.
    QTemporaryDir m_samples;
};

// Wraps the constructor in a plain function, so the page fits the table of builders in families().
QWidget* fileDialogs() {
    return new FileDialogsPage;
}

} // namespace

// The table is built on the first call and lives until the program ends, so references to it and
// to its entries stay valid. A new page needs an entry here to be found by name, and the order of
// the entries is the order callers go through them.
const std::vector<Family>& families() {
    static const std::vector<Family> all{
        {QStringLiteral("native-buttons"), nativeButtons},
        {QStringLiteral("brand-buttons"), brandButtons},
        {QStringLiteral("cards"), cards},
        {QStringLiteral("pills"), pills},
        {QStringLiteral("paging"), paging},
        {QStringLiteral("change-pagination"), changePagination},
        {QStringLiteral("tabs"), tabs},
        {QStringLiteral("glyphs"), glyphs},
        {QStringLiteral("symbols"), symbols},
        {QStringLiteral("glyph-buttons"), glyphButtons},
        {QStringLiteral("text-styles"), textStyles},
        {QStringLiteral("colours"), colours},
        {QStringLiteral("switches"), switches},
        {QStringLiteral("busy-indicators"), busyIndicators},
        {QStringLiteral("banners"), banners},
        {QStringLiteral("path-fields"), pathFields},
        {QStringLiteral("file-dialogs"), fileDialogs},
        {QStringLiteral("deployment-pieces"), deploymentPieces},
        {QStringLiteral("deployment-actions"), deploymentActions},
        {QStringLiteral("page-parts"), pageParts},
        {QStringLiteral("profile-parts"), profileParts},
    };
    return all;
}

// Needs an existing QApplication, as qApp is dereferenced. The font is set after installDesign(),
// so it replaces an application font set there.
void prepareApplication() {
    installDesign(*qApp);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    // Hovers and switches show their end state at once, busy indicators their still picture.
    setApplicationReducesMotion(true);
}

// Returns the picture of one page in the light or dark look. The order of the steps matters: look,
// build, polish, layout, states, picture. The look comes first because several builders read the
// application palette while they run.
QImage render(const Family& family, bool dark) {
    applyAppearance(*qApp, dark ? AppAppearance::dark : AppAppearance::light, false);
    // The list lives on this function's stack, so the registered pointer is taken back right after
    // the build. Left in place, it would point to a dead object once this function returns.
    PendingStates states;
    setPendingStates(&states);
    QWidget* page = family.build();
    setPendingStates(nullptr);
    // Laid out but never shown: no window reaches the platform.
    page->setAutoFillBackground(true);
    setEnvironmentLanguage(page, AppLanguage::french);
    setEnvironmentTextSize(page, AppTextSize::standard);
    // Qt normally polishes a widget just before it is first shown, which does not happen here.
    // Fonts and style settings take part in the size hints, so the page and its descendants are
    // polished before the layout is computed.
    page->ensurePolished();
    for (QWidget* child : page->findChildren<QWidget*>())
        child->ensurePolished();
    // The first activation brings the size hints up to date, adjustSize() gives the page its
    // preferred size, and the second activation places the children in it at once instead of
    // waiting for a posted event. This needs a page with a layout: a builder that returned one
    // without would crash here.
    page->layout()->activate();
    page->adjustSize();
    page->layout()->activate();
    for (QWidget* widget : states.hovered) {
        // sendEvent() delivers the event before it returns, so the hovered look is in place when
        // the picture is taken; a posted event would wait for an event loop.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(widget, &enter);
    }
    // setDown() changes the look of the button without a click, so a switch shown pressed keeps
    // its checked state.
    for (QAbstractButton* button : states.pressed)
        button->setDown(true);
    // grab() draws the page with its child widgets, hidden window or not, but leaves out separate
    // windows, which is why the bubbles are painted on afterwards.
    QImage image = page->grab().toImage();
    // The bubble of a hovered icon-only tab is a window of its own over the tab.
    for (const UnderlineTab* tab : page->findChildren<UnderlineTab*>()) {
        if (!tab->isHovered() || tab->showsTitle())
            continue;
        const QImage bubble = tab->titleBubbleImage();
        // mapTo() turns the tab's top centre into page coordinates, however deeply the tab is
        // nested. For a tab 40 wide at (100, 80) this is (120, 80); a bubble 90 wide then starts
        // at x = 120 - 45 = 75, and bubbleOffset pixels above y = 80.
        const QPoint topCentre = tab->mapTo(page, QPoint(tab->width() / 2, 0));
        QPainter painter(&image);
        painter.drawImage(
            QPoint(topCentre.x() - bubble.width() / 2, topCentre.y() - UnderlineTab::bubbleOffset),
            bubble);
    }
    // Deleting the page deletes its widgets too, including those listed in states, so this comes
    // after their last use. The image holds its own pixels and outlives them.
    delete page;
    return image;
}

} // namespace vistrel::gallery
