// The badges sheet driven as a person drives it: the reveal of new badges on the model's clock,
// which new badges count as seen, the card and its arrows, a failed save, the card shared
// through its menu, the keys, the cells' words for screen readers, and the pictures of its
// states.
#include "BadgesSheetFixture.h"
#include "ui/badges/BadgeCardDetail.h"
#include "ui/badges/BadgeCell.h"
#include "ui/badges/BadgeCellTexts.h"
#include "ui/badges/BadgeNavigationButton.h"
#include "ui/design/HighlightFlash.h"

#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVariantAnimation>

namespace vistrel {
namespace {

using testing::badgeDay;

// Runs the sheet against the real model and reads the result from both sides: what the widgets
// show and what the model holds. The tests share one path: earn() or a hand-made progress sets the
// badges, open() presents the grid or a card, then clicks, keys or the fake clock drive it and
// settle() lets the effects through. Badges must be set before open() for a reveal to be tested,
// and the clock moves only when a test advances it. Work that ends later, such as saving or
// sharing, is waited for with a time limit instead. The cells' texts are also tested alone,
// without a window.
class BadgesSheetTest : public testing::BadgesSheetFixture {
protected:
    // Where the cell's middle stands in the scroll area's view, and that view's middle.
    std::pair<int, int> middles(Badge badge) const {
        // Both numbers are measured from the top of the viewport, so a cell scrolled out above
        // gives a negative one. A cell 100 high whose top stands at 250 in a viewport 600 high
        // gives {300, 300}: it is centred.
        const BadgeCell* cell = sheet->cell(badge);
        const QWidget* viewport = sheet->scrollArea()->viewport();
        const QPoint place = cell->mapTo(viewport, QPoint(0, cell->height() / 2));
        return {place.y(), viewport->height() / 2};
    }
    bool inView(Badge badge) const {
        const BadgeCell* cell = sheet->cell(badge);
        const QWidget* viewport = sheet->scrollArea()->viewport();
        // Overlapping the viewport by a single pixel row is enough; the cell need not be wholly
        // visible.
        return QRect(cell->mapTo(viewport, QPoint()), cell->size()).intersects(viewport->rect());
    }
};

TEST_F(BadgesSheetTest, NewBadgesAreBroughtToTheMiddleAndFlashAfterAPause) {
    // firstDeployment is earned but not unseen: it is the control that must stay without a flash
    // while the two new badges get one.
    earn({Badge::firstDeployment, Badge::deployments10, Badge::safetyNet},
         {Badge::deployments10, Badge::safetyNet});
    open();
    EXPECT_EQ(sheet->height(),
              BadgesViewModel::sheetHeight(host.screen()->availableGeometry().height()));
    EXPECT_EQ(sheet->flashTrigger(), std::nullopt) << "nothing before the pause";
    EXPECT_EQ(sheet->scrollArea()->verticalScrollBar()->value(), 0);

    // Stops a hundredth short of the pause to show that nothing starts early; the second advance
    // makes up the rest.
    fakes.clock->advance(BadgesSheet::revealDelay - 0.01);
    settle();
    EXPECT_EQ(sheet->scrollArea()->verticalScrollBar()->value(), 0);
    fakes.clock->advance(0.01);
    settle();
    // The scroll eases in; the test takes it to its end.
    QVariantAnimation* scroll = sheet->revealAnimation();
    ASSERT_NE(scroll, nullptr);
    // Setting the time to the full duration gives the scroll its end value at once, so the
    // position can be checked without waiting in real time.
    scroll->setCurrentTime(scroll->duration());
    settle();
    const auto [cell, middle] = middles(Badge::deployments10);
    EXPECT_NEAR(cell, middle, 1) << "the first new badge, in the middle";
    ASSERT_TRUE(sheet->flashTrigger());
    // The cells carry the sheet's own trigger value, so comparing with it shows that one reveal
    // lit them both.
    EXPECT_EQ(sheet->flash(Badge::deployments10)->trigger(), sheet->flashTrigger());
    EXPECT_EQ(sheet->flash(Badge::safetyNet)->trigger(), sheet->flashTrigger())
        << "every new badge flashes together";
    EXPECT_EQ(sheet->flash(Badge::firstDeployment)->trigger(), std::nullopt);
    EXPECT_TRUE(sheet->flash(Badge::deployments10)->isLit());
    fakes.clock->advance(1.7);
    EXPECT_FALSE(sheet->flash(Badge::deployments10)->isLit());

    // The last family is still below the view: only what came into view loses its mark.
    ASSERT_FALSE(inView(Badge::safetyNet));
    sheet->closeButton()->click();
    settle();
    EXPECT_FALSE(model->badges().showsBadges());
    // deployments10 was scrolled into view and is now seen, while safetyNet stays unseen. The
    // settings must agree with the model, and they hold the badge's raw value, not its displayed
    // name.
    EXPECT_EQ(model->badges().unseenBadges(), QSet<Badge>{Badge::safetyNet});
    EXPECT_EQ(fakes.settings->stringArray(QStringLiteral("badgeUnseen")),
              QStringList{QStringLiteral("filet-de-securite")});
}

TEST_F(BadgesSheetTest, UnderReducedMotionTheScrollJumpsAndNothingFlashes) {
    // Set before open() so that the whole presentation runs under it; TearDown puts motion back
    // for the next test.
    setApplicationReducesMotion(true);
    earn({Badge::planReviewed}, {Badge::planReviewed});
    open();
    fakes.clock->advance(BadgesSheet::revealDelay);
    settle();
    EXPECT_EQ(sheet->revealAnimation(), nullptr);
    const auto [cell, middle] = middles(Badge::planReviewed);
    const QScrollBar* bar = sheet->scrollArea()->verticalScrollBar();
    // The last row cannot rise past the end of the list.
    EXPECT_TRUE(std::abs(cell - middle) <= 1 || bar->value() == bar->maximum());
    EXPECT_EQ(sheet->flashTrigger(), std::nullopt);
    EXPECT_EQ(sheet->flash(Badge::planReviewed)->trigger(), std::nullopt);
    EXPECT_TRUE(sheet->cell(Badge::planReviewed)->pill()->isVisible()) << "the pill still says it";
}

TEST_F(BadgesSheetTest, WithoutNewBadgesNothingMovesAndLeavingForACardEndsTheWait) {
    earn({Badge::firstDeployment});
    open();
    fakes.clock->advance(1);
    settle();
    EXPECT_EQ(sheet->scrollArea()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(sheet->flashTrigger(), std::nullopt);
    sheet->close();
    settle();

    // firstDeployment is still unlocked from the first part; what changes is safetyNet, added and
    // marked unseen, so this second presentation does have something to reveal.
    earn({Badge::firstDeployment, Badge::safetyNet}, {Badge::safetyNet});
    open();
    sheet->cell(Badge::firstDeployment)->click();
    settle();
    ASSERT_TRUE(sheet->showsCard());
    // The clock moves once while the card is shown and once after the return to the grid, so
    // neither a wait left running nor one started again could go unnoticed.
    fakes.clock->advance(1);
    sheet->detail()->backButton()->click();
    settle();
    fakes.clock->advance(1);
    settle();
    EXPECT_EQ(sheet->flashTrigger(), std::nullopt) << "the reveal runs once a presentation";
}

TEST_F(BadgesSheetTest, TheArrowsStepBetweenEarnedBadgesAndStopAtTheEnds) {
    // The badges are stepped through as keysToTheCastle, deployments10, safetyNet; those not
    // earned in between are skipped.
    earn({Badge::keysToTheCastle, Badge::deployments10, Badge::safetyNet});
    open(Badge::keysToTheCastle);
    ASSERT_TRUE(sheet->showsCard());
    // Focus takes effect only in an active window, hence this wait before setFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    BadgeCardDetail* detail = sheet->detail();
    detail->saveButton()->setFocus();
    EXPECT_FALSE(detail->previousButton()->isEnabled());
    // The keys go to the focused save button, not to the sheet, so this also checks that a button
    // holding the focus does not keep the arrows for itself.
    QTest::keyClick(detail->saveButton(), Qt::Key_Left);
    settle();
    EXPECT_EQ(model->badges().selectedBadge(), Badge::keysToTheCastle)
        << "nothing before the first";
    QTest::keyClick(detail->saveButton(), Qt::Key_Right);
    settle();
    EXPECT_EQ(model->badges().selectedBadge(), Badge::deployments10);
    QTest::keyClick(detail->saveButton(), Qt::Key_Right);
    settle();
    EXPECT_EQ(model->badges().selectedBadge(), Badge::safetyNet);
    EXPECT_FALSE(detail->nextButton()->isEnabled());
    QTest::keyClick(detail->saveButton(), Qt::Key_Right);
    settle();
    EXPECT_EQ(model->badges().selectedBadge(), Badge::safetyNet) << "no wrap past the last";
    EXPECT_EQ(detail->previousButton()->accessibleName(), QStringLiteral("Badge précédent"));
    EXPECT_EQ(detail->nextButton()->toolTip(), QStringLiteral("Badge suivant"));
    detail->previousButton()->click();
    settle();
    EXPECT_EQ(model->badges().selectedBadge(), Badge::deployments10);

    // Escape closes the whole sheet, from the card too.
    QTest::keyClick(detail->saveButton(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(model->badges().showsBadges());
    // Closing from a card must clear the selection as well.
    EXPECT_EQ(model->badges().selectedBadge(), std::nullopt);
}

TEST_F(BadgesSheetTest, AFailedSaveSaysSoUntilTheCardChanges) {
    earn({Badge::firstDeployment, Badge::multiSites});
    open(Badge::multiSites);
    QTemporaryDir folder;
    // A folder's path: the write fails whoever runs the test.
    picker->answer = folder.path();
    BadgeCardDetail* detail = sheet->detail();
    detail->saveButton()->click();
    // The outcome of the save arrives through the event loop after the click, so the test waits
    // for the message, up to 20 seconds, where a single settle() might be too short.
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->message()->isVisible(); }, 20000));
    EXPECT_EQ(detail->message()->text(), QStringLiteral("L’image n’a pas pu être enregistrée."));
    EXPECT_TRUE(detail->saveButton()->isEnabled());
    testing::pictureStandardVariants(*sheet, QStringLiteral("card-failed-save"));
    // With two badges earned, the one before multiSites is firstDeployment; the step to it is what
    // must clear the message.
    detail->previousButton()->click();
    settle();
    EXPECT_EQ(model->badges().selectedBadge(), Badge::firstDeployment);
    EXPECT_FALSE(detail->message()->isVisible());

    // A cancelled dialog says nothing.
    picker->answer = std::nullopt;
    // The count of requests shows that the dialog was really asked for. Without it, a click that
    // did nothing would also leave the message hidden and pass.
    const std::size_t asked = picker->requests.size();
    detail->saveButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->saveButton()->isEnabled(); }, 20000));
    settle();
    EXPECT_EQ(picker->requests.size(), asked + 1);
    EXPECT_FALSE(detail->message()->isVisible());
}

