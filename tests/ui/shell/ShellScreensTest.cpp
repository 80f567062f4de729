// Pictures of the shell's screens on a real X server (scripts/with-xvfb), 1440 × 900, in the
// light and dark looks, each with its widget tree beside it, checked against the structure a
// person expects to see. They are kept in $VISTREL_SCREENS_OUT (else screens/ in the build
// folder of these tests) for a person to look at.
#include "app/AppModelFixture.h"
#include "app/viewmodels/ShellViewModel.h"
#include "app/viewmodels/StatusViewModel.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/DesignSetup.h"
#include "ui/shell/AppController.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/RootLayout.h"
#include "ui/shell/RootView.h"
#include "ui/shell/ScreenPictures.h"
#include "ui/shell/SecondaryWindows.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/StatusPanel.h"
#include "ui/shell/WelcomeView.h"
#include "ui/shell/WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QSize windowSize(1440, 900);

class ShellScreensTest : public ::testing::TestWithParam<AppAppearance> {
protected:
    static void SetUpTestSuite() { installDesign(*qApp); }

    void SetUp() override {
        applyAppearance(*qApp, GetParam(), false);
        folder = testing::picturesFolder(QStringLiteral(VISTREL_SCREENS_FALLBACK));
    }

    QString look() const {
        return GetParam() == AppAppearance::dark ? QStringLiteral("dark") : QStringLiteral("light");
    }

    // Shows the window at the pictures' size and waits until the X server has drawn it.
    static void present(QWidget& window) {
        window.resize(windowSize);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A window shown before takes the new size when the window manager answers.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == windowSize; }, 10'000));
        QTest::qWait(200);
    }

    static void expectDrawn(const QImage& image, const QString& name) {
        EXPECT_EQ(image.size(), windowSize) << name.toStdString();
        EXPECT_GT(testing::distinctColours(image), 20) << name.toStdString() << " looks blank";
    }

    // The texts a person could not read in full: a label shorter than its wrapped text needs,
    // or narrower than its one line, or reaching out of the window.
    static QStringList clippedTexts(const QWidget& window) {
        QStringList clipped;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window) || label->text().isEmpty())
                continue;
            const QRect area(label->mapTo(&window, QPoint(0, 0)), label->size());
            const bool cut = label->wordWrap()
                                 ? label->height() < label->heightForWidth(label->width())
                                 : label->width() < label->sizeHint().width();
            if (cut || area.right() > window.width())
                clipped << label->text().left(40);
        }
        return clipped;
    }

    testing::ModelServices services;
    std::unique_ptr<AppModel> model = services.makeModel();
    WindowRegistry windows;
    MessageBoxQuitPrompts prompts;
    ShellViewModel shell{*model};
    StatusViewModel status{*model};
    QuitFlow quit{shell, prompts};
    AppController controller{*model, windows, quit};
    QString folder;
};

TEST_P(ShellScreensTest, EachSectionShowsTheSidebarAndItsPlaceholder) {
    MainWindow window(shell);
    auto* root = new RootView(*model, shell, controller);
    window.setCentralWidget(root);
    present(window);
    const auto& rows = rootLayout::sectionRows();
    for (const rootLayout::SectionRow& row : rows) {
        model->selectSection(row.section);
        QCoreApplication::processEvents();
        const QString name =
            QStringLiteral("section-%1-%2").arg(static_cast<int>(row.section) + 1).arg(look());
        const QImage image = testing::writePicture(window, folder, name);
        expectDrawn(image, name);

        const QListWidget* list = root->findChild<QListWidget*>(QStringLiteral("sections"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 6);
        QStringList titles;
        for (int index = 0; index < list->count(); ++index)
            titles << list->item(index)->text();
        EXPECT_EQ(titles,
                  (QStringList{QStringLiteral("Auto-déploiement"),
                               QStringLiteral("Déploiement manuel"), QStringLiteral("Historique"),
                               QStringLiteral("Profils"), QString(), QStringLiteral("Réglages")}));
        EXPECT_EQ(list->item(4)->flags(), Qt::NoItemFlags) << "the divider";
        EXPECT_NE(list->findChild<QWidget*>(QStringLiteral("divider")), nullptr);
        EXPECT_EQ(list->currentItem()->text(), row.title);
        const auto* version = root->findChild<QLabel*>(QStringLiteral("version"));
        ASSERT_NE(version, nullptr);
        EXPECT_TRUE(version->text().startsWith(QStringLiteral("Version ")))
            << version->text().toStdString();
        EXPECT_TRUE(version->isVisible());
        const QWidget* page = root->sectionPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), rawValue(row.section));
        const auto* placeholder = page->findChild<QLabel*>(QStringLiteral("placeholder"));
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->text(), QStringLiteral("Cet écran n’est pas encore disponible."));
        EXPECT_TRUE(placeholder->isVisible());
        // The sidebar starts at its ideal width, the section fills the rest.
        EXPECT_EQ(root->sidebar()->width(), rootLayout::sidebarIdealWidth);
        EXPECT_FALSE(root->topBand()->isVisible());
    }
}

