// The welcome tour and the about window as a person sees them: pictured in French light and
// dark, Italian and the long-text table (support/ScreenPictures.h), checked for cut-off texts
// in each, and for the parts a person expects to find.
#include "support/ScreenPictures.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignPalette.h"
#include "ui/shell/SecondaryWindows.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/WelcomeView.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class WelcomeAboutScreensTest : public ::testing::Test, protected testing::ShellFixture {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        applyAppearance(*qApp, AppAppearance::light, false);
        registerSecondaryWindows(windows, shell, controller);
    }

    // Shows the window at `size` and lets its layout settle.
    static void present(QWidget& window, QSize size) {
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == size; }, 5000));
    }

    static void expectDrawn(const std::vector<QImage>& pictures, QSize size) {
        for (const QImage& image : pictures) {
            EXPECT_EQ(image.size(), size);
            EXPECT_GT(testing::distinctColours(image), 20) << "looks blank";
        }
    }
};

TEST_F(WelcomeAboutScreensTest, TheWelcomeTourShowsNineCardsAndCommencer) {
    QWidget* window = windows.open(QStringLiteral("welcome"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // As it opens (1,140 points wide, less on a small screen): the panel is centred in the
    // window and stays clear of the scroll bar.
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("welcomeScroll"));
    ASSERT_NE(scroll, nullptr);
    const QWidget* panel = window->findChild<QWidget*>(QStringLiteral("features"));
    ASSERT_NE(panel, nullptr);
    for (const testing::PictureVariant& variant : testing::picturedVariants()) {
        testing::pictureState(*window, QStringLiteral("opening"), variant);
        const int left = panel->mapTo(window, QPoint(0, 0)).x();
        const int right = left + panel->width();
        EXPECT_EQ(window->width() - right, left) << variant.name().toStdString();
        EXPECT_LT(right, scroll->viewport()->width()) << variant.name().toStdString();
    }
    testing::applyVariant(*window, testing::PictureVariant{});
    const QSize wide(1440, 900);
    present(*window, wide);
    const std::vector<QImage> tour =
        testing::pictureStandardVariants(*window, QStringLiteral("tour"));
    expectDrawn(tour, wide);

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
    // White on the blue capsule in both looks, though a label in a button writes in the
    // button's text colour.
    for (const QImage& picture : {tour[0], tour[1]}) {
        const QImage text = picture.copy(QRect(start->mapTo(window, QPoint(0, 0)), start->size()));
        int white = 0;
        for (int y = 0; y < text.height(); ++y) {
            for (int x = 0; x < text.width(); ++x)
                white += QColor(text.pixel(x, y)).lightness() > 240 ? 1 : 0;
        }
        EXPECT_GT(white, 100);
    }
    EXPECT_TRUE(view->startButton()->isVisible());
    EXPECT_GE(view->startButton()->width(), 210);
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("logoCartouche")), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("title"))->text(),
              QStringLiteral("Bienvenue dans Vistrel"));
    // The page column, insets included, keeps to 1200 points in the middle of 1440.
    const int left = panel->mapTo(window, QPoint(0, 0)).x();
    EXPECT_EQ(left, 120 + 48);
    EXPECT_NEAR(window->width() - (left + panel->width()), left, 20) << "centred";

    // At its smallest, with the large text too: one column, nothing cut off.
    present(*window, window->minimumSize());
    ASSERT_EQ(window->size(), QSize(650, 480));
    testing::pictureStandardVariants(*window, QStringLiteral("smallest"));
    testing::pictureStandardVariants(*window, QStringLiteral("smallest"), AppTextSize::large);
    EXPECT_EQ(view->columnCount(), 1);
    // Scrolled to "Commencer" and the hint below it.
    for (const testing::PictureVariant& variant : testing::standardVariants(AppTextSize::large)) {
        testing::applyVariant(*window, variant);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        testing::pictureState(*window, QStringLiteral("smallest-end"), variant);
        EXPECT_EQ(view->startButton()->visibleRegion().boundingRect().size(),
                  view->startButton()->size())
            << "in sight";
    }
    window->close();
}

TEST_F(WelcomeAboutScreensTest, TheAboutWindowShowsTheVersionTheLinksAndTheLetteringCard) {
    QWidget* window = windows.open(QStringLiteral("about"));
    ASSERT_NE(window, nullptr);
    // As the user first sees it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QSize opening(620, 520);
    EXPECT_EQ(window->size(), opening);
    expectDrawn(testing::pictureStandardVariants(*window, QStringLiteral("opening")), opening);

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

    // At its smallest, with the large text too.
    present(*window, window->minimumSize());
    ASSERT_EQ(window->size(), QSize(420, 380));
    testing::pictureStandardVariants(*window, QStringLiteral("smallest"));
    testing::pictureStandardVariants(*window, QStringLiteral("smallest"), AppTextSize::large);

    // The licence unfolded, in the window's opening size.
    present(*window, opening);
    disclosure->click();
    QCoreApplication::processEvents();
    const auto* licence = lettering->findChild<QLabel*>(QStringLiteral("licence"));
    EXPECT_TRUE(licence->isVisible());
    EXPECT_TRUE(licence->text().contains(QStringLiteral("SIL OPEN FONT LICENSE")));
    testing::pictureStandardVariants(*window, QStringLiteral("licence"));
    window->close();
}

} // namespace
} // namespace vistrel