// "Partager…" writes the card, then opens the menu of the ways to pass it on by its button;
// each way reaches the desktop with the card just written. The menu is pictured in each
// variant, and so are a share that could not write and an e-mail nothing took.
TEST_F(BadgesSheetTest, SharingWritesTheCardThenItsMenuPassesItOn) {
    earn({Badge::firstDeployment, Badge::multiSites});
    open(Badge::multiSites);
    BadgeCardDetail* detail = sheet->detail();
    QMenu* menu = detail->shareMenu();
    // Returns whether the menu appeared, so that the ASSERT_TRUE around each call stops the test
    // itself. An ASSERT inside a lambda, as in choose, leaves only the lambda.
    const auto openMenu = [&] {
        detail->shareButton()->click();
        return QTest::qWaitFor([&] { return menu->isVisible(); }, 20000);
    };
    const auto choose = [&](const char* name) {
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(action) << name;
        // A click at the action's place in the menu, not a trigger() on the action, goes through
        // the menu as a pointer does and so also closes it, which is checked next.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        settle();
        EXPECT_FALSE(menu->isVisible());
    };
    EXPECT_EQ(detail->shareButton()->text(), QStringLiteral("Partager…"));
    ASSERT_TRUE(openMenu());
    QStringList words;
    for (const QAction* action : menu->actions())
        words << action->text();
    // The lists are compared whole, so the order of the entries counts as well as their words.
    EXPECT_EQ(words,
              (QStringList{QStringLiteral("Copier l’image"), QStringLiteral("Envoyer par e-mail…"),
                           QStringLiteral("Afficher dans le gestionnaire de fichiers")}));
    EXPECT_EQ(menu->x(), detail->shareButton()->mapToGlobal(QPoint()).x()) << "by its button";
    ASSERT_TRUE(viewModel->sharedCardFile());
    // The path is copied because each opening of the menu shares the card again. The checks on
    // shown and emailed below then require those later shares to use the same path.
    const QString file = *viewModel->sharedCardFile();
    EXPECT_EQ(QImage(file).size(), QSize(1080, 1080));
    choose("copyImage");
    ASSERT_EQ(sharing->copies.size(), 1u);
    EXPECT_EQ(sharing->copies[0].image.size(), QSize(1080, 1080));

    ASSERT_TRUE(openMenu());
    choose("showInFileManager");
    EXPECT_EQ(sharing->shown, QStringList{file});
    ASSERT_TRUE(openMenu());
    choose("email");
    // The e-mail is waited for where the copy and the file manager are checked straight after
    // settle(): its request may reach the fake later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sharing->emailed.size() == 1; }, 20000));
    EXPECT_EQ(sharing->emailed, QStringList{file});
    EXPECT_FALSE(detail->message()->isVisible());

    // The menu is opened afresh after each variant is applied, and closed before the next. The
    // sheet then goes back to the first variant for the remaining steps.
    for (const testing::PictureVariant& variant : testing::standardVariants()) {
        testing::applyVariant(*sheet, variant);
        ASSERT_TRUE(openMenu());
        testing::pictureState(*menu, QStringLiteral("share-menu"), variant);
        menu->close();
        settle();
    }
    testing::applyVariant(*sheet, testing::standardVariants().front());

    // Nothing took the message: said under the card until the next share.
    sharing->composes = false;
    ASSERT_TRUE(openMenu());
    choose("email");
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->message()->isVisible(); }, 20000));
    EXPECT_EQ(detail->message()->text(),
              QStringLiteral("Aucune application de messagerie n’a pu être ouverte."));
    testing::pictureStandardVariants(*sheet, QStringLiteral("card-failed-email"));

    // A file where the sharing folder should be: nothing is written, no menu, and it is said.
    const QString folder = QFileInfo(file).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A regular file takes the folder's name, so no file can be created beneath that path,
    // whatever rights the test runs with. Closing it leaves it in place.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    detail->shareButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The wait is on the words because the message from the failed e-mail may still be
            // visible when the click is made; waiting for visibility could end at once on the old
            // text.
            return detail->message()->text() == QStringLiteral("L’image n’a pas pu être créée.");
        },
        20000));
    EXPECT_TRUE(detail->message()->isVisible());
    EXPECT_FALSE(menu->isVisible());
    testing::pictureStandardVariants(*sheet, QStringLiteral("card-failed-share"));
}

