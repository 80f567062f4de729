// The picture harness of the screen tests: the check for cut-off texts on each kind of text
// it measures, the long-text table it pictures in, and the pictures, trees and index it
// writes.
#include "core/LocalizedText.h"
#include "support/ClippedTexts.h"
#include "support/FrenchLeft.h"
#include "support/RenderedContrast.h"
#include "support/ScreenPictures.h"
#include "support/TranslationKeys.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/ElidedOnPurpose.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/TextContrast.h"
#include "ui/design/WidgetLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

using testing::ClippedText;
using testing::clippedTexts;

// Each test gets a fresh 700 by 400 window, already shown, and puts its samples in it through
// `place()`. The pictures are prepared once for the suite, before the first window is made.
class ClippedTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        window.resize(700, 400);
        window.show();
    }

    // Places `widget` in the window at `size`, laid out as it will be checked.
    void place(QWidget* widget, QSize size) {
        // Giving a widget a new parent hides it, so it has to be shown again afterwards. The
        // events are processed so that layout and polish are done before a check measures the
        // widget.
        widget->setParent(&window);
        widget->setGeometry(QRect(QPoint(20, 20), size));
        widget->show();
        QCoreApplication::processEvents();
    }

    // Joins the descriptions of what was found, one to a line. Nothing found gives an empty
    // string, so comparing with "" prints the offending widgets when the comparison fails.
    std::string findings() const {
        QStringList lines;
        for (const ClippedText& clipped : clippedTexts(window))
            lines << clipped.describe();
        return lines.join(QStringLiteral("\n")).toStdString();
    }

    QWidget window;
};

