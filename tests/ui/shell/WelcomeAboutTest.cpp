/*
 * Exercises the welcome tour, the about window and the windows around them, from plain arithmetic
 * up to real widgets. The first tests call the layout, placement, card and colour functions with
 * fixed numbers and need no window. The ShellWindowsTest tests then join a real model, shell, quit
 * flow, controller and window registry through build(), open windows by identifier and reach into
 * them by object name or type. What a test changes in the services or settings it sets before
 * build(). Closing a window and offering the tour take effect through the event loop, so the tests
 * wait on the registry for them.
 */
#include "app/AppModelFixture.h"
#include "app/viewmodels/ShellViewModel.h"
#include "model/MakerSite.h"
#include "support/EventLoopTurn.h"
#include "support/WaitUntil.h"
#include "sync/MemoryCloudTransport.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/design/DesignPalette.h"
#include "ui/shell/AboutView.h"
#include "ui/shell/AppController.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/SecondaryWindows.h"
#include "ui/shell/WelcomeView.h"
#include "ui/shell/WindowRegistry.h"
#include "ui/support/HelpView.h"
#include "ui/support/ReleaseNotesView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(WelcomeTourTest, ThePageFollowsTheWidthAndTheTextSize) {
    EXPECT_EQ(welcomeTour::sideInset(799), 22);
    EXPECT_EQ(welcomeTour::sideInset(800), 48);

    // The rows sit on both sides of each switch to two columns: 900 for small, 1035 for standard,
    // 1170 for large. These are 900 times 1, 1.15 and 1.3, so a larger text needs a proportionally
    // wider page before its cards pair up.
    const struct {
        AppTextSize size;
        int width;
        int columns;
    } grids[] = {
        {AppTextSize::small, 1140, 2},    {AppTextSize::standard, 1140, 2},
        {AppTextSize::large, 1140, 1},    {AppTextSize::standard, 1034, 1},
        {AppTextSize::standard, 1035, 2}, {AppTextSize::small, 899, 1},
        {AppTextSize::small, 900, 2},     {AppTextSize::large, 1169, 1},
        {AppTextSize::large, 1170, 2},
    };
    for (const auto& g : grids)
        EXPECT_EQ(welcomeTour::columnCount(g.width, g.size), g.columns)
            << rawValue(g.size).toStdString() << " at " << g.width;

    EXPECT_DOUBLE_EQ(welcomeTour::iconSide(AppTextSize::small), 28);
    // The icon grows by the same ratios as the column thresholds: 28 × 1.15 = 32.2 and 28 × 1.3 =
    // 36.4. The products are not exact in binary, hence the tolerance.
    EXPECT_NEAR(welcomeTour::iconSide(AppTextSize::standard), 32.2, 1e-9);
    EXPECT_NEAR(welcomeTour::iconSide(AppTextSize::large), 36.4, 1e-9);

    // Wider than 1200 the column, insets included, stays 1200 wide and centred.
    EXPECT_EQ(welcomeTour::pageMargins(1440), QMargins(120 + 48, 24, 120 + 48, 30));
    // An odd spare width cannot be halved evenly: 1441 - 1200 = 241, so 120 goes to the left, 121
    // to the right, and each side adds its inset of 48.
    EXPECT_EQ(welcomeTour::pageMargins(1441), QMargins(120 + 48, 24, 121 + 48, 30));
    // Below 1200 nothing is left to share out and the side margins are the inset alone: 48 here,
    // 22 for the 700 wide page because it is under the 800 limit.
    EXPECT_EQ(welcomeTour::pageMargins(1140), QMargins(48, 24, 48, 30));
    EXPECT_EQ(welcomeTour::pageMargins(700), QMargins(22, 24, 22, 30));
}

