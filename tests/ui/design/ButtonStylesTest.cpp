/*
 * Checks the hover feedback of the native, brand and link buttons. The first two tests call the
 * pure functions that turn a hover state into brightness, opacity or colour; the others send enter
 * and leave events to real widgets and wait for the fade to reach its end value. Style and
 * appearance belong to the application, so tests that switch to the dark look go back to the light
 * one before they end.
 */
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/HoverAnimation.h"
#include "ui/design/HoverDecoration.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/PointerEvents.h"
#include "ui/design/TextContrast.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::enter;
using testing::leave;

// Brightness is non-zero only when the first two arguments, hover and enabled, are both true; the
// inner loop runs through the three other combinations in both looks. Negative values darken and
// positive ones lighten, so text-only buttons go from -0.2 in the light look to 0.25 in the dark
// one.
TEST(HoverBrightnessTest, ByHoverEnabledVariantAndLook) {
    using V = NativeButtonVariant;
    const struct {
        V variant;
        double light, dark;
    } hovered[] = {
        {V::prominent, 0.07, 0.07},
        {V::textOnly, -0.2, 0.25},
        {V::standard, -0.035, 0.08},
    };
    for (const auto& c : hovered) {
        EXPECT_DOUBLE_EQ(nativeHoverBrightness(true, true, c.variant, false), c.light);
        EXPECT_DOUBLE_EQ(nativeHoverBrightness(true, true, c.variant, true), c.dark);
        for (const bool dark : {false, true}) {
            EXPECT_EQ(nativeHoverBrightness(false, true, c.variant, dark), 0);
            EXPECT_EQ(nativeHoverBrightness(true, false, c.variant, dark), 0);
            EXPECT_EQ(nativeHoverBrightness(false, false, c.variant, dark), 0);
        }
    }
}

// The second argument of hoverLook is the progress of the hover, 0 at rest and 1 when complete.
// Each kind reacts in its own field: fill and stroke opacity, brightness or foreground.
TEST(HoverLookTest, EachDecorationAtRestAndHovered) {
    using K = HoverDecorationSpec::Kind;
    // A tint is visible at rest and doubles when hovered: fill 0.11 becomes 0.22 and stroke 0.15
    // becomes 0.30. The extra tint and the highlight below start from 0 instead.
    HoverDecorationSpec tint{K::tint, DesignColor::systemRed, 0.11, 0.15};
    EXPECT_EQ(hoverLook(tint, 0).fillOpacity, 0.11);
    EXPECT_EQ(hoverLook(tint, 0).strokeOpacity, 0.15);
    EXPECT_DOUBLE_EQ(hoverLook(tint, 1).fillOpacity, 0.22);
    EXPECT_DOUBLE_EQ(hoverLook(tint, 1).strokeOpacity, 0.30);
    // Without a stroke colour the stroke opacity is 0 even at full hover, whatever opacity the
    // spec still carries.
    tint.stroke.reset();
    EXPECT_EQ(hoverLook(tint, 1).strokeOpacity, 0);

    const HoverDecorationSpec extra{K::extraTint, DesignColor::brandBlue, 0.09};
    EXPECT_EQ(hoverLook(extra, 0).fillOpacity, 0);
    EXPECT_DOUBLE_EQ(hoverLook(extra, 1).fillOpacity, 0.09);

    const HoverDecorationSpec highlight{K::highlight};
    EXPECT_EQ(hoverLook(highlight, 0).fillOpacity, 0);
    EXPECT_DOUBLE_EQ(hoverLook(highlight, 1).fillOpacity, 0.05);
    EXPECT_EQ(hoverLook(highlight, 1).fill, DesignColor::primaryLabel);

    EXPECT_EQ(hoverLook(HoverDecorationSpec{K::brighten}, 0).brightness, 0);
    EXPECT_DOUBLE_EQ(hoverLook(HoverDecorationSpec{K::brighten}, 1).brightness, 0.07);

    HoverDecorationSpec foreground{K::foreground};
    foreground.normal = DesignColor::secondaryLabel;
    foreground.hovered = DesignColor::brandBlue;
    EXPECT_EQ(hoverLook(foreground, 0).foreground, DesignColor::secondaryLabel);
    EXPECT_EQ(hoverLook(foreground, 1).foreground, DesignColor::brandBlue);
}