TEST_F(BadgesSheetTest, CellsSayWhatTheyShowInTheLanguageOfTheWindow) {
    // The progress is built by hand because earn() sets no counters, and the locked cell needs
    // one: a single successful deployment towards 1000 should read as 1 out of 1000.
    BadgeProgress progress;
    progress.successfulDeployments = 1;
    progress.unlocked.insert(rawValue(Badge::firstDeployment), badgeDay);
    AppModelTestAccess(*model).setBadgeProgress(progress);
    AppModelTestAccess(*model).setUnseenBadges({Badge::firstDeployment});
    open();
    const BadgeCell* earned = sheet->cell(Badge::firstDeployment);
    const BadgeCell* locked = sheet->cell(Badge::deployments1000);
    EXPECT_TRUE(earned->isEnabled());
    EXPECT_FALSE(locked->isEnabled());
    EXPECT_EQ(earned->accessibleName(), QStringLiteral("Premier déploiement"));
    EXPECT_TRUE(earned->accessibleDescription().startsWith(QStringLiteral("Nouveau badge, ")));
    EXPECT_TRUE(earned->pill()->isVisible());
    EXPECT_FALSE(locked->pill()->isVisible());
    // The space between 1 and 000 is a no-break space, U+00A0; an ordinary space would not compare
    // equal.
    EXPECT_EQ(locked->accessibleName(), QString::fromUtf8("1\u00a0000 déploiements"));
    EXPECT_TRUE(locked->progressBar()->isVisible());
    EXPECT_EQ(locked->toolTip(), QString()) << "a locked badge has no tooltip";
    // The expected French number comes from the locale, since its grouping character depends on
    // Qt's locale data.
    const QLocale french = localeFor(AppLanguage::french);
    EXPECT_EQ(locked->progressLabel()->text(),
              QStringLiteral("1 / ") + french.toString(qint64(1000)));
    EXPECT_TRUE(locked->accessibleDescription().endsWith(QStringLiteral("1 sur ") +
                                                         french.toString(qint64(1000))));
    // Clicking a locked badge opens nothing.
    QTest::mouseClick(const_cast<BadgeCell*>(locked), Qt::LeftButton);
    settle();
    EXPECT_FALSE(sheet->showsCard());

    // The language is changed on the window beneath, not on the sheet. The open sheet must follow,
    // and the same cells must take the new words, since the pointers fetched earlier are read
    // again.
    setEnvironmentLanguage(&host, AppLanguage::english);
    settle();
    EXPECT_EQ(locked->progressLabel()->text(), QStringLiteral("1 / 1,000"));
    EXPECT_EQ(earned->accessibleName(), QStringLiteral("First deployment"));
}