TEST_P(ShellScreensTest, TheTrayPanelShowsTheProfileTheWorkAndItsButtons) {
    StatusPanel panel(status, controller);
    panel.showAt(QPoint(1200, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const QString name = QStringLiteral("tray-panel-") + look();
    const QImage image = testing::writePicture(panel, folder, name);
    EXPECT_EQ(image.size(), panel.size());
    EXPECT_GT(testing::distinctColours(image), 20) << "blank";
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("profile"))->text(),
              QStringLiteral("Aucun profil enregistré"));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("percent"))->text(), QStringLiteral("0 %"));
    EXPECT_GE(panel.width(), 400);
}

TEST_P(ShellScreensTest, TheWelcomeTourShowsNineCardsAndCommencer) {
    registerSecondaryWindows(windows, shell, controller);
    QWidget* window = windows.open(QStringLiteral("welcome"));
    ASSERT_NE(window, nullptr);
    present(*window);
    const QString name = QStringLiteral("welcome-") + look();
    const QImage image = testing::writePicture(*window, folder, name);
    expectDrawn(image, name);

    const auto* view = window->findChild<WelcomeView*>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->cards().size(), 9u) << "no sync transport: the sync card stays out";
    EXPECT_EQ(view->columnCount(), 2);
    const QStringList expectedTitles{
        QStringLiteral("Auto-déploiement"),
        QStringLiteral("Deux volets, un geste"),
        QStringLiteral("Vos profils à portée de main"),
        QStringLiteral("Des protections sur mesure"),
        QStringLiteral("Gardez le fil des transferts"),
        QStringLiteral("Un confort à votre mesure"),
        QStringLiteral("Modifiez vos fichiers en ligne"),
        QStringLiteral("Sauvegardez votre configuration"),
        QStringLiteral("Réutilisez vos règles"),
    };
    QStringList titles;
    for (const QWidget* card : view->cards()) {
        EXPECT_TRUE(card->isVisible());
        titles << card->findChild<QLabel*>(QStringLiteral("cardTitle"))->text();
    }
    EXPECT_EQ(titles, expectedTitles);
    // Two columns pair the cards side by side, row by row.
    EXPECT_EQ(view->cards()[0]->y(), view->cards()[1]->y());
    EXPECT_LT(view->cards()[0]->x(), view->cards()[1]->x());
    EXPECT_GT(view->cards()[2]->y(), view->cards()[0]->y());

    const auto* start = window->findChild<QLabel*>(QStringLiteral("startText"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("Commencer"));
    EXPECT_TRUE(view->startButton()->isVisible());
    EXPECT_GE(view->startButton()->width(), 210);
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("logoCartouche")), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("title"))->text(),
              QStringLiteral("Bienvenue dans Vistrel"));
    // The page column, insets included, keeps to 1200 points in the middle of 1440.
    const QWidget* panel = window->findChild<QWidget*>(QStringLiteral("features"));
    ASSERT_NE(panel, nullptr);
    // The layout settles over a few turns; the check below reports what it came to.
    static_cast<void>(
        QTest::qWaitFor([&] { return panel->mapTo(window, QPoint(0, 0)).x() == 120 + 48; }, 5000));
    const int left = panel->mapTo(window, QPoint(0, 0)).x();
    EXPECT_EQ(left, 120 + 48);
    EXPECT_NEAR(window->width() - (left + panel->width()), left, 20) << "centred";
    EXPECT_EQ(clippedTexts(*window).join(QStringLiteral(" | ")).toStdString(), "");

    // At its smallest, with the large text: one column, nothing cut off.
    AppModelTestAccess(*model).setAppTextSize(AppTextSize::large);
    window->resize(window->minimumSize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(650, 480); }, 10'000));
    QTest::qWait(200);
    testing::writePicture(*window, folder, QStringLiteral("welcome-smallest-") + look());
    EXPECT_EQ(view->columnCount(), 1);
    EXPECT_EQ(clippedTexts(*window).join(QStringLiteral(" | ")).toStdString(), "");
    window->close();
}

