// The red error banner and the orange housekeeping banner: what they show of their texts
// (plain, whole, however long), which buttons they offer and when those answer.
#include "ui/design/AppErrorBanner.h"
#include "ui/design/HousekeepingBanner.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/WrappedPlainText.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The banner in a window of a fixed width, laid out as a screen lays it out.
struct BannerWindow {
    // The layout makes the window the parent of the banner, so the window deletes it and the tests
    // may create it with a bare new. The stretch takes any spare height, which would otherwise go
    // to the banner.
    explicit BannerWindow(QWidget* banner) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(banner);
        layout->addStretch();
        window.setFixedWidth(width);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // As tall as the banner needs at that width, past the screen if it must (adjustSize
        // would stop at two thirds of the screen).
        window.resize(width, layout->totalHeightForWidth(width));
        // Lets the new size reach the child widgets before a test reads their geometry.
        QCoreApplication::processEvents();
    }
    static constexpr int width = 640;
    QWidget window;
};

// Goes through the states of the two buttons in turn. isVisible() is true only inside a shown
// window, which is why the banner is put in one first.
TEST(AppErrorBannerTest, TheRemedyShowsWithATitleAndWaitsWhileTheCloseButtonDoesNot) {
    auto* banner = new AppErrorBanner;
    BannerWindow shown(banner);
    // No title has been set yet, so there is no remedy to offer.
    EXPECT_FALSE(banner->actionButton()->isVisible());
    EXPECT_TRUE(banner->closeButton()->isVisible());
    EXPECT_EQ(banner->closeButton()->accessibleName(), QStringLiteral("Fermer"));

    banner->setActionTitle(QStringLiteral("Tester la connexion"));
    // Disabling concerns the remedy alone: the click on it gives no signal, while the close button
    // still answers.
    banner->setActionDisabled(true);
    EXPECT_TRUE(banner->actionButton()->isVisible());
    EXPECT_EQ(banner->actionButton()->text(), QStringLiteral("Tester la connexion"));
    QSignalSpy remedied(banner, &AppErrorBanner::actionTriggered);
    QSignalSpy dismissed(banner, &AppErrorBanner::dismissRequested);
    QTest::mouseClick(banner->actionButton(), Qt::LeftButton);
    QTest::mouseClick(banner->closeButton(), Qt::LeftButton);
    EXPECT_EQ(remedied.count(), 0);
    EXPECT_EQ(dismissed.count(), 1);
    banner->setActionDisabled(false);
    QTest::mouseClick(banner->actionButton(), Qt::LeftButton);
    // The spy keeps counting from its creation, so 1 means that only this click came through.
    EXPECT_EQ(remedied.count(), 1);

    // Taking the title away hides the button again; an absent title, not an empty string, is what
    // says there is no remedy.
    banner->setActionTitle(std::nullopt);
    banner->setDismissible(false);
    EXPECT_FALSE(banner->actionButton()->isVisible());
    EXPECT_FALSE(banner->closeButton()->isVisible());
}

TEST(AppErrorBannerTest, TheMessageIsPlainSelectableAndWholeHoweverLong) {
    // Seven characters with its space, so 10'000 / 7 gives 1428 repeats, or 9996 characters.
    const QString word = QStringLiteral("erreur ");
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"markup", QStringLiteral("<b>Refusé</b> &amp; <a href=\"x\">lien</a>")},
        {"ten thousand characters of words", word.repeated(10'000 / word.size())},
        {"one word longer than a line", QStringLiteral("/var/www/") + QString(3'000, u'x')},
    };
    for (const auto& c : cases) {
        auto* banner = new AppErrorBanner;
        // The message is set before the window is built, because BannerWindow works out the height
        // once, in its constructor.
        banner->setMessage(c.message);
        BannerWindow shown(banner);
        WrappedPlainText* text = banner->messageText();
        // The tags and the &amp; come back as typed, which would not be so if the text were read
        // as HTML.
        EXPECT_EQ(text->toPlainText(), c.message) << c.name;
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        // Every line in view: nothing to scroll to, nothing past the right edge.
        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << c.name;
        // The word of 3'000 letters has no space to break at, so it must be broken inside the word
        // to fit. One pixel is allowed for rounding.
        EXPECT_LE(text->document()->idealWidth(), text->viewport()->width() + 1) << c.name;
        EXPECT_GE(text->height(), int(text->document()->size().height())) << c.name;
        // The bottom edge of the text, in window coordinates, must not pass the bottom of the
        // window.
        EXPECT_LE(text->mapTo(&shown.window, QPoint(0, text->height())).y(), shown.window.height())
            << c.name;
    }
}

// The title holds tags for the same reason as the error message: its label must be set to plain
// text, since a QLabel left to itself guesses the format.
TEST(HousekeepingBannerTest, ShowsItsTextsWholeAndItsButtonOnlyAnswersWhenEnabled) {
    auto* banner = new HousekeepingBanner;
    banner->setTexts(QStringLiteral("<i>Attention</i> · 3 noms accentués sont codés autrement "
                                    "sur le serveur"),
                     QStringLiteral("Leurs accents sont écrits sous la forme décomposée de macOS "
                                    ": les liens de votre site ne les trouvent pas (erreur 404)."),
                     QStringLiteral("Renommer…"));
    BannerWindow shown(banner);
    EXPECT_EQ(banner->titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(banner->titleLabel()->wordWrap());
    EXPECT_TRUE(banner->detailLabel()->wordWrap());
    EXPECT_EQ(banner->button()->text(), QStringLiteral("Renommer…"));
    QSignalSpy triggered(banner, &HousekeepingBanner::triggered);
    // The same click is made twice, disabled then enabled, so only the enabled state can explain
    // the one signal.
    banner->setActionEnabled(false);
    QTest::mouseClick(banner->button(), Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 0);
    banner->setActionEnabled(true);
    QTest::mouseClick(banner->button(), Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
}

} // namespace
} // namespace vistrel
