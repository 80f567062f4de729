// The banner that announces a badge, on its own and in the slot the deployment screen keeps for
// it: shown only while a badge is announced, its three buttons each ending the announcement.
#include "BadgesSheetFixture.h"
#include "app/viewmodels/BadgeBannerViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "ui/badges/BadgeUnlockedBanner.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/deployment/ScreenSlot.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {
namespace {

// Takes a banner through announcement and dismissal by way of the model: announce() puts the model
// in the state of a badge just earned, and pressEachButton() announces, presses and checks for
// each button in turn. The same steps run on a banner laid out by hand and on the one found in the
// deployment screen's slot, so both are held to the same behaviour. Results are read from the
// model's badges as well as from visibility, after settle() has let pending events and deletions
// through.
class BadgeBannerTest : public testing::BadgesSheetFixture {
protected:
    void announce(Badge badge) {
        // earn() adds to the badges already unlocked but replaces the unseen set, so only the
        // announced badge is unseen afterwards. For firstDeployment the list names the same badge
        // twice, which still makes one entry.
        earn({Badge::firstDeployment, badge}, {badge});
        AppModelTestAccess(*model).setBadgeAnnouncement(badge);
        // An earlier round may have left the sheet open on the grid or on a card; closing it here
        // makes the next checks show what the new press did.
        model->badges().closeBadges();
        settle();
    }

    // Each button in turn, on a banner wherever it stands.
    void pressEachButton(const std::function<BadgeUnlockedBanner*()>& banner) {
        // The banner is asked for again at each step, so a caller may look it up instead of
        // holding a pointer. A failed ASSERT returns from this helper only; the calling test goes
        // on.
        announce(Badge::multiSites);
        ASSERT_TRUE(banner()->isVisible());
        EXPECT_EQ(banner()->headline()->text(), QStringLiteral("Nouveau badge · Multi-sites"));
        banner()->showBadgesButton()->click();
        settle();
        EXPECT_TRUE(model->badges().showsBadges());
        EXPECT_EQ(model->badges().selectedBadge(), std::nullopt) << "the grid";
        EXPECT_FALSE(banner()->isVisible());

        announce(Badge::multiSites);
        banner()->shareButton()->click();
        settle();
        EXPECT_TRUE(model->badges().showsBadges());
        EXPECT_EQ(model->badges().selectedBadge(), Badge::multiSites) << "the badge's card";
        EXPECT_FALSE(banner()->isVisible());

        announce(Badge::multiSites);
        EXPECT_EQ(banner()->closeButton()->accessibleName(), QStringLiteral("Fermer"));
        EXPECT_EQ(banner()->closeButton()->toolTip(), QStringLiteral("Fermer"));
        EXPECT_TRUE(banner()->closeButton()->text().isEmpty()) << "the cross alone";
        banner()->closeButton()->click();
        settle();
        EXPECT_FALSE(model->badges().showsBadges());
        EXPECT_EQ(model->badges().badgeAnnouncement(), std::nullopt);
        EXPECT_FALSE(banner()->isVisible());
        EXPECT_TRUE(model->badges().unseenBadges().contains(Badge::multiSites))
            << "the sheet, not the banner, sees badges";
    }
};

TEST_F(BadgeBannerTest, OnItsOwnEachButtonEndsTheAnnouncement) {
    // Both objects get host as parent. The fixture declares host after the model, so host and its
    // children are destroyed while the model still exists.
    auto* viewModel = new BadgeBannerViewModel(model->badges(), &host);
    auto* layout = new QVBoxLayout(&host);
    auto* banner = new BadgeUnlockedBanner(*viewModel, &host);
    layout->addWidget(banner);
    layout->addStretch(1);
    settle();
    EXPECT_FALSE(banner->isVisible()) << "nothing announced";
    pressEachButton([banner] { return banner; });
    announce(Badge::keysToTheCastle);
    EXPECT_TRUE(banner->detail()->text().contains(QStringLiteral("Collection complète")));
}

TEST_F(BadgeBannerTest, TheDeploymentScreenKeepsItsPlaceBelowTheHeader) {
    ViewModelFactory viewModels(*model);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new DeploymentView(viewModels, &host);
    layout->addWidget(view);
    host.resize(1180, 860);
    settle();
    ScreenSlot* slot = view->slot(QStringLiteral("badgeBannerSlot"));
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->isVisible()) << "no room taken while nothing is announced";
    // slot is captured by reference: once it is pointed at the second screen's slot below, the
    // same lambda searches there.
    const auto banner = [&slot] { return slot->findChild<BadgeUnlockedBanner*>(); };
    ASSERT_NE(banner(), nullptr);
    pressEachButton(banner);
    EXPECT_FALSE(slot->isVisible());

    announce(Badge::firstDeployment);
    EXPECT_TRUE(slot->isVisible());
    testing::pictureStandardVariants(host, QStringLiteral("banner-on-deployment"));

    // The screen is made anew at each visit, often while a badge is still announced: the
    // banner, made before it has a place, shows in its slot and never as a window of its own.
    delete view;
    // No button has been pressed since firstDeployment was announced, so this screen is built with
    // the announcement still standing.
    view = new DeploymentView(viewModels, &host);
    layout->addWidget(view);
    settle();
    slot = view->slot(QStringLiteral("badgeBannerSlot"));
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->isVisible()) << "announced before the screen was made";
    ASSERT_NE(banner(), nullptr);
    EXPECT_TRUE(banner()->isVisible());
    EXPECT_FALSE(banner()->isWindow());
    banner()->closeButton()->click();
    settle();
    EXPECT_FALSE(slot->isVisible());
}

TEST_F(BadgeBannerTest, MadeWhileABadgeIsAnnouncedItShowsOncePlaced) {
    announce(Badge::multiSites);
    auto* viewModel = new BadgeBannerViewModel(model->badges(), &host);
    // Without a parent the banner is a top-level widget, which would open as a window if it were
    // shown now. Adding it to the layout below makes host its parent and owner.
    auto* banner = new BadgeUnlockedBanner(*viewModel);
    settle();
    EXPECT_FALSE(banner->isVisible()) << "no window of its own";
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(banner);
    settle();
    EXPECT_EQ(banner->parentWidget(), &host);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->headline()->text(), QStringLiteral("Nouveau badge · Multi-sites"));
}

} // namespace
} // namespace vistrel
