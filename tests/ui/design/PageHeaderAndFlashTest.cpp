// The field highlight's two flashes on the clock it is given, the help popover of a page and the
// page header that holds it.
#include "core/LocalizedText.h"
#include "support/ClippedTexts.h"
#include "support/FakeClock.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HighlightFlash.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/PointerEvents.h"
#include "ui/design/ProfilePageHeader.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A 200 by 28 field with a flash around it, on a clock that moves only when told to. Reduced
// motion stays on while this object lives, so the flash has no fade to wait for and amount() can
// be compared with exactly 1.0 and 0.0.
struct FlashedField {
    std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>(Date{0});
    QWidget window;
    // Members are initialised in the order they are declared, so the window has to come before the
    // field, which takes it as parent and is deleted with it.
    QLineEdit* field = new QLineEdit(&window);
    HighlightFlash* flash = nullptr;

    FlashedField() {
        setApplicationReducesMotion(true);
        window.resize(300, 120);
        field->setGeometry(40, 40, 200, 28);
        flash = new HighlightFlash(field, DesignColor::systemOrange, clock);
        window.show();
    }
    // Puts the process-wide preference back, also when a failed ASSERT ends the test early.
    ~FlashedField() { setApplicationReducesMotion(false); }
    // Turns a moment into the step the clock wants: from 0.45 to 0.55 it advances by 0.1. Moments
    // must be given in rising order, since an earlier one would make the step negative.
    void advanceTo(double seconds) {
        clock->advance(seconds - clock->now().secondsSinceReferenceDate);
    }
};

TEST(HighlightFlashTest, TwoFlashesOnTheClock) {
    FlashedField f;
    EXPECT_FALSE(f.flash->isLit());
    // Six pixels beyond the field on each side: the field at (40, 40) of 200 by 28 gives a flash
    // at (34, 34) of 212 by 40.
    EXPECT_EQ(f.flash->geometry(), f.field->geometry().adjusted(-6, -6, 6, 6));

    f.flash->setTrigger(QUuid::createUuid());
    EXPECT_TRUE(f.flash->isLit());
    EXPECT_EQ(f.flash->amount(), 1.0);
    // On at 0, off at 0.5, on at 0.85, off at 1.35, over at 1.7: looked at just before and
    // just after each step.
    const std::pair<double, bool> moments[] = {{0.45, true},  {0.55, false}, {0.8, false},
                                               {0.9, true},   {1.3, true},   {1.4, false},
                                               {1.65, false}, {1.75, false}};
    // Looking 0.05 seconds to either side of a step keeps the small errors of added fractions from
    // deciding the result.
    for (const auto& [at, lit] : moments) {
        f.advanceTo(at);
        EXPECT_EQ(f.flash->isLit(), lit) << at;
    }
    // Once the sequence is over, nothing may remain scheduled on the clock.
    EXPECT_EQ(f.clock->pendingWakeUps(), 0u);
    EXPECT_EQ(f.flash->amount(), 0.0);
}

// The second trigger comes at 0.6, so the new sequence is lit until 1.1, dark until 1.45 and lit
// again until 1.95.
TEST(HighlightFlashTest, ANewTriggerStartsAgainAndNoneStopsIt) {
    FlashedField f;
    f.flash->setTrigger(QUuid::createUuid());
    f.advanceTo(0.6); // dark between the two flashes
    ASSERT_FALSE(f.flash->isLit());
    f.flash->setTrigger(QUuid::createUuid());
    EXPECT_TRUE(f.flash->isLit()) << "from its first flash again";
    f.advanceTo(1.05);
    EXPECT_TRUE(f.flash->isLit()) << "the old sequence's steps are gone";
    // This moment tells the two sequences apart: the old one would be lit from 0.85 to 1.35, the
    // new one is dark since 1.1. At 1.5 it is the other way round.
    f.advanceTo(1.15);
    EXPECT_FALSE(f.flash->isLit());
    f.advanceTo(1.5);
    ASSERT_TRUE(f.flash->isLit());
    // Stops in the middle of the second flash, which had until 1.95 to run, and must also drop the
    // steps still scheduled.
    f.flash->setTrigger(std::nullopt);
    EXPECT_FALSE(f.flash->isLit());
    EXPECT_EQ(f.clock->pendingWakeUps(), 0u);
}

TEST(HighlightFlashTest, ClicksAndTypingReachTheField) {
    FlashedField f;
    f.flash->setTrigger(QUuid::createUuid());
    ASSERT_TRUE(f.flash->isLit());
    // Over the field and over the flash's edge beyond it, the field or the window answers.
    EXPECT_EQ(f.window.childAt(f.field->geometry().center()), f.field);
    // The point (37, 37) lies inside the flash, which starts at 34, but outside the field, which
    // starts at 40. childAt passes over widgets that are transparent to the mouse, so a null
    // result means the window itself gets the click.
    EXPECT_EQ(f.window.childAt(f.field->geometry().topLeft() - QPoint(3, 3)), nullptr);
    EXPECT_EQ(f.flash->focusPolicy(), Qt::NoFocus);
    // It follows the field where the layout puts it, and hides with it.
    f.field->move(10, 10);
    // Checked without running the event loop, so the flash has to move along with the field at
    // once.
    EXPECT_EQ(f.flash->geometry(), f.field->geometry().adjusted(-6, -6, 6, 6));
    f.field->hide();
    EXPECT_FALSE(f.flash->isVisible());
}

