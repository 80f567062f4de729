// The deployment screen's shared pieces: the compact path and how a path text fits its room,
// the widest-title width of the action buttons and the badge, the buttons' looks, the badge
// and the metric tile.
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/DeploymentMetricTile.h"
#include "ui/design/DeploymentPathText.h"
#include "ui/design/DeploymentStateBadge.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/PointerEvents.h"
#include "ui/design/WidestLabelWidth.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QVBoxLayout>

#include <cmath>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Built on the first call and kept until the program ends, so the pointer given to
// setEnvironmentTables stays valid for any widget. The folder comes from a macro set by the build.
const TranslationTables& fixtureTables() {
    static const TranslationTables tables(QStringLiteral(VISTREL_DESIGN_TEST_TRANSLATIONS_DIR));
    return tables;
}

// Measures a text independently of the code under test. Callers multiply the point size by the
// text-size scale themselves; resolving at the small size keeps it from being scaled a second
// time.
qreal semibold(const QString& text, double pointSize) {
    return QFontMetricsF(
               AppFont::fixed(pointSize, QFont::DemiBold).resolvedFont(AppTextSize::small))
        .horizontalAdvance(text);
}

// Separators at the end and repeated ones are skipped: "//srv///www//" has www as its last real
// component and gives "…/www". A path made only of separators has no component and comes back as
// it is, and an empty path stays empty.
TEST(DeploymentPathTextTest, TheCompactFormKeepsTheLastComponent) {
    const struct {
        const char* path;
        const char* compact;
    } cases[] = {
        {"/Users/me/Sites/blog/", "…/blog"},
        {"/Users/me/Sites/blog", "…/blog"},
        {"blog", "…/blog"},
        {"//srv///www//", "…/www"},
        {"/", "/"},
        {"///", "///"},
        {"", ""},
        {"/site/<b>gras.html", "…/<b>gras.html"},
        // A "/" inside markup is a separator like any other: the text is never read as markup.
        {"/site/<b>x</b>.html", "…/b>.html"},
        {"/a/&amp;", "…/&amp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.compact)) << c.path;
}

// The widget picks one of three forms by its width. The test steps over each limit by a single
// pixel, so an off-by-one in the comparison would show.
TEST(DeploymentPathTextTest, APathIsWholeWhenItFitsElseCompactElseCutAtItsHead) {
    QWidget host;
    auto* text = new DeploymentPathText(&host);
    const QString path = QStringLiteral("/home/camille/Sites/atelier-bois/public");
    text->setPath(path);
    // Taken from the widget itself, so the test measures with the same font that the widget uses
    // to choose its form.
    const QFontMetrics metrics = text->fontMetrics();
    const int whole = metrics.horizontalAdvance(path);
    // The preferred width is that of the whole path, whatever form is shown; together with a
    // minimum of 0 this lets a layout shrink the text freely.
    EXPECT_EQ(text->sizeHint().width(), whole);
    EXPECT_EQ(text->minimumSizeHint().width(), 0) << "the text may shrink to nothing";
    EXPECT_EQ(text->accessibleName(), path);
    EXPECT_EQ(text->toolTip(), QStringLiteral("Afficher le chemin complet"));

    text->resize(whole, 20);
    EXPECT_EQ(text->shownText(), path);
    // One pixel short of the whole path is enough to change to the compact form.
    text->resize(whole - 1, 20);
    EXPECT_EQ(text->shownText(), QStringLiteral("…/public"));
    const int compact = metrics.horizontalAdvance(QStringLiteral("…/public"));
    // Now even "…/public" lacks one pixel, so letters go from the front and the end of the name,
    // "lic", survives.
    text->resize(compact - 1, 20);
    const QString cut = text->shownText();
    EXPECT_TRUE(cut.startsWith(QStringLiteral("…"))) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QStringLiteral("lic"))) << cut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut), compact - 1);

    // A 4,000-character path of 255-byte names: compact, its end kept, and whole for readers.
    QString deep;
    // Each turn adds 255 characters, a separator and 254 letters, so the loop stops after 16 turns
    // at 4,080 characters.
    while (deep.size() < 4000)
        deep += u'/' + QString(254, u'n');
    text->setPath(deep);
    text->resize(300, 20);
    // The compact form still holds 254 letters, far more than 300 pixels can take, so this path
    // too ends up cut at its head.
    const QString shown = text->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("…"))) << "cut at its head";
    EXPECT_LE(metrics.horizontalAdvance(shown), 300);
    EXPECT_EQ(text->accessibleName(), deep);
    EXPECT_EQ(text->sizeHint().width(), metrics.horizontalAdvance(deep));
}