TEST(WelcomeTourTest, TheWindowOpensInsideTheScreen) {
    const QSize tour(1140, 900);
    const QSize smallest(650, 480);
    // The wanted size is kept where it fits. Otherwise the height gives way to the free area less
    // 48: 900 - 48 = 852, and 736 - 48 = 688. The smallest size wins over the screen, so a 600 by
    // 400 area still yields 650 by 480, and an empty rectangle leaves the wanted size alone.
    EXPECT_EQ(openingSize(tour, smallest, QRect(0, 0, 1920, 1080)), tour);
    EXPECT_EQ(openingSize(tour, smallest, QRect(0, 0, 1440, 900)), QSize(1140, 852));
    EXPECT_EQ(openingSize(tour, smallest, QRect(0, 32, 1366, 736)), QSize(1140, 688));
    EXPECT_EQ(openingSize(tour, smallest, QRect(0, 0, 600, 400)), smallest);
    EXPECT_EQ(openingSize(tour, smallest, QRect()), tour) << "no screen";
    // Its frame centred in the free area, never above or left of it.
    EXPECT_EQ(centredFramePosition(QSize(1140, 900), QRect(0, 0, 1440, 900)), QPoint(150, 0));
    // The free area's own origin counts: x is (1366 - 1140) / 2 = 113 and y is 32 + (736 - 720) /
    // 2 = 40.
    EXPECT_EQ(centredFramePosition(QSize(1140, 720), QRect(0, 32, 1366, 736)), QPoint(113, 40));
    // Plain centring would give -50 for both coordinates; they are held at the area's corner so
    // that the title bar stays reachable.
    EXPECT_EQ(centredFramePosition(QSize(700, 500), QRect(0, 0, 600, 400)), QPoint(0, 0));
}

TEST(WelcomeTourTest, TheSyncCardShowsOnlyWithASyncTransport) {
    const auto titles = [](bool cloud) {
        QStringList list;
        for (const welcomeTour::FeatureCard& card : welcomeTour::shownCards(cloud))
            list << card.title;
        return list;
    };
    const QStringList without = titles(false);
    ASSERT_EQ(without.size(), 9);
    EXPECT_EQ(without[8], QStringLiteral("Réutilisez vos règles"));
    const QStringList with = titles(true);
    ASSERT_EQ(with.size(), 10);
    // The sync card takes index 8, the place the rules card has without a transport, so it is
    // inserted before the end of the list rather than appended.
    EXPECT_EQ(with[8], QStringLiteral("Vos profils sur tous vos ordinateurs"));
    EXPECT_EQ(with[0], QStringLiteral("Auto-déploiement"));
}

TEST(WelcomeTourTest, TheLookDimsThePictureAndLightensTheTitleInTheDark) {
    const welcomeTour::Look light = welcomeTour::look(false);
    const welcomeTour::Look dark = welcomeTour::look(true);
    EXPECT_EQ(light.coverOpacity, 0);
    EXPECT_EQ(dark.coverOpacity, 0.62);
    EXPECT_EQ(light.title, QColor::fromRgbF(0.12, 0.20, 0.29));
    EXPECT_EQ(dark.title, QColor(Qt::white));
    EXPECT_EQ(light.panelFill, QColor(Qt::white));
    EXPECT_EQ(dark.panelFill, designColor(DesignColor::controlBackground, true));
    // QColor keeps its channels as 16-bit integers, so an alpha of 0.12 comes back slightly
    // rounded and is compared with a tolerance. The title colours can be compared exactly because
    // both sides went through the same rounding.
    EXPECT_NEAR(dark.panelBorder.alphaF(), 0.12, 1e-3);
}

// Holds the objects of a running shell without starting the application. Members are destroyed in
// reverse order, so the controller goes before the quit flow, the shell and the model that they
// were built on; keep the declarations in this order.
class ShellWindowsTest : public ::testing::Test {
protected:
    testing::ModelServices services;
    std::unique_ptr<AppModel> model;
    WindowRegistry windows;
    MessageBoxQuitPrompts prompts;
    std::unique_ptr<ShellViewModel> shell;
    std::unique_ptr<QuitFlow> quit;
    std::unique_ptr<AppController> controller;
    int mainWindowsBuilt = 0;

    // Call it once the services and settings are as the test wants them. Each object takes
    // references to those made before it, so the order of the steps is fixed. The main window is
    // registered as a factory, and the counter in it tells a reused window from a second one.
    void build() {
        model = services.makeModel();
        shell = std::make_unique<ShellViewModel>(*model);
        quit = std::make_unique<QuitFlow>(*shell, prompts);
        controller = std::make_unique<AppController>(*model, windows, *quit);
        windows.registerWindow(QStringLiteral("main"), [this] {
            ++mainWindowsBuilt;
            return new MainWindow(*shell);
        });
        registerSecondaryWindows(windows, *shell, *controller);
    }

