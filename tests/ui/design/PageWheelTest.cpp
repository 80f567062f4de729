/*
 * Turns the mouse wheel over a combo box, a spin box and a slider on a scrolling page, with and
 * without the filter that keepWheelForPage installs on the application. With the filter, a control
 * without focus leaves the wheel to the page, while a focused one takes it and the page stays
 * still. The page object installs the filter when built and deletes it when destroyed, so each
 * test starts from a fresh one. The last test removes the filter to show that the check shared
 * with other tests does find faults.
 */
#include "ui/design/PageWheel.h"

#include "support/WheelOverControls.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

// A scrolling page as tall as a settings page, a menu, a spin box and a slider on it.
struct WheelPage {
    WheelPage() {
        filter = keepWheelForPage(*qApp);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        menu = new QComboBox;
        menu->addItems({QStringLiteral("SFTP"), QStringLiteral("FTPS"), QStringLiteral("FTP")});
        spin = new QSpinBox;
        spin->setRange(0, 100);
        // Starts in the middle of its range, so a turn either way could change it.
        spin->setValue(50);
        slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        column->addWidget(menu);
        column->addWidget(spin);
        column->addWidget(slider);
        // Far taller than the 300 pixel view, so there is something to scroll.
        column->addSpacing(2000);
        area.setWidget(page);
        area.setWidgetResizable(true);
        area.resize(300, 300);
        area.show();
        // A widget has the keyboard focus only while its window is active, and the tests ask
        // hasFocus().
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        // The window gave the menu, its first control, the focus: the page takes it back.
        area.setFocus();
        // At the top, so that the wheel down can scroll it.
        area.verticalScrollBar()->setValue(0);
    }
    // Runs before the members are destroyed, so the filter goes before the controls do. Deleting
    // null is harmless, which matters to the test that removes the filter itself.
    ~WheelPage() { delete filter; }

    QWidget* control(int which) const {
        return which == 0   ? static_cast<QWidget*>(menu)
               : which == 1 ? static_cast<QWidget*>(spin)
                            : slider;
    }
    // Gives the value as text so that the three kinds compare alike: "SFTP", "50" and "50" at the
    // start. Whatever is neither a combo box nor a spin box is taken for a slider without a check.
    static QString value(QWidget* control) {
        if (auto* asMenu = qobject_cast<QComboBox*>(control))
            return asMenu->currentText();
        if (auto* asSpin = qobject_cast<QSpinBox*>(control))
            return asSpin->text();
        return QString::number(static_cast<QSlider*>(control)->value());
    }
    void turnOver(QWidget* control, int notches) {
        testing::turnWheel(area, control->mapTo(&area, control->rect().center()), notches);
    }

    QObject* filter = nullptr;
    // Owns the page and, through it, the three controls; the pointers below must not outlive it.
    QScrollArea area;
    QComboBox* menu = nullptr;
    QSpinBox* spin = nullptr;
    QSlider* slider = nullptr;
};

// A new page for each control, so neither the scrolling nor a changed value carries over to the
// next.
TEST(PageWheelTest, WithoutFocusTheWheelScrollsThePageAndLeavesEachValue) {
    for (int which = 0; which < 3; ++which) {
        WheelPage page;
        QWidget* control = page.control(which);
        SCOPED_TRACE(control->metaObject()->className());
        const QString before = WheelPage::value(control);
        page.turnOver(control, -3);
        EXPECT_EQ(WheelPage::value(control), before);
        EXPECT_FALSE(control->hasFocus());
        EXPECT_GT(page.area.verticalScrollBar()->value(), 0);
        // The wheel alone never focuses it; a click or Tab still does.
        EXPECT_EQ(control->focusPolicy() & Qt::WheelFocus, Qt::StrongFocus);
        // WheelFocus is StrongFocus plus one bit, so the comparison above shows that bit is gone;
        // this one asks for the click bit by itself.
        EXPECT_NE(control->focusPolicy() & Qt::ClickFocus, 0);
    }
}

TEST(PageWheelTest, WithFocusTheWheelChangesTheValueAndThePageStays) {
    for (int which = 0; which < 3; ++which) {
        WheelPage page;
        QWidget* control = page.control(which);
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const QString before = WheelPage::value(control);
        // Downwards matters for the menu: it stands on its first entry, and a turn up would have
        // nowhere to go.
        page.turnOver(control, -1);
        EXPECT_NE(WheelPage::value(control), before);
        EXPECT_EQ(page.area.verticalScrollBar()->value(), 0);
    }
}

TEST(PageWheelTest, ScrollBarsKeepTheWheel) {
    WheelPage page;
    QScrollBar* bar = page.area.verticalScrollBar();
    testing::turnWheel(page.area, bar->mapTo(&page.area, bar->rect().center()), -2);
    EXPECT_GT(bar->value(), 0);
}

TEST(PageWheelTest, TheWheelCheckFindsAControlTheWheelChanges) {
    WheelPage page;
    // Without the filter, Qt's own behaviour: the wheel changes what it passes over.
    delete page.filter;
    // The destructor deletes this pointer too, so it must not keep the address of the deleted
    // filter.
    page.filter = nullptr;
    const std::vector<testing::WheelFault> faults = testing::wheelOverControls(page.area);
    ASSERT_EQ(faults.size(), 3U);
    EXPECT_EQ(faults[0].widgetClass, QStringLiteral("QComboBox"));
    EXPECT_TRUE(faults[0].fault.startsWith(QStringLiteral("changed it from")))
        << faults[0].describe().toStdString();
    // Handed back to the page object, which deletes it at the end.
    page.filter = keepWheelForPage(*qApp);
    EXPECT_TRUE(testing::wheelOverControls(page.area).empty());
}

} // namespace
} // namespace vistrel
