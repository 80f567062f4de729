// Pictures of the settings section's states through the shared harness: French light and dark,
// Italian and the long-text table, each checked for cut-off texts.
#include "platform/AppFileLocationError.h"
#include "support/ScreenPictures.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/settings/GeneralSettingsPage.h"
#include "ui/settings/SaveChangesButton.h"
#include "ui/settings/SettingsPages.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/ShortcutSettingsView.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::SettingsScreen;

// Every state goes through here: the pending model changes are settled first, then the harness
// takes its standard variants of the window. Tests can therefore set model values and call this at
// once, without settling themselves.
void picture(SettingsScreen& screen, const QString& state,
             AppTextSize size = AppTextSize::standard) {
    SettingsScreen::settle();
    testing::pictureStandardVariants(*screen.window, state, size);
}

// Scrolls the section so that `part` is at the top of what shows.
void scrollTo(SettingsScreen& screen, QWidget* part) {
    // The first settle gives the page its final layout, since both the position read below and the
    // scroll bar's range depend on it; the second lets the scrolled view catch up.
    SettingsScreen::settle();
    QScrollArea* scroll = screen.view->scrollArea();
    // The position is taken in the scrolled content's own coordinates, so it does not depend on
    // where the view stands now. Eight pixels stay free above the part: one at y 300 scrolls to
    // 292. The scroll bar clamps the value to its range, so a part at y 5 gives -3 and ends at 0,
    // and a part near the end may show lower than the top.
    scroll->verticalScrollBar()->setValue(part->mapTo(scroll->widget(), QPoint(0, 0)).y() - 8);
    SettingsScreen::settle();
}

TEST(SettingsScreensTest, EachPage) {
    SettingsScreen screen({testing::completeProfile(QStringLiteral("Site")),
                           testing::completeProfile(QStringLiteral("Blog"))},
                          QSize(1000, 1500));
    picture(screen, QStringLiteral("general"));
    // The general page was pictured before the loop because the section opens on it; the loop only
    // visits the pages that need a selection.
    for (const auto& [page, name] : {std::pair{SettingsPage::deployment, "deployment"},
                                     std::pair{SettingsPage::quickAccess, "quick-access"},
                                     std::pair{SettingsPage::data, "data"}}) {
        screen.model->selectSettingsPage(page);
        picture(screen, QString::fromLatin1(name));
    }
    // Back to the first page, since the loop leaves the data page selected. The state name is that
    // of the first picture, and only the text size passed along differs.
    screen.model->selectSettingsPage(SettingsPage::general);
    picture(screen, QStringLiteral("general"), AppTextSize::large);
}

TEST(SettingsScreensTest, TabFittings) {
    SettingsScreen screen(std::vector{testing::completeProfile(QStringLiteral("Site"))},
                          QSize(1000, 200));
    // A widget cannot be resized below its minimum width, so the minimum goes before the 400 and
    // 250 steps.
    screen.window->setMinimumWidth(0);
    // The header and the tab bar alone: the root view never gives a section less than 560
    // points, the tab bar fits itself to whatever it is given.
    screen.view->scrollArea()->hide();
    // One width for each way the tabs can show: all titles at 1000, the selected one at 400, icons
    // alone at 250. SettingsViewTest checks the same three widths by value.
    for (const int width : {1000, 400, 250}) {
        screen.resize(width);
        picture(screen, QStringLiteral("tabs-%1").arg(width));
    }
}