TEST_P(ShellScreensTest, TheAboutWindowShowsTheVersionTheLinksAndTheLetteringCard) {
    registerSecondaryWindows(windows, shell, controller);
    QWidget* window = windows.open(QStringLiteral("about"));
    ASSERT_NE(window, nullptr);
    // As the user first sees it, then at the pictures' size with the licence unfolded.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->size(), QSize(620, 520));
    testing::writePicture(*window, folder, QStringLiteral("about-opening-") + look());
    EXPECT_EQ(clippedTexts(*window).join(QStringLiteral(" | ")).toStdString(), "");
    present(*window);
    const QString name = QStringLiteral("about-") + look();
    expectDrawn(testing::writePicture(*window, folder, name), name);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("À propos de Vistrel"));
    const auto* version = window->findChild<QLabel*>(QStringLiteral("version"));
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->text().startsWith(QStringLiteral("Version ")))
        << version->text().toStdString();
    for (const char* link : {"officialSite", "privacyPolicy"}) {
        const QWidget* button = window->findChild<QWidget*>(QString::fromLatin1(link));
        ASSERT_NE(button, nullptr) << link;
        EXPECT_TRUE(button->isVisible()) << link;
    }
    const QWidget* lettering = window->findChild<QWidget*>(QStringLiteral("lettering"));
    ASSERT_NE(lettering, nullptr) << "the lettering card";
    EXPECT_TRUE(lettering->isVisible());
    EXPECT_EQ(lettering->findChild<QLabel*>(QStringLiteral("letteringTitle"))->text(),
              QStringLiteral("Lettrage Cabin - SIL Open Font License 1.1"));
    auto* disclosure = lettering->findChild<QToolButton*>(QStringLiteral("licenceDisclosure"));
    ASSERT_NE(disclosure, nullptr);
    EXPECT_EQ(disclosure->text(), QStringLiteral("Licence du lettrage"));
    disclosure->click();
    QCoreApplication::processEvents();
    const auto* licence = lettering->findChild<QLabel*>(QStringLiteral("licence"));
    EXPECT_TRUE(licence->isVisible());
    EXPECT_TRUE(licence->text().contains(QStringLiteral("SIL OPEN FONT LICENSE")));
    testing::writePicture(*window, folder, QStringLiteral("about-licence-") + look());
    EXPECT_EQ(clippedTexts(*window).join(QStringLiteral(" | ")).toStdString(), "");
    window->close();
}

// The keeper on a real window under a window manager: showing the sidebar again in a window
// too narrow for it widens the window, sliding it left rather than past the screen's edge. The
// host is a plain window, whose minimum is the root view's own (the main window also keeps
// its stored frame to 795 points, which leaves the keeper nothing to do on a wide screen).
// Both hosts: a window with a layout, which Qt does not grow by itself, and a QMainWindow,
// which Qt grows to the right as soon as its content's minimum grows.
class WidthKeeperTest : public ::testing::TestWithParam<bool> {};

TEST_P(WidthKeeperTest, ShowingTheSidebarWidensTheWindowInsideTheScreen) {
    installDesign(*qApp);
    testing::ModelServices services;
    const auto model = services.makeModel();
    WindowRegistry windows;
    MessageBoxQuitPrompts prompts;
    ShellViewModel shell(*model);
    QuitFlow quit{shell, prompts};
    AppController controller{*model, windows, quit};
    auto* root = new RootView(*model, shell, controller);
    QMainWindow mainWindow;
    QWidget plainWindow;
    QWidget& window = GetParam() ? static_cast<QWidget&>(mainWindow) : plainWindow;
    if (GetParam()) {
        mainWindow.setCentralWidget(root);
    } else {
        auto* layout = new QVBoxLayout(&plainWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(root);
    }
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();

    // Collapsed, the window may be as narrow as the section column; put it near the right
    // edge, 20 pixels short of it.
    root->splitter()->setSizes({0, root->splitter()->width()});
    QCoreApplication::processEvents();
    ASSERT_TRUE(root->sidebarCollapsed());
    const QRect narrow(available.right() - 620, 100, 600, 700);
    window.setGeometry(narrow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() == narrow; }, 10'000))
        << window.geometry().x() << " " << window.geometry().width();

    root->showSidebar();
    // The sidebar comes back at its narrowest (210) beside the section column's 560.
    const int needed = rootLayout::sidebarMinimumWidth + rootLayout::detailMinimumWidth;
    // Settled once the window manager has answered the keeper's move (a loaded machine may
    // take a while).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.width() >= needed && window.geometry().right() <= available.right(); },
        10'000));
    QTest::qWait(100);
    const QRect frame = window.geometry();
    EXPECT_GE(root->width(), root->minimumWidth());
    EXPECT_EQ(frame.width(), root->minimumWidth());
    EXPECT_LE(frame.right(), available.right()) << "slid left to stay on the screen";
    EXPECT_GE(frame.left(), available.left());
    EXPECT_EQ(frame.y(), narrow.y());
    EXPECT_EQ(frame.height(), narrow.height());
    EXPECT_FALSE(root->sidebarCollapsed());

    // Wide enough already: collapsing and showing the sidebar again leaves the frame alone.
    const QRect wide(available.left() + 40, 100, 1100, 700);
    window.setGeometry(wide);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() == wide; }, 10'000));
    root->splitter()->setSizes({0, root->splitter()->width()});
    QCoreApplication::processEvents();
    root->showSidebar();
    QTest::qWait(300);
    EXPECT_EQ(window.geometry(), wide);
}

INSTANTIATE_TEST_SUITE_P(Hosts, WidthKeeperTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "mainWindow" : "plainWindow";
});

INSTANTIATE_TEST_SUITE_P(Looks, ShellScreensTest,
                         ::testing::Values(AppAppearance::light, AppAppearance::dark),
                         [](const auto& info) {
                             return info.param == AppAppearance::dark ? "dark" : "light";
                         });

} // namespace
} // namespace vistrel
