/*
 * Drives two paging bars and a tab through their public calls and reads back texts, enabled
 * states, signals and sizes. A paging bar is told its position with setPage and answers a press
 * with the select signal, which carries the page asked for; it does not move by itself. Page
 * indexes count from zero while the captions count from one. Captions and accessible texts follow
 * the language set on the window, and the tab tests send hover events to see its colour and its
 * bubble change.
 */
#include "ui/design/ChangePaginationBar.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/ListPageBar.h"
#include "ui/design/PointerEvents.h"
#include "ui/design/UnderlineTab.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::enter;
using testing::leave;

// The same bar goes through all the cases, so each call has to replace what the one before left.
// Previous works when the index is above zero, next when the index plus one is below the page
// count: index 1 of 3 has both, index 2 of 3 only previous, and an empty list neither.
TEST(ListPageBarTest, RowTextAndWhichButtonsWork) {
    QWidget root;
    setEnvironmentLanguage(&root, AppLanguage::french);
    auto* bar = new ListPageBar(&root);
    const struct {
        int index, pageCount, first, last, total;
        const char* text;
        bool previous, next;
    } cases[] = {
        {1, 3, 51, 100, 120, "51–100 sur 120", true, true},
        {0, 1, 0, 0, 0, "0–0 sur 0", false, false},
        {0, 3, 1, 50, 120, "1–50 sur 120", false, true},
        {2, 3, 101, 120, 120, "101–120 sur 120", true, false},
        {0, 0, 0, 0, 0, "0–0 sur 0", false, false},
    };
    for (const auto& c : cases) {
        bar->setPage(c.index, c.pageCount, c.first, c.last, c.total);
        EXPECT_EQ(bar->rowText(), QString::fromUtf8(c.text));
        EXPECT_EQ(bar->previousButton()->isEnabled(), c.previous) << c.text;
        EXPECT_EQ(bar->nextButton()->isEnabled(), c.next) << c.text;
    }
    EXPECT_EQ(bar->previousButton()->toolTip(), QStringLiteral("Précédent"));
    EXPECT_EQ(bar->nextButton()->accessibleName(), QStringLiteral("Suivant"));

    // Numbers are written in the window's language.
    setEnvironmentLanguage(&root, AppLanguage::english);
    // Set again after the change of language, with a total above a thousand, so that the grouping
    // comma of English shows.
    bar->setPage(0, 30, 1, 50, 1500);
    EXPECT_EQ(bar->rowText(), QStringLiteral("1–50 of 1,500"));
}

// Several pairs are out of range on purpose, such as page 5 of 3 or a negative index. Whether a
// button is on is left open for them, but a press that does ask for a page must name one from 0 to
// pageCount - 1. With no pages, any request at all fails.
TEST(ListPageBarTest, PressesNeverAskForAPageOutsideTheList) {
    ListPageBar bar;
    QSignalSpy selected(&bar, &ListPageBar::select);
    const std::pair<int, int> pages[] = {{0, 1},  {0, 3}, {1, 3}, {2, 3},  {5, 3},
                                         {-2, 3}, {0, 0}, {3, 0}, {-1, -1}};
    for (const auto& [index, pageCount] : pages) {
        bar.setPage(index, pageCount, 0, 0, 0);
        selected.clear();
        for (QPushButton* button : {bar.previousButton(), bar.nextButton()}) {
            if (button->isEnabled())
                button->click();
        }
        for (const QList<QVariant>& call : selected) {
            const int page = call.at(0).toInt();
            EXPECT_GE(page, 0) << index << "/" << pageCount;
            EXPECT_LT(page, pageCount) << index << "/" << pageCount;
        }
    }
    // One call per press, with the neighbour page.
    bar.setPage(1, 3, 51, 100, 120);
    selected.clear();
    bar.nextButton()->click();
    bar.previousButton()->click();
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 2);
    // Still counted from page 1, although next was pressed just before. The bar stays where
    // setPage put it until its owner calls setPage again, so the answer is 0 and not 1.
    EXPECT_EQ(selected.at(1).at(0).toInt(), 0);
}

TEST(ChangePaginationBarTest, ButtonsPickTheirPageAndAreOffOnlyWhereThereIsNone) {
    QWidget root;
    setEnvironmentLanguage(&root, AppLanguage::french);
    auto* bar = new ChangePaginationBar(&root);
    QSignalSpy selected(bar, &ChangePaginationBar::select);
    const struct {
        int index, pageCount;
        const char* caption;
        bool first, previous, next;
        // The page each press should ask for, or -1 where the button is off and no signal may
        // come.
        int firstPick, previousPick, nextPick;
    } cases[] = {
        {0, 5, "Page 1 sur 5", false, false, true, -1, -1, 1},
        {1, 5, "Page 2 sur 5", true, true, true, 0, 0, 2},
        {3, 5, "Page 4 sur 5", true, true, true, 0, 2, 4},
        {4, 5, "Page 5 sur 5", true, true, false, 0, 3, -1},
        {0, 1, "Page 1 sur 1", false, false, false, -1, -1, -1},
    };
    for (const auto& c : cases) {
        bar->setPage(c.index, c.pageCount);
        EXPECT_EQ(bar->captionText(), QString::fromUtf8(c.caption));
        const std::tuple<QPushButton*, bool, int> buttons[] = {
            {bar->firstButton(), c.first, c.firstPick},
            {bar->previousButton(), c.previous, c.previousPick},
            {bar->nextButton(), c.next, c.nextPick}};
        for (const auto& [button, enabled, pick] : buttons) {
            EXPECT_EQ(button->isEnabled(), enabled) << c.caption;
            selected.clear();
            // Pressed whether it is on or off, since click() does nothing on a disabled button and
            // the spy must then stay empty.
            button->click();
            if (pick < 0) {
                EXPECT_TRUE(selected.isEmpty()) << c.caption;
                continue;
            }
            ASSERT_EQ(selected.size(), 1) << c.caption;
            EXPECT_EQ(selected.at(0).at(0).toInt(), pick) << c.caption;
        }
    }
    EXPECT_EQ(bar->firstButton()->accessibleName(), QStringLiteral("Première page"));
    EXPECT_EQ(bar->nextButton()->toolTip(), QStringLiteral("Suivant"));
}

