// The settings section driven as a user drives it, on the real model: the tabs and how they fit,
// the whole screen during a reset, the save button here and on the deployment screen, the
// switches and what they store, the quick-access page's matrix, the update line on the model's
// clock, the keyboard, and the inputs that must not break it.
#include "ui/settings/SettingsView.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "app/viewmodels/SettingsViewModel.h"
#include "core/TaskHandle.h"
#include "model/ManualTransferSettings.h"
#include "platform/InMemoryCredentialStore.h"
#include "support/Gate.h"
#include "support/WaitFor.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/archives/ConfigurationArchivePage.h"
#include "ui/archives/ConfigurationResetSheet.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/AppErrorBanner.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/Switch.h"
#include "ui/design/UnderlineTab.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/profiles/DefaultProfilePicker.h"
#include "ui/settings/GeneralSettingsPage.h"
#include "ui/settings/ManualTransferSettingsView.h"
#include "ui/settings/SaveChangesButton.h"
#include "ui/settings/SettingsCards.h"
#include "ui/settings/SettingsPages.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/settings/SettingsTexts.h"
#include "ui/settings/ShortcutSettingsView.h"
#include "ui/sync/CloudSyncActivationSheet.h"
#include "ui/sync/SyncView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::SettingsScreen;
using Titles = FittingTabBar::Titles;

// Measures the row the bar would need in each of its three forms, not just the one it shows: the
// tabs' size hints plus one gap between neighbours, so four tabs count three gaps. The result is
// indexed by the enum's value, which must stay within 0 to 2 and in the order the fitting rule
// expects.
std::array<int, 3> rowWidths(const FittingTabBar& bar) {
    std::array<int, 3> widths{};
    for (const Titles titles : {Titles::all, Titles::selected, Titles::none}) {
        int width = 0;
        for (int index = 0; index < bar.count(); ++index)
            width += bar.tab(titles, index)->sizeHint().width();
        widths[std::size_t(titles)] = width + (bar.count() - 1) * FittingTabBar::tabSpacing;
    }
    return widths;
}

// The selected page is kept by the model and not by the view, which is why a section built anew
// comes back to it. The view is read again through the screen after reopening, since pointers into
// the old section must not be used any more.
TEST(SettingsViewTest, ATabPicksThePageAndTheSectionReopensOnIt) {
    SettingsScreen screen;
    EXPECT_EQ(screen.view->shownPage(), screen.view->generalPage());
    SettingsScreen::click(screen.view->tabBar()->tab(2));
    EXPECT_EQ(screen.model->selectedSettingsPage(), SettingsPage::quickAccess);
    EXPECT_EQ(screen.view->shownPage(), screen.view->quickAccessPage());
    EXPECT_EQ(screen.view->tabBar()->selectedIndex(), 2);
    screen.reopen();
    EXPECT_EQ(screen.view->shownPage(), screen.view->quickAccessPage());
    EXPECT_TRUE(screen.view->tabBar()->tab(2)->isSelected());
}

TEST(SettingsViewTest, TheTabsDropTheirTitlesAsTheScreenNarrowsWhateverTheTextSize) {
    const struct {
        int width;
        Titles titles;
    } cases[] = {{1000, Titles::all}, {400, Titles::selected}, {250, Titles::none}};
    // The expected forms are the same at both text sizes, so the three widths must leave room for
    // the larger text as well. A new screen for each size keeps one pass from handing its
    // selection to the next.
    for (const AppTextSize size : {AppTextSize::standard, AppTextSize::large}) {
        SettingsScreen screen;
        setEnvironmentTextSize(screen.window.get(), size);
        // Lifted so that the window can really go down to 250; a resize stops at the minimum
        // width.
        screen.window->setMinimumWidth(0);
        for (const auto& c : cases) {
            screen.resize(c.width);
            const FittingTabBar& bar = *screen.view->tabBar();
            EXPECT_EQ(bar.shownTitles(), c.titles) << c.width << " at " << int(size);
            // The line above fixes the form by hand, this one works it out again from the measured
            // tabs and the rule, so a bar that ignores its own measurements is caught. The two
            // enums are different types and are compared by number, so their values must stay in
            // the same order.
            EXPECT_EQ(int(bar.shownTitles()),
                      int(fittingTabTitles(rowWidths(bar), screen.view->width())))
                << c.width;
        }
        // The selection moves the one title shown.
        screen.resize(400);
        // At 400 only the selected tab has a title, so the click must both give the last tab its
        // title and take the first one's away.
        SettingsScreen::click(screen.view->tabBar()->tab(3));
        EXPECT_TRUE(screen.view->tabBar()->tab(3)->showsTitle());
        EXPECT_FALSE(screen.view->tabBar()->tab(0)->showsTitle());
    }
}

// The boundaries put the margins at 48 in all: a row of 500 needs 548 and gives way at 547, a row
// of 300 needs 348 and gives way at 347. The last case has room for less than the 150 the icons
// need, and still gets the icons, because there is nothing shorter to fall back on.
TEST(SettingsViewTest, TheFittingRuleTakesTheFirstRowThatFitsTheScreenLessItsMargins) {
    const struct {
        std::array<int, 3> widths;
        int screen;
        TabTitles titles;
    } cases[] = {
        {{500, 300, 150}, 548, TabTitles::allTitles},
        {{500, 300, 150}, 547, TabTitles::selectedTitle},
        {{500, 300, 150}, 348, TabTitles::selectedTitle},
        {{500, 300, 150}, 347, TabTitles::iconsOnly},
        {{500, 300, 150}, 100, TabTitles::iconsOnly},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittingTabTitles(c.widths, c.screen), c.titles) << c.screen;
}