// Each kind of text at the size it asks for, then with less room than its text takes.
TEST_F(ClippedTextsTest, EachKindOfTextFitsAtItsSizeHintAndIsCutWithLess) {
    const auto label = [](const QString& text, Qt::TextFormat format, bool wrap) {
        // Returns a factory instead of a widget, so each sample is made inside the loop that
        // checks it. The arguments are captured by copy because they are gone by the time the
        // factory runs.
        return [=] {
            auto* widget = new QLabel(text);
            widget->setTextFormat(format);
            widget->setWordWrap(wrap);
            return static_cast<QWidget*>(widget);
        };
    };
    const QString sentence = QStringLiteral(
        "Conservez automatiquement des copies chiffrées de vos profils et réglages.");
    const struct {
        const char* kind;
        std::function<QWidget*()> make;
        // The wrapped ones keep their width and lose height.
        bool wrapped;
        // How much narrower (or shorter) the cut one is: one pixel where the room is the size
        // hint less fixed margins; a button's hint holds some padding the text may lose.
        int less;
    } cases[] = {
        {"one line", label(QStringLiteral("Sauvegardez votre configuration"), Qt::PlainText, false),
         false, 1},
        {"two lines", label(QStringLiteral("Premier\ndéploiement"), Qt::PlainText, false), false,
         1},
        {"margin and indent",
         [] {
             auto* widget = new QLabel(QStringLiteral("Politique de confidentialité"));
             widget->setMargin(6);
             widget->setIndent(9);
             return static_cast<QWidget*>(widget);
         },
         false, 1},
        {"wrapped", label(sentence, Qt::PlainText, true), true, 1},
        {"rich text",
         label(QStringLiteral("<b>Version</b> 2.4 <i>(bêta)</i>"), Qt::RichText, false), false, 1},
        {"wrapped rich text",
         label(QStringLiteral("<p>Les <b>mots de passe</b> restent sur chaque ordinateur, "
                              "chiffrés de bout en bout.</p>"),
               Qt::AutoText, true),
         true, 1},
        {"push button",
         [] {
             return static_cast<QWidget*>(
                 new QPushButton(QStringLiteral("Enregistrer les modifications du profil")));
         },
         false, 20},
        {"check box",
         [] {
             return static_cast<QWidget*>(
                 new QCheckBox(QStringLiteral("Ouvrir Vistrel à l’ouverture de la session")));
         },
         false, 8},
        {"tool button with an arrow",
         [] {
             auto* button = new QToolButton;
             button->setText(QStringLiteral("Licence du lettrage"));
             button->setArrowType(Qt::RightArrow);
             button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
             return static_cast<QWidget*>(button);
         },
         false, 24},
        {"self-painted link",
         [] {
             auto* link = new BrandLinkButtonStyle;
             link->setPlainText(QStringLiteral("Site officiel de Vistrel"));
             return static_cast<QWidget*>(link);
         },
         false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The sample dies at the end of its turn, which also takes it out of the window. The next
        // case therefore starts with an empty window, and the count of one finding below stays
        // right.
        std::unique_ptr<QWidget> widget(c.make());
        widget->setObjectName(QStringLiteral("sample"));
        const QSize hint = widget->sizeHint();
        // A wrapped label's height depends on its width, so the height is asked for at the hint's
        // width. The other samples take their size hint as it is.
        const QSize fitting(hint.width(),
                            c.wrapped ? widget->heightForWidth(hint.width()) : hint.height());
        place(widget.get(), fitting);
        EXPECT_EQ(findings(), "");

        // One dimension shrinks at a time. With a hint of 300 by 30, the push button would be
        // placed at 280 by 30, while a wrapped label would lose one pixel of height and keep its
        // width, and with it its line breaks.
        const QSize less = c.wrapped ? fitting - QSize(0, c.less) : fitting - QSize(c.less, 0);
        place(widget.get(), less);
        const std::vector<ClippedText> found = clippedTexts(window);
        ASSERT_EQ(found.size(), 1u) << findings();
        EXPECT_EQ(found[0].objectName, QStringLiteral("sample"));
        // The sample is a direct child placed at 20,20, so its area in the window is that point
        // with the reduced size. It lies wholly inside the window, so `reachesOutOf` must stay
        // empty: the text is cut by its own widget, not by a parent.
        EXPECT_EQ(found[0].area, QRect(QPoint(20, 20), less));
        EXPECT_TRUE(found[0].reachesOutOf.isEmpty());
        EXPECT_TRUE(found[0].needed.width() > found[0].room.width() ||
                    found[0].needed.height() > found[0].room.height())
            << found[0].describe().toStdString();

        // The size stays the reduced one, so the mark alone accounts for the finding going away.
        markElidedOnPurpose(widget.get());
        EXPECT_EQ(findings(), "") << "marked as elided on purpose";
    }
}

// Shows the two ways out of a failure: more room, or the mark. The label is narrowed again before
// it is marked, as a label that fits would pass without the mark.
TEST_F(ClippedTextsTest, ANarrowLabelFailsTheTestUntilItIsWideEnoughOrMarked) {
    auto* label = new QLabel(QStringLiteral("Sauvegardez votre configuration"));
    label->setObjectName(QStringLiteral("narrow"));
    place(label, QSize(60, label->sizeHint().height()));
    // The macro passes when the statement records exactly one non-fatal failure containing this
    // text. The expected text stops after "60x" because the height comes from the font.
    EXPECT_NONFATAL_FAILURE(
        testing::expectNoClippedTexts(window, QStringLiteral("opening-light-fr")),
        "opening-light-fr: QLabel #narrow \"Sauvegardez votre configuration\" at [20,20 60x");

    place(label, label->sizeHint());
    testing::expectNoClippedTexts(window);

    place(label, QSize(60, label->sizeHint().height()));
    markElidedOnPurpose(label);
    testing::expectNoClippedTexts(window);
}

TEST_F(ClippedTextsTest, WhatHasNoTextToReadOrIsHiddenIsLeftAlone) {
    auto* icon = new QToolButton;
    icon->setIcon(QIcon(QPixmap(32, 32)));
    icon->setObjectName(QStringLiteral("iconOnly"));
    place(icon, QSize(6, 6));
    auto* hidden = new QLabel(QStringLiteral("Sauvegardez votre configuration"));
    // `place()` shows the widget, so hiding has to come after it. At 30 by 10 the label would be
    // far too small for its text, which leaves its being hidden as the reason it is not reported.
    place(hidden, QSize(30, 10));
    hidden->hide();
    auto* empty = new QLabel;
    place(empty, QSize(0, 0));
    EXPECT_EQ(findings(), "");
}

TEST_F(ClippedTextsTest, AWidgetReachingOutOfTheWindowOrOfAPartThatDoesNotScrollIsNamed) {
    auto* outside = new QLabel(QStringLiteral("Réglages"));
    outside->setObjectName(QStringLiteral("outside"));
    place(outside, outside->sizeHint());
    // Only the label's first 10 pixels stay inside: in a window 700 wide it starts at x 690.
    outside->move(window.width() - 10, 40);
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("card"));
    place(card, QSize(100, 100));
    auto* inCard = new QLabel(QStringLiteral("Historique"), card);
    inCard->setObjectName(QStringLiteral("inCard"));
    inCard->show();
    // The card is 100 wide and the label starts at 60, which leaves it 40 pixels. The label has
    // its full size hint, so its own text fits, and the finding must name the card that cuts it.
    inCard->setGeometry(QRect(QPoint(60, 10), inCard->sizeHint()));

    // A page taller than its scroll area scrolls; wider than it does not.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scroll"));
    // With the horizontal bar off, the user can't reach what lies past the side. The vertical
    // direction still scrolls, which is why the label at y 800 on a page 1000 tall is not expected
    // among the findings.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    page->resize(400, 1000);
    auto* belowTheFold = new QLabel(QStringLiteral("Profils"), page);
    belowTheFold->setGeometry(QRect(QPoint(10, 800), belowTheFold->sizeHint()));
    auto* pastTheSide = new QLabel(QStringLiteral("Auto-déploiement"), page);
    pastTheSide->setObjectName(QStringLiteral("pastTheSide"));
    // Starting at x 150, the label lies past the right edge of a viewport inside a scroll area 150
    // wide. The page itself is 400 wide, so it is the viewport that cuts the label, not its
    // parent.
    pastTheSide->setGeometry(QRect(QPoint(150, 10), pastTheSide->sizeHint()));
    scroll->setWidget(page);
    place(scroll, QSize(150, 150));
    scroll->move(300, 20);
    QCoreApplication::processEvents();

    QStringList found;
    for (const ClippedText& clipped : clippedTexts(window))
        found << clipped.objectName + QStringLiteral(": ") + clipped.reachesOutOf;
    // Sorting makes the comparison independent of the order in which the widgets are visited.
    found.sort();
    EXPECT_EQ(found.join(u'\n').toStdString(), "inCard: QWidget #card\n"
                                               "outside: the window\n"
                                               "pastTheSide: the viewport of QScrollArea #scroll")
        << findings();
}