    // The pages handed to the browser, from a model whose maker's site is vistrel.example.
    std::vector<QUrl> opened;
    // Replaces the opening of a page with a recorder and answers true, as if the browser had taken
    // it. Call it before build(), which makes the model from these services.
    void recordOpenedPages() {
        services.services.makerSite = MakerSite::make(QStringLiteral("https://vistrel.example"));
        services.services.openExternalUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }

    // Reads the settings store itself, under the same key that other tests set to true to keep the
    // tour from being offered.
    bool hasSeenWelcome() const {
        return services.settings->boolean(QStringLiteral("hasSeenWelcome"));
    }
};

TEST_F(ShellWindowsTest, TheMainWindowOffersTheTourUntilItHasBeenShown) {
    build();
    controller->showMainWindow();
    QWidget* welcome = nullptr;
    // The tour does not open within showMainWindow() but from queued work, so the condition looks
    // it up again on each try and leaves the pointer in welcome.
    EXPECT_TRUE(testing::waitUntil(
        [&] { return (welcome = windows.window(QStringLiteral("welcome"))) != nullptr; }));
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    // The expected size is worked out from the screen of the run, as a small test screen makes the
    // tour open below 1140 by 900.
    EXPECT_EQ(welcome->size(), openingSize({1140, 900}, {650, 480},
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    EXPECT_TRUE(hasSeenWelcome()) << "showing the tour records it";

    // Closed with its close button: still seen, so the next appearance offers nothing.
    welcome->close();
    EXPECT_TRUE(
        testing::waitUntil([&] { return windows.window(QStringLiteral("welcome")) == nullptr; }));
    // Hiding and showing the same main window produces a second appearance without building a new
    // one.
    windows.window(QStringLiteral("main"))->hide();
    controller->showMainWindow();
    ASSERT_TRUE(windows.window(QStringLiteral("main"))->isVisible());
    // The appearance's look at the tour is queued: run it before looking for the tour.
    ASSERT_TRUE(testing::runQueuedWorkToTheEnd());
    EXPECT_EQ(windows.window(QStringLiteral("welcome")), nullptr);
}

TEST_F(ShellWindowsTest, ReturnPressesCommencerWhichBringsTheOneMainWindowAndClosesTheTour) {
    // Marked as seen so that showing the main window does not offer the tour by itself; the test
    // opens it when it wants it.
    services.settings->setValue(QStringLiteral("hasSeenWelcome"), true);
    build();
    controller->showMainWindow();
    ASSERT_EQ(mainWindowsBuilt, 1);
    // One round for the main Return key and one for the keypad's Enter, which Qt reports as a
    // different key. The second round also shows that the tour can be opened again after it was
    // closed, with the main window still built once.
    for (int round = 0; round < 2; ++round) {
        QWidget* welcome = windows.open(QStringLiteral("welcome"));
        ASSERT_NE(welcome, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(welcome));
        // From anywhere in the window, not only with the button focused.
        QTest::keyClick(welcome->findChild<QWidget*>(QStringLiteral("welcomeScroll")),
                        round == 0 ? Qt::Key_Return : Qt::Key_Enter);
        EXPECT_TRUE(testing::waitUntil(
            [&] { return windows.window(QStringLiteral("welcome")) == nullptr; }));
        EXPECT_EQ(mainWindowsBuilt, 1) << "no second main window";
        EXPECT_TRUE(windows.window(QStringLiteral("main"))->isVisible());
    }
}

// The desktop keeps the title bar of the main window and the tour: without one neither could be
// moved or tiled.
TEST_F(ShellWindowsTest, TheMainWindowAndTheTourKeepTheDesktopsTitleBar) {
    services.settings->setValue(QStringLiteral("hasSeenWelcome"), true);
    build();
    for (const char* identifier : {"main", "welcome"}) {
        SCOPED_TRACE(identifier);
        QWidget* window = windows.open(QString::fromLatin1(identifier));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
    }
}

TEST_F(ShellWindowsTest, EscapeAndCtrlWCloseEverySecondaryWindow) {
    services.settings->setValue(QStringLiteral("hasSeenWelcome"), true);
    build();
    for (const char* name : {"about", "release-notes", "welcome", "user-guide"}) {
        // A key closes the window and takes it out of the registry, so each key gets a window
        // opened anew: four windows times two keys.
        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            const QString identifier = QString::fromLatin1(name);
            QWidget* window = windows.open(identifier);
            ASSERT_NE(window, nullptr);
            // Active, not just exposed: Qt reports a focus widget only while one of the
            // application's windows has the focus. If no widget holds it, the keys go to the
            // window itself.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << name;
            // The windows of the help menu hold their screens, not a placeholder.
            if (identifier == QStringLiteral("release-notes")) {
                EXPECT_NE(window->findChild<ReleaseNotesView*>(), nullptr);
            }
            if (identifier == QStringLiteral("user-guide")) {
                EXPECT_NE(window->findChild<HelpBrowser*>(), nullptr) << "the manual compiled in";
            }
            // Wherever the focus is in the window.
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            QTest::keySequence(focused, key);
            EXPECT_TRUE(testing::waitUntil([&] { return windows.window(identifier) == nullptr; }))
                << name << " stays open after " << key.toString().toStdString();
        }
    }
}

TEST_F(ShellWindowsTest, TheTourFollowsTheTextSizeAndTheSyncTransport) {
    // An in-memory transport is enough to bring in the sync card, hence ten cards below. It has to
    // be in place before the model is made.
    services.services.cloudTransport =
        std::make_shared<MemoryCloudTransport>(std::make_shared<MemoryCloudServer>());
    build();
    AppModelTestAccess(*model).setAppTextSize(AppTextSize::large);
    QWidget* window = windows.open(QStringLiteral("welcome"));
    auto* view = window->findChild<WelcomeView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->cards().size(), 10u);
    // The width stays at 1140 while the text size changes: that is under the 1170 large text needs
    // for two columns, but over the 1035 of standard text.
    window->resize(1140, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->columnCount(), 1) << "large text at 1140";
    AppModelTestAccess(*model).setAppTextSize(AppTextSize::standard);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->columnCount(), 2);
    // Switching the look while the tour is open turns the title white and back.
    const auto* title = view->findChild<QLabel*>(QStringLiteral("title"));
    // The appearance belongs to the whole application, so it outlives this test; the second switch
    // puts the light look back.
    applyAppearance(*qApp, AppAppearance::dark, false);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::white));
    applyAppearance(*qApp, AppAppearance::light, false);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor::fromRgbF(0.12, 0.20, 0.29));
    // A long description wraps: no card is cut short of its text.
    for (QWidget* card : view->cards()) {
        const auto* description = card->findChild<QLabel*>(QStringLiteral("cardDescription"));
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // lower label would cut off its last lines.
        EXPECT_GE(description->height(), description->heightForWidth(description->width()))
            << description->text().toStdString();
    }
    window->close();
}