// A keyring whose removals wait at a gate: a reset that reaches the profiles' passwords stays
// there until the test lets it go on.
class HeldKeyring final : public CredentialStore {
public:
    // Public so that the test can close it before the reset starts and open it once the checks are
    // done.
    testing::Gate removing;

    // Everything but the removal goes straight to the in-memory store, so the model finds a
    // keyring that behaves normally until it deletes something.
    QCoro::Task<bool> hasPassword(QString account) override {
        co_return co_await m_store.hasPassword(std::move(account));
    }
    QCoro::Task<std::optional<QString>> password(QString account, bool interaction) override {
        co_return co_await m_store.password(std::move(account), interaction);
    }
    QCoro::Task<void> savePassword(QString password, QString account) override {
        co_await m_store.savePassword(std::move(password), std::move(account));
    }
    QCoro::Task<void> deletePassword(QString account) override {
        // The wait comes before the removal: while the gate is closed the password is still stored
        // and the reset that asked for its removal cannot finish. Nothing blocks the thread, so
        // the test can look at the section in the meantime.
        auto passing = removing.pass();
        co_await passing;
        co_await m_store.deletePassword(std::move(account));
    }

private:
    InMemoryCredentialStore m_store;
};

TEST(SettingsViewTest, TheManualTransferSectionStoresEachChoiceOrMarksItUnsaved) {
    SettingsScreen screen;
    screen.model->selectSettingsPage(SettingsPage::deployment);
    SettingsScreen::settle();
    auto* section = screen.view->findChild<ManualTransferSettingsView*>();
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->isVisibleTo(screen.view));
    // Reads what was written to the settings store, apart from the model's value in memory.
    // Missing bytes and bytes that cannot be decoded both come out as the default settings, so a
    // comparison with the defaults alone would not prove that something was stored.
    const auto stored = [&] {
        return ManualTransferSettings::fromData(
                   screen.fakes.settings->data(QStringLiteral("manualTransferSettings"))
                       .value_or(QByteArray()))
            .value_or(ManualTransferSettings{});
    };
    const ManualTransferSettings before = screen.model->settings().manualTransferSettings();
    // Both clicks below are expected to turn these off. If a default changed, the test stops here
    // and does not report misleading differences further down.
    ASSERT_TRUE(before.doubleClickTransfers);
    ASSERT_TRUE(before.preserveRelativePaths);

    // Automatic saving on: stored at once, one field changed.
    AppModelTestAccess(*screen.model).setAutomaticSavingEnabled(true);
    SettingsScreen::click(section->doubleClickSwitch());
    SettingsScreen::settle();
    // The whole value is compared, not only the field that was clicked, so a save that disturbs a
    // neighbouring setting fails too.
    ManualTransferSettings expected = before;
    expected.doubleClickTransfers = false;
    EXPECT_EQ(screen.model->settings().manualTransferSettings(), expected);
    EXPECT_EQ(stored(), expected);
    EXPECT_FALSE(section->doubleClickSwitch()->isChecked());

    // Off: the choice waits, unsaved, and the stored value stays.
    AppModelTestAccess(*screen.model).setAutomaticSavingEnabled(false);
    // On its circle: the row is wider than what a radio button answers on.
    QRadioButton* openFolder = section->openFolderButton();
    // Eight pixels from the left edge at half the height lands on the circle. A click in the
    // middle of a wide row could fall beside the button and change nothing.
    QTest::mouseClick(openFolder, Qt::LeftButton, {}, QPoint(8, openFolder->height() / 2));
    SettingsScreen::settle();
    ManualTransferSettings chosen = expected;
    chosen.preserveRelativePaths = false;
    // From here the model and the store differ on purpose: the model has both changes, the store
    // only the first, and the difference is what marks the settings as unsaved.
    EXPECT_EQ(screen.model->settings().manualTransferSettings(), chosen);
    EXPECT_EQ(stored(), expected);
    EXPECT_TRUE(screen.model->settings().settingsNeedSaving());
    EXPECT_TRUE(section->openFolderButton()->isChecked());
}