// The contrast check measures what the picture shows: a window on a plain ground, its texts
// in colours of known ratio.
class RenderedContrastTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        // The look belongs to the application, not to this window, so it is set before each test
        // and put back by `TearDown()`. Otherwise a test that ends in the dark look would change
        // the colours of the tests after it.
        applyAppearance(*qApp, AppAppearance::light, false);
        window.resize(600, 300);
        QPalette ground = window.palette();
        ground.setColor(QPalette::Window, Qt::white);
        window.setPalette(ground);
        window.setAutoFillBackground(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { applyAppearance(*qApp, AppAppearance::light, false); }

    // Makes a label owned by the window, with its ink in its own palette and its font size in
    // pixels, so that the caller decides both the ratio and the floor that applies. Each label
    // starts at 20,20: a test showing several at once must move them apart.
    QLabel* label(const QString& name, const QColor& ink, int pixels, bool bold = false) {
        auto* made = new QLabel(QStringLiteral("Sauvegardez votre configuration"), &window);
        made->setObjectName(name);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        font.setBold(bold);
        made->setFont(font);
        QPalette own = made->palette();
        own.setColor(QPalette::WindowText, ink);
        made->setPalette(own);
        made->move(20, 20);
        made->show();
        return made;
    }
    std::vector<testing::UnreadableText> found() {
        // Pending palette and layout changes must be handled before the grab, or the picture would
        // show an earlier state than the widgets being measured.
        QCoreApplication::processEvents();
        return testing::unreadableTexts(window, window.grab().toImage());
    }
    // The object names of the texts found, in the window's order.
    std::string names() {
        QStringList named;
        for (const testing::UnreadableText& text : found())
            named << text.objectName;
        return named.join(QStringLiteral(", ")).toStdString();
    }

    QWidget window;
};

