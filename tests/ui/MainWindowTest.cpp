#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(MainWindowTest, OpensTitledVistrel) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vistrel"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_GT(window.width(), 0);
}

} // namespace
} // namespace vistrel