TEST_F(ShellWindowsTest, AboutLinksGoToTheMakersSiteAndTheCardsFollowTheFiles) {
    recordOpenedPages();
    build();
    QTemporaryDir folder;
    const QString notices = folder.filePath(QStringLiteral("ThirdPartyNotices.txt"));
    const QString licence = folder.filePath(QStringLiteral("Cabin-OFL.txt"));
    for (const QString& path : {notices, licence}) {
        // The file object ends with each turn of the loop, which flushes and closes the file
        // before the view reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Copyright 2016 The Cabin Project Authors\n");
    }

    // Built directly rather than through the registry, so that the test can choose the two paths:
    // the notices first, then the lettering licence.
    AboutView complete(*shell, {notices, licence});
    complete.resize(620, 520);
    // A child of a hidden window never counts as visible, so the view must be shown for the check
    // of the unfolded licence to mean something.
    complete.show();
    auto* official = complete.findChild<BrandLinkButtonStyle*>(QStringLiteral("officialSite"));
    auto* privacy = complete.findChild<BrandLinkButtonStyle*>(QStringLiteral("privacyPolicy"));
    ASSERT_NE(official, nullptr);
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(official->text(), QStringLiteral("Site officiel de Vistrel"));
    official->click();
    privacy->click();
    // Compares the whole list, so a page opened twice, in another order or in addition would fail
    // too.
    EXPECT_EQ(opened,
              (std::vector<QUrl>{
                  QUrl(QStringLiteral("https://vistrel.example/")),
                  QUrl(QStringLiteral("https://vistrel.example/?document=confidentialite"))}));
    EXPECT_NE(complete.findChild<QWidget*>(QStringLiteral("thirdPartyNotices")), nullptr);
    ASSERT_NE(complete.findChild<QWidget*>(QStringLiteral("lettering")), nullptr);
    // The licence is folded away until asked for, then shown verbatim.
    EXPECT_FALSE(complete.licenceText()->isVisible());
    complete.licenceDisclosure()->click();
    EXPECT_TRUE(complete.licenceText()->isVisible());
    EXPECT_EQ(complete.licenceText()->text(),
              QStringLiteral("Copyright 2016 The Cabin Project Authors\n"));
    EXPECT_TRUE(complete.findChild<QLabel*>(QStringLiteral("version"))
                    ->text()
                    .startsWith(QStringLiteral("Version ")));

    // Without the files: no notices button, no lettering card.
    AboutView bare(*shell, {std::nullopt, folder.filePath(QStringLiteral("missing.txt"))});
    // The two files are absent in different ways: no path at all for the notices, and a path to a
    // file that does not exist for the licence. The note about a missing address stays out because
    // this model has a site.
    EXPECT_EQ(bare.findChild<QWidget*>(QStringLiteral("thirdPartyNotices")), nullptr);
    EXPECT_EQ(bare.findChild<QWidget*>(QStringLiteral("lettering")), nullptr);
    EXPECT_EQ(bare.findChild<QWidget*>(QStringLiteral("noSiteAddress")), nullptr);
}