// A text passes from 4.5:1, or 3:1 from 24 pixels (18 points) and from 18.66 pixels in bold;
// the ratio measured is the one of its colours.
TEST_F(RenderedContrastTest, EachTextIsHeldToTheFloorOfItsSize) {
    // The cases sit on both sides of each limit. Grey 136 on white is 3.5:1: it passes at 24
    // pixels and fails at 20 in regular weight, then passes at 19 and fails at 17 in bold. Greys
    // 118 and 122 do the same around 4.5:1 at body size.
    const struct {
        const char* what;
        QRgb ink;
        int pixels;
        bool bold;
        bool passes;
    } cases[] = {
        {"4.54:1 at body size", qRgb(118, 118, 118), 13, false, true},
        {"4.3:1 at body size", qRgb(122, 122, 122), 13, false, false},
        {"3.5:1 at 24 pixels", qRgb(136, 136, 136), 24, false, true},
        {"3.5:1 at 20 pixels", qRgb(136, 136, 136), 20, false, false},
        {"3.5:1 at 19 pixels bold", qRgb(136, 136, 136), 19, true, true},
        {"3.5:1 at 17 pixels bold", qRgb(136, 136, 136), 17, true, false},
        {"2.3:1 at 24 pixels", qRgb(170, 170, 170), 24, false, false},
        {"a bold black title whose ink outweighs its ground", qRgb(0, 0, 0), 40, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting the label at the end of each turn keeps one text in the window. They share a
        // position, so a leftover would be painted into the next measurement.
        std::unique_ptr<QLabel> text(
            label(QStringLiteral("sample"), QColor(c.ink), c.pixels, c.bold));
        text->adjustSize();
        const std::vector<testing::UnreadableText> unreadable = found();
        ASSERT_EQ(unreadable.size(), c.passes ? 0u : 1u);
        if (c.passes)
            continue;
        // The ratio is read from rendered pixels and compared with the one computed from the two
        // colours, hence the small tolerance.
        EXPECT_NEAR(unreadable[0].measured.ratio, contrastRatio(QColor(c.ink), Qt::white), 0.05);
        EXPECT_EQ(unreadable[0].measured.background, QColor(Qt::white));
    }
}

TEST_F(RenderedContrastTest, AFailureNamesTheWidgetItsTextPlaceAndRatio) {
    QLabel* faint = label(QStringLiteral("faint"), QColor(170, 170, 170), 13);
    faint->adjustSize();
    // The expected text ends at the bracket, leaving the coordinates out, since they depend on the
    // label's size in this font. The ratio is checked on the description below.
    EXPECT_NONFATAL_FAILURE(
        testing::expectReadableTexts(window, window.grab().toImage(),
                                     QStringLiteral("opening-light-fr")),
        "opening-light-fr: QLabel #faint \"Sauvegardez votre configuration\" at [");
    const std::vector<testing::UnreadableText> unreadable = found();
    ASSERT_EQ(unreadable.size(), 1u);
    const QString line = unreadable[0].describe();
    EXPECT_TRUE(line.contains(QStringLiteral(": 2.32:1 (#aaaaaa on #ffffff), under 4.5:1")))
        << line.toStdString();
    // Comparing the centre ties the reported area to this label without fixing its exact edges.
    EXPECT_TRUE(unreadable[0].area.contains(QRect(faint->pos(), faint->size()).center()));
}

// A disabled control is dimmed on purpose; a hidden one is not seen.
TEST_F(RenderedContrastTest, DisabledAndHiddenTextsAreLeftOut) {
    // Grey 200 on white is about 1.7:1, far under the floor, so both labels would be reported if
    // their state did not exempt them. The colour is set for all palette groups, so disabling the
    // label does not change its ink.
    label(QStringLiteral("disabled"), QColor(200, 200, 200), 13)->setEnabled(false);
    label(QStringLiteral("hidden"), QColor(200, 200, 200), 13)->hide();
    EXPECT_TRUE(found().empty());
}

// Rows are measured one by one, a row whose flags are not enabled left out.
TEST_F(RenderedContrastTest, ListRowsAreMeasuredRowByRow) {
    auto* list = new QListWidget(&window);
    list->setObjectName(QStringLiteral("rows"));
    list->setGeometry(20, 20, 300, 200);
    for (const char* text : {"Auto-déploiement", "Déploiement manuel", "Historique", "Profils"})
        list->addItem(QString::fromUtf8(text));
    // Rows 1 and 3 get the same faint grey and differ in their flags alone. Finding row 1 and not
    // row 3 shows that the flags, and not the colour, leave a row out.
    list->item(1)->setForeground(QColor(190, 190, 190));
    list->item(3)->setForeground(QColor(190, 190, 190));
    list->item(3)->setFlags(Qt::NoItemFlags);
    list->show();
    const std::vector<testing::UnreadableText> unreadable = found();
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].text, QStringLiteral("Déploiement manuel"));
    // Rows are counted from 0, so the second item is row 1. The object name stays the list's,
    // since a row is no widget of its own.
    EXPECT_EQ(unreadable[0].widgetClass, QStringLiteral("QListWidget row 1, column 0"));
    EXPECT_EQ(unreadable[0].objectName, QStringLiteral("rows"));
}