TEST(WidestLabelWidthTest, TheLongestTitleInAnyLanguageSetsTheWidth) {
    // The fixture has only a Dutch table, whose "Arrêter le transfert" is the longest text:
    // every other language measures the French keys.
    const QString dutch = QStringLiteral("De overdracht van alle bestanden meteen stoppen");
    // Guards the fixture: if this entry were missing, the widths below would be measured on other
    // texts and the failures would be hard to read.
    ASSERT_EQ(fixtureTables().lookUp(AppLanguage::dutch, QStringLiteral("Arrêter le transfert")),
              dutch);
    const QStringList titles = deploymentActionTitles();
    qreal french = 0;
    for (const QString& title : titles)
        french = std::max(french, semibold(title, 13));
    // The Dutch text must really be wider than every French title, or the test could not tell
    // whether translations are measured at all.
    ASSERT_GT(semibold(dutch, 13), french);
    EXPECT_DOUBLE_EQ(widestLabelWidth(titles, 13, fixtureTables()), semibold(dutch, 13));
    // At another point size the width must equal a fresh measurement at that size.
    EXPECT_DOUBLE_EQ(widestLabelWidth(titles, 15, fixtureTables()), semibold(dutch, 15));
    // Keys the table does not hold count in French.
    const QStringList untranslated{QStringLiteral("Nouvelle analyse"),
                                   QStringLiteral("Aucun fichier à transférer")};
    // With no translation in any table the key itself is measured, and the longer of the two
    // French texts wins.
    EXPECT_DOUBLE_EQ(widestLabelWidth(untranslated, 13, fixtureTables()),
                     semibold(QStringLiteral("Aucun fichier à transférer"), 13));
    // No titles means no width, so the caller's padding and minimum are all that remain.
    EXPECT_EQ(widestLabelWidth({}, 13, fixtureTables()), 0);

    // The buttons: the widest plus 46 s, at least 170 s, in whole points.
    for (const AppTextSize size : {AppTextSize::small, AppTextSize::standard, AppTextSize::large}) {
        const double s = textSizeScale(size);
        // The small amount taken off before rounding up absorbs floating-point error: 170 × 1.3
        // should be 221, and a tiny excess in the product must not turn it into 222.
        const int expected =
            int(std::ceil(std::max(170 * s, semibold(dutch, 13 * s) + 46 * s) - 1e-6));
        EXPECT_EQ(deploymentActionButtonWidth(size, fixtureTables()), expected);
    }
    const double large = textSizeScale(AppTextSize::large);
    // The badge follows the same rule with its own numbers: 12-point titles and 32 s of padding.
    EXPECT_EQ(stateBadgeWidth(AppTextSize::large, fixtureTables()),
              int(std::ceil(
                  semibold(QStringLiteral("De synchronisatie met de server is bezig"), 12 * large) +
                  32 * large - 1e-6)));
}

// "Nouvelle analyse" and a solid button under it, in a window of their own.
struct ActionButtons {
    // Owns both buttons: they are created without a parent, and adding them to the host's layout
    // makes them its children, deleted along with it. The host must therefore outlive any use of
    // the two pointers.
    QWidget host;
    DeploymentActionButton* analysis = new DeploymentActionButton;
    DeploymentActionButton* solid = new DeploymentActionButton;

    // The last argument of setLook is whether the button is enabled; both start enabled, and tests
    // that need the faded look call setLook again with false.
    ActionButtons(Symbol symbol, const QString& title, DeploymentActionTint tint) {
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(analysis);
        layout->addWidget(solid);
        analysis->setLook(Symbol::docTextMagnifyingglass, QStringLiteral("Nouvelle analyse"),
                          DeploymentActionTint::blue, true);
        solid->setLook(symbol, title, tint, true);
    }
};