TEST(SettingsViewTest, NothingRespondsWhileTheConfigurationIsReset) {
    // Shared between the test, which works the gate, and the services, which delete the passwords
    // through it. It is put in place by the callback because the model must be built with it.
    auto keyring = std::make_shared<HeldKeyring>();
    SettingsScreen screen(
        {testing::completeProfile(QStringLiteral("Site"))}, QSize(1000, 820),
        [&](testing::ModelServices& fakes) { fakes.services.keychain = keyring; });
    AppModelTestAccess(*screen.model).setAutomaticSavingEnabled(false);
    screen.model->selectSettingsPage(SettingsPage::data);
    SettingsScreen::settle();
    SettingsScreen::click(screen.view->dataPage()->resetButton());
    auto* sheet = qobject_cast<ConfigurationResetSheet*>(screen.view->resetSheet());
    ASSERT_NE(sheet, nullptr);
    // The sheet asks for this word before it erases, so it is typed before the button is pressed.
    QTest::keyClicks(sheet->wordField(), QStringLiteral("EFFACER"));
    // Closed before the erase button is pressed. Closed any later, the reset could already have
    // passed the removal and finished before the checks below.
    keyring->removing.close();
    SettingsScreen::click(sheet->eraseButton());
    ASSERT_TRUE(screen.model->isResettingConfiguration());
    EXPECT_TRUE(screen.view->dataPage()->resetProgress()->isVisible());
    // Counted so that the loop cannot pass by finding nothing: with no focusable child, no
    // expectation in it would run. The search is recursive and includes hidden widgets, so pages
    // other than the one shown are checked as well. A widget also counts as disabled when one of
    // its parents is.
    int focusable = 0;
    for (QWidget* child : screen.view->findChildren<QWidget*>()) {
        if (child->focusPolicy() == Qt::NoFocus)
            continue;
        ++focusable;
        EXPECT_FALSE(child->isEnabled())
            << child->metaObject()->className() << ' ' << child->objectName().toStdString();
    }
    EXPECT_GT(focusable, 20);
    // Lets the removal go on, then waits for the reset's own task before looking at anything.
    // Settling alone would not promise that the whole reset had ended.
    keyring->removing.open();
    testing::waitFor(
        vistrel::waitFor(screen.view->dataPage()->archivePage()->viewModel().resetTask()));
    SettingsScreen::settle();
    EXPECT_FALSE(screen.model->isResettingConfiguration());
    // The section, a tab and the reset button are each checked, since enabling the section again
    // does not enable a child that was disabled on its own.
    EXPECT_TRUE(screen.view->isEnabled());
    EXPECT_TRUE(screen.view->tabBar()->tab(1)->isEnabled());
    EXPECT_TRUE(screen.view->dataPage()->resetMessage()->isVisible());
    EXPECT_TRUE(screen.view->dataPage()->resetButton()->isEnabled());
}

// The deployment screen with its save button placed, as the root view builds it.
struct DeploymentWindow {
    // Uses the view models of the given screen, so its button and the one in the settings act on
    // the same model and the same unsaved changes. The screen must outlive this window for the
    // same reason.
    explicit DeploymentWindow(SettingsScreen& screen) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new DeploymentView(*screen.viewModels);
        placeSaveChangesButton(*view, *screen.viewModels);
        layout->addWidget(view);
        window.resize(1000, 700);
        window.show();
        SettingsScreen::settle();
    }
    SaveChangesButton* button() const { return view->findChild<SaveChangesButton*>(); }
    // Owns the view through its layout; the pointer below only refers to it and must not be
    // deleted.
    QWidget window;
    DeploymentView* view = nullptr;
};

TEST(SettingsViewTest, TheSaveButtonShowsOnlyForManualSavingAndWritesOncePerPress) {
    SettingsScreen screen;
    DeploymentWindow deployment(screen);
    AppModelTestAccess access(*screen.model);
    // Index 0 is the button in the settings section, index 1 the one on the deployment screen. The
    // order matters below, where their names and presses are told apart.
    const auto buttons = [&] {
        return std::array<SaveChangesButton*, 2>{screen.view->saveButton(), deployment.button()};
    };
    for (SaveChangesButton* button : buttons()) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isHidden());
    }
    // The slot has to go along with its button, otherwise the deployment screen would keep a place
    // with nothing in it.
    EXPECT_FALSE(deployment.view->slot(QStringLiteral("saveChangesButtonSlot"))->isVisible());

    access.setAutomaticSavingEnabled(false);
    SettingsScreen::settle();
    for (SaveChangesButton* button : buttons()) {
        EXPECT_TRUE(button->isVisible());
        // Showing and being enabled are separate rules: manual saving makes the button visible,
        // and only an unsaved change lets it be pressed.
        EXPECT_FALSE(button->button()->isEnabled()) << "nothing is unsaved";
    }
    // The two places word the same action differently, short in the settings and in full on the
    // deployment screen.
    EXPECT_EQ(buttons()[0]->button()->accessibleName(), QStringLiteral("Enregistrer"));
    EXPECT_EQ(buttons()[1]->button()->accessibleName(),
              QStringLiteral("Enregistrer les modifications"));

    screen.model->settings().chooseAppearance(AppAppearance::dark);
    SettingsScreen::settle();
    ASSERT_TRUE(screen.model->hasUnsavedChanges());
    for (SaveChangesButton* button : buttons())
        EXPECT_TRUE(button->button()->isEnabled());
    // The change is still unsaved here, so it is the phase alone that disables the buttons. Going
    // back to ready must enable them again for the press below.
    access.setPhase(AppPhase::Kind::analyzing);
    SettingsScreen::settle();
    for (SaveChangesButton* button : buttons())
        EXPECT_FALSE(button->button()->isEnabled()) << "busy";
    access.setPhase(AppPhase::Kind::ready);
    SettingsScreen::settle();

    // Attached before the press so that it sees the start as well as the end. One save changes the
    // flag twice, to true and back to false; a second save would bring the count to four.
    QSignalSpy saving(screen.model.get(), &AppModel::isSavingChangesChanged);
    QTest::mouseClick(buttons()[1]->button(), Qt::LeftButton);
    // Checked without settling first: the button must be off as soon as the press returns, or a
    // quick second press could start another save.
    EXPECT_FALSE(buttons()[1]->button()->isEnabled()) << "saving";
    // One more press on the same button and one on the other, both while the first save runs.
    // Neither may start a save of its own.
    QTest::mouseClick(buttons()[1]->button(), Qt::LeftButton);
    QTest::mouseClick(buttons()[0]->button(), Qt::LeftButton);
    testing::waitFor(screen.model->waitForConfigurationSaves());
    SettingsScreen::settle();
    EXPECT_EQ(saving.count(), 2) << "one save, started and ended";
    EXPECT_FALSE(screen.model->hasUnsavedChanges());
    // The model's flag alone would not show that anything was written, so the store is read as
    // well.
    EXPECT_EQ(screen.fakes.settings->value(QStringLiteral("appAppearance")),
              SettingValue(QStringLiteral("dark")));
    for (SaveChangesButton* button : buttons())
        EXPECT_FALSE(button->button()->isEnabled());
}

