/*
 * Tests a switch widget through key and mouse events and through pictures compared pixel by pixel.
 * The focus tests put it under a text field in an active window, so they can tell whether a key or
 * click moves the focus. The picture tests render the widget and call the paint function on
 * equally blank images, expecting the same result, and samples of the track's colour then check
 * the paint function itself. Appearance and reduced motion are set for the whole application, so
 * the fixture puts them back after each test.
 */
#include "ui/design/Switch.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/MotionPreference.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A new QImage holds uninitialised pixels, so without the fill two equal drawings could differ
// where nothing was painted. Both kinds of picture start here and so share one format.
QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// What the widget paints, without the window's background behind it.
QImage widgetPicture(QWidget& widget) {
    QImage image = blankImage(widget.size());
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage paintedPicture(QSize size, bool on, SwitchTint tint, bool enabled, const QPalette& palette,
                      const SwitchState& state = {}) {
    QImage image = blankImage(size);
    QPainter painter(&image);
    paintSwitch(painter, QRect(QPoint(), size), on, tint, enabled, palette, state);
    return image;
}

// The track's colour, between the knob's two resting places.
QColor trackColour(const QImage& picture) {
    const QRect area = switchRect(picture.rect());
    // Four pixels below the switch's top edge, at its horizontal middle. fromRgba keeps the alpha,
    // which the check on the disabled track needs.
    return QColor::fromRgba(picture.pixel(area.center().x(), area.top() + 4));
}

// A window with a text field above the switch, active as the user's window is once shown,
// with the focus in the field.
struct SwitchWindow {
    // The layout makes both widgets children of the window, which deletes them, so callers pass a
    // newly made switch and keep only a plain pointer.
    explicit SwitchWindow(Switch* toggle)
        : field(new QLineEdit)
        , toggle(toggle) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(toggle);
    }
    // The field takes the focus once the window is active, because QApplication::focusWidget()
    // reports the active window's focus. Callers assert the result, as the key tests mean nothing
    // in an inactive window.
    bool show() {
        window.show();
        QApplication::setActiveWindow(&window);
        const bool active = QTest::qWaitForWindowActive(&window);
        field->setFocus();
        return active;
    }

    QWidget window;
    QLineEdit* field;
    Switch* toggle;
};

class SwitchTest : public ::testing::Test {
protected:
    void SetUp() override { applyAppearance(*qApp, AppAppearance::light, false); }
    // Runs even when a test stops at a failed ASSERT, so a dark appearance or reduced motion does
    // not leak into the next test.
    void TearDown() override {
        setApplicationReducesMotion(false);
        applyAppearance(*qApp, AppAppearance::light, false);
    }
};

TEST_F(SwitchTest, TabThenSpaceTogglesItAndAClickTogglesItWithoutTakingTheFocus) {
    SwitchWindow window(new Switch(QStringLiteral("Transférer les fichiers par double-clic")));
    Switch* toggle = window.toggle;
    QLineEdit* field = window.field;
    ASSERT_TRUE(window.show());
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);

    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), toggle);
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle->isChecked());
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->isChecked());
    // Fatal on a mismatch, because both entries are indexed next: the first press reports true,
    // the second false.
    ASSERT_EQ(toggled.size(), 2);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_FALSE(toggled.at(1).at(0).toBool());

    // The focused switch wears its ring, drawn as the paint function draws it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toggle->isSliding(); }, 5000));
    const QImage focused = widgetPicture(*toggle);
    SwitchState ring;
    ring.focused = true;
    // Painted as off, since the two presses of Space brought the switch back to where it began.
    const QImage painted =
        paintedPicture(switchSize(), false, SwitchTint::brandBlue, true, toggle->palette(), ring);
    // The widget's picture includes the label, so only the switch's own part is compared.
    EXPECT_EQ(focused.copy(toggle->switchGeometry()), painted);
    // Without this the comparison above would also pass if the focus ring drew nothing at all.
    EXPECT_NE(painted,
              paintedPicture(switchSize(), false, SwitchTint::brandBlue, true, toggle->palette()));

    field->setFocus();
    // The focus goes back to the field first, so a click that stole it would show in the check
    // below.
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->switchGeometry().center());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggled.size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), field);
    // The label is part of the button.
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(4, toggle->height() / 2));
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(SwitchTest, ADisabledSwitchIgnoresClicksKeysAndTheTabKey) {
    SwitchWindow window(
        new Switch(QStringLiteral("Suspendre pour cette session"), SwitchTint::orange));
    Switch* toggle = window.toggle;
    // Starts on, so a click or key that got through would turn it off and show in both the state
    // and the signal count.
    toggle->setChecked(true);
    toggle->setEnabled(false);
    ASSERT_TRUE(window.show());
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);

    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->switchGeometry().center());
    QTest::keyClick(toggle, Qt::Key_Space);
    // The field has had the focus since show(), so Tab starts from there and must pass the switch
    // by.
    QTest::keyClick(window.field, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), toggle);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggled.size(), 0);
}