TEST(SettingsScreensTest, SaveButtonHereAndOnTheDeploymentScreen) {
    SettingsScreen screen;
    AppModelTestAccess access(*screen.model);
    // The button shows only while automatic saving is off, and is enabled only with something
    // unsaved, hence the appearance change that follows.
    access.setAutomaticSavingEnabled(false);
    screen.model->settings().chooseAppearance(AppAppearance::dark);
    picture(screen, QStringLiteral("save-button"));

    // Declared after the screen, so it is destroyed first: the deployment view inside it refers to
    // the screen's view models.
    QWidget window;
    window.setObjectName(QStringLiteral("deploymentWindow"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding it to the layout hands it to the window, which deletes it.
    // It shares the screen's view models, so the unsaved appearance enables its button too.
    auto* deployment = new DeploymentView(*screen.viewModels);
    placeSaveChangesButton(*deployment, *screen.viewModels);
    layout->addWidget(deployment);
    window.resize(1000, 700);
    window.show();
    SettingsScreen::settle();
    testing::pictureStandardVariants(window, QStringLiteral("deployment-with-save-button"));
}

TEST(SettingsScreensTest, Banners) {
    SettingsScreen screen;
    AppModelTestAccess access(*screen.model);
    // The error is given as a function of the language, not as a finished text, so it can be
    // worded again for each language pictured. An error without a user message becomes an empty
    // string.
    access.setAppFilesError(
        WordedText::of([](AppLanguage language, const TranslationTables& tables) {
            return AppFileLocationError(AppFileLocationError::Case::unavailable)
                .userMessage(false, language, tables)
                .value_or(QString());
        }));
    picture(screen, QStringLiteral("banner-with-action"));
    // Cleared so that the next picture holds only the two messages set below. Those differ by
    // nothing but the white space that ends the second.
    access.setAppFilesError(std::nullopt);
    access.setErrorMessage(QStringLiteral("La sauvegarde automatique a échoué."));
    access.setBackupError(QStringLiteral("La sauvegarde automatique a échoué.  \n"));
    picture(screen, QStringLiteral("banner-merged"));
}

TEST(SettingsScreensTest, GeneralPageStates) {
    SettingsScreen screen;
    AppModelTestAccess access(*screen.model);
    QWidget* notifications =
        screen.view->generalPage()->findChild<QWidget*>(QStringLiteral("notificationCard"));
    access.setTransferNotificationsEnabled(false);
    access.setTransferNotificationMessage(
        WordedText::key(QStringLiteral("Les notifications sont désactivées dans le bureau. "
                                       "Autorisez Vistrel dans les Paramètres du bureau > "
                                       "Notifications.")));
    scrollTo(screen, notifications);
    picture(screen, QStringLiteral("notification-message"));

    scrollTo(screen, screen.view->generalPage()->findChild<QWidget*>(QStringLiteral("updateCard")));
    picture(screen, QStringLiteral("update-never-checked"));
    // Counted back from the fixture's clock and not the system's, so the age in the picture is the
    // same on each run. The update states build on one another: this check time stays for the two
    // pictures after it.
    access.setLastUpdateCheck(screen.fakes.clock->now().addingSeconds(-3 * 3600));
    picture(screen, QStringLiteral("update-up-to-date"));
    access.setAvailableUpdate(QStringLiteral("3.0"));
    picture(screen, QStringLiteral("update-newer"));
    access.setIsCheckingForUpdates(true);
    picture(screen, QStringLiteral("update-checking"));

    // The check is ended first, so that the language pictures do not carry the busy update card
    // along.
    access.setIsCheckingForUpdates(false);
    screen.model->chooseLanguage(AppLanguage::english);
    scrollTo(screen,
             screen.view->generalPage()->findChild<QWidget*>(QStringLiteral("languageCard")));
    picture(screen, QStringLiteral("translation-note"));
}

TEST(SettingsScreensTest, QuickAccessWithoutProfilesOrTray) {
    SettingsScreen screen({}, QSize(1000, 1100));
    screen.model->selectSettingsPage(SettingsPage::quickAccess);
    // The first flag stands for the tray, the second for global shortcuts: here no tray, but
    // shortcuts available.
    screen.view->setDesktop({false, true});
    picture(screen, QStringLiteral("quick-access-no-profile-no-tray"));
}

TEST(SettingsScreensTest, ShortcutStates) {
    SettingsScreen screen(std::vector{testing::completeProfile(QStringLiteral("Site"))},
                          QSize(1000, 1100));
    AppModelTestAccess access(*screen.model);
    screen.model->selectSettingsPage(SettingsPage::quickAccess);
    screen.view->setDesktop({true, true});
    scrollTo(screen, screen.view->quickAccessPage()->shortcutCard());
    picture(screen, QStringLiteral("shortcut-valid"));
    // A copy of the model's value, changed field by field and set back whole, so the key stays the
    // same through all the states. A single modifier is one too few and gives the invalid state.
    ShortcutConfiguration shortcut = screen.model->settings().shortcutConfiguration();
    shortcut.modifiers = ShortcutConfiguration::command;
    access.setShortcutConfiguration(shortcut);
    picture(screen, QStringLiteral("shortcut-invalid"));
    shortcut.modifiers = ShortcutConfiguration::command | ShortcutConfiguration::option |
                         ShortcutConfiguration::control | ShortcutConfiguration::shift;
    shortcut.isEnabled = false;
    access.setShortcutConfiguration(shortcut);
    picture(screen, QStringLiteral("shortcut-off"));
    // Switched on again before the error is set, so that the picture shows a live shortcut refused
    // and not one that is off.
    shortcut.isEnabled = true;
    access.setShortcutConfiguration(shortcut);
    access.setShortcutError(QStringLiteral("Ce raccourci est déjà utilisé par le bureau ou une "
                                           "autre application. Choisissez une autre combinaison."));
    picture(screen, QStringLiteral("shortcut-taken"));
    // Without this the error would stay in the model and compete with the desktop's own message in
    // the next picture.
    access.setShortcutError(std::nullopt);
    screen.view->setDesktop({true, false});
    picture(screen, QStringLiteral("shortcut-wayland"));
    screen.view->setDesktop({true, true});
    screen.window->setMinimumWidth(0);
    screen.resize(560);
    // Narrowing lays the page out again and can move the card, so the earlier scroll position no
    // longer holds.
    scrollTo(screen, screen.view->quickAccessPage()->shortcutCard());
    picture(screen, QStringLiteral("shortcut-narrow"));
}

TEST(SettingsScreensTest, ResetRunningAndDone) {
    SettingsScreen screen;
    AppModelTestAccess access(*screen.model);
    screen.model->selectSettingsPage(SettingsPage::data);
    SettingsScreen::settle();
    scrollTo(screen, screen.view->dataPage()->resetCard());
    access.setIsResettingConfiguration(true);
    picture(screen, QStringLiteral("reset-running"));
    // The running state ends before the message is set, as the two pictures stand for successive
    // moments.
    access.setIsResettingConfiguration(false);
    access.setConfigurationResetMessage(
        WordedText::key(QStringLiteral("Les réglages par défaut ont été restaurés et les profils "
                                       "supprimés. Les fichiers de sauvegarde existants sont "
                                       "conservés.")));
    picture(screen, QStringLiteral("reset-done"));
}

} // namespace
} // namespace vistrel