TEST(BadgeCellTextsTest, LockedTextsDatesAndNumbersFollowTheLanguage) {
    // A fixed zone keeps the expected days the same on whatever machine runs the test.
    const QTimeZone paris("Europe/Paris");
    BadgeCellTexts french;
    french.zone = paris;
    // The copy takes over the zone, so the two differ in language alone.
    BadgeCellTexts english = french;
    english.language = AppLanguage::english;
    BadgesViewModel::Cell sixMonths;
    sixMonths.badge = Badge::month6;
    EXPECT_EQ(french.lockedText(sixMonths), hint(Badge::month6)) << "before any deployment";
    // Once earnableFrom is set, the date takes the place of the hint used just above.
    sixMonths.earnableFrom = Date::fromDateTime(QDateTime(QDate(2027, 2, 28), QTime(10, 0), paris));
    EXPECT_EQ(french.lockedText(sixMonths), QStringLiteral("À partir du 28 février 2027"));
    EXPECT_EQ(english.lockedText(sixMonths), QStringLiteral("From February 28, 2027"));
    const QLocale frenchNumbers = localeFor(AppLanguage::french);
    struct Case {
        // A reference, so french and english must outlive the table, as they do here.
        const BadgeCellTexts& texts;
        qint64 current, target;
        QString expected;
    };
    const Case cases[] = {
        {french, 0, 1000, QStringLiteral("0 / ") + frenchNumbers.toString(qint64(1000))},
        {english, 0, 1000, QStringLiteral("0 / 1,000")},
        {english, 37, 100, QStringLiteral("37 / 100")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.texts.progressText(c.current, c.target), c.expected);
    // Guards the French case above, whose expected text comes from the same locale: if that locale
    // did not group digits, both sides would agree on 1000 and the case would prove nothing.
    EXPECT_NE(frenchNumbers.toString(qint64(1000)), QStringLiteral("1000"))
        << "French groups thousands";

    BadgesViewModel::Cell earned;
    earned.badge = Badge::firstDeployment;
    earned.unlockedAt = Date::fromDateTime(QDateTime(QDate(2026, 3, 15), QTime(9, 0), paris));
    // The cell's date has the short month and the accessible value the full one, followed by a
    // sentence on what was achieved. Setting isNew then only adds the opening words.
    EXPECT_EQ(english.earnedDate(earned), QStringLiteral("Mar 15, 2026"));
    EXPECT_EQ(english.accessibleValue(earned),
              QStringLiteral("March 15, 2026. First Auto-deployment transfer completed."));
    earned.isNew = true;
    EXPECT_EQ(french.accessibleValue(earned),
              QStringLiteral("Nouveau badge, 15 mars 2026. Premier transfert d’Auto-déploiement "
                             "réussi."));
}

TEST_F(BadgesSheetTest, Pictures) {
    open();
    testing::pictureStandardVariants(*sheet, QStringLiteral("none-earned"));
    sheet->close();
    settle();

    // With motion reduced, the reveal jumps to its place and no flash is lit, so the pictures do
    // not depend on how far an animation has run.
    setApplicationReducesMotion(true);
    BadgeProgress progress;
    progress.successfulDeployments = 12;
    progress.consecutiveSuccesses = 12;
    progress.encryptedDeployments = 7;
    progress.quickLaunches = 3;
    progress.firstDeploymentAt = badgeDay;
    for (const Badge badge :
         {Badge::firstDeployment, Badge::deployments10, Badge::firstProtection, Badge::multiSites})
        progress.unlocked.insert(rawValue(badge), badgeDay);
    AppModelTestAccess(*model).setBadgeProgress(progress);
    AppModelTestAccess(*model).setUnseenBadges({Badge::deployments10, Badge::multiSites});
    open();
    // Brings the reveal about before the pictures are taken, so they show the list where the jump
    // leaves it.
    fakes.clock->advance(BadgesSheet::revealDelay);
    settle();
    testing::pictureStandardVariants(*sheet, QStringLiteral("new-badges"));
}

} // namespace
} // namespace vistrel
