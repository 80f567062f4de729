/*
 * Checks the menu bar against a real model: which keys the transfer item gets for a stored
 * shortcut, and how titles and enabled states follow the model. The model feeds a ShellViewModel,
 * on which both the menus and the quit flow are built. The quit item has to lead through that flow
 * to the callback registered on it.
 */
#include "ui/shell/AppMenus.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/ShellViewModel.h"
#include "model/ShortcutConfiguration.h"
#include "support/WaitUntil.h"
#include "ui/shell/AppController.h"
#include "ui/shell/QuitFlow.h"
#include "ui/shell/QuitPrompts.h"
#include "ui/shell/WindowRegistry.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(AppMenusTest, TheTransferItemTakesTheGlobalShortcutOnlyWhenItIsUsable) {
    using S = ShortcutConfiguration;
    // Two modifiers are not enough in themselves: option with shift is refused while control with
    // shift passes. The last row adds bit 16 to the pair accepted in the first row, so that bit
    // alone causes the refusal.
    const struct {
        bool enabled;
        unsigned modifiers;
        const char* expected; // empty: no key combination
    } cases[] = {
        {true, S::command | S::control, "Meta+Ctrl+U"},
        {true, S::command | S::option | S::shift, "Meta+Alt+Shift+U"},
        {true, S::control | S::shift, "Ctrl+Shift+U"},
        {false, S::command | S::control, ""},
        {true, S::command, ""},
        {true, S::option | S::shift, ""},
        {true, 16 | S::command | S::control, ""},
    };
    for (const auto& c : cases) {
        S shortcut;
        shortcut.isEnabled = c.enabled;
        shortcut.modifiers = static_cast<quint8>(c.modifiers);
        const auto keys = AppMenus::transferShortcut(shortcut);
        // A null QString equals an empty one, so an absent shortcut matches the rows without keys.
        EXPECT_EQ(keys ? keys->toString() : QString(), QString::fromLatin1(c.expected))
            << c.modifiers;
    }
}

// Answers at once, so a quit needs no dialog; discarding keeps it independent of a save.
struct AcceptingPrompts final : QuitPrompts {
    QCoro::Task<bool> confirmStop(AppLanguage) override { co_return true; }
    QCoro::Task<bool> confirmDiscardUnsent(int, AppLanguage) override { co_return true; }
    QCoro::Task<SaveAnswer> confirmSave(AppLanguage) override { co_return SaveAnswer::discard; }
};

TEST(AppMenusTest, FollowTheModelInOneRefreshAndQuitThroughTheQuitFlow) {
    testing::ModelServices services;
    const auto model = services.makeModel();
    AcceptingPrompts prompts;
    ShellViewModel shell(*model);
    QuitFlow quit(shell, prompts);
    int quits = 0;
    quit.setQuitApplication([&] { ++quits; });
    WindowRegistry windows;
    AppController controller(*model, windows, quit);
    QMenuBar bar;
    AppMenus menus(shell, controller, bar);
    const QList<QAction*> top = bar.actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[1]->text(), QStringLiteral("Fichier"));
    // The pointer is kept across the refresh below, so the menus must update this action in place
    // rather than replace it.
    QAction* save = top[1]->menu()->actions().value(0);
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());

    AppModelTestAccess(*model).setAppLanguage(AppLanguage::italian);
    // Language and unsaved state both change before events run, so one refresh has to carry both.
    AppModelTestAccess(*model).setConfigurationNeedsSaving(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(top[2]->menu()->actions().value(2)->text(), QStringLiteral("Aiuto Vistrel"));
    // The menus' own keys, not only the window titles they share, are found in the tables.
    EXPECT_EQ(top[2]->text(), QStringLiteral("Aiuto"));
    EXPECT_EQ(top[0]->menu()->actions().last()->text(), QStringLiteral("Esci da Vistrel"));
    EXPECT_TRUE(save->isEnabled());

    QAction* quitItem = top[0]->menu()->actions().last();
    EXPECT_EQ(quitItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The model still has unsaved changes, so the flow gets past them through the discard answer.
    // It may finish later, hence the wait.
    quitItem->trigger();
    EXPECT_TRUE(testing::waitUntil([&] { return quits == 1; }));
}

} // namespace
} // namespace vistrel