// The fault behind grey-on-grey texts: a colour of one look written into a palette stays
// after a switch to the other. Written through setTextColour, it follows the look.
TEST_F(RenderedContrastTest, AColourKeptFromTheLookABuiltIsCaughtAfterALiveSwitch) {
    // Drops the white ground set by the fixture, so that the window follows the application's
    // palette. With a fixed white ground the switch to dark would not change what the texts stand
    // on.
    window.setPalette(QPalette());
    window.setAutoFillBackground(true);
    QLabel* kept =
        label(QStringLiteral("kept"), designColor(DesignColor::secondaryLabel, false), 13);
    kept->adjustSize();
    QLabel* followed = label(QStringLiteral("followed"), Qt::black, 13);
    // The helper wrote black into the label's own palette. That is cleared before the design
    // colour is applied, so that nothing fixed remains from the helper.
    followed->setPalette(QPalette());
    setTextColour(followed, DesignColor::secondaryLabel);
    // Moved below the first label, as overlapping texts would spoil each other's measurement in
    // the grabbed picture.
    followed->move(20, 80);
    followed->adjustSize();
    EXPECT_TRUE(found().empty()) << "in the look they were built in";
    applyAppearance(*qApp, AppAppearance::dark, false);
    EXPECT_EQ(names(), "kept");
    applyAppearance(*qApp, AppAppearance::light, false);
    EXPECT_TRUE(found().empty()) << "back in the look they were built in";
}

// Push buttons on their bezels in both looks: Fusion's own lightened and desaturated the
// accent fill under white words to 3:1, and a dark bezel under light ones to 3.4:1.
TEST_F(RenderedContrastTest, ButtonsReadOnTheirBezelsInBothLooks) {
    window.setPalette(QPalette());
    // Places the buttons 40 pixels apart so that none covers another: row 5 starts at y 220,
    // inside the window's 300. The button is returned so that a variant or tint can be applied in
    // the same statement.
    const auto button = [&](const char* name, int row) {
        auto* made = new QPushButton(QStringLiteral("Lancer le transfert"), &window);
        made->setObjectName(QString::fromLatin1(name));
        made->move(20, 20 + 40 * row);
        made->show();
        return made;
    };
    button("standard", 0);
    setNativeButtonVariant(button("prominent", 1), NativeButtonVariant::prominent);
    QPushButton* destructive = button("destructive", 2);
    setNativeButtonVariant(destructive, NativeButtonVariant::prominent);
    setProminentFill(destructive, DesignColor::destructiveFill);
    setNativeButtonTint(button("blue", 3), DesignColor::brandBlue);
    setNativeButtonTint(button("orange", 4), DesignColor::systemOrange);
    followDesignColour(button("redWords", 5), QPalette::ButtonText, DesignColor::failureText,
                       PaletteGroups::enabled);
    for (const AppAppearance look : {AppAppearance::light, AppAppearance::dark}) {
        SCOPED_TRACE(rawValue(look).toStdString());
        applyAppearance(*qApp, look, false);
        // Comparing names instead of a count makes a failure say which button can't be read, while
        // the trace says in which look.
        EXPECT_EQ(names(), "");
    }
}

