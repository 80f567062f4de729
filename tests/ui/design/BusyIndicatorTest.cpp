/*
 * Checks the busy indicator from three sides: when it turns, what it paints and what it tells
 * assistive technology. Two helpers give comparable images, one rendered from a live widget and
 * one drawn directly by the paint function at a chosen step, so a test can tell which step the
 * widget is showing. Timing goes through the widget's step signal, whose spy also runs the event
 * loop. Reduced motion is a setting of the whole application, shared by the tests here.
 */
#include "ui/design/BusyIndicator.h"

#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/MotionPreference.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// What the widget paints, without the window's background behind it.
QImage picture(QWidget& widget) {
    // Same size, format and transparent start as in paintedAt, so that images from the two helpers
    // can be compared with ==.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Draws one step without any widget, as the reference that picture() of a live indicator is held
// against.
QImage paintedAt(QSize size, int step, const QPalette& palette) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintBusyIndicator(painter, QRectF(QPointF(), QSizeF(size)), step, palette);
    return image;
}

class BusyIndicatorTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so reduced motion cannot leak into the next
    // test.
    void TearDown() override { setApplicationReducesMotion(false); }
};

TEST_F(BusyIndicatorTest, TurnsOnlyWhileVisible) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spinner = new BusyIndicator(BusyIndicatorSize::small);
    layout->addWidget(spinner);
    EXPECT_FALSE(spinner->isAnimating());

    window.show();
    EXPECT_TRUE(spinner->isAnimating());
    const QImage first = picture(*spinner);
    // Created after the first picture is taken, so the step waited for is one that came later than
    // that picture.
    QSignalSpy steps(spinner, &BusyIndicator::stepped);
    ASSERT_TRUE(steps.wait(5000));
    EXPECT_NE(spinner->step(), 0);
    EXPECT_NE(picture(*spinner), first);

    // Hidden itself or with its window, it stops.
    spinner->hide();
    EXPECT_FALSE(spinner->isAnimating());
    spinner->show();
    EXPECT_TRUE(spinner->isAnimating());
    window.hide();
    EXPECT_FALSE(spinner->isAnimating());
}

TEST_F(BusyIndicatorTest, UnderReducedMotionItStandsStillInTheFirstPicture) {
    BusyIndicator spinner(BusyIndicatorSize::regular);
    spinner.resize(spinner.sizeHint());
    spinner.show();
    QSignalSpy steps(&spinner, &BusyIndicator::stepped);
    ASSERT_TRUE(steps.wait(5000));
    ASSERT_NE(spinner.step(), 0);

    // The spinner must already have left step 0 here; otherwise the return to step 0 would prove
    // nothing.
    setApplicationReducesMotion(true);
    EXPECT_FALSE(spinner.isAnimating());
    EXPECT_EQ(spinner.step(), 0);
    const QImage still = paintedAt(spinner.size(), 0, spinner.palette());
    EXPECT_EQ(picture(spinner), still);
    // Still, it reads as busy: the spokes fade one after the other, not one flat ring.
    EXPECT_NE(still, paintedAt(spinner.size(), 6, spinner.palette()));

    // One shown while motion is reduced never starts.
    BusyIndicator later(BusyIndicatorSize::small);
    later.show();
    EXPECT_FALSE(later.isAnimating());

    setApplicationReducesMotion(false);
    EXPECT_TRUE(spinner.isAnimating());
    EXPECT_TRUE(later.isAnimating());
}

TEST_F(BusyIndicatorTest, IsABusyProgressBarNamedInTheWindowsLanguage) {
    QWidget root;
    auto* spinner = new BusyIndicator(BusyIndicatorSize::small, &root);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spinner);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    EXPECT_TRUE(accessible->state().busy);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Opération en cours"));
    // The interface was obtained before the language changed, so the name has to be worked out at
    // each query and not kept from the first one.
    setEnvironmentLanguage(&root, AppLanguage::english);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Operation in progress"));
    spinner->setLabel(Fr::text("Suppression en cours…"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Deleting…"));
}

TEST_F(BusyIndicatorTest, SizesAndTheLabelColourOfEachLook) {
    EXPECT_EQ(BusyIndicator(BusyIndicatorSize::small).sizeHint(), QSize(16, 16));
    EXPECT_EQ(BusyIndicator(BusyIndicatorSize::regular).sizeHint(), QSize(32, 32));

    // The strongest spoke points up from the centre.
    const auto strongestSpoke = [](const QPalette& palette) {
        const QImage image = paintedAt(QSize(32, 32), 0, palette);
        // Column 16 is the middle of the 32-pixel image and row 4 lies near its top, which is
        // inside the upward spoke.
        return QColor::fromRgba(image.pixel(16, 4));
    };
    const QColor light = strongestSpoke(lightPalette());
    const QColor dark = strongestSpoke(darkPalette());
    // Alpha is checked first: an unpainted, transparent pixel has lightness 0 and would pass the
    // "below 80" test by itself.
    EXPECT_GT(light.alpha(), 128);
    EXPECT_LT(light.lightness(), 80);
    EXPECT_GT(dark.lightness(), 180);
}

} // namespace
} // namespace vistrel