TEST(DeploymentActionButtonTest, ButtonsHaveTheBarsSizeAndTheirTitlesLook) {
    ActionButtons buttons(Symbol::stopFill, QStringLiteral("Arrêter l’analyse"),
                          DeploymentActionTint::red);
    QWidget& host = buttons.host;
    DeploymentActionButton* analysis = buttons.analysis;
    DeploymentActionButton* stop = buttons.solid;
    // The large row is the small one times 1.3: 170 becomes 221 and 30 becomes 39. These are lower
    // limits, since a long title or a tall font may need more.
    const struct {
        AppTextSize size;
        int width, height;
    } sizes[] = {{AppTextSize::small, 170, 30}, {AppTextSize::large, 221, 39}};
    for (const auto& expected : sizes) {
        setEnvironmentTextSize(&host, expected.size);
        for (const DeploymentActionButton* button : {analysis, stop}) {
            EXPECT_GE(button->sizeHint().width(), expected.width);
            EXPECT_GE(button->sizeHint().height(), expected.height);
            // The two titles differ in length, yet the width must be the same, because it comes
            // from the widest title of the whole set and not from the button's own.
            EXPECT_EQ(button->sizeHint().width(), analysis->sizeHint().width()) << "one width";
        }
    }
    // The style follows from the title alone, which is why deploymentActionStyle takes nothing
    // else: the analysis is tinted, while stopping and transferring are solid.
    EXPECT_EQ(analysis->style(), DeploymentActionStyle::tinted);
    EXPECT_EQ(stop->style(), DeploymentActionStyle::solid);
    EXPECT_EQ(deploymentActionStyle(QStringLiteral("Lancer le transfert")),
              DeploymentActionStyle::solid);
    EXPECT_EQ(stop->toolTip(), QStringLiteral("Arrêter l’analyse"));
    EXPECT_EQ(stop->accessibleName(), QStringLiteral("Arrêter l’analyse"));
    // Help replaces the title as the tooltip, but the accessible name must stay the title, or a
    // screen reader would announce a sentence instead of the action.
    analysis->setHelp(QStringLiteral("Compare les dossiers local et distant sans modifier aucun "
                                     "fichier."));
    EXPECT_EQ(analysis->accessibleName(), QStringLiteral("Nouvelle analyse"));
    EXPECT_TRUE(analysis->toolTip().startsWith(QStringLiteral("Compare les dossiers")));

    // The tinted capsule is faint (0.09, 0.04 disabled), the solid one full (0.4 disabled).
    EXPECT_NEAR(analysis->fillColor().alphaF(), 0.09, 0.01);
    EXPECT_EQ(stop->fillColor().alphaF(), 1.0);
    analysis->setLook(Symbol::docTextMagnifyingglass, QStringLiteral("Nouvelle analyse"),
                      DeploymentActionTint::blue, false);
    stop->setLook(Symbol::stopFill, QStringLiteral("Arrêter le transfert"),
                  DeploymentActionTint::red, false);
    EXPECT_FALSE(stop->isEnabled());
    // Alpha is stored in the colour as an integer and comes back slightly rounded, hence the
    // tolerance of 0.01.
    EXPECT_NEAR(analysis->fillColor().alphaF(), 0.04, 0.01);
    EXPECT_NEAR(stop->fillColor().alphaF(), 0.4, 0.01);
    // Only the capsule fades when disabled; the label colours are still the plain design colours.
    EXPECT_EQ(stop->labelColor(), designColor(DesignColor::bubbleText, false));
    EXPECT_EQ(analysis->labelColor(), designColor(DesignColor::accentText, false));
}

TEST(DeploymentActionButtonTest,
     UnderThePointerTheTintedOneTakesASecondCapsuleAndTheSolidOneBrightens) {
    // The hover shows its end at once.
    setApplicationReducesMotion(true);
    ActionButtons buttons(Symbol::arrowUpDoc, QStringLiteral("Lancer le transfert"),
                          DeploymentActionTint::blue);
    DeploymentActionButton* analysis = buttons.analysis;
    DeploymentActionButton* transfer = buttons.solid;
    buttons.host.show();
    // Read before the pointer enters, as the resting value that the brightened fill is compared
    // with.
    const QColor restingFill = transfer->fillColor();
    testing::enter(analysis);
    testing::enter(transfer);
    // Two capsules of 0.09 lie on top of each other. Each lets 0.91 through, so together they
    // cover 1 - 0.91 × 0.91, about 0.172, and not 0.18.
    EXPECT_NEAR(analysis->fillColor().alphaF(), 1 - 0.91 * 0.91, 0.01);
    EXPECT_GT(transfer->fillColor().lightness(), restingFill.lightness());
    // The setting belongs to the application, and this test has no fixture to put it back.
    setApplicationReducesMotion(false);
}

