// The sync page on the real model over a memory cloud: the state rows, the switch, the
// account form and its bad input, the removal, the cards, the keyboard; pictured in each
// state through the shared harness.
#include "ui/sync/SyncView.h"

#include "SyncScreenFixture.h"
#include "app/viewmodels/SyncViewModel.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/Switch.h"
#include "ui/design/SymbolIcon.h"
#include "ui/sync/CloudSyncActivationSheet.h"
#include "ui/sync/SyncAccountSection.h"
#include "ui/sync/SyncDates.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::SyncScreen;
using ActivityKind = CloudSyncActivity::Kind;

// Asks whether the widget or a parent inside the window has been hidden, leaving aside whether the
// window itself is on screen. Plain `isVisible()` would also depend on the latter.
bool isShownWidget(const QWidget* widget) {
    return widget->isVisibleTo(widget->window());
}

// Puts the page through six combinations of sync on or off and activity, and checks the row, the
// switch and the button against a table. The end covers the "up to date" text with and without a
// last success.
TEST(SyncViewTest, TheStatusRowSwitchAndSyncButtonFollowEachState) {
    SyncScreen screen;
    SyncView& page = *screen.page;
    AppModelTestAccess access(*screen.model);
    CloudSyncState state = screen.model->cloudSync().cloudSyncState();
    // Gives the state a last success taken from the fake clock, so that the text checked below has
    // a known date.
    state.lastSuccessAt = screen.fakes.clock->now();
    access.setCloudSyncState(state);
    struct Case {
        const char* name;
        bool enabled;
        CloudSyncActivity activity;
        bool statusRow;
        bool switchEnabled;
        bool syncNowShown;
        bool syncNowEnabled;
    };
    // While syncing, the switch is locked and the sync button hidden, whether sync is on or off.
    // "off-failed" is the mixed case: the button shows but stays disabled because sync is off,
    // while the switch works so that the user can turn it on.
    const Case cases[] = {
        {"off", false, {}, false, true, false, false},
        {"off-syncing", false, {ActivityKind::syncing}, true, false, false, false},
        {"off-failed", false, CloudSyncActivity::failedWith(CloudSyncFailure::unavailable), true,
         true, true, false},
        {"up-to-date", true, {}, true, true, true, true},
        {"syncing", true, {ActivityKind::syncing}, true, false, false, false},
        {"failed", true, CloudSyncActivity::failedWith(CloudSyncFailure::quotaExceeded), true, true,
         true, true},
    };
    for (const Case& c : cases) {
        screen.show(c.enabled, c.activity);
        EXPECT_EQ(isShownWidget(page.statusRow()), c.statusRow) << c.name;
        EXPECT_EQ(page.syncSwitch()->isChecked(), c.enabled) << c.name;
        EXPECT_EQ(page.syncSwitch()->isEnabled(), c.switchEnabled) << c.name;
        EXPECT_EQ(isShownWidget(page.syncNowButton()), c.syncNowShown) << c.name;
        // A hidden button's enabled state doesn't matter to the user, so it is compared only where
        // the button shows.
        if (c.syncNowShown) {
            EXPECT_EQ(page.syncNowButton()->isEnabled(), c.syncNowEnabled) << c.name;
        }
        EXPECT_EQ(isShownWidget(page.statusBusy()), c.activity.kind == ActivityKind::syncing)
            << c.name;
        testing::pictureStandardVariants(screen.window, QString::fromLatin1(c.name));
    }
    screen.show(true, {});
    // The clock's time serves both as the date of the success and as the present, so the expected
    // text is that of a sync finished just now.
    EXPECT_EQ(page.statusText()->text(),
              QStringLiteral("À jour · 1 profil(s) · ") +
                  syncScreen::lastSuccessText(screen.fakes.clock->now(), screen.fakes.clock->now(),
                                              AppLanguage::french));
    // With no last success a dash takes the place of the date, and the rest of the line stays.
    state.lastSuccessAt.reset();
    access.setCloudSyncState(state);
    screen.settle();
    EXPECT_EQ(page.statusText()->text(), QStringLiteral("À jour · 1 profil(s) · —"));
}