TEST(SettingsViewTest, TheCardsSwitchesStoreTheirKeysAndWordTheirNotes) {
    SettingsScreen screen;
    AutomaticSavingCard* saving = screen.view->generalPage()->automaticSavingCard();
    // Kept before the click so that the note can be shown to have changed, whatever its first
    // wording is.
    const QString savedAtOnce = saving->note()->text();
    SettingsScreen::click(saving->toggle());
    EXPECT_FALSE(screen.model->automaticSavingEnabled());
    // The switch itself is stored at once, even though it has just turned automatic saving off.
    // Were it held back like other changes, the choice would wait for a press on the save button.
    EXPECT_EQ(screen.fakes.settings->value(QStringLiteral("automaticSavingEnabled")),
              SettingValue(false));
    EXPECT_NE(saving->note()->text(), savedAtOnce);
    EXPECT_TRUE(
        saving->note()->text().startsWith(QStringLiteral("Les modifications s’appliquent")));
    EXPECT_TRUE(screen.view->saveButton()->isVisible());

    SettingsScreen::click(screen.view->tabBar()->tab(1));
    RemoteEditingSettingsCard* editing = screen.view->deploymentPage()->remoteEditingCard();
    EXPECT_FALSE(editing->toggle()->isChecked()) << "never written reads off";
    // Automatic saving is off by now, yet the new value is expected in the store right after the
    // click: this preference does not wait for the save button either.
    SettingsScreen::click(editing->toggle());
    EXPECT_TRUE(editing->toggle()->isChecked());
    EXPECT_EQ(screen.fakes.settings->value(QStringLiteral("fileOpening.automaticallyUploadEdits")),
              SettingValue(true));
    EXPECT_TRUE(screen.model->fileOpeningPreferences().automaticallyUploadEdits());

    // During an operation both switches wait.
    AppModelTestAccess(*screen.model).setPhase(AppPhase::Kind::transferring);
    SettingsScreen::settle();
    EXPECT_FALSE(editing->toggle()->isEnabled());
    EXPECT_FALSE(saving->toggle()->isEnabled());
    EXPECT_TRUE(screen.view->deploymentPage()->manualTransferSettingsSlot() != nullptr);
}