// The keys of the bundled tables, read from the table the long-text table is written from.
QStringList bundledKeys() {
    QFile table(QStringLiteral(VISTREL_BUNDLED_KEYS));
    // A fatal assertion can't be used in a function that returns a value. If the table does not
    // open, the failure is recorded here, and the caller's check on the number of keys guards
    // against a short list.
    EXPECT_TRUE(table.open(QIODevice::ReadOnly));
    return testing::translationKeys(table);
}

TEST(LongTextTableTest, EveryKeyIsFortyPercentLongerWithItsLinesAndPlaceholdersKept) {
    const QStringList keys = bundledKeys();
    ASSERT_GT(keys.size(), 500);
    // Matches numbered places such as %1 or %12, and also %@ and %d.
    const QRegularExpression placeholder(QStringLiteral("%(\\d+|@|d)"));
    const auto placeholders = [&](const QString& text) {
        QStringList found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();)
            found << match.next().captured();
        return found;
    };
    int multiLine = 0;
    for (const QString& key : keys) {
        const std::optional<QString> entry =
            testing::longTextTables().lookUp(testing::longTextLanguage, key);
        ASSERT_TRUE(entry.has_value()) << key.toStdString();
        // The padding is four tenths of the key's length, rounded up in integers. For the 9
        // characters of "Commencer" that is (36 + 9) / 10 = 4, so the entry has 13: a space and
        // three letters more.
        EXPECT_EQ(entry->size(), key.size() + (key.size() * 4 + 9) / 10) << key.toStdString();
        const QStringList keyLines = key.split(u'\n');
        const QStringList lines = entry->split(u'\n');
        // Must be fatal: the loop below indexes both lists with the same number.
        ASSERT_EQ(lines.size(), keyLines.size()) << entry->toStdString();
        for (qsizetype index = 0; index < lines.size(); ++index)
            EXPECT_TRUE(lines[index].startsWith(keyLines[index])) << entry->toStdString();
        // Compared in order, so a placeholder lost, moved or added by the padding fails.
        EXPECT_EQ(placeholders(*entry), placeholders(key)) << entry->toStdString();
        EXPECT_FALSE(entry->endsWith(u' ')) << entry->toStdString();
        // Counts the keys with line breaks. Without at least one, the checks line by line would
        // pass without having tested a break.
        multiLine += keyLines.size() > 1 ? 1 : 0;
    }
    EXPECT_GT(multiLine, 0) << "the keys with line breaks are among them";
    EXPECT_EQ(localizedText(QStringLiteral("Commencer"), testing::longTextLanguage,
                            testing::longTextTables()),
              QStringLiteral("Commencer éte"));
}

// A label that words a key in the language of its window, as the screens' labels do.
class KeyLabel final : public QLabel {
public:
    explicit KeyLabel(QString french)
        : m_french(std::move(french)) {
        setObjectName(QStringLiteral("key"));
        // The label has no parent yet, so this first wording can't know the window it will stand
        // in. The text is set again in `changeEvent()` when the locale changes.
        setText(environmentText(this, m_french));
    }

protected:
    void changeEvent(QEvent* event) override {
        // Words the label from the stored key and not from the text on show, which may already be
        // Italian and would not be found as a key.
        if (event->type() == QEvent::LocaleChange)
            setText(environmentText(this, m_french));
        QLabel::changeEvent(event);
    }

private:
    QString m_french;
};

// A file that can't be opened gives an empty string, so a picture text or index that was not
// written fails the `contains` checks of the caller.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Averages lightness over the pixels, from 0 for black to 1 for white. The image must not be
// empty, as the sum is divided by the number of pixels.
double meanLightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += QColor(image.pixel(x, y)).lightnessF();
    }
    return sum / (image.width() * image.height());
}

// Sends the pictures to `folder` while it lives, then back where they went.
class ScopedPicturesFolder {
public:
    explicit ScopedPicturesFolder(const QString& folder)
        : m_wasSet(qEnvironmentVariableIsSet(variable))
        , m_before(qgetenv(variable)) {
        qputenv(variable, folder.toUtf8());
    }
    ~ScopedPicturesFolder() {
        if (m_wasSet)
            qputenv(variable, m_before);
        else
            qunsetenv(variable);
    }

private:
    static constexpr const char* variable = "VISTREL_SCREENS_OUT";
    bool m_wasSet;
    QByteArray m_before;
};

