/*
 * Checks that the main window opens with its title and a real size, and that its locale follows
 * the language held by the model rather than the system's.
 */
#include "ui/shell/MainWindow.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/ShellViewModel.h"
#include "ui/shell/InterfaceLanguage.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(MainWindowTest, OpensTitledVistrel) {
    testing::ModelServices services;
    const auto model = services.makeModel();
    const ShellViewModel shell(*model);
    MainWindow window(shell);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vistrel"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_GT(window.width(), 0);
}

TEST(MainWindowTest, FollowsTheInterfaceLanguageNotTheSystemLocale) {
    testing::ModelServices services;
    const auto model = services.makeModel();
    const ShellViewModel shell(*model);
    const InterfaceLanguage language(shell);
    MainWindow window(shell);
    EXPECT_EQ(window.locale().name(), QStringLiteral("fr_FR"));
    AppModelTestAccess(*model).setAppLanguage(AppLanguage::dutch);
    QCoreApplication::processEvents();
    // A null receiver delivers the event to whichever objects have one posted. It comes after
    // `processEvents()`, which lets the view model take the new language first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(window.locale().name(), QStringLiteral("nl_BE"));
}

} // namespace
} // namespace vistrel