// Each row gives a state and which of the three groups may be used in it. Without a profile only
// the connection is off; an analysis turns off all three; quitting leaves the shortcut alone;
// without a tray only the background switch is off.
TEST(SettingsViewTest, QuickAccessFollowsProfilesOperationsTheQuitAndTheTray) {
    const struct {
        const char* name;
        bool profiles;
        AppPhase phase;
        bool terminating;
        bool tray;
        bool connection, background, shortcut;
    } cases[] = {
        {"ready", true, AppPhase::Kind::ready, false, true, true, true, true},
        {"no profile", false, AppPhase::Kind::ready, false, true, false, true, true},
        {"analysing", true, AppPhase::Kind::analyzing, false, true, false, false, false},
        {"quitting", true, AppPhase::Kind::ready, true, true, false, false, true},
        {"no tray", true, AppPhase::Kind::ready, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        // A screen of its own for each row, so that a phase or a quit set by one case cannot reach
        // the next.
        SettingsScreen screen(c.profiles
                                  ? std::vector{testing::completeProfile(QStringLiteral("Site"))}
                                  : std::vector<SyncProfile>{});
        screen.view->setDesktop({c.tray, true});
        AppModelTestAccess access(*screen.model);
        access.setPhase(c.phase);
        access.setIsTerminating(c.terminating);
        screen.model->selectSettingsPage(SettingsPage::quickAccess);
        SettingsScreen::settle();
        QuickAccessSettingsPage* page = screen.view->quickAccessPage();
        EXPECT_EQ(page->automaticConnectionSwitch()->isEnabled(), c.connection) << c.name;
        EXPECT_EQ(page->defaultProfilePicker()->isEnabled(), c.connection) << c.name;
        EXPECT_EQ(page->backgroundSwitch()->isEnabled(), c.background) << c.name;
        EXPECT_EQ(page->shortcutCard()->isEnabled(), c.shortcut) << c.name;
        // With no tray the switch must also read off, and the note explains why. With a tray it
        // reads on in each row, even where it is disabled: the quitting case, for example, keeps
        // it checked.
        EXPECT_EQ(page->backgroundSwitch()->isChecked(), c.tray) << c.name;
        EXPECT_EQ(page->noTrayNote()->isVisible(), !c.tray) << c.name;
    }
}

TEST(SettingsViewTest, TheAutomaticConnectionMakesTheEditedProfileTheDefault) {
    SettingsScreen screen({testing::completeProfile(QStringLiteral("Site")),
                           testing::completeProfile(QStringLiteral("Blog"))});
    screen.model->selectSettingsPage(SettingsPage::quickAccess);
    SettingsScreen::settle();
    QuickAccessSettingsPage* page = screen.view->quickAccessPage();
    // Nothing is the default yet, but the menu already shows the profile being edited. The switch
    // below must turn what is merely shown into a stored default.
    EXPECT_EQ(screen.model->defaultProfileID(), std::nullopt);
    EXPECT_EQ(page->defaultProfilePicker()->currentData().toUuid(), screen.model->profile().id);
    SettingsScreen::click(page->automaticConnectionSwitch());
    EXPECT_TRUE(screen.model->automaticConnectionEnabled());
    EXPECT_EQ(screen.model->defaultProfileID(), screen.model->profile().id);
    // Choosing another in the menu makes it the default.
    DefaultProfilePicker* picker = page->defaultProfilePicker();
    const int blog = picker->findText(QStringLiteral("Blog"));
    // An index of -1 would mean that the profile is not in the menu. The test stops here because
    // the index is used on the profile list below.
    ASSERT_GE(blog, 0);
    picker->setCurrentIndex(blog);
    // Setting the index from code does not send this signal, which a combo box keeps for a choice
    // made by the user, so the test sends it.
    Q_EMIT picker->activated(blog);
    SettingsScreen::settle();
    // The menu's index is used on the model's profiles as it is, so this also relies on both
    // having the same order.
    EXPECT_EQ(screen.model->defaultProfileID(), screen.model->profiles().at(std::size_t(blog)).id);
}

TEST(SettingsViewTest, TheDataPageHidesTheSyncPageWithoutSyncAndOpensTheResetSheetOnlyWhenItMay) {
    SettingsScreen screen;
    screen.model->selectSettingsPage(SettingsPage::data);
    SettingsScreen::settle();
    DataSettingsPage* page = screen.view->dataPage();
    // The sync page is in its place, and shows only where this build may sync.
    EXPECT_NE(page->syncPageSlot()->findChild<SyncView*>(), nullptr);
    // The rule is asked of the view model first, then the slot is compared with it: the slot is
    // hidden because sync is not available here, not because the page failed to build it.
    EXPECT_FALSE(SettingsViewModel::showsSyncSection(*screen.model));
    EXPECT_FALSE(page->syncPageSlot()->isVisible());

    // The button still looks enabled when an archive operation starts in the same turn.
    ASSERT_TRUE(page->resetButton()->isEnabled());
    AppModelTestAccess(*screen.model).setArchiveOperationInProgress(true);
    // Pressed before settling, while the page has not yet followed the model. The press therefore
    // reaches an enabled button, and the page has to ask the model again before it opens the
    // sheet.
    QTest::mouseClick(page->resetButton(), Qt::LeftButton);
    EXPECT_EQ(screen.view->resetSheet(), nullptr);
    SettingsScreen::settle();
    EXPECT_FALSE(page->resetButton()->isEnabled());
    AppModelTestAccess(*screen.model).setArchiveOperationInProgress(false);
    SettingsScreen::settle();
    // The same press with the operation ended. It shows that the refusal above came from the
    // operation and left nothing behind that blocks the sheet.
    SettingsScreen::click(page->resetButton());
    ASSERT_NE(screen.view->resetSheet(), nullptr);
    EXPECT_EQ(screen.view->resetSheet()->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(screen.view->resetSheet()->isVisible());
    // Once dismissed, the sheet must also be forgotten by the view; the pointer is read again
    // after settling, when the closing has been handled.
    screen.view->resetSheet()->reject();
    SettingsScreen::settle();
    EXPECT_EQ(screen.view->resetSheet(), nullptr);
}

TEST(SettingsViewTest, TheUpdateLineMovesWithTheModelsClock) {
    SettingsScreen screen;
    AppModelTestAccess access(*screen.model);
    QLabel* line = screen.view->generalPage()->updateStatus();
    // No check has been recorded yet, and this is its wording before any time is known.
    EXPECT_EQ(line->text(), QStringLiteral("Jamais vérifié"));
    access.setLastUpdateCheck(screen.fakes.clock->now().addingSeconds(-30));
    SettingsScreen::settle();
    EXPECT_EQ(line->text(), QStringLiteral("Dernière vérification : il y a 30 secondes · Vistrel "
                                           "est à jour"));
    // Only the clock moves and no model value is set, so the line has to follow the time on its
    // own. The check is now 30 + 60 = 90 seconds old, which reads as one minute: whole minutes are
    // counted and the rest is dropped.
    screen.fakes.clock->advance(60);
    SettingsScreen::settle();
    EXPECT_EQ(line->text(), QStringLiteral("Dernière vérification : il y a 1 minute · Vistrel "
                                           "est à jour"));
}

TEST(SettingsViewTest, TheUpdateLineSaysWhatTheLastCheckFound) {
    // Fixed moments and a fixed time zone make the wording repeatable, since which day counts as
    // yesterday depends on the local calendar. From 09:00 on the 14th to 12:00 on the 15th is 27
    // hours and reads as yesterday, while three hours before noon is the same day and is given in
    // hours.
    const Date now = *Date::fromIso8601(QStringLiteral("2026-03-15T12:00:00Z"));
    const Date yesterday = *Date::fromIso8601(QStringLiteral("2026-03-14T09:00:00Z"));
    const QTimeZone utc = QTimeZone::utc();
    const struct {
        std::optional<Date> check;
        std::optional<QString> newer;
        AppLanguage language;
        const char* line;
    } cases[] = {
        {std::nullopt, QStringLiteral("3.0"), AppLanguage::french, "Jamais vérifié"},
        {std::nullopt, std::nullopt, AppLanguage::english, "Never checked"},
        {yesterday, std::nullopt, AppLanguage::french,
         "Dernière vérification : hier · Vistrel est à jour"},
        {yesterday, QStringLiteral("3.0"), AppLanguage::french,
         "Dernière vérification : hier · Version 3.0 disponible"},
        {yesterday, std::nullopt, AppLanguage::english,
         "Last checked: yesterday · Vistrel is "
         "up to date"},
        {now.addingSeconds(-3 * 3600), QStringLiteral("3.0"), AppLanguage::english,
         "Last checked: 3 hours ago · Version 3.0 available"},
    };
    // The first row shows which part wins: with no check recorded the line says so and leaves out
    // the newer version, even though one is given.
    for (const auto& c : cases)
        EXPECT_EQ(updateStatusLine(c.check, c.newer, now, c.language, utc),
                  QString::fromUtf8(c.line));

    // A stored version that is not newer than the running one (2.9) is not offered.
    SettingsScreen screen;
    AppModelTestAccess access(*screen.model);
    access.setLastUpdateCheck(screen.fakes.clock->now().addingSeconds(-3 * 3600));
    // Goes through the whole section, where the model's stored version is compared with the
    // running one; the table above calls the wording alone and passes the newer version in
    // directly.
    access.setAvailableUpdate(QStringLiteral("2.9"));
    SettingsScreen::settle();
    EXPECT_TRUE(screen.view->generalPage()->updateStatus()->text().endsWith(
        QStringLiteral("Vistrel est à jour")));
    access.setAvailableUpdate(QStringLiteral("3.0"));
    // During a check the line keeps what is known from the last one. Only the button changes, in
    // text and in being disabled, and the switch for the automatic checks stays usable.
    access.setIsCheckingForUpdates(true);
    SettingsScreen::settle();
    EXPECT_TRUE(screen.view->generalPage()->updateStatus()->text().endsWith(
        QStringLiteral("Version 3.0 disponible")));
    EXPECT_EQ(screen.view->generalPage()->checkNowButton()->text(), QStringLiteral("Recherche…"));
    EXPECT_FALSE(screen.view->generalPage()->checkNowButton()->isEnabled());
    EXPECT_TRUE(screen.view->generalPage()->updateSwitch()->isEnabled());
}

TEST(SettingsViewTest, LeavingWhileTheNotificationUpdateWaitsEndsCleanly) {
    SettingsScreen screen;
    // Turned off first so that the click below asks to turn notifications on, the request that has
    // to wait for an answer.
    AppModelTestAccess(*screen.model).setTransferNotificationsEnabled(false);
    // The fake client answers five seconds later on the fixture's clock, so the request stays open
    // until the test advances the time.
    screen.fakes.notifications->answerDelay = 5;
    SettingsScreen::settle();
    GeneralSettingsPage* page = screen.view->generalPage();
    SettingsScreen::click(page->notificationSwitch());
    EXPECT_TRUE(screen.view->isUpdatingNotifications());
    EXPECT_FALSE(page->notificationSwitch()->isEnabled());
    // The switch does not run ahead of the answer: it goes back to the model's value, and only the
    // progress indicator shows that a request is under way.
    EXPECT_FALSE(page->notificationSwitch()->isChecked()) << "the model's value until it turns";
    EXPECT_TRUE(page->notificationProgress()->isVisible());
    // The section goes while the desktop has not answered.
    const std::shared_ptr<TaskHandle> update = screen.view->notificationUpdate();
    // Replaces the view, so `page` must not be used from here on; the checks at the end ask the
    // new view for its page.
    screen.reopen();
    // Exactly the delay set above, which lets the answer arrive with the first section already
    // gone. The update must still reach the model, and the new section must show it.
    screen.fakes.clock->advance(5);
    testing::waitFor(vistrel::waitFor(update));
    SettingsScreen::settle();
    EXPECT_TRUE(screen.model->settings().transferNotificationsEnabled());
    EXPECT_TRUE(screen.view->generalPage()->notificationSwitch()->isChecked());
    EXPECT_TRUE(screen.view->generalPage()->notificationSwitch()->isEnabled());
}

TEST(SettingsViewTest, TheShortcutEditorEditsTheModelAndMovesThePreviewWhenNarrow) {
    SettingsScreen screen;
    screen.model->selectSettingsPage(SettingsPage::quickAccess);
    screen.view->setDesktop({true, true});
    SettingsScreen::settle();
    ShortcutSettingsView* editor = screen.view->quickAccessPage()->shortcutSettings();
    // Reads the preview's key caps from left to right on each call, so that the same expression
    // gives the state after each step.
    const auto caps = [&] {
        QStringList texts;
        for (KeyCap* cap : editor->keyCaps())
            texts << cap->text();
        return texts;
    };
    EXPECT_EQ(caps(),
              (QStringList{QStringLiteral("Ctrl"), QStringLiteral("Super"), QStringLiteral("U")}));
    EXPECT_TRUE(editor->warning()->isHidden());
    // The combination starts as Ctrl, Super and U. Taking Ctrl away leaves Super alone, one
    // modifier where two are needed, so the model stores the choice but the warning appears.
    SettingsScreen::click(editor->modifierToggles()[2]); // Ctrl off
    EXPECT_EQ(screen.model->settings().shortcutConfiguration().modifiers,
              ShortcutConfiguration::command);
    EXPECT_EQ(caps(), (QStringList{QStringLiteral("Super"), QStringLiteral("U")}));
    EXPECT_TRUE(editor->warning()->isVisible());
    EXPECT_EQ(editor->warning()->text(),
              QStringLiteral("Choisissez au moins deux modificateurs, dont Super ou Ctrl."));
    // Alt and Super make two again and the warning goes. The caps below list Alt first, so their
    // order is fixed and does not follow the order of the clicks.
    SettingsScreen::click(editor->modifierToggles()[1]); // Alt on
    EXPECT_TRUE(editor->warning()->isHidden());
    // The menu starts at A, so index 10 is K. As with other combo boxes, the signal for a user's
    // choice has to be sent by hand after setting the index.
    editor->letterMenu()->setCurrentIndex(10);
    Q_EMIT editor->letterMenu()->activated(10);
    SettingsScreen::settle();
    EXPECT_EQ(screen.model->settings().shortcutConfiguration().key, QChar(u'K'));
    EXPECT_EQ(caps(),
              (QStringList{QStringLiteral("Alt"), QStringLiteral("Super"), QStringLiteral("K")}));

    // Off: the editor waits, the switch does not; a registration failure still shows.
    SettingsScreen::click(editor->enabledSwitch());
    EXPECT_FALSE(screen.model->settings().shortcutConfiguration().isEnabled);
    EXPECT_FALSE(editor->editor()->isEnabled());
    EXPECT_TRUE(editor->enabledSwitch()->isEnabled());
    // The shortcut is off at this point, and the error must be shown all the same.
    AppModelTestAccess(*screen.model).setShortcutError(QStringLiteral("déjà utilisé"));
    SettingsScreen::settle();
    EXPECT_EQ(editor->warning()->text(), QStringLiteral("déjà utilisé"));

    EXPECT_TRUE(editor->isWide());
    screen.window->setMinimumWidth(0);
    // Narrow enough for the preview to leave the side of the modifiers and go below them; the
    // comparison of top and bottom edges checks the place itself and not only the flag.
    screen.resize(480);
    EXPECT_FALSE(editor->isWide());
    EXPECT_GT(editor->preview()->geometry().top(),
              editor->modifierToggles()[0]->parentWidget()->geometry().bottom());
}

TEST(SettingsViewTest, UnderWaylandTheEditorSaysTheShortcutIsUnavailableAndStaysUsable) {
    SettingsScreen screen;
    screen.model->selectSettingsPage(SettingsPage::quickAccess);
    // A tray, but no global shortcuts: the second flag is the one that brings the message.
    screen.view->setDesktop({true, false});
    SettingsScreen::settle();
    ShortcutSettingsView* editor = screen.view->quickAccessPage()->shortcutSettings();
    const QString unavailable =
        QStringLiteral("Le raccourci global n’est pas disponible sur ce bureau.");
    EXPECT_EQ(editor->warning()->text(), unavailable);
    SettingsScreen::click(editor->enabledSwitch());
    EXPECT_EQ(editor->warning()->text(), unavailable) << "off too";
    // On again before the next step, so that the invalid combination is judged with the shortcut
    // in use.
    SettingsScreen::click(editor->enabledSwitch());
    // Ctrl off leaves Super alone. The message about the combination then takes the place of the
    // one about the desktop, so the user still learns what is wrong with the choice.
    SettingsScreen::click(editor->modifierToggles()[2]);
    EXPECT_EQ(editor->warning()->text(),
              QStringLiteral("Choisissez au moins deux modificateurs, dont Super ou Ctrl."));
}

TEST(SettingsViewTest, EveryControlHasANameAndTheKeysReachThemInReadingOrder) {
    SettingsScreen screen;
    for (const SettingsPage page : {SettingsPage::general, SettingsPage::deployment,
                                    SettingsPage::quickAccess, SettingsPage::data}) {
        screen.model->selectSettingsPage(page);
        SettingsScreen::settle();
        QWidget* shown = screen.view->shownPage();
        // Switches are checked even when hidden, as they may appear later. Combo boxes and buttons
        // are checked only while visible, and a button only if it has no text of its own to be
        // read out.
        for (Switch* toggle : shown->findChildren<Switch*>())
            EXPECT_FALSE(toggle->accessibleName().isEmpty()) << toggle->objectName().toStdString();
        for (QComboBox* box : shown->findChildren<QComboBox*>()) {
            if (box->isVisible()) {
                EXPECT_FALSE(box->accessibleName().isEmpty()) << box->objectName().toStdString();
            }
        }
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text().isEmpty()) {
                EXPECT_FALSE(button->accessibleName().isEmpty())
                    << button->metaObject()->className() << ' '
                    << button->objectName().toStdString();
            }
        }
        // The Tab key walks the page's controls top to bottom, left to right in a row.
        QWidget* first = nullptr;
        // The focus chain is a ring, so the search starts at the tab bar and ends when it comes
        // round to it again. It stops at the first visible control of the page that Tab can reach.
        for (QWidget* widget = screen.view->tabBar()->nextInFocusChain();
             widget != screen.view->tabBar(); widget = widget->nextInFocusChain()) {
            if (shown->isAncestorOf(widget) && widget->isVisible() &&
                widget->focusPolicy() & Qt::TabFocus) {
                first = widget;
                break;
            }
        }
        // The walk below starts from this control and would have nothing to begin with on a page
        // that Tab cannot enter.
        ASSERT_NE(first, nullptr);
        QPoint previous(-1, -1);
        int reached = 0;
        // Follows the chain until it leaves the page. Hidden widgets and those that Tab skips are
        // passed over without ending the walk.
        for (QWidget* widget = first; shown->isAncestorOf(widget);
             widget = widget->nextInFocusChain()) {
            if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            const QPoint at = widget->mapTo(shown, QPoint(0, widget->height() / 2));
            // Compares vertical middles and allows half the control's height, since controls in
            // one row are seldom aligned to the pixel. After a control at y 100, one of height 30
            // may sit at 85 but not at 84.
            EXPECT_TRUE(at.y() >= previous.y() - widget->height() / 2)
                << widget->objectName().toStdString() << " before something above it";
            previous = at;
            ++reached;
        }
        // Shows that the walk really visited something, so that the order was checked on each
        // page.
        EXPECT_GT(reached, 0);
    }
    // Space turns the focused switch, as a click would.
    screen.model->selectSettingsPage(SettingsPage::general);
    SettingsScreen::settle();
    Switch* saving = screen.view->generalPage()->automaticSavingCard()->toggle();
    // The key goes to the focused widget. Automatic saving is on at the start, so one press of
    // Space must leave it off.
    saving->setFocus();
    QTest::keyClick(saving, Qt::Key_Space);
    SettingsScreen::settle();
    EXPECT_FALSE(screen.model->automaticSavingEnabled());
}