class NativeButtonTest : public ::testing::Test {
protected:
    NativeButtonTest() {
        // The style is the application's, as in the program; the test keeps it afterwards.
        QApplication::setStyle(style);
        // Each test starts from the light look, which the expected numbers below assume.
        applyAppearance(*qApp, AppAppearance::light, false);
    }
    // Initialised before the constructor's body runs, so it is ready for setStyle. QApplication
    // takes ownership there and deletes the style it replaces, so the fixture must not delete this
    // one.
    HoverNativeButtonStyle* style = new HoverNativeButtonStyle;
};

TEST_F(NativeButtonTest, EnterAndLeaveFadeTheBrightnessAndADisabledButtonStaysStill) {
    QWidget window;
    auto* standard = new QPushButton(QStringLiteral("Annuler"), &window);
    auto* textOnly = new QPushButton(QStringLiteral("Aide"), &window);
    setNativeButtonVariant(textOnly, NativeButtonVariant::textOnly);
    auto* disabled = new QPushButton(QStringLiteral("Envoyer"), &window);
    setNativeButtonVariant(disabled, NativeButtonVariant::prominent);
    disabled->setEnabled(false);
    window.show();

    // The cast holds because the fixture has just installed a style of this type on the
    // application.
    auto* appStyle = static_cast<HoverNativeButtonStyle*>(QApplication::style());
    // Runs the event loop for up to five seconds until the brightness equals the value exactly. An
    // exact match is possible only because the fade ends on its target and not merely close to it.
    const auto settlesAt = [&](QPushButton* button, double value) {
        return QTest::qWaitFor([&] { return appStyle->brightness(button) == value; }, 5000);
    };
    enter(standard);
    enter(textOnly);
    enter(disabled);
    // The target is known as soon as the pointer enters, before the event loop has run; the
    // current brightness has to travel there, hence the wait on the next line.
    EXPECT_EQ(appStyle->targetBrightness(standard), -0.035);
    EXPECT_TRUE(settlesAt(standard, -0.035));
    EXPECT_TRUE(settlesAt(textOnly, -0.2));
    EXPECT_EQ(appStyle->brightness(disabled), 0);
    EXPECT_EQ(appStyle->targetBrightness(disabled), 0);

    // Disabling a hovered button takes the feedback away; enabling it under the pointer
    // gives it back.
    standard->setEnabled(false);
    EXPECT_TRUE(settlesAt(standard, 0));
    // No second enter event is sent, so the button must still know that the pointer is over it,
    // and returns to -0.035.
    standard->setEnabled(true);
    EXPECT_TRUE(settlesAt(standard, -0.035));

    // The dark look changes the direction of the shade.
    applyAppearance(*qApp, AppAppearance::dark, false);
    EXPECT_TRUE(settlesAt(textOnly, 0.25));
    leave(textOnly);
    leave(standard);
    EXPECT_TRUE(settlesAt(textOnly, 0));
    EXPECT_TRUE(settlesAt(standard, 0));
    // Later tests share this application and would otherwise start in the dark look.
    applyAppearance(*qApp, AppAppearance::light, false);
}