TEST(ScreenPicturesTest, AStateIsPicturedInItsVariantsAndLiveSwitchesIndexedAndTheWindowPutBack) {
    testing::preparePictures();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // Declared after the temporary folder and so destroyed before it: the variable points back to
    // its former value by the time the folder is removed.
    const ScopedPicturesFolder folderForTheTest(out.path());
    applyAppearance(*qApp, AppAppearance::light, false);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new KeyLabel(QStringLiteral("Commencer"));
    layout->addWidget(label);
    setEnvironmentLanguage(&window, AppLanguage::french);
    window.resize(320, 120);

    const std::vector<QImage> pictures =
        testing::pictureStandardVariants(window, QStringLiteral("opening"));
    // Four pictures are returned, though seven files are checked below: those of the live switches
    // are written to disk without being part of this list.
    ASSERT_EQ(pictures.size(), 4u);
    // Lightness runs from 0 to 1, so this asks for a clear difference: a light picture averaging
    // 0.9 needs a dark one under 0.6. A switch that repaints only the text would not reach it.
    EXPECT_LT(meanLightness(pictures[1]), meanLightness(pictures[0]) - 0.3) << "dark";
    // The subfolder is the suite's and the test's name joined by a dot, so renaming this test
    // means changing the path here too.
    const QString folder =
        out.path() +
        QStringLiteral("/screen-pictures/ScreenPicturesTest."
                       "AStateIsPicturedInItsVariantsAndLiveSwitchesIndexedAndTheWindowPutBack/");
    const struct {
        const char* name;
        const char* text;
    } written[] = {
        {"opening-light-fr", "Commencer"},
        {"opening-dark-fr", "Commencer"},
        {"opening-light-it", "Inizia"},
        {"opening-light-long", "Commencer éte"},
        // Then switched as a user switches: to dark, to Italian, to the large size.
        {"opening-live-dark-fr", "Commencer"},
        {"opening-live-dark-it", "Inizia"},
        {"opening-live-large-dark-it", "Inizia"},
    };
    for (const auto& w : written) {
        const QString name = QString::fromLatin1(w.name);
        // A missing or unreadable file loads as a null image of size 0 by 0, so this one
        // comparison covers both its existence and its size.
        EXPECT_TRUE(QImage(folder + name + QStringLiteral(".png")).size() == QSize(320, 120))
            << w.name;
        // The text file beside each picture lists the widgets with their words, which lets the
        // language of a picture be checked without reading its pixels.
        EXPECT_TRUE(
            readText(folder + name + QStringLiteral(".txt"))
                .contains(QStringLiteral("QLabel #key \"%1\"").arg(QString::fromUtf8(w.text))))
            << w.name;
    }
    // The window as it was: French, the bundled tables, the light look, the standard size.
    EXPECT_EQ(label->text(), QStringLiteral("Commencer"));
    EXPECT_EQ(environmentTextSize(&window), AppTextSize::standard);
    // Compares addresses: the window must be back on the bundled table object itself, not on one
    // with equal content.
    EXPECT_EQ(&environmentTables(&window), &TranslationTables::bundled());
    EXPECT_FALSE(isDark(QApplication::palette()));

    // A second state at the large text size joins the index after the first, each with its
    // variants in the standard order.
    testing::pictureState(window, QStringLiteral("closing"),
                          {AppAppearance::dark, {AppLanguage::italian}, AppTextSize::large});
    // The index is written once the program's tests end; here, as then, from what is on disk.
    testing::writePictureIndex();
    const QString index = readText(out.path() + QStringLiteral("/screen-pictures/index.html"));
    QStringList order;
    for (const char* name :
         {"<h3>opening</h3>", "opening-light-fr.png", "opening-dark-fr.png", "opening-light-it.png",
          "opening-light-long.png", "<h3>closing-large</h3>", "closing-large-dark-it.png"}) {
        const qsizetype at = index.indexOf(QString::fromUtf8(name));
        EXPECT_GE(at, 0) << name;
        // The positions are compared as strings, so they are padded to eight digits. Without that
        // "1200" would sort before "950"; padded, "00000950" comes before "00001200".
        order << QString::number(at).rightJustified(8, u'0');
    }
    EXPECT_TRUE(std::is_sorted(order.cbegin(), order.cend())) << index.toStdString();
    EXPECT_TRUE(index.contains(QStringLiteral("opening-light-long.txt")));
}