// The full size hint is the exact limit: at that width the titles show, one pixel less and they
// go. The accessible name stays, so a button reduced to its icon can still be read out.
TEST(ChangePaginationBarTest, ANarrowRowKeepsTheCaptionAndDropsTheTitles) {
    QWidget root;
    setEnvironmentLanguage(&root, AppLanguage::french);
    auto* bar = new ChangePaginationBar(&root);
    bar->setPage(1, 4);
    root.resize(800, 100);
    // Shown before the bar is resized, because Qt puts off the resize event of a hidden widget and
    // the switch to the compact form would not be seen.
    root.show();
    bar->resize(bar->sizeHint());
    EXPECT_FALSE(bar->isCompact());
    EXPECT_EQ(bar->previousButton()->text(), QStringLiteral("Précédent"));
    bar->resize(bar->sizeHint().width() - 1, bar->height());
    EXPECT_TRUE(bar->isCompact());
    EXPECT_TRUE(bar->previousButton()->text().isEmpty());
    EXPECT_EQ(bar->previousButton()->accessibleName(), QStringLiteral("Précédent"));
    EXPECT_EQ(bar->captionText(), QStringLiteral("Page 2 sur 4"));
    // Asked while compact. The hint has to stay above the minimum, so that a layout knows the bar
    // can be squeezed but would use more room.
    EXPECT_LT(bar->minimumSizeHint().width(), bar->sizeHint().width());
}

TEST(UnderlineTabTest, IconOnlyTabsNameThemselvesInABubbleAbove) {
    QWidget window;
    window.setPalette(lightPalette());
    auto* iconOnly = new UnderlineTab(QStringLiteral("Réglages"), Symbol::gearshape, &window);
    iconOnly->setShowsTitle(false);
    auto* titled =
        new UnderlineTab(QStringLiteral("Profils"), Symbol::personCropRectangleStack, &window);
    titled->move(100, 0);
    // Leaves room on the screen above the window, where the bubble goes.
    window.move(200, 300);
    window.show();

    EXPECT_GE(iconOnly->sizeHint().width(), 34);
    EXPECT_GE(iconOnly->sizeHint().height(), 38);
    EXPECT_EQ(iconOnly->titleBubble(), nullptr);
    enter(iconOnly);
    QWidget* bubble = iconOnly->titleBubble();
    ASSERT_NE(bubble, nullptr);
    // The bubble must not catch the pointer, or appearing under it could end the hover that opened
    // it.
    EXPECT_TRUE(bubble->testAttribute(Qt::WA_TransparentForMouseEvents));
    // As a window of its own, it can reach beyond the edge of the window that holds the tab.
    EXPECT_TRUE(bubble->isWindow());
    EXPECT_EQ(bubble->geometry().top(), iconOnly->mapToGlobal(QPoint(0, 0)).y() - 28);
    // One pixel of tolerance, since the centre of an even width falls between two pixels and is
    // rounded.
    EXPECT_NEAR(bubble->geometry().center().x(),
                iconOnly->mapToGlobal(iconOnly->rect().center()).x(), 1);
    leave(iconOnly);
    EXPECT_EQ(iconOnly->titleBubble(), nullptr);

    enter(titled);
    EXPECT_EQ(titled->titleBubble(), nullptr);
    leave(titled);

    // A hidden tab takes its bubble with it.
    enter(iconOnly);
    // Hidden without a leave event first, so hiding has to remove the bubble on its own.
    iconOnly->hide();
    EXPECT_EQ(iconOnly->titleBubble(), nullptr);
}

// Selecting keeps the size, so neighbouring tabs do not shift, while the mark makes the tab wider.
// Hover changes the colour of an unselected tab only; a selected one keeps the accent.
TEST(UnderlineTabTest, SelectionMarksAndHover) {
    QWidget window;
    window.setPalette(lightPalette());
    setEnvironmentLanguage(&window, AppLanguage::french);
    auto* tab = new UnderlineTab(QStringLiteral("Profils"), Symbol::person, &window);
    window.show();
    const QSize unselected = tab->sizeHint();
    const QColor secondary = tab->foregroundColor();
    enter(tab);
    EXPECT_NE(tab->foregroundColor(), secondary);
    // Ends the hover before the tab is selected, so the accent colour is first checked without it.
    leave(tab);

    tab->setSelected(true);
    EXPECT_EQ(tab->sizeHint(), unselected);
    const QColor accent = designColor(DesignColor::accentText, false);
    EXPECT_EQ(tab->foregroundColor(), accent);
    enter(tab);
    EXPECT_EQ(tab->foregroundColor(), accent);

    EXPECT_TRUE(tab->accessibleDescription().isEmpty());
    tab->setMarked(true);
    EXPECT_EQ(tab->accessibleDescription(), QStringLiteral("Modifié"));
    EXPECT_GT(tab->sizeHint().width(), unselected.width());
}

} // namespace
} // namespace vistrel