// A prominent button is painted with its fill as the design gives it, so its white label keeps
// 4.5:1 in both looks: Fusion lightened and greyed the fill to some 2.5:1.
TEST_F(NativeButtonTest, AProminentButtonShowsItsFillUnderAReadableLabel) {
    // Both looks are crossed with both fills, four buttons in all, and a failure prints the look
    // and the fill as numbers.
    for (const AppAppearance look : {AppAppearance::light, AppAppearance::dark}) {
        applyAppearance(*qApp, look, false);
        for (const DesignColor fill : {DesignColor::accentFill, DesignColor::destructiveFill}) {
            QPushButton button(QStringLiteral("Partager…"));
            setNativeButtonVariant(&button, NativeButtonVariant::prominent);
            setProminentFill(&button, fill);
            button.resize(160, 30);
            // The button is never shown: grab() renders it into a pixmap, so the pixels read are
            // what the style really paints.
            const QImage shown = button.grab().toImage();
            const QColor expected = designColor(fill, button.palette());
            // Beside the label, inside the edge.
            EXPECT_EQ(shown.pixelColor(6, shown.height() / 2).rgb(), expected.rgb())
                << int(look) << " " << int(fill);
            // Contrast is measured against the painted pixel, not the palette's colour, so a style
            // that altered the fill would be caught here too.
            EXPECT_GE(contrastRatio(Qt::white, shown.pixelColor(6, shown.height() / 2)), 4.5);
        }
    }
    applyAppearance(*qApp, AppAppearance::light, false);
}

// The label sits in the decoration and the decoration in the button, so the hover has to be found
// through more than one level of parents. The second label shares only the window and must stay
// unaffected.
TEST(BrandButtonTest, PartsInsideReadTheHoverOfTheNearestButton) {
    QWidget window;
    auto* button = new BrandButtonStyle(&window);
    auto* label = new QLabel(QStringLiteral("Ouvrir"));
    auto* decoration = new HoverDecoration(
        HoverDecorationSpec{HoverDecorationSpec::Kind::extraTint, DesignColor::brandBlue, 0.09},
        label);
    button->setContent(decoration);
    auto* outside = new QLabel(QStringLiteral("hors bouton"), &window);
    window.show();

    EXPECT_FALSE(isButtonHovered(label));
    enter(button);
    EXPECT_TRUE(isButtonHovered(label));
    EXPECT_TRUE(isButtonHovered(decoration));
    EXPECT_FALSE(isButtonHovered(outside));
    // The hover state changes at once, but the decoration fades to it, so its opacity is waited
    // for: from 0 at rest to exactly 0.09.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return decoration->currentLook().fillOpacity == 0.09; }, 5000));

    // A disabled button reports no hover, even with the pointer over it.
    button->setEnabled(false);
    EXPECT_FALSE(isButtonHovered(label));
    EXPECT_TRUE(QTest::qWaitFor([&] { return decoration->currentLook().fillOpacity == 0; }, 5000));
    button->setEnabled(true);
    // The pointer has not entered again; enabling the button is enough to bring the hover back.
    EXPECT_TRUE(isButtonHovered(label));
    leave(button);
    EXPECT_FALSE(isButtonHovered(label));

    // Presses reach the button through its content.
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(button, Qt::LeftButton, {}, label->geometry().center());
    EXPECT_EQ(clicks, 1);
}

// Underline and cursor are separate states: the hand cursor needs only an enabled link, while the
// underline also needs the pointer over it.
TEST(BrandLinkTest, UnderlineAndCursorFollowThePointerOnlyWhileEnabled) {
    QWidget window;
    auto* link = new BrandLinkButtonStyle(&window);
    link->setPlainText(QStringLiteral("<b>site</b>.example"));
    window.show();
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(link->isUnderlined());
    enter(link);
    EXPECT_TRUE(link->isUnderlined());
    link->setEnabled(false);
    EXPECT_FALSE(link->isUnderlined());
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
    link->setEnabled(true);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    // Hidden while hovered, it leaves no cursor behind, however often the pointer came and
    // went before.
    for (int i = 0; i < 5; ++i) {
        // The link is already hovered here, so each turn starts with a leave and ends with an
        // enter. After the loop it is hovered again, as the hide below requires.
        leave(link);
        enter(link);
    }
    link->hide();
    EXPECT_FALSE(link->isUnderlined());
    // Override cursors form a stack shared by the application, so a single push without its pop
    // would still show here. It is read after hiding and again after deletion, as either could be
    // the moment that goes wrong.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    delete link;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace vistrel
