/*
 * Builds the about page: a header with logo and version, a card of credits and links, and a card
 * with the licence of the lettering where its text can be had. The constructor puts the parts
 * together once, from the resources it is given and the shell's maker site. Translatable labels
 * are made empty with their French key in a property, and retranslate() then walks the finished
 * tree and fills them, as it does again when the language changes. It must therefore run after the
 * last part is in place.
 */
#include "ui/shell/AboutView.h"

#include "app/AppVersion.h"
#include "app/viewmodels/ShellViewModel.h"
#include "core/LocalizedText.h"
#include "model/MakerSite.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandCartoucheModifier.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/design/Card.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/SecondaryLabel.h"
#include "ui/design/VistrelWordmark.h"
#include "ui/shell/BrandPicture.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace vistrel {

namespace aboutPages {

QUrl officialSite(const MakerSite& site) {
    return site.address(QStringLiteral("/"));
}

// The policy is the site's root page with a query, "/?document=confidentialite", not a path of its
// own.
QUrl privacyPolicy(const MakerSite& site) {
    QUrl page = officialSite(site);
    page.setQuery(QStringLiteral("document=confidentialite"));
    return page;
}

} // namespace aboutPages

// Looks beside the program first, then in the shared folder next to the program's own: for a
// program in /usr/bin that is /usr/share/vistrel. The first file found wins. With none,
// thirdPartyNotices is left unset and buildInformation() adds no link. The program's folder is
// known once the application object exists, so call this after it.
AboutResources AboutResources::installed() {
    AboutResources resources;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {programFolder.filePath(QStringLiteral("ThirdPartyNotices.txt")),
          programFolder.filePath(QStringLiteral("../share/vistrel/ThirdPartyNotices.txt"))}) {
        if (QFileInfo(candidate).isFile()) {
            // The canonical path has no ".." or symbolic links left in it.
            resources.thirdPartyNotices = QFileInfo(candidate).canonicalFilePath();
            break;
        }
    }
    // Set without looking whether the text can be read; the constructor asks fontLicenseText() and
    // leaves the card out if it gives nothing.
    resources.fontLicense = QString::fromLatin1(bundledFontLicensePath);
    return resources;
}

namespace {

// A symbol drawn in a colour of the look it is in, as the look changes.
class SymbolIcon final : public QWidget {
public:
    SymbolIcon(Symbol symbol, DesignColor color, int side)
        : m_symbol(symbol)
        , m_color(color) {
        setObjectName(rawValue(symbol));
        setFixedSize(side, side);
        // The icon takes no clicks: beside a link, only the link's words answer.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // The pixmap is made at each paint from the present palette and pixel ratio, so a change of
    // look or of screen needs nothing stored to be renewed.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(
            0, 0,
            symbolPixmap(m_symbol, designColor(m_color, palette()), size(), devicePixelRatioF()));
    }

private:
    Symbol m_symbol;
    DesignColor m_color;
};

// A symbol before a text, the two in the text's colour, or the link colour for a link.
QWidget* symbolRow(Symbol symbol, QWidget* text, DesignColor color) {
    auto* row = new QWidget;
    auto* layout = flushRow(row, 7);
    // The icon is as high as the text's font at this moment and stays so. Set the text's font
    // before calling, or the symbol keeps the size of the old one.
    auto* icon = new SymbolIcon(symbol, color, text->fontMetrics().height());
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    // A text takes the row's width and wraps only when the row is narrow; a link keeps the
    // width of its words, so only they answer the pointer.
    if (qobject_cast<QLabel*>(text) != nullptr) {
        layout->addWidget(text, 1, Qt::AlignVCenter);
    } else {
        layout->addWidget(text, 0, Qt::AlignVCenter);
        layout->addStretch(1);
    }
    return row;
}

// A secondary text that keeps to one line while there is room for it and wraps when its
// room is narrower: it asks for the whole line's width.
class SecondaryLine final : public SecondaryLabel {
public:
    SecondaryLine() { setWordWrap(true); }

    // A wrapping label may by itself ask for less than its full line. This measures the text
    // unwrapped and adds the margins on both sides, so a text 180 wide with contents margins of 4
    // and no inner margin asks for 188, and the height is the one the label needs at that width.
    QSize sizeHint() const override {
        const QMargins margins = contentsMargins();
        const int line =
            fontMetrics().size(0, text()).width() + margins.left() + margins.right() + 2 * margin();
        return {line, heightForWidth(line)};
    }
};

} // namespace