TEST(DeploymentStateBadgeTest, ABadgeWithoutATitleKeepsItsPlaceAndSaysNothing) {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* badge = new DeploymentStateBadge;
    layout->addWidget(badge);
    // Set before any size is read, because the reserved width comes from the widest title in these
    // tables.
    setEnvironmentTables(&host, &fixtureTables());
    setEnvironmentTextSize(&host, AppTextSize::large);
    EXPECT_EQ(badge->sizeHint().height(), 32) << "24 × 1.3, rounded up";
    EXPECT_EQ(badge->sizeHint().width(), stateBadgeWidth(AppTextSize::large, fixtureTables()));
    // Room is reserved for the widest title even while none is shown, so giving the badge a state
    // later must leave this size unchanged.
    const QSize silent = badge->sizeHint();
    EXPECT_TRUE(badge->text().isEmpty());
    EXPECT_TRUE(badge->accessibleName().isEmpty());
    EXPECT_TRUE(badge->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The second argument says whether the state is an analysis; isAnalysis() reports it back.
    badge->setState(QStringLiteral("Analyse en cours"), true);
    EXPECT_EQ(badge->sizeHint(), silent) << "the layout does not move";
    EXPECT_EQ(badge->text(), QStringLiteral("Analyse en cours"));
    EXPECT_TRUE(badge->isAnalysis());
    setEnvironmentLanguage(&host, AppLanguage::dutch);
    // States are given as French keys. The badge looks them up in the language of its host, so
    // text and accessible name both come out in Dutch.
    badge->setState(QStringLiteral("Synchronisation en cours"), false);
    EXPECT_EQ(badge->text(), QStringLiteral("De synchronisatie met de server is bezig"));
    EXPECT_EQ(badge->accessibleName(), badge->text());
    setEnvironmentTextSize(&host, AppTextSize::small);
    EXPECT_EQ(badge->sizeHint().height(), 24);
}

// A tile without detail keeps a blank line in its place, so tiles in a row line up. With detail,
// the tile shows the full form, the compact one or the blank line, whichever is the first to fit.
TEST(DeploymentMetricTileTest, ATileIsAsHighWithOrWithoutDetailAndShowsTheFormThatFits) {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* plain = new DeploymentMetricTile;
    auto* elapsed = new DeploymentMetricTile;
    layout->addWidget(plain);
    layout->addWidget(elapsed);
    const MetricDetail detail{QStringLiteral("Analyse 00:12 · Transfert 01:05"),
                              QStringLiteral("00:12 + 01:05")};
    plain->setTile(QStringLiteral("Réussis"), QStringLiteral("12"), Symbol::checkmarkCircle,
                   DesignColor::systemGreen, std::nullopt);
    elapsed->setTile(QStringLiteral("Écoulé"), QStringLiteral("01:17"), Symbol::clock,
                     DesignColor::brandBlue, detail);
    EXPECT_EQ(plain->sizeHint().height(), elapsed->sizeHint().height());
    EXPECT_EQ(plain->toolTip(), QStringLiteral("Réussis"));
    EXPECT_EQ(elapsed->toolTip(), detail.full) << "the full detail, whatever is shown";

    // Must match the font of the tile's detail line, at the tile's own text size, or the widths
    // computed below would not meet its limits.
    const QFont font =
        AppFont::caption2().withMonospacedDigits().resolvedFont(environmentTextSize(elapsed));
    // The column's room is the tile less 12 + 28 + 10 on the left and 12 on the right.
    const auto roomFor = [&](const QString& text) {
        // 62 is the sum of the margins, 12 + 28 + 10 + 12; the extra 2 leaves slack for rounding.
        return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 62 + 2;
    };
    elapsed->resize(roomFor(detail.full) + 10, elapsed->sizeHint().height());
    EXPECT_EQ(elapsed->shownDetail(), detail.full);
    // Wide enough for the compact form but too narrow for the full one, which is much longer.
    elapsed->resize(roomFor(detail.compact) + 2, elapsed->sizeHint().height());
    EXPECT_EQ(elapsed->shownDetail(), detail.compact);
    // A tile 70 wide leaves 70 - 62 = 8 for the detail, too little even for the compact form.
    elapsed->resize(70, elapsed->sizeHint().height());
    EXPECT_EQ(elapsed->shownDetail(), QStringLiteral(" ")) << "a blank line of the same height";
    // With no detail the answer is the blank line even when there is ample room.
    EXPECT_EQ(fittedMetricDetail(std::nullopt, 0, 0, 1000), QStringLiteral(" "));
}

} // namespace
} // namespace vistrel
