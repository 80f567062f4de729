/*
 * Checks where the main window opens: the default frame, the correction of a restored frame, the
 * stored text form, and the whole round trip through the settings. The first three call the frame
 * functions directly with plain rectangles. The last two build real windows over one settings
 * store, so a frame left by one window is what the next one starts from.
 */
#include "ui/shell/MainWindowFrame.h"

#include "app/AppModelFixture.h"
#include "app/InMemorySettingsStore.h"
#include "app/viewmodels/ShellViewModel.h"
#include "ui/shell/MainWindow.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(MainWindowFrameTest, DefaultFrameTakesMostOfTheScreenButNeverLessThanTheMinimum) {
    // The frame takes 75% of the width and 90% of the height, centred. On 1000 × 600, 750 is
    // raised to the minimum width of 795 and x is (1000 - 795) / 2, cut to 102. The last screen
    // does not start at zero, so its origin is added: y is 28 + (872 - 784) / 2 = 72.
    const struct {
        QRect available;
        QRect expected;
    } cases[] = {
        {{0, 0, 1440, 900}, {180, 45, 1080, 810}},
        {{0, 0, 1000, 600}, {102, 30, 795, 540}},
        // The minimum yields to a smaller screen.
        {{0, 0, 700, 400}, {0, 0, 700, 400}},
        {{1920, 28, 1440, 872}, {2100, 72, 1080, 784}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainWindowFrame::defaultFrame(c.available), c.expected) << c.available.width();
}

TEST(MainWindowFrameTest, ClampKeepsARestoredFrameOnScreenAndUsable) {
    const QRect screen(0, 0, 1440, 900);
    // Size is settled before position. Near the edge, 600 × 300 first grows to 795 × 480, then x
    // falls back to 1440 - 795 = 645 and y to 900 - 480 = 420.
    const struct {
        const char* name;
        QRect frame;
        QRect expected;
    } cases[] = {
        {"fits", {100, 100, 900, 600}, {100, 100, 900, 600}},
        {"too small, origin kept", {100, 100, 600, 300}, {100, 100, 795, 480}},
        {"too small near the edge", {1000, 700, 600, 300}, {645, 420, 795, 480}},
        {"larger than the screen", {-50, -80, 3000, 2000}, {0, 0, 1440, 900}},
        {"off screen", {5000, 5000, 900, 600}, {540, 300, 900, 600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainWindowFrame::clamp(c.frame, screen), c.expected) << c.name;
}

TEST(MainWindowFrameTest, ReadsOnlyAWellFormedStoredFrame) {
    // A negative position is valid, as on a screen left of the main one; only width and height
    // must be positive.
    EXPECT_EQ(mainWindowFrame::decode(QStringLiteral("-20 40 1000 700")),
              QRect(-20, 40, 1000, 700));
    EXPECT_EQ(mainWindowFrame::encode(QRect(-20, 40, 1000, 700)),
              QStringLiteral("-20 40 1000 700"));
    // Rejected are a wrong count, a size of zero or less, a number too large for int, a leading
    // space, other separators and fractions.
    for (const char* text : {"", "1 2 3", "1 2 3 4 5", "a b c d", "0 0 0 600", "0 0 800 -1",
                             "0 0 99999999999 600", " 0 0 800 600", "0,0,800,600", "0 0 800.5 600"})
        EXPECT_FALSE(mainWindowFrame::decode(QString::fromLatin1(text)).has_value()) << text;
}

TEST(MainWindowFrameTest, TheWindowComesBackWhereItWasAndGarbageGivesTheDefault) {
    testing::ModelServices services;
    const auto model = services.makeModel();
    const ShellViewModel shell(*model);
    {
        MainWindow window(shell);
        // Inside the offscreen platform's 800 × 600 screen.
        window.move(2, 10);
        // At 796 wide, x can go up to 4 before the frame passes the right edge, so clamping leaves
        // 2 alone.
        window.resize(796, 500);
        window.saveFrame();
    }
    EXPECT_EQ(services.settings->string(mainWindowFrame::storageKey),
              QStringLiteral("2 10 796 500"));
    {
        // Size and position are read without showing the window, so the constructor itself must
        // restore them.
        const MainWindow window(shell);
        EXPECT_EQ(window.size(), QSize(796, 500));
        EXPECT_EQ(window.pos(), QPoint(2, 10));
    }
    // Text that does not decode must not leave the window smaller than the minimum.
    services.settings->setValue(mainWindowFrame::storageKey, QStringLiteral("garbage"));
    const MainWindow window(shell);
    EXPECT_GE(window.width(), mainWindowFrame::minimumSize.width());
    EXPECT_GE(window.height(), mainWindowFrame::minimumSize.height());
}

// A frame stored by an earlier version is not lost: it comes back once from the former key and
// is kept under the program's own from then on.
TEST(MainWindowFrameTest, AFrameUnderTheFormerKeyIsRestoredOnceThenKeptUnderTheNewOne) {
    testing::ModelServices services;
    const auto model = services.makeModel();
    const ShellViewModel shell(*model);
    services.settings->setValue(mainWindowFrame::formerStorageKey, QStringLiteral("4 12 796 520"));
    {
        const MainWindow window(shell);
        EXPECT_EQ(window.size(), QSize(796, 520));
        EXPECT_EQ(window.pos(), QPoint(4, 12));
    }
    EXPECT_FALSE(services.settings->keys().contains(mainWindowFrame::formerStorageKey));
    EXPECT_EQ(services.settings->string(mainWindowFrame::storageKey),
              QStringLiteral("4 12 796 520"));
    // A frame saved since is the one restored, whatever a later write under the former key says.
    services.settings->setValue(mainWindowFrame::storageKey, QStringLiteral("2 14 797 530"));
    // Both keys now hold valid but different frames, so the sizes below tell which one was used.
    services.settings->setValue(mainWindowFrame::formerStorageKey, QStringLiteral("4 12 796 520"));
    const MainWindow window(shell);
    EXPECT_EQ(window.size(), QSize(797, 530));
    EXPECT_EQ(window.pos(), QPoint(2, 14));
}

} // namespace
} // namespace vistrel
