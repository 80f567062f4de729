// The shared pieces of the profile editor: the tab bar that keeps to its width and the card
// shown while no profile exists.
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FittingChoice.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/NoProfileCard.h"
#include "ui/design/UnderlineTab.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Titles = FittingTabBar::Titles;

// A bar of a short and a long title in a window of its own.
struct Bar {
    QWidget window;
    // Adding the bar to the layout makes it a child of the window, which deletes it, so this raw
    // pointer needs no delete.
    FittingTabBar* bar = new FittingTabBar(
        QStringLiteral("Onglets"), {{QStringLiteral("Un"), Symbol::network},
                                    {QStringLiteral("Un titre bien plus long"), Symbol::folder},
                                    {QStringLiteral("Trois"), Symbol::nosign}});
    Bar() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar);
        setEnvironmentLanguage(&window, AppLanguage::french);
        bar->setSelectedIndex(0);
        window.show();
        settle();
    }
    // Several turns, since handling one batch of posted events can post another. Reading the bar
    // without settling could still show the row of the previous width.
    void settle() {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
    // The enumerator's value is the index into candidates(), so both orders must agree. The hint
    // is what that row asks for, whichever row is on show.
    int idealWidth(Titles titles) const {
        return bar->rows()->candidates()[std::size_t(titles)]->sizeHint().width();
    }
    void resize(int width) {
        window.resize(width, 60);
        settle();
    }
};

TEST(FittingTabBarTest, TheSelectedTitleDecidesWhetherItsRowFits) {
    Bar b;
    // With no margins in the layout, the bar gets exactly this width. It was measured with the
    // short title "Un" selected, so selecting the longer title asks for more than there is.
    b.resize(b.idealWidth(Titles::selected));
    EXPECT_EQ(b.bar->shownTitles(), Titles::selected);
    // The long title selected no longer fits beside the symbols: symbols alone.
    b.bar->setSelectedIndex(1);
    b.settle();
    EXPECT_EQ(b.bar->shownTitles(), Titles::none);
    b.bar->setSelectedIndex(0);
    b.settle();
    EXPECT_EQ(b.bar->shownTitles(), Titles::selected);
    // Narrower than the symbols alone: still the symbols.
    b.resize(b.idealWidth(Titles::none) - 30);
    EXPECT_EQ(b.bar->shownTitles(), Titles::none);
}

TEST(FittingTabBarTest, APressSaysWhichTabAndTheKeyboardStaysOnItWhenTheRowChanges) {
    Bar b;
    QSignalSpy pressed(b.bar, &FittingTabBar::tabClicked);
    b.resize(b.idealWidth(Titles::all));
    // One click lands while all titles show and the other on symbols alone. The tab is fetched
    // again at each use, so the check holds for whichever row is showing.
    QTest::mouseClick(b.bar->tab(2), Qt::LeftButton);
    b.resize(b.idealWidth(Titles::none));
    ASSERT_EQ(b.bar->shownTitles(), Titles::none);
    QTest::mouseClick(b.bar->tab(1), Qt::LeftButton);
    // Fatal on a mismatch, because the next lines index both recorded signals.
    ASSERT_EQ(pressed.size(), 2);
    EXPECT_EQ(pressed[0][0].toInt(), 2);
    EXPECT_EQ(pressed[1][0].toInt(), 1);
    // The selection is the screen's.
    EXPECT_TRUE(b.bar->tab(0)->isSelected());

    // QApplication::focusWidget() reports the focus of the active window, so the window is
    // activated before the tab takes it.
    b.window.activateWindow();
    b.bar->tab(2)->setFocus(Qt::TabFocusReason);
    b.resize(b.idealWidth(Titles::all));
    ASSERT_EQ(b.bar->shownTitles(), Titles::all);
    EXPECT_EQ(QApplication::focusWidget(), b.bar->tab(2));
}

TEST(FittingTabBarTest, ItsWidthsStayAtTheStandardTextSize) {
    Bar b;
    // Taken before any text size is set, as the reference for both sizes below.
    const int ideal = b.idealWidth(Titles::all);
    for (const AppTextSize size : {AppTextSize::small, AppTextSize::large}) {
        setEnvironmentTextSize(&b.window, size);
        b.settle();
        EXPECT_EQ(b.idealWidth(Titles::all), ideal) << int(size);
    }
}

TEST(NoProfileCardTest, TheExplanationWrapsAtItsWidthForTheTextSize) {
    struct Case {
        AppTextSize size;
        int width;
    } const cases[] = {
        {AppTextSize::small, 560}, {AppTextSize::standard, 644}, {AppTextSize::large, 728}};
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* card = new NoProfileCard;
    layout->addWidget(card);
    setEnvironmentLanguage(&window, AppLanguage::french);
    // Wider than the largest expected label, 728, so the text size sets the width and not the
    // window. The widths lie 84 either side of the standard: 644 - 84 = 560 and 644 + 84 = 728.
    window.resize(1200, 600);
    window.show();
    for (const Case& c : cases) {
        setEnvironmentTextSize(&window, c.size);
        QCoreApplication::processEvents();
        EXPECT_EQ(card->explanation()->width(), c.width) << int(c.size);
        // Wrapped, and whole.
        EXPECT_GE(card->explanation()->height(), card->explanation()->heightForWidth(c.width));
    }
    // In a narrower window it takes what there is.
    window.resize(420, 600);
    QCoreApplication::processEvents();
    EXPECT_LT(card->explanation()->width(), 420);
}

TEST(NoProfileCardTest, TheButtonAsksAndIsDisabledWhileBusy) {
    NoProfileCard card;
    QSignalSpy asked(&card, &NoProfileCard::createRequested);
    card.show();
    QTest::mouseClick(card.createButton(), Qt::LeftButton);
    EXPECT_EQ(asked.size(), 1);
    card.setBusy(true);
    // A disabled button emits no click, so the count stays at 1 from the first press.
    QTest::mouseClick(card.createButton(), Qt::LeftButton);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_FALSE(card.createButton()->isEnabled());
    // Read while busy: being busy disables the button but leaves its words. No language was set on
    // this card, so French is what it shows unasked.
    EXPECT_EQ(card.createButton()->text(), QStringLiteral("Créer un profil"));
}

} // namespace
} // namespace vistrel