// A list row that paints its text itself, cut with "…" where it does not fit.
class FrenchLeftRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The text that reaches the screen is the shortened one, while the model still holds the
        // whole sentence. The base class is not called, so nothing else paints the row's text.
        const QString text = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight,
                                                           option.rect.width());
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
};

// What the check calls French left in an Italian window, and what it leaves alone: a text the
// language shares, the user's own words, a text worded for the window, and a window in French
// or in the long-text table.
TEST(FrenchLeftTest, KeysShownUntranslatedAreFoundWhereverTheyAreDrawn) {
    testing::preparePictures();
    const QString unavailable =
        QStringLiteral("Les notifications ne sont pas disponibles. Vérifiez les réglages du "
                       "bureau ou réessayez plus tard.");
    const QString selected = QStringLiteral("Profil « %@ » sélectionné. Testez la connexion.");
    const struct {
        const char* name;
        // The factory receives the window because some samples are worded in its language while
        // they are made.
        std::function<QWidget*(QWidget& window)> make;
        bool isFrenchLeft;
    } cases[] = {
        {"a key as it stands", [&](QWidget&) { return new QLabel(unavailable); }, true},
        {"a key worded for the window",
         [&](QWidget& window) { return new QLabel(environmentText(&window, unavailable)); }, false},
        {"a key with its value in",
         [&](QWidget&) {
             // Works on a copy, since `replace` changes the string in place. With "Vitrine" filled
             // in, the text no longer equals its key, and the check has to recognise the sentence
             // around the value.
             return new QLabel(
                 QString(selected).replace(QStringLiteral("%@"), QStringLiteral("Vitrine")));
         },
         true},
        {"a French sentence inside an Italian one",
         [&](QWidget& window) {
             // The first part is worded for the window and the second is left in French, so
             // comparing the whole text with the keys would miss it.
             return new QLabel(environmentText(&window, QStringLiteral("Annuler")) +
                               QStringLiteral(" : ") + unavailable);
         },
         true},
        {"a painted row cut short",
         [&](QWidget&) {
             auto* list = new QListWidget;
             list->setItemDelegate(new FrenchLeftRowDelegate(list));
             list->addItem(unavailable);
             // At 260 pixels the long sentence does not fit, so the row is drawn cut and ends in
             // "…".
             list->setFixedSize(260, 60);
             return list;
         },
         true},
        {"a word the languages share", [](QWidget&) { return new QLabel(QStringLiteral("SFTP")); },
         false},
        {"what the user typed",
         [&](QWidget&) {
             auto* field = new QLineEdit;
             field->setText(QStringLiteral("Analyser"));
             return field;
         },
         false},
        {"words that are no key",
         [](QWidget&) { return new QLabel(QStringLiteral("Le dossier « Été » de Ada")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // Set before the sample is made: `environmentText()` reads the window's language at that
        // moment, and the sample worded through it would otherwise not be Italian.
        setEnvironmentLanguage(&window, AppLanguage::italian);
        column->addWidget(c.make(window));
        window.resize(420, 160);
        window.show();
        QCoreApplication::processEvents();
        const std::vector<testing::FrenchLeftText> found = testing::frenchLeftTexts(window);
        EXPECT_EQ(!found.empty(), c.isFrenchLeft)
            << (found.empty() ? std::string() : found.front().describe().toStdString());
        // The same window in French, or in the long-text table: nothing is French left.
        setEnvironmentLanguage(&window, AppLanguage::french);
        // The plain labels keep their words when the language changes, so a French key is still on
        // show here. It is no longer a finding because the window itself is in French.
        EXPECT_TRUE(testing::frenchLeftTexts(window).empty());
        // Tables and language are switched together, as the long texts are looked up in these
        // tables under this language.
        setEnvironmentTables(&window, &testing::longTextTables());
        setEnvironmentLanguage(&window, testing::longTextLanguage);
        EXPECT_TRUE(testing::frenchLeftTexts(window).empty());
    }
}

} // namespace
} // namespace vistrel