// The lettering card is optional, and m_disclosure and m_licence get their widgets only when it is
// built, so code outside that card cannot count on them.
AboutView::AboutView(const ShellViewModel& shell, const AboutResources& resources, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell) {
    setObjectName(QStringLiteral("aboutView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the width of the scroll area, and with the horizontal bar off the long
    // texts wrap instead of running out sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(24);
    layout->addWidget(buildHeader());
    layout->addWidget(buildInformation(resources));
    if (const std::optional<QString> licence = fontLicenseText(resources.fontLicense))
        layout->addWidget(buildLettering(*licence));
    layout->addStretch(1);
    // The page needs its layout before it is handed over. From here on it belongs to the scroll
    // area and so to this view, which lets retranslate() find its labels.
    scroll->setWidget(page);
    retranslate();
}

// The label stays empty until retranslate() reads the key from its property. One made after the
// constructor would show nothing until the next change of language. Plain text keeps a translation
// from being read as markup.
QLabel* AboutView::keyLabel(const QString& french, bool secondary) {
    auto* label = secondary ? new SecondaryLabel : new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setProperty("frenchKey", french);
    return label;
}

QWidget* AboutView::buildHeader() {
    auto* lockUp = new QWidget;
    auto* row = flushRow(lockUp, 20);
    row->addWidget(new BrandPicture(QStringLiteral("VistrelLogo"), QSize(104, 104)), 0,
                   Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(9);
    texts->addWidget(new VistrelWordmark(40));
    // Carries no key property: its text has a place for the version number, so retranslate() fills
    // it apart from the others.
    m_version = new QLabel;
    m_version->setObjectName(QStringLiteral("version"));
    m_version->setTextFormat(Qt::PlainText);
    setAppFont(m_version, AppFont::headline());
    texts->addWidget(m_version);
    // One line beside the logo, two in a narrow window with long words.
    auto* tagline = new SecondaryLine;
    tagline->setTextFormat(Qt::PlainText);
    // Sets by hand the property keyLabel() would set, as that method makes other label classes.
    tagline->setProperty("frenchKey", Fr::text("Déploiement web sécurisé"));
    tagline->setObjectName(QStringLiteral("tagline"));
    setAppFont(tagline, AppFont::subheadline());
    texts->addWidget(tagline);
    row->addLayout(texts);

    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("header"));
    auto* centred = new QHBoxLayout(header);
    centred->setContentsMargins(0, 0, 0, 0);
    // The equal stretches on both sides keep the cartouche in the middle; its Maximum policy stops
    // it at the width it asks for and leaves the rest to them.
    centred->addStretch(1);
    auto* cartouche = new BrandCartoucheModifier(lockUp);
    // In a window narrower than the lock-up it gives way, and the tagline wraps.
    cartouche->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    centred->addWidget(cartouche);
    centred->addStretch(1);
    return header;
}

// The links depend on what this build has: a named maker site for the first two, a notices file
// for the third. Both are looked at once, here, so a later change adds or removes no row.
QWidget* AboutView::buildInformation(const AboutResources& resources) {
    auto* content = new QWidget;
    QVBoxLayout* layout = flushColumn(content, 14);

    QLabel* credit = keyLabel(Fr::text("Conçu et développé par Dunmere"));
    credit->setObjectName(QStringLiteral("credit"));
    setAppFont(credit, AppFont::body());
    layout->addWidget(symbolRow(Symbol::person, credit, DesignColor::primaryLabel));

    // Names the systems this build runs on, where the product names the Mac's.
    QLabel* compatibility = keyLabel(Fr::text("Compatible avec les ordinateurs x86-64 et ARM64 "
                                              "• Linux avec Qt 6.4 ou version ultérieure"),
                                     true);
    compatibility->setObjectName(QStringLiteral("compatibility"));
    setAppFont(compatibility, AppFont::subheadline());
    layout->addWidget(compatibility);

    // Makes one link and its row. The lambda itself may capture by reference because it is used
    // only during this call, but the action outlives it in the connection and has to hold what it
    // needs. The view is the connection's context, so the connection ends with the view.
    const auto link = [&](const QString& name, const QString& french, Symbol symbol, auto action) {
        auto* button = new BrandLinkButtonStyle;
        button->setObjectName(name);
        setAppFont(button, AppFont::subheadline());
        button->setKeyText(french);
        connect(button, &QAbstractButton::clicked, this, action);
        layout->addWidget(symbolRow(symbol, button, DesignColor::link));
    };
    if (m_shell.makerSite().isNamed()) {
        link(QStringLiteral("officialSite"), Fr::text("Site officiel de Vistrel"), Symbol::globe,
             [this] { m_shell.openMakerPage(aboutPages::officialSite(m_shell.makerSite())); });
        link(QStringLiteral("privacyPolicy"), Fr::text("Politique de confidentialité"),
             Symbol::handRaised,
             [this] { m_shell.openMakerPage(aboutPages::privacyPolicy(m_shell.makerSite())); });
    } else {
        // No link that would lead nowhere: the build says it has no site instead.
        QLabel* noSite = keyLabel(Fr::text("cette version n’a pas d’adresse de mise à jour"), true);
        // This key is a phrase that starts in lower case. The mark makes retranslate() pass its
        // translation through standingAlone(), so it has to be set before the constructor gets
        // there.
        noSite->setProperty("standsAlone", true);
        noSite->setObjectName(QStringLiteral("noSiteAddress"));
        setAppFont(noSite, AppFont::subheadline());
        layout->addWidget(symbolRow(Symbol::globe, noSite, DesignColor::secondaryLabel));
    }
    if (resources.thirdPartyNotices) {
        // A copy for the handler: resources is the caller's and may be gone by the time of the
        // click.
        const QString notices = *resources.thirdPartyNotices;
        link(QStringLiteral("thirdPartyNotices"), Fr::text("Licences et composants tiers"),
             Symbol::docText,
             [notices] { QDesktopServices::openUrl(QUrl::fromLocalFile(notices)); });
    }
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("information"));
    return card;
}

// The title and the button carry keys and are translated. The licence is set directly and has no
// key, so it keeps its own wording in each language.
QWidget* AboutView::buildLettering(const QString& licence) {
    auto* content = new QWidget;
    QVBoxLayout* layout = flushColumn(content, 12);
    QLabel* title = keyLabel(Fr::text("Lettrage Cabin - SIL Open Font License 1.1"));
    title->setObjectName(QStringLiteral("letteringTitle"));
    setAppFont(title, AppFont::subheadline());
    layout->addWidget(symbolRow(Symbol::textformat, title, DesignColor::primaryLabel));

    m_disclosure = new QToolButton;
    m_disclosure->setObjectName(QStringLiteral("licenceDisclosure"));
    m_disclosure->setProperty("frenchKey", Fr::text("Licence du lettrage"));
    // A disclosure, not a toggle: no pressed look while open.
    m_disclosure->setAutoRaise(true);
    m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_disclosure->setArrowType(Qt::RightArrow);
    setAppFont(m_disclosure, AppFont::subheadline());
    layout->addWidget(m_disclosure, 0, Qt::AlignLeft);

    m_licence = new QLabel;
    m_licence->setObjectName(QStringLiteral("licence"));
    m_licence->setTextFormat(Qt::PlainText);
    m_licence->setWordWrap(true);
    m_licence->setText(licence);
    m_licence->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_licence->setContentsMargins(0, 12, 0, 0);
    setAppFont(m_licence, AppFont::caption().withDesign(FontDesign::monospaced));
    // Closed at first, to agree with the right arrow set above.
    m_licence->setVisible(false);
    layout->addWidget(m_licence);
    connect(m_disclosure, &QToolButton::clicked, this, [this] {
        // The label's own visibility is the state, with no flag to keep in step. The first click
        // finds it hidden, turns the arrow down and shows it; the second does the reverse.
        // isVisibleTo() asks about the label within this view, so the answer holds even while the
        // window itself is hidden.
        const bool open = !m_licence->isVisibleTo(this);
        m_disclosure->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_licence->setVisible(open);
    });

    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("lettering"));
    return card;
}

void AboutView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Searches the whole tree below the view, cards included. A widget without the property gives an
// empty key and is skipped; that covers the licence, the version and the links, which were given
// their key through setKeyText().
void AboutView::retranslate() {
    const auto keyTexts = findChildren<QWidget*>();
    for (QWidget* widget : keyTexts) {
        const QString french = widget->property("frenchKey").toString();
        if (french.isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(widget->property("standsAlone").toBool()
                               ? standingAlone(environmentText(this, french))
                               : environmentText(this, french));
        else if (auto* button = qobject_cast<QToolButton*>(widget))
            button->setText(environmentText(this, french));
    }
    // The number goes in after the translation, so a language may put "%@" wherever its wording
    // needs it.
    m_version->setText(
        environmentText(this, Fr::text("Version %@")).replace(QStringLiteral("%@"), appVersion()));
}

} // namespace vistrel
