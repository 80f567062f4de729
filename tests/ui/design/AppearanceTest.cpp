/*
 * Checks the colours and the light and dark looks at three levels: single named colours, the test
 * that tells a dark palette from a light one, and the switch of a whole application. The brand
 * colours must not change with the look, while the label and link colours must. The last test
 * changes the palette of the running application and reads it back through isDark, so it relies on
 * the threshold that the test before it pins down.
 */
#include "ui/design/DesignColor.h"
#include "ui/design/DesignPalette.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DesignColorTest, BrandColoursAreTheSameOpaqueSRGBInBothLooks) {
    const struct {
        DesignColor color;
        double red, green, blue;
    } brand[] = {
        {DesignColor::brandBlue, 0.055, 0.439, 0.965},
        {DesignColor::brandGreen, 0.43, 0.78, 0.10},
        {DesignColor::brandAmber, 0.70, 0.47, 0.02},
    };
    for (const auto& entry : brand) {
        for (const bool dark : {false, true}) {
            const QColor color = designColor(entry.color, dark);
            EXPECT_EQ(color.alpha(), 255);
            // The tolerance is just over half of one 8-bit step, which leaves room for rounding:
            // 0.055 × 255 is 14.025 and may be stored as 14.
            EXPECT_NEAR(color.redF(), entry.red, 0.6 / 255);
            EXPECT_NEAR(color.greenF(), entry.green, 0.6 / 255);
            EXPECT_NEAR(color.blueF(), entry.blue, 0.6 / 255);
        }
    }
}

TEST(DesignColorTest, EveryNamedColourHasItsOwnEntryAndTheTextColoursFollowTheLook) {
    const auto& table = designColorTable();
    // The table must follow the order of the enum, with no gap or duplicate, so that a colour's
    // value is also its index. An entry out of place is reported by name.
    for (std::size_t index = 0; index < table.size(); ++index)
        EXPECT_EQ(static_cast<std::size_t>(table[index].color), index) << table[index].name;
    // Text on a light window is dark and the other way round.
    EXPECT_LT(designColor(DesignColor::primaryLabel, false).lightness(), 128);
    EXPECT_GT(designColor(DesignColor::primaryLabel, true).lightness(), 128);
    EXPECT_NE(designColor(DesignColor::link, false), designColor(DesignColor::link, true));
}

TEST(DesignColorTest, BrightnessShiftsEachChannelAndStaysInRange) {
    const QColor grey(100, 100, 100, 128);
    const QColor lighter = shiftedBrightness(grey, 0.2);
    // The shift is a share of 255, added to each channel: 0.2 × 255 = 51, so 100 becomes 151.
    // Alpha is left alone. Below, 250 + 63.75 stops at 255 and 10 − 51 stops at 0.
    EXPECT_EQ(lighter.red(), 151);
    EXPECT_EQ(lighter.alpha(), 128);
    EXPECT_EQ(shiftedBrightness(QColor(250, 5, 128), 0.25).rgba(), QColor(255, 69, 192).rgba());
    EXPECT_EQ(shiftedBrightness(QColor(10, 200, 30), -0.2).rgba(), QColor(0, 149, 0).rgba());
}

TEST(DesignPaletteTest, DarkIsAWindowColourBelowTheMiddle) {
    EXPECT_FALSE(isDark(lightPalette()));
    EXPECT_TRUE(isDark(darkPalette()));
    QPalette palette;
    // The two sides of the limit: lightness 127 is dark, 128 is not.
    palette.setColor(QPalette::Window, QColor::fromHsl(0, 0, 127));
    EXPECT_TRUE(isDark(palette));
    palette.setColor(QPalette::Window, QColor::fromHsl(0, 0, 128));
    EXPECT_FALSE(isDark(palette));
}

TEST(DesignPaletteTest, ApplyOverridesAWindowsOwnPalette) {
    auto& application = *qApp;
    QWidget ownLook;
    ownLook.setPalette(lightPalette());
    QWidget inheriting;
    // A window on screen and the widgets inside it follow too.
    QWidget shown;
    const QWidget* inside = new QWidget(&shown);
    shown.show();
    applyAppearance(application, AppAppearance::dark, false);
    EXPECT_TRUE(isDark(ownLook.palette()));
    EXPECT_TRUE(isDark(inheriting.palette()));
    EXPECT_TRUE(isDark(shown.palette()));
    EXPECT_TRUE(isDark(inside->palette()));
    // The window's own palette is dropped, not just repainted, so Qt lets it inherit from the
    // application again.
    EXPECT_FALSE(ownLook.testAttribute(Qt::WA_SetPalette));

    // `system` takes the desktop's scheme; the window follows the application again.
    applyAppearance(application, AppAppearance::system, false);
    EXPECT_FALSE(isDark(ownLook.palette()));
    applyAppearance(application, AppAppearance::system, true);
    EXPECT_TRUE(isDark(ownLook.palette()));
    // The last argument, the desktop's scheme, is dark here, yet an explicit choice of light wins.
    applyAppearance(application, AppAppearance::light, true);
    EXPECT_FALSE(isDark(ownLook.palette()));
    EXPECT_FALSE(isDark(inside->palette()));
}

} // namespace
} // namespace vistrel