TEST_F(SwitchTest, AHiddenLabelStaysTheAccessibleNameWordForWord) {
    // A custom rule's name, verbatim: its "&" is no mnemonic.
    const QString label = QStringLiteral("Suspendre pour cette session : R&D");
    SwitchWindow window(new Switch(label, SwitchTint::orange));
    Switch* toggle = window.toggle;
    // Measured while the label still shows, to prove that hiding it gives its width back.
    const QSize labelled = toggle->sizeHint();
    toggle->setLabelHidden(true);
    EXPECT_EQ(toggle->sizeHint(), switchSize());
    EXPECT_LT(toggle->sizeHint().width(), labelled.width());
    EXPECT_EQ(toggle->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    ASSERT_TRUE(window.show());
    // Qt turns "&D" in a button's text into the shortcut Alt+D, so this key would toggle the
    // switch if the label were passed on unescaped.
    QTest::keyClick(&window.window, Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(toggle->isChecked());

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), label);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);
    toggle->setChecked(true);
    // The interface obtained earlier is asked again, so it must report the present state, and
    // below the present label, rather than a copy from when it was made.
    EXPECT_TRUE(accessible->state().checked);
    toggle->setLabel(QStringLiteral("Transférer les fichiers par double-clic"));
    EXPECT_EQ(accessible->text(QAccessible::Name),
              QStringLiteral("Transférer les fichiers par double-clic"));
}

TEST_F(SwitchTest, TheWidgetDrawsWhatThePaintFunctionDrawsInEveryState) {
    for (const bool dark : {false, true}) {
        applyAppearance(*qApp, dark ? AppAppearance::dark : AppAppearance::light, false);
        for (const SwitchTint tint : {SwitchTint::brandBlue, SwitchTint::orange}) {
            for (const bool on : {false, true}) {
                for (const bool enabled : {true, false}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "dark " << dark << " orange " << (tint == SwitchTint::orange)
                                 << " on " << on << " enabled " << enabled);
                    // Never shown, so setChecked() puts the knob at its end at once and the
                    // picture cannot catch it halfway.
                    Switch toggle(QStringLiteral("Nom"), tint);
                    toggle.setLabelHidden(true);
                    toggle.setChecked(on);
                    toggle.setEnabled(enabled);
                    // No layout sizes this widget, so it takes its own hint. With the label hidden
                    // that is the switch alone, which lets the whole picture be compared.
                    toggle.resize(toggle.sizeHint());
                    const QImage painted =
                        paintedPicture(toggle.size(), on, tint, enabled, toggle.palette());
                    EXPECT_EQ(widgetPicture(toggle), painted);
                    // Only an enabled switch that is on shows its tint at full strength; the off
                    // and disabled tracks are checked after the loops.
                    if (on && enabled) {
                        const DesignColor colour = tint == SwitchTint::orange
                                                       ? DesignColor::systemOrange
                                                       : DesignColor::brandBlue;
                        // rgb() leaves the alpha out, so this compares the hue alone.
                        EXPECT_EQ(trackColour(painted).rgb(), designColor(colour, dark).rgb());
                    }
                }
            }
        }
    }
    // Off, the track is no tint's; disabled, it fades.
    const QPalette palette = lightPalette();
    const QSize size = switchSize();
    const QColor off = trackColour(paintedPicture(size, false, SwitchTint::orange, true, palette));
    EXPECT_NE(off.rgb(), designColor(DesignColor::systemOrange, false).rgb());
    const QColor disabled =
        trackColour(paintedPicture(size, true, SwitchTint::brandBlue, false, palette));
    // Alpha runs to 255, so below 200 the track is partly see-through. The image's transparent
    // ground is what keeps that readable.
    EXPECT_LT(disabled.alpha(), 200);
}

TEST_F(SwitchTest, TheKnobSlidesUnlessMotionIsReducedOrTheSwitchIsNotSeen) {
    Switch unseen;
    unseen.setChecked(true);
    // The knob's position runs from 0 for off to 1 for on. An unshown switch jumps straight to the
    // end.
    EXPECT_EQ(unseen.knobPosition(), 1);
    EXPECT_FALSE(unseen.isSliding());

    Switch toggle(QStringLiteral("Nom"));
    toggle.show();
    toggle.click();
    // No events are processed between the click and these checks, so the slide has begun but
    // cannot have finished.
    EXPECT_TRUE(toggle.isSliding());
    EXPECT_LT(toggle.knobPosition(), 1);
    // The slide ends where it was going as soon as motion is reduced.
    setApplicationReducesMotion(true);
    // Checked without waiting: the change of preference must end the slide within the call, at the
    // knob's goal of 1 and not where it happened to be.
    EXPECT_FALSE(toggle.isSliding());
    EXPECT_EQ(toggle.knobPosition(), 1);
    toggle.click();
    EXPECT_FALSE(toggle.isSliding());
    EXPECT_EQ(toggle.knobPosition(), 0);

    setApplicationReducesMotion(false);
    toggle.click();
    // With motion allowed again the slide takes time, so its end is waited for before the position
    // is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toggle.isSliding(); }, 5000));
    EXPECT_EQ(toggle.knobPosition(), 1);
}

} // namespace
} // namespace vistrel
