/*
 * Switches the application's reduced motion preference on and off and looks at what answers to it:
 * hover fades, Qt's own interface effects and the widgets that are told of a change. The
 * preference belongs to the whole process, so the fixture puts it back after each test. Most
 * checks read the result straight after the call, without running the event loop, and so require
 * the change to take effect before the call returns.
 */
#include "ui/design/MotionPreference.h"

#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/HoverAnimation.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/PointerEvents.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::enter;
using testing::leave;

class MotionPreferenceTest : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT leaves the test early, so reduced motion cannot leak into the
    // tests that follow.
    void TearDown() override { setApplicationReducesMotion(false); }
};

TEST_F(MotionPreferenceTest, HoverFadesJumpToTheirEndUnderReducedMotion) {
    // The application takes ownership of the style, which is why nothing here deletes it.
    QApplication::setStyle(new HoverNativeButtonStyle);
    applyAppearance(*qApp, AppAppearance::light, false);
    QWidget window;
    auto* brand = new BrandButtonStyle(&window);
    brand->setContent(new QLabel(QStringLiteral("Badges")));
    auto* native = new QPushButton(QStringLiteral("Annuler"), &window);
    window.show();
    // The cast is unchecked and holds just as long as the application's style is still the one
    // installed at the top of this test.
    auto* style = static_cast<HoverNativeButtonStyle*>(QApplication::style());

    // Under way, each fade ends where it was going the moment motion is reduced.
    enter(brand);
    enter(native);
    // Shows that both fades are still on their way. If they had already ended, the checks after
    // the switch would pass without proving anything.
    ASSERT_LT(brand->hoverAmount(), 1);
    ASSERT_NE(style->brightness(native), -0.035);
    setApplicationReducesMotion(true);
    EXPECT_EQ(brand->hoverAmount(), 1);
    EXPECT_EQ(style->brightness(native), -0.035);

    // Then every change shows at once.
    leave(brand);
    leave(native);
    // No event has been processed since the pointer left, so a fade of any length would still be
    // above zero here.
    EXPECT_EQ(brand->hoverAmount(), 0);
    EXPECT_EQ(style->brightness(native), 0);

    // Allowed again, they fade.
    setApplicationReducesMotion(false);
    enter(brand);
    EXPECT_LT(brand->hoverAmount(), 1);
    // Runs the event loop until the fade is over, for five seconds at most. The exact comparison
    // asks the fade to land on 1, not merely near it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return brand->hoverAmount() == 1; }, 5000));
}

// One effect starts on and one off, so coming back has to restore each to its own state; turning
// them all on again would fail the check on the combo box.
TEST_F(MotionPreferenceTest, QtsOwnEffectsPauseAndComeBackAsTheyWere) {
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    setApplicationReducesMotion(true);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    setApplicationReducesMotion(false);
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo));

    // Effects the desktop had off stay off.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    setApplicationReducesMotion(true);
    setApplicationReducesMotion(false);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_General));
}

// Counts the preference's changes it is told of.
class Listener final : public QWidget {
public:
    int changes = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == motionPreferenceChangeType())
            ++changes;
        return QWidget::event(event);
    }
};

// One widget sits inside a shown window and the other is a window never shown, so walking the
// visible widgets alone would miss the second. Setting the value it already has is no change: two
// calls with true count once, and the call with false brings both to 2.
TEST_F(MotionPreferenceTest, EveryWidgetHearsOfEachChangeShownOrNot) {
    QWidget window;
    auto* inside = new Listener;
    inside->setParent(&window);
    Listener unshown;
    window.show();
    EXPECT_FALSE(applicationReducesMotion());
    setApplicationReducesMotion(true);
    setApplicationReducesMotion(true);
    EXPECT_TRUE(applicationReducesMotion());
    EXPECT_EQ(inside->changes, 1);
    EXPECT_EQ(unshown.changes, 1);
    setApplicationReducesMotion(false);
    EXPECT_EQ(inside->changes, 2);
    EXPECT_EQ(unshown.changes, 2);
}

} // namespace
} // namespace vistrel