// A build that names no site offers no link that would lead nowhere, and says why.
TEST_F(ShellWindowsTest, AboutWithoutASiteSaysTheBuildHasNoAddress) {
    // A default MakerSite stands for a build without a site. The links are then left out
    // altogether, not just disabled, and the note takes their place.
    services.services.makerSite = MakerSite();
    build();
    AboutView about(*shell, {std::nullopt, QString()});
    EXPECT_EQ(about.findChild<QWidget*>(QStringLiteral("officialSite")), nullptr);
    EXPECT_EQ(about.findChild<QWidget*>(QStringLiteral("privacyPolicy")), nullptr);
    const auto* note = about.findChild<QLabel*>(QStringLiteral("noSiteAddress"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("Cette version n’a pas d’adresse de mise à jour."));
}

TEST_F(ShellWindowsTest, OnlyPagesOfTheMakersSiteAreHandedToTheBrowser) {
    recordOpenedPages();
    build();
    for (const char* address : {"http://vistrel.example/", "https://other.example/",
                                "https://vistrel.example:8443/", "file:///etc/passwd"})
        model->updates().openMakerPage(QUrl(QString::fromLatin1(address)));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ShellWindowsTest, TheAboutWindowIsTitledInTheInterfaceLanguage) {
    build();
    const struct {
        AppLanguage language;
        const char* title;
    } titles[] = {
        {AppLanguage::french, "À propos de Vistrel"},
        {AppLanguage::portuguese, "Sobre o Vistrel"},
        {AppLanguage::spanish, "Acerca de Vistrel"},
        {AppLanguage::italian, "Informazioni su Vistrel"},
        {AppLanguage::english, "About Vistrel"},
    };
    // Opened once, before the loop: each language has to retitle the window already on screen, not
    // one made after the change.
    QWidget* about = windows.open(QStringLiteral("about"));
    ASSERT_NE(about, nullptr);
    for (const auto& t : titles) {
        AppModelTestAccess(*model).setAppLanguage(t.language);
        QCoreApplication::processEvents();
        EXPECT_EQ(about->windowTitle(), QString::fromUtf8(t.title));
    }
    about->close();
}

} // namespace
} // namespace vistrel
