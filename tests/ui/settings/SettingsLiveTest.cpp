// The update card's "Rechercher maintenant" against the maker's site on loopback, through the
// real fetch (tests/servers/maker_site.py, a test authority of its own).
#include "app/UpdateCheck.h"
#include "support/MakerSiteServer.h"
#include "ui/design/Switch.h"
#include "ui/settings/GeneralSettingsPage.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/settings/SettingsView.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Runs one update check from the click to the text on the card, over a local server. The server's
// answer is set first, then the settings screen is built with a fetch aimed at that server in
// place of the fake one. The click starts the check, the card shows it as busy, and once the model
// reports the end the test reads the offered version and the request the server received.
TEST(SettingsLiveTest, CheckNowAsksTheMakersSiteAndSaysWhatItOffers) {
    testing::MakerSiteServer server;
    ASSERT_TRUE(server.isRunning());
    server.answer({{QStringLiteral("status"), 200},
                   {QStringLiteral("body"), QStringLiteral(R"({"version":"1.3.0"})")}});
    testing::SettingsScreen screen({testing::completeProfile(QStringLiteral("Site"))},
                                   QSize(1000, 1500), [&](testing::ModelServices& fakes) {
                                       // The card offers a version only by comparison: 1.3.0 from
                                       // the server is newer than this 1.2.0.
                                       fakes.services.runningVersion = QStringLiteral("1.2.0");
                                       // The site is captured by value, so the stored function
                                       // does not depend on this setup lambda's references after
                                       // it has returned.
                                       fakes.services.fetchPublishedVersion = [site =
                                                                                   server.site()] {
                                           UpdateFetchOptions options;
                                           options.version = QStringLiteral("1.2.0");
                                           options.build = QStringLiteral("87");
                                           return fetchPublishedVersion(site, std::move(options));
                                       };
                                   });
    GeneralSettingsPage* page = screen.view->generalPage();
    EXPECT_EQ(page->updateStatus()->text(), QStringLiteral("Jamais vérifié"));
    testing::SettingsScreen::click(page->checkNowButton());
    EXPECT_EQ(page->checkNowButton()->text(), QStringLiteral("Recherche…"));
    EXPECT_FALSE(page->checkNowButton()->isEnabled());
    // Only the button waits during a check; the update switch stays usable.
    EXPECT_TRUE(page->updateSwitch()->isEnabled());
    // A bound only: the check ends when the site has answered.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !screen.model->updates().isCheckingForUpdates(); }, 20'000));
    // The model's flag can drop before the labels have followed, so pending events run first.
    testing::SettingsScreen::settle();
    EXPECT_EQ(page->updateStatus()->text(),
              QStringLiteral("Dernière vérification : maintenant · Version 1.3.0 disponible"));
    EXPECT_EQ(page->checkNowButton()->text(), QStringLiteral("Rechercher maintenant"));
    // One click must cause exactly one request; a repeated or automatic check would show here.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests()[0].requestLine.startsWith(QStringLiteral("GET /version.php")));
}

} // namespace
} // namespace vistrel