// Built without a stored account: the form is open from the start, with no Cancel and no note
// about changing, as there is no earlier account to return to. The switch stays locked until there
// is one.
TEST(SyncViewTest, WithoutAnAccountTheFormShowsAndTheSwitchWaits) {
    SyncScreen screen(false);
    SyncView& page = *screen.page;
    EXPECT_FALSE(page.syncSwitch()->isEnabled());
    EXPECT_FALSE(isShownWidget(page.statusRow()));
    SyncAccountSection& account = *page.accountSection();
    EXPECT_TRUE(isShownWidget(account.addressField()));
    EXPECT_FALSE(isShownWidget(account.cancelButton())) << "nothing to go back to";
    EXPECT_FALSE(isShownWidget(account.changeNote()));
    // Nothing has been typed yet, and an empty form can't be submitted.
    EXPECT_FALSE(account.submitButton()->isEnabled());
    EXPECT_EQ(account.addressField()->placeholderText(), QStringLiteral("https://"));
    EXPECT_EQ(account.passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(account.passphraseField()->echoMode(), QLineEdit::Password);
    testing::pictureStandardVariants(screen.window, QStringLiteral("form-empty"));
}

// Runs each listed failure through the status row. Three of them are cured by editing the account
// and show that button; the other four offer another try with the sync button. The last part
// follows the account button into the form.
TEST(SyncViewTest, EachFailureShowsItsSymbolAndRemedy) {
    SyncScreen screen;
    SyncView& page = *screen.page;
    struct Case {
        CloudSyncFailure failure;
        const char* name;
        Symbol symbol;
        bool changesAccount;
    };
    // `unavailable` alone has the warning cloud; the rest use the slashed one. `changesAccount`
    // picks which of the two buttons the row shows.
    const Case cases[] = {
        {CloudSyncFailure::noAccount, "no-account", Symbol::icloudSlash, true},
        {CloudSyncFailure::disabledForApp, "disabled-for-app", Symbol::icloudSlash, true},
        {CloudSyncFailure::passphraseNeeded, "passphrase-needed", Symbol::icloudSlash, true},
        {CloudSyncFailure::unavailable, "unavailable", Symbol::exclamationmarkIcloud, false},
        {CloudSyncFailure::quotaExceeded, "quota-exceeded", Symbol::icloudSlash, false},
        {CloudSyncFailure::deletedByUser, "deleted-by-user", Symbol::icloudSlash, false},
        {CloudSyncFailure::changesNotSaved, "changes-not-saved", Symbol::icloudSlash, false},
    };
    for (const Case& c : cases) {
        screen.show(true, CloudSyncActivity::failedWith(c.failure));
        EXPECT_EQ(page.statusSymbol()->symbol(), c.symbol) << c.name;
        // The message key is the French sentence itself, so in this French page the label equals
        // the key.
        EXPECT_EQ(page.statusText()->text(), syncScreen::failureMessageKey(c.failure)) << c.name;
        // The two buttons exclude each other: where one is shown the other is hidden, hence the
        // negation in the next check.
        EXPECT_EQ(isShownWidget(page.changeAccountButton()), c.changesAccount) << c.name;
        EXPECT_EQ(isShownWidget(page.syncNowButton()), !c.changesAccount) << c.name;
        testing::pictureStandardVariants(screen.window,
                                         QStringLiteral("failure-") + QString::fromLatin1(c.name));
    }
    // "Modifier le compte…" opens the form on the field to fix.
    screen.show(true, CloudSyncActivity::failedWith(CloudSyncFailure::passphraseNeeded));
    // The failure left on screen is `passphraseNeeded`, so the focus must land in the passphrase
    // field and not in the first field, while the address is filled in from the stored account.
    QTest::mouseClick(page.changeAccountButton(), Qt::LeftButton);
    screen.settle();
    SyncAccountSection& account = *page.accountSection();
    EXPECT_TRUE(account.isFormShown());
    EXPECT_TRUE(account.passphraseField()->hasFocus());
    EXPECT_EQ(account.addressField()->text(), testing::sampleAccount.address.toString());
}

// Sync is on and idle throughout, so whatever locks the switch and the button comes from the app's
// phase or from unsaved changes. The test then goes past the locked switch to the view model, and
// last uses the switch normally.
TEST(SyncViewTest, NothingMaySwitchWhileAnOperationRunsOrChangesWaitToBeSaved) {
    SyncScreen screen;
    SyncView& page = *screen.page;
    AppModelTestAccess access(*screen.model);
    screen.show(true, {});
    using Phase = AppPhase::Kind;
    // `blocked` is the expected answer for the phase: running work locks both controls, while
    // ready, awaiting confirmation and completed leave them usable.
    struct Case {
        Phase phase;
        bool blocked;
    };
    for (const Case& c :
         {Case{Phase::testingConnection, true}, Case{Phase::analyzing, true},
          Case{Phase::transferring, true}, Case{Phase::stopping, true}, Case{Phase::ready, false},
          Case{Phase::awaitingConfirmation, false}, Case{Phase::completed, false}}) {
        access.setPhase(AppPhase(c.phase));
        screen.settle();
        EXPECT_EQ(page.syncSwitch()->isEnabled(), !c.blocked) << int(c.phase);
        EXPECT_EQ(page.syncNowButton()->isEnabled(), !c.blocked) << int(c.phase);
    }
    // The loop ended on `completed`, which locks nothing, so the flag is the only reason for what
    // follows.
    access.setConfigurationNeedsSaving(true);
    screen.settle();
    EXPECT_FALSE(page.syncSwitch()->isEnabled()) << "unsaved changes";
    EXPECT_FALSE(page.syncNowButton()->isEnabled()) << "unsaved changes";
    // A refused command changes nothing, whatever reaches it.
    page.viewModel().setSyncEnabled(false);
    // The view model was called directly, with the switch locked. Sync still being on shows that
    // the refusal doesn't depend on the widget being disabled.
    EXPECT_TRUE(screen.model->cloudSync().cloudSyncState().isEnabled);
    access.setConfigurationNeedsSaving(false);
    screen.settle();
    // The same command, now through the switch and with nothing in the way, so the earlier refusal
    // was due to the flag.
    QTest::mouseClick(page.syncSwitch(), Qt::LeftButton);
    screen.settle();
    EXPECT_FALSE(screen.model->cloudSync().cloudSyncState().isEnabled);
    EXPECT_FALSE(page.syncSwitch()->isChecked());
}

// The address is judged as it is typed, without the server. Five bad ones must each show the
// message, lock the submit button and make Return do nothing; then a good address is used to show
// that the other three fields are required too.
TEST(SyncViewTest, ABadAddressIsSaidAtOnceAndNothingIsSent) {
    SyncScreen screen(false);
    SyncAccountSection& account = *screen.page->accountSection();
    const QString refused =
        QStringLiteral("L’adresse du serveur WebDAV doit commencer par « https:// ».");
    // The other fields are filled first, so the address alone can be what keeps the button locked.
    account.userField()->setText(QStringLiteral("ana"));
    account.passwordField()->setText(QStringLiteral("pw"));
    account.passphraseField()->setText(QStringLiteral("phrase"));
    for (const char* address : {"http://dav.example.org/", "ftp://dav.example.org/", "https://",
                                "https://ana:pw@dav.example.org/", "https://dav example.org/"}) {
        account.addressField()->setText(QString::fromUtf8(address));
        screen.settle();
        EXPECT_TRUE(isShownWidget(account.addressProblem())) << address;
        EXPECT_EQ(account.addressProblem()->text(), refused) << address;
        EXPECT_FALSE(account.submitButton()->isEnabled()) << address;
        // Return in a field is a second way to submit, which a disabled button alone wouldn't
        // stop.
        QTest::keyClick(account.addressField(), Qt::Key_Return);
        screen.settle();
        EXPECT_FALSE(account.work()) << address << ": Return sends nothing";
        // The problem is shown by the form only; the model's account error is kept for checks that
        // were really made.
        EXPECT_EQ(screen.model->cloudSync().cloudAccountError(), std::nullopt);
    }
    // Well formed, which is what the form looks at. It isn't submitted in this test, so it doesn't
    // matter that no server answers there.
    account.addressField()->setText(QStringLiteral("https://127.0.0.1:1/"));
    screen.settle();
    EXPECT_FALSE(isShownWidget(account.addressProblem()));
    EXPECT_TRUE(account.submitButton()->isEnabled());
    for (QLineEdit* field :
         {account.userField(), account.passwordField(), account.passphraseField()}) {
        // Empties one field at a time and puts its text back afterwards; otherwise the next round
        // would run with two fields empty and prove nothing about its own.
        const QString kept = field->text();
        field->clear();
        screen.settle();
        EXPECT_FALSE(account.submitButton()->isEnabled()) << field->objectName().toStdString();
        field->setText(kept);
    }
    testing::pictureStandardVariants(screen.window, QStringLiteral("form-bad-address-cleared"));
}

// Submits a complete form to an address that refuses the connection. The error must show, the
// typed secrets must stay for another try, and nothing may be stored. The second part sets the
// "checking" state by hand to look at the locked form.
TEST(SyncViewTest, ReturnChecksTheAccountAndAFailureKeepsWhatWasTyped) {
    SyncScreen screen(false);
    SyncAccountSection& account = *screen.page->accountSection();
    // A closed port here refuses at once, as an absent server does.
    account.addressField()->setText(QStringLiteral("https://127.0.0.1:1/"));
    account.userField()->setText(QStringLiteral("ana"));
    account.passwordField()->setText(QStringLiteral("mot de passe"));
    account.passphraseField()->setText(QStringLiteral("phrase secrète"));
    screen.settle();
    // Return in the last field is enough to submit, without touching the button.
    QTest::keyClick(account.passphraseField(), Qt::Key_Return);
    // Stops here if Return started no work, as there would be nothing to wait for below.
    ASSERT_TRUE(account.work());
    testing::waitFor(vistrel::waitFor(account.work()));
    screen.settle();
    EXPECT_TRUE(isShownWidget(account.errorLabel()));
    EXPECT_EQ(
        account.errorLabel()->text(),
        QStringLiteral("Le serveur WebDAV ne répond pas ou son certificat n’est pas fiable."));
    EXPECT_EQ(account.passwordField()->text(), QStringLiteral("mot de passe"));
    EXPECT_EQ(account.passphraseField()->text(), QStringLiteral("phrase secrète"));
    // The settings have no account entry, so an account that failed its check isn't kept.
    EXPECT_FALSE(screen.fakes.settings->value(cloudSyncAccountSettingsKey));
    testing::pictureStandardVariants(screen.window, QStringLiteral("form-failed"));

    // While a check runs, everything waits for it.
    AppModelTestAccess(*screen.model).setIsSettingUpCloudAccount(true);
    // Clears the error of the failed attempt, so the form is seen as it is during a fresh check.
    AppModelTestAccess(*screen.model).setCloudAccountError(std::nullopt);
    screen.settle();
    // The list type is spelled out because line edits and a button have no common type that the
    // braces could deduce.
    for (QWidget* control : std::initializer_list<QWidget*>{
             account.addressField(), account.userField(), account.passwordField(),
             account.passphraseField(), account.submitButton()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(isShownWidget(account.busyIndicator()));
    testing::pictureStandardVariants(screen.window, QStringLiteral("form-checking"));
    // No real check is running that would end this state, so the test ends it itself.
    AppModelTestAccess(*screen.model).setIsSettingUpCloudAccount(false);
}

// Starts from the stored sample account, opens the form, types new secrets and cancels. The form
// must close, both secret fields must be emptied, and the stored account must be the same as
// before.
TEST(SyncViewTest, ChangingTheAccountCanBeCalledOffAndTheSecretsGoWithIt) {
    SyncScreen screen;
    SyncAccountSection& account = *screen.page->accountSection();
    EXPECT_FALSE(account.isFormShown());
    EXPECT_EQ(account.accountLine()->text(),
              QStringLiteral("Compte : ana · https://dav.example.org/ana/"));
    testing::pictureStandardVariants(screen.window, QStringLiteral("account"));
    QTest::mouseClick(account.changeButton(), Qt::LeftButton);
    screen.settle();
    ASSERT_TRUE(account.isFormShown());
    EXPECT_TRUE(isShownWidget(account.cancelButton()));
    // Unlike in the form without an account, both Cancel and the note show here, because an
    // account is being replaced.
    EXPECT_TRUE(isShownWidget(account.changeNote()));
    account.passwordField()->setText(QStringLiteral("nouveau"));
    account.passphraseField()->setText(QStringLiteral("autre phrase"));
    testing::pictureStandardVariants(screen.window, QStringLiteral("form-changing"));
    QTest::mouseClick(account.cancelButton(), Qt::LeftButton);
    screen.settle();
    EXPECT_FALSE(account.isFormShown());
    // The fields are read while the form is closed: hiding them isn't enough, their text must be
    // gone.
    EXPECT_TRUE(account.passwordField()->text().isEmpty());
    EXPECT_TRUE(account.passphraseField()->text().isEmpty());
    EXPECT_EQ(screen.model->cloudSync().cloudSyncAccount(), testing::sampleAccount);
}

// Asks for removal twice on the same screen, first dismissing the alert with Escape, then
// confirming it. The account must survive the first round and go in the second, taking sync with
// it but leaving the local profiles.
TEST(SyncViewTest, RemovingTheAccountAsksFirstWithCancelAsTheDefault) {
    SyncScreen screen;
    SyncAccountSection& account = *screen.page->accountSection();
    // Sync is really turned on and its first run waited for, so that finding it off at the end is
    // an effect of the removal.
    screen.model->cloudSync().setCloudSyncEnabled(true);
    testing::waitFor(vistrel::waitFor(screen.model->cloudSync().cloudSyncTask()));
    screen.settle();
    ASSERT_TRUE(screen.model->cloudSync().cloudSyncState().isEnabled);
    // The order matters: the refusal comes first because the confirmed round leaves no account to
    // remove.
    for (const bool confirm : {false, true}) {
        QTest::mouseClick(account.removeButton(), Qt::LeftButton);
        screen.settle();
        // Fetched again in each round, since each click on the button asks anew.
        auto* alert = qobject_cast<QMessageBox*>(account.removalAlert());
        ASSERT_TRUE(alert);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(alert));
        EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
        EXPECT_EQ(alert->text(), QStringLiteral("Retirer le compte WebDAV ?"));
        // Buttons are recognised by object name, which doesn't change with the language. With
        // Cancel as the default, a hasty Return removes nothing.
        EXPECT_EQ(alert->defaultButton()->objectName(), QStringLiteral("cancel"));
        if (confirm) {
            alert->findChild<QPushButton*>(QStringLiteral("remove"))->click();
        } else {
            // One variant is enough for this picture, so only the first of the standard ones is
            // taken.
            testing::pictureState(*alert, QStringLiteral("remove-alert"),
                                  testing::standardVariants().front());
            QTest::keyClick(alert, Qt::Key_Escape);
        }
        // The answer is handled by the section's work, so the account is looked at only once that
        // has ended, after a refusal as well.
        testing::waitFor(vistrel::waitFor(account.work()));
        screen.settle();
        EXPECT_EQ(screen.model->cloudSync().cloudSyncAccount().has_value(), !confirm);
    }
    EXPECT_FALSE(screen.model->cloudSync().cloudSyncState().isEnabled);
    EXPECT_TRUE(account.isFormShown());
    // Removing the account leaves the profiles on this computer alone.
    EXPECT_EQ(screen.model->profiles().size(), 1u);
}

// Checks the cards' layout by window width and text size, then the wording of the local folders
// line, which depends on whether a profile has a local destination.
TEST(SyncViewTest, CardsStackInANarrowWindowAndStandSideBySideInAWideOne) {
    SyncScreen screen;
    SyncView& page = *screen.page;
    EXPECT_EQ(page.localFoldersLine()->text(), QStringLiteral("Dossier local de chaque profil"));
    screen.window.resize(700, 1000);
    screen.settle();
    EXPECT_FALSE(page.cardsSideBySide());
    // Stacked means that the first card ends above the start of the second.
    EXPECT_LT(page.cards()[0]->geometry().bottom(), page.cards()[1]->geometry().top());
    testing::pictureStandardVariants(screen.window, QStringLiteral("up-to-date-stacked"));
    screen.window.resize(1000, 1000);
    screen.settle();
    EXPECT_TRUE(page.cardsSideBySide());
    // The first and third cards stand for the row: the same top and the same height mean that they
    // share one line.
    EXPECT_EQ(page.cards()[0]->geometry().top(), page.cards()[2]->geometry().top());
    EXPECT_EQ(page.cards()[0]->height(), page.cards()[2]->height()) << "the tallest sets all three";
    testing::pictureStandardVariants(screen.window, QStringLiteral("up-to-date-side-by-side"));
    // A larger text needs a wider window.
    setEnvironmentTextSize(&screen.window, AppTextSize::large);
    // At 960 wide with large text the cards must be stacked again, though they stood side by side
    // at 1000 with standard text.
    screen.window.resize(960, 1000);
    screen.settle();
    EXPECT_FALSE(page.cardsSideBySide());
    setEnvironmentTextSize(&screen.window, AppTextSize::standard);
    screen.settle();

    // A profile whose destination is on this computer has two local folders, source and target, so
    // the line changes to its longer wording.
    SyncProfile local = testing::completeProfile(QStringLiteral("Local"));
    local.connectionProtocol = RemoteProtocol::local;
    // The whole list is handed back with the new profile added, because `setProfiles` receives a
    // full list and the existing profile should stay.
    std::vector<SyncProfile> profiles = screen.model->profiles();
    profiles.push_back(local);
    AppModelTestAccess(*screen.model).setProfiles(profiles);
    screen.settle();
    EXPECT_EQ(page.localFoldersLine()->text(),
              QStringLiteral("Dossiers locaux de chaque profil (source, et cible d’une destination "
                             "locale)"));
}

// Walks the page with Tab alone and collects what gets the focus, then checks that each listed
// control was reached and has a name for a screen reader.
TEST(SyncViewTest, TabReachesEveryControlAndEachIsNamed) {
    SyncScreen screen;
    SyncView& page = *screen.page;
    screen.show(true, {});
    // Opens the account form, as its fields and its two buttons are part of the walk.
    QTest::mouseClick(page.accountSection()->changeButton(), Qt::LeftButton);
    screen.settle();
    SyncAccountSection& account = *page.accountSection();
    // Tab skips disabled widgets, so the secrets are filled in to get the submit button enabled
    // before the walk.
    account.passwordField()->setText(QStringLiteral("pw"));
    account.passphraseField()->setText(QStringLiteral("phrase"));
    screen.settle();
    const QList<QWidget*> controls{page.syncSwitch(),         account.addressField(),
                                   account.userField(),       account.passwordField(),
                                   account.passphraseField(), account.cancelButton(),
                                   account.submitButton(),    page.syncNowButton()};
    // The walk starts on the switch, which is therefore counted as reached from the outset.
    page.syncSwitch()->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> reached{page.syncSwitch()};
    // The limit of 30 steps ends the walk when a control can't be reached; the checks below then
    // name it instead of the test running forever.
    for (int step = 0; step < 30 && reached.size() < controls.size(); ++step) {
        // Tab goes to the widget that has the focus at this moment, so each step continues from
        // where the last one stopped.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QWidget* control : controls) {
        EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();
        // A button without an accessible name of its own is announced by its text, so that counts
        // as a name. A line edit has no such fallback and gives an empty name, which fails below.
        const QString name = control->accessibleName().isEmpty()
                                 ? qobject_cast<QAbstractButton*>(control)
                                       ? qobject_cast<QAbstractButton*>(control)->text()
                                       : QString()
                                 : control->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
    }
    // The switch and the passphrase field are checked for their exact names, not just for having
    // one.
    EXPECT_EQ(page.syncSwitch()->accessibleName(), QStringLiteral("Synchronisation WebDAV"));
    EXPECT_EQ(account.passphraseField()->accessibleName(), QStringLiteral("Phrase secrète"));
}

} // namespace
} // namespace vistrel