TEST(SettingsViewTest, OutsideTextsStayPlainWholeAndTheWindowOnScreen) {
    // Holds tags, a link, an ampersand and accented letters. Read as rich text it would lose its
    // tags on screen, so the comparisons below ask for the string unchanged.
    const QString markup = QStringLiteral("<b>Échec</b> <a href=\"x\">ici</a> & <i>là</i>");
    const QString longName = QString(300, u'n');
    SettingsScreen screen({testing::completeProfile(QStringLiteral("<b>Site</b>")),
                           testing::completeProfile(longName)});
    AppModelTestAccess access(*screen.model);
    access.setErrorMessage(markup);
    // Two runs of 5000 and 4999 letters around a single space: almost nowhere to break a line,
    // which is the worst case for a banner that has to wrap.
    access.setBackupError(QString(10'000, u'x').replace(5000, 1, QStringLiteral(" ")));
    SettingsScreen::settle();
    const std::vector<AppErrorBanner*> banners = screen.view->errorBanners()->banners();
    // The two texts differ, so each gets its own banner, the error message first and the backup
    // error second. The size is asserted because both are indexed below.
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0]->message(), markup);
    EXPECT_EQ(banners[0]->messageText()->text(), markup);
    // The banners wrap: nothing asks the window to grow past the width it has.
    EXPECT_LE(screen.window->minimumSizeHint().width(), 1000);
    EXPECT_EQ(screen.window->width(), 1000);
    EXPECT_LE(banners[1]->width(), screen.view->width());

    screen.model->selectSettingsPage(SettingsPage::quickAccess);
    SettingsScreen::settle();
    DefaultProfilePicker* picker = screen.view->quickAccessPage()->defaultProfilePicker();
    EXPECT_EQ(picker->itemText(0), QStringLiteral("<b>Site</b>"));
    // Selects the profile with the 300-letter name. The box stays within its ideal width, and the
    // tooltip is where the whole name can still be read.
    picker->setSelection(screen.model->profiles().at(1).id);
    SettingsScreen::settle();
    EXPECT_LE(picker->width(), DefaultProfilePicker::idealWidth);
    EXPECT_TRUE(picker->toolTip().contains(longName));

    // A stored combination with a bit no key makes shows the validation text.
    ShortcutConfiguration stored;
    // Three bits are set, 1, 4 and 16, so merely counting at least two would let it pass. The
    // warning has to come from the bit that matches no modifier.
    stored.modifiers = 0x15;
    access.setShortcutConfiguration(stored);
    SettingsScreen::settle();
    EXPECT_EQ(screen.view->quickAccessPage()->shortcutSettings()->warning()->text(),
              QStringLiteral("Choisissez au moins deux modificateurs, dont Super ou Ctrl."));
}

} // namespace
} // namespace vistrel