// A window in French with a help button in its layout. The language is set on the window, and the
// button inside it takes it from there.
struct HelpButton {
    QWidget window;
    InfoPopoverButton* help = new InfoPopoverButton(
        Fr::text("À propos de cet onglet"),
        {Fr::text("Choisissez le protocole utilisé par ce profil.")}, &window);

    HelpButton() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(help);
        setEnvironmentLanguage(&window, AppLanguage::french);
        window.show();
    }
};

TEST(InfoPopoverButtonTest, OpensOnPointerPressOrSpaceAndClosesOnLeaveOrEscape) {
    HelpButton h;
    ManualRoundButton* button = h.help->button();
    EXPECT_EQ(button->size(), QSize(35, 35));
    EXPECT_FALSE(h.help->isShowingHelp());

    testing::enter(button);
    ASSERT_TRUE(h.help->isShowingHelp());
    InfoPopover* popover = h.help->popover();
    // Qt::ToolTip includes the bits of Qt::Popup and testFlag asks for all of them, so a plain
    // popup, which would grab the pointer, fails here.
    EXPECT_TRUE(popover->windowFlags().testFlag(Qt::ToolTip));
    EXPECT_EQ(popover->width(), InfoPopover::popoverWidth);
    // Below the button.
    EXPECT_GE(popover->geometry().top(), button->mapToGlobal(QPoint(0, button->height())).y());
    testing::leave(button);
    EXPECT_FALSE(h.help->isShowingHelp());

    // A press opens and a second press leaves it open.
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(h.help->isShowingHelp());
    // A press that toggled the popover would close it here.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(h.help->isShowingHelp());
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_FALSE(h.help->isShowingHelp());

    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(h.help->isShowingHelp());
}

TEST(InfoPopoverButtonTest, SpeaksThePagesLanguageAndGrowsForLongTexts) {
    HelpButton h;
    ManualRoundButton* button = h.help->button();
    // Asks the accessibility interface again at each call, so the same lambda shows the text
    // before and after the change of language.
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
    };
    EXPECT_EQ(button->toolTip(), QStringLiteral("À propos de cet onglet"));
    EXPECT_EQ(description(), QStringLiteral("Choisissez le protocole utilisé par ce profil."));

    h.help->showHelp();
    // Measured in French with a single paragraph, before the language changes, as the yardstick
    // for the long text below.
    const int oneLine = h.help->popover()->height();
    // The popover is open at this point, so its label has to change in place and not just the next
    // time it opens.
    setEnvironmentLanguage(&h.window, AppLanguage::italian);
    const QString italian = localizedText(
        QStringLiteral("Choisissez le protocole utilisé par ce profil."), AppLanguage::italian);
    EXPECT_EQ(description(), italian);
    const QList<QLabel*> labels = h.help->popover()->findChildren<QLabel*>();
    // One paragraph makes one label. The ASSERT also protects the call to front() that follows.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front()->text(), italian);

    // Four paragraphs of a long explanation wrap in the same width and make it taller.
    InfoPopoverButton longHelp(Fr::text("À propos de cet onglet"),
                               QStringList(4, QStringLiteral("Une explication assez longue pour "
                                                             "occuper plusieurs lignes dans la "
                                                             "fenêtre d’aide de la page.")));
    longHelp.show();
    longHelp.showHelp();
    EXPECT_EQ(longHelp.popover()->width(), InfoPopover::popoverWidth);
    // This comes to twice the height of the single paragraph: if that popover were 40 pixels tall,
    // this one would have to exceed 80.
    EXPECT_GT(longHelp.popover()->height(), 4 * oneLine / 2);
    EXPECT_TRUE(testing::clippedTexts(*longHelp.popover()).empty());
}

// Runs with and without actions, because the help button has to stay at the right edge even when
// nothing else fills the row.
TEST(ProfilePageHeaderTest, TheHelpButtonEndsTheRowWhateverItHolds) {
    for (const bool withActions : {false, true}) {
        SCOPED_TRACE(withActions ? "with actions" : "no actions");
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        std::vector<QWidget*> actions;
        if (withActions)
            actions = {new QPushButton(QStringLiteral("Un")),
                       new QPushButton(QStringLiteral("Deux"))};
        auto* header = new ProfilePageHeader({QStringLiteral("Aide")}, actions);
        column->addWidget(header);
        window.resize(600, 100);
        window.show();
        // Lets the pending layout work finish, since the geometries are read just below.
        QCoreApplication::processEvents();
        EXPECT_GE(header->height(), ProfilePageHeader::minimumRowHeight);
        const QRect help = header->helpButton()->geometry();
        // QRect::right() is the last column inside the rectangle, left plus width minus one, so in
        // a header 580 pixels wide it is 579.
        EXPECT_EQ(help.right(), header->width() - 1);
        for (QWidget* action : actions)
            EXPECT_LT(action->geometry().right(), help.left());
        EXPECT_EQ(header->helpButton()->button()->accessibleName(),
                  QStringLiteral("À propos de cet onglet"));
    }
}

} // namespace
} // namespace vistrel
