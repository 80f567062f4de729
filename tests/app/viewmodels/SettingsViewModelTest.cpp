// The settings section's rules without a widget: the banners and their actions, the shortcut's
// warning and key caps, the language menu's order, what each page enables, and the save
// button's.
#include "app/viewmodels/SettingsViewModel.h"

#include "app/AppModelFixture.h"
#include "app/ManualDeploymentModelTestAccess.h"
#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "app/viewmodels/SaveChangesViewModel.h"
#include "core/LocalizedText.h"
#include "platform/AppFileLocationError.h"
#include "platform/ProfileStorageError.h"
#include "support/WaitFor.h"
#include "sync/MemoryCloudTransport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Shortcuts = ShortcutConfiguration;
using Remedy = DeploymentErrorsViewModel::Remedy;

// Every test starts from a fresh model built on fakes and can read it through two projections.
// Both compute a state from the model at the moment of the call, so a test changes the model and
// asks again rather than waiting for a signal.
class SettingsViewModelTest : public ::testing::Test {
protected:
    SettingsViewModel::State shown(SettingsDesktop desktop = {}) const {
        return SettingsViewModel::project(*model, desktop);
    }
    // Only the sources named by the settings are let through, which is why the connection's and
    // the manual deployment's errors can be set without a banner appearing.
    DeploymentErrorsViewModel::State banners() const {
        return DeploymentErrorsViewModel::project(*model, nullptr,
                                                  SettingsViewModel::bannerSources);
    }

    // The order of the three members matters: each initialiser uses the one before it, and
    // destruction runs backwards, so the model is gone before this member is.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
    AppModelTestAccess access{*model};
};

TEST_F(SettingsViewModelTest, BannersMergeTrimmedTextsOfTheApplicationsThreeSources) {
    // The same text twice but for trailing blanks: one banner, and closing it clears both.
    access.setErrorMessage(QStringLiteral("Sauvegarde impossible."));
    // Trimming removes the two spaces and the line break, which leaves the same text as the
    // application's error; the merged banner therefore carries both source flags.
    access.setBackupError(QStringLiteral("Sauvegarde impossible.  \n"));
    // Blank, and the two sources the settings never show.
    access.setAppFilesError(QStringLiteral(" \n\t"));
    access.setConnectionState(ConnectionState::failed(QStringLiteral("Hôte introuvable.")));
    access.setConnectionErrorMessage(QStringLiteral("Hôte introuvable."));
    ManualDeploymentModelTestAccess(model->manualDeployment())
        .setErrorMessage(QStringLiteral("Envoi manuel refusé."));
    DeploymentErrorsViewModel::State state = banners();
    ASSERT_EQ(state.banners.size(), 1u);
    EXPECT_EQ(state.banners[0].message.text, QStringLiteral("Sauvegarde impossible."));
    EXPECT_EQ(state.banners[0].message.sources, ErrorSource::application | ErrorSource::backup);
    EXPECT_EQ(state.banners[0].remedy, Remedy::none);

    // The backup's text changed while the banner was shown: it keeps its new text.
    const DeploymentErrorPresentation::Message banner = state.banners[0].message;
    // The message was copied before this change, so dismissError() below receives the old text
    // with both sources. It clears a source only where the text still matches: the application's
    // goes, the backup's stays with its new wording.
    access.setBackupError(QStringLiteral("Dossier de sauvegarde introuvable."));
    model->dismissError(banner.text, banner.sources);
    EXPECT_EQ(model->errorMessage(), std::nullopt);
    EXPECT_EQ(model->archives().backupError(),
              QStringLiteral("Dossier de sauvegarde introuvable."));
    state = banners();
    ASSERT_EQ(state.banners.size(), 1u);
    EXPECT_EQ(state.banners[0].message.sources, ErrorSources(ErrorSource::backup));
    EXPECT_EQ(model->connectionErrorMessage(), QStringLiteral("Hôte introuvable."));
}

TEST_F(SettingsViewModelTest, EachBannerOffersTheActionOfItsRow) {
    // The texts are taken from the error types themselves, because the action is chosen by
    // recognising the message: a literal here could drift from the wording that is matched.
    const QString folder =
        AppFileLocationError(AppFileLocationError::Case::unavailable).description();
    const QString key =
        ProfileStorageError(ProfileStorageError::Case::keyUnavailable).description();
    const QString other = QStringLiteral("Refusé.");
    // Read the rows in groups. The folder's text offers recovery only when the load failed and
    // sync is on; take either away and it offers the folder. The key's text offers access only
    // while the key is awaited. Any other text offers nothing, even with all three flags set.
    const struct {
        const char* row;
        QString text;
        bool loadFailed;
        bool needsAuthorization;
        bool syncActive;
        Remedy remedy;
        const char* title;
    } cases[] = {
        {"folder, failed load, sync on", folder, true, false, true, Remedy::configurationRecovery,
         "Récupérer depuis la synchronisation WebDAV"},
        {"folder, failed load, sync off", folder, true, false, false, Remedy::appFilesFolder,
         "Autoriser Documents/Vistrel…"},
        {"folder, loaded, sync on", folder, false, false, true, Remedy::appFilesFolder,
         "Autoriser Documents/Vistrel…"},
        // Waiting for the key does not make the folder's text the key's.
        {"folder, failed load, key awaited", folder, true, true, false, Remedy::appFilesFolder,
         "Autoriser Documents/Vistrel…"},
        {"the key, awaited, failed load", key, true, true, true, Remedy::profileStorageAccess,
         "Autoriser l’accès aux profils…"},
        {"the key, no longer awaited", key, false, false, false, Remedy::none, ""},
        {"anything else", other, true, true, true, Remedy::none, ""},
    };
    // Built with an in-memory cloud, since some rows need sync to be on; the fixture's own model
    // stays out of this test.
    testing::ModelServices cloud;
    cloud.services.cloudTransport =
        std::make_shared<MemoryCloudTransport>(std::make_shared<MemoryCloudServer>());
    const auto synced = cloud.makeModel();
    AppModelTestAccess syncedAccess(*synced);
    for (const auto& c : cases) {
        // All four inputs are written for every row, so no row depends on what the one before it
        // left.
        syncedAccess.setConfigurationLoadFailed(c.loadFailed);
        syncedAccess.setProfileStorageNeedsAuthorization(c.needsAuthorization);
        CloudSyncState sync = synced->cloudSync().cloudSyncState();
        sync.isEnabled = c.syncActive;
        syncedAccess.setCloudSyncState(sync);
        syncedAccess.setAppFilesError(c.text);
        const DeploymentErrorsViewModel::State state =
            DeploymentErrorsViewModel::project(*synced, nullptr, SettingsViewModel::bannerSources);
        ASSERT_EQ(state.banners.size(), 1u) << c.row;
        EXPECT_EQ(state.banners[0].remedy, c.remedy) << c.row;
        EXPECT_EQ(state.banners[0].remedyTitle, QString::fromUtf8(c.title)) << c.row;
    }
}

TEST_F(SettingsViewModelTest, TheShortcutWarningPutsTheCombinationFirstThenTheDesktop) {
    const QString invalid = Fr::text("Choisissez au moins deux modificateurs, dont Super ou Ctrl.");
    const QString wayland = Fr::text("Le raccourci global n’est pas disponible sur ce bureau.");
    const QString taken = QStringLiteral("déjà utilisé");
    // An enabled shortcut with a refused combination gets that warning before the others: Super
    // alone outranks the "taken" error, and 0x15 outranks an unreachable desktop. Option with
    // Shift makes two modifiers but has neither Super nor Ctrl, so it is refused too. Once the
    // shortcut is switched off its combination is no longer judged, while the desktop's warning
    // and the reported error still show.
    const struct {
        bool enabled;
        unsigned modifiers;
        std::optional<QString> error;
        bool reachesDesktop;
        std::optional<QString> warning;
    } cases[] = {
        {true, Shortcuts::command | Shortcuts::control, std::nullopt, true, std::nullopt},
        {true, Shortcuts::command | Shortcuts::control, taken, true, taken},
        {true, Shortcuts::command, taken, true, invalid},
        {true, Shortcuts::option | Shortcuts::shift, std::nullopt, true, invalid},
        // A stored value with a bit beyond the four: no key makes it, so it is refused.
        {true, 0x15, std::nullopt, true, invalid},
        {true, 0x15, std::nullopt, false, invalid},
        {true, Shortcuts::command | Shortcuts::control, std::nullopt, false, wayland},
        {false, Shortcuts::command, std::nullopt, false, wayland},
        {false, Shortcuts::command, std::nullopt, true, std::nullopt},
        {false, Shortcuts::command | Shortcuts::control, taken, true, taken},
    };
    for (const auto& c : cases) {
        Shortcuts shortcut;
        shortcut.isEnabled = c.enabled;
        // 0x15 is binary 10101: two bits within the 15 that the four modifiers fill together, and
        // one, 16, outside it. The extra bit is enough to refuse the whole value.
        shortcut.modifiers = quint8(c.modifiers);
        EXPECT_EQ(SettingsViewModel::shortcutWarning(shortcut, c.error, c.reachesDesktop),
                  c.warning)
            << c.enabled << ' ' << c.modifiers << ' ' << c.reachesDesktop;
    }
    Shortcuts shortcut;
    shortcut.modifiers = 0x15;
    EXPECT_EQ(shortcut.validationMessage(), invalid);
}

TEST_F(SettingsViewModelTest, TogglesChangeTheirBitAndCapsReadInTheCapsOrder) {
    // Caps come in a fixed order, Ctrl, Alt, Maj, Super and then the key, whatever order the flags
    // are written in. The fifth row switches on a modifier that is already there and must keep 15:
    // a toggle by exclusive or would turn it off. The fourth ends with Alt alone, which the
    // shortcut's rules refuse, so withModifier() changes the bit without judging the result.
    const struct {
        unsigned modifiers;
        quint8 member;
        bool present;
        unsigned after;
        QStringList caps;
    } cases[] = {
        {Shortcuts::command | Shortcuts::control,
         Shortcuts::shift,
         true,
         Shortcuts::command | Shortcuts::control | Shortcuts::shift,
         {QStringLiteral("Ctrl"), QStringLiteral("Maj"), QStringLiteral("Super"),
          QStringLiteral("U")}},
        {Shortcuts::command | Shortcuts::control,
         Shortcuts::command,
         false,
         Shortcuts::control,
         {QStringLiteral("Ctrl"), QStringLiteral("U")}},
        // Turning off what is absent leaves the rest.
        {Shortcuts::control | Shortcuts::option,
         Shortcuts::shift,
         false,
         Shortcuts::control | Shortcuts::option,
         {QStringLiteral("Ctrl"), QStringLiteral("Alt"), QStringLiteral("U")}},
        {0,
         Shortcuts::option,
         true,
         Shortcuts::option,
         {QStringLiteral("Alt"), QStringLiteral("U")}},
        {Shortcuts::command | Shortcuts::option | Shortcuts::control | Shortcuts::shift,
         Shortcuts::option,
         true,
         15,
         {QStringLiteral("Ctrl"), QStringLiteral("Alt"), QStringLiteral("Maj"),
          QStringLiteral("Super"), QStringLiteral("U")}},
    };
    for (const auto& c : cases) {
        Shortcuts before;
        before.modifiers = quint8(c.modifiers);
        const Shortcuts after = SettingsViewModel::withModifier(before, c.member, c.present);
        EXPECT_EQ(after.modifiers, c.after) << c.modifiers;
        EXPECT_EQ(after.key, before.key);
        EXPECT_EQ(after.isEnabled, before.isEnabled);
        const std::vector<QString> caps = SettingsViewModel::keyCaps(after);
        EXPECT_EQ(QStringList(caps.begin(), caps.end()), c.caps) << c.modifiers;
    }
}

TEST_F(SettingsViewModelTest, TheLanguageMenuFollowsTheDisplayLanguage) {
    using L = AppLanguage;
    // The names are each language's own, so the order is theirs; "Español" after "English"
    // and "Français" whatever the accents, in each display language's collation.
    const std::array<L, 6> byOwnName{L::english, L::spanish, L::french,
                                     L::italian, L::dutch,   L::portuguese};
    const struct {
        L display;
        std::array<L, 6> order;
    } cases[] = {{L::french, byOwnName},
                 {L::english, byOwnName},
                 {L::dutch, byOwnName},
                 {L::spanish, byOwnName}};
    for (const auto& c : cases) {
        const auto order = SettingsViewModel::languageOrder(c.display);
        // Neighbours are compared with sortsBefore(), and the bound is index + 1 so that the last
        // pair ends at the last element. The pairs check the rule; the equality after the loop
        // pins the actual order.
        for (std::size_t index = 0; index + 1 < order.size(); ++index)
            EXPECT_TRUE(sortsBefore(order[index], order[index + 1], c.display))
                << rawValue(c.display).toStdString() << index;
        EXPECT_EQ(order, c.order) << rawValue(c.display).toStdString();
    }
}

// Before, a desktop without notifications at start left the switch drawn on under the message
// that says they are unavailable. The choice stays saved; turning the switch on asks again.
TEST_F(SettingsViewModelTest, TheNotificationSwitchIsDrawnOffWhileTheDesktopHasNone) {
    // If the setting were off to begin with, the switch would be drawn off for that reason and the
    // test would prove nothing.
    ASSERT_TRUE(model->transferNotificationsEnabled());
    fakes.notifications->answer = NotificationAuthorization::unavailable;
    // The check runs as a task, so it is waited for before the model is read. The stored choice,
    // the message and the switch as drawn are then three separate facts: on, present, off.
    testing::waitFor(model->checkStartupNotificationAuthorization());
    EXPECT_TRUE(model->transferNotificationsEnabled());
    EXPECT_TRUE(shown().notificationMessage);
    EXPECT_FALSE(shown().notificationsOn);

    fakes.notifications->answer = NotificationAuthorization::authorized;
    // Asking for true when the stored choice is already true is not a no-op: the desktop is asked
    // again, and its new answer clears the message.
    testing::waitFor(model->updateTransferNotifications(true));
    EXPECT_FALSE(shown().notificationMessage);
    EXPECT_TRUE(shown().notificationsOn);
}

TEST_F(SettingsViewModelTest, PagesDisableWhatAnOperationOrAQuitWouldDisturb) {
    const SyncProfile site = testing::completeProfile(QStringLiteral("Site"));
    // Five inputs, then five expected switches. The conditions differ per control: a running save
    // closes the appearance but not the connection, a quit closes the connection and the
    // background switch but not the appearance, and an analysis closes all five.
    const struct {
        const char* name;
        bool profiles;
        AppPhase phase;
        bool saving;
        bool terminating;
        bool tray;
        bool appearance, notifications, connection, background, shortcut;
    } cases[] = {
        {"idle", true, AppPhase::Kind::ready, false, false, true, true, true, true, true, true},
        {"no profile", false, AppPhase::Kind::ready, false, false, true, true, true, false, true,
         true},
        {"analysing", true, AppPhase::Kind::analyzing, false, false, true, false, false, false,
         false, false},
        {"saving", true, AppPhase::Kind::ready, true, false, true, false, true, true, true, true},
        {"quitting", true, AppPhase::Kind::ready, false, true, true, true, true, false, false,
         true},
        {"no tray", true, AppPhase::Kind::ready, false, false, false, true, true, true, false,
         true},
    };
    for (const auto& c : cases) {
        access.setProfiles(c.profiles ? std::vector{site} : std::vector<SyncProfile>{});
        if (c.profiles)
            access.setProfile(site);
        access.setPhase(c.phase);
        access.setIsSavingChanges(c.saving);
        access.setIsTerminating(c.terminating);
        // Stored as on for every row, so the keepRunning shown depends on the tray alone.
        access.setKeepRunningWhenWindowClosed(true);
        const SettingsViewModel::State state = shown({c.tray, true});
        // One column serves three controls: appearance, automatic saving and automatic upload open
        // and close under the same conditions.
        EXPECT_EQ(state.appearanceEnabled, c.appearance) << c.name;
        EXPECT_EQ(state.automaticSavingEnabled, c.appearance) << c.name;
        EXPECT_EQ(state.automaticUploadEnabled, c.appearance) << c.name;
        EXPECT_EQ(state.notificationSwitchEnabled, c.notifications) << c.name;
        EXPECT_EQ(state.connectionControlsEnabled, c.connection) << c.name;
        EXPECT_EQ(state.backgroundSwitchEnabled, c.background) << c.name;
        EXPECT_EQ(state.shortcutEditorEnabled, c.shortcut) << c.name;
        // Without a tray the setting counts as off, whatever is stored.
        EXPECT_EQ(state.keepRunning, c.tray) << c.name;
        EXPECT_EQ(state.showsNoTrayNote, !c.tray) << c.name;
        EXPECT_EQ(state.pickerSelection, c.profiles ? std::optional(site.id) : std::nullopt)
            << c.name;
    }
    EXPECT_FALSE(shown().showsSyncSection);
}

TEST_F(SettingsViewModelTest, RefusedChoicesLeaveTheModelAsItWas) {
    SettingsViewModel viewModel(*model);
    // With a transfer running, each of the five choices below has to be dropped. Each asks for
    // something other than the value checked afterwards, so an accepted one would show.
    access.setPhase(AppPhase::Kind::transferring);
    viewModel.chooseAppearance(AppAppearance::dark);
    viewModel.chooseTextSize(AppTextSize::large);
    viewModel.setKeepRunning(false);
    Shortcuts shortcut;
    shortcut.isEnabled = false;
    viewModel.setShortcut(shortcut);
    viewModel.setAutomaticUpload(true);
    EXPECT_EQ(model->appAppearance(), AppAppearance::system);
    EXPECT_EQ(model->appTextSize(), AppTextSize::standard);
    EXPECT_TRUE(model->keepRunningWhenWindowClosed());
    EXPECT_TRUE(model->shortcutConfiguration().isEnabled);
    EXPECT_FALSE(model->fileOpeningPreferences().automaticallyUploadEdits());
    // The language and the update check stay open during an operation.
    viewModel.chooseLanguage(AppLanguage::italian);
    viewModel.setAutomaticUpdateCheck(false);
    // Both changes got through in the same transferring phase, which shows that the refusals above
    // belong to the settings concerned and not to the view model as a whole.
    EXPECT_EQ(model->appLanguage(), AppLanguage::italian);
    EXPECT_FALSE(model->updates().automaticUpdateCheck());
    EXPECT_EQ(viewModel.state().language, AppLanguage::italian);

    // Without a tray the background switch is not the user's to turn.
    access.setPhase(AppPhase::Kind::ready);
    // The phase is back to ready first, so that the missing tray is the only reason left for
    // refusing.
    viewModel.setDesktop({false, true});
    viewModel.setKeepRunning(false);
    EXPECT_TRUE(model->keepRunningWhenWindowClosed());
}

TEST_F(SettingsViewModelTest, TheAutomaticSendingIsStoredBeforeItIsAnnounced) {
    FileOpeningPreferences& preferences = model->fileOpeningPreferences();
    EXPECT_FALSE(preferences.automaticallyUploadEdits());
    // The listener reads the preference itself at the moment of the signal. Starting from false, a
    // signal sent before the value is stored would record false then true, the reverse of what is
    // expected.
    std::vector<bool> heard;
    QObject::connect(&preferences, &FileOpeningPreferences::changed,
                     [&] { heard.push_back(preferences.automaticallyUploadEdits()); });
    SettingsViewModel viewModel(*model);
    viewModel.setAutomaticUpload(true);
    viewModel.setAutomaticUpload(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(fakes.settings->value(QStringLiteral("fileOpening.automaticallyUploadEdits")),
              SettingValue(false));
    EXPECT_FALSE(viewModel.state().automaticUpload);
}

TEST_F(SettingsViewModelTest, TheSaveButtonShowsWithManualSavingAndSavesOnceWhenAllowed) {
    // The last three columns vary separately. The button is shown only with manual saving. It can
    // be disabled while save() still returns true, as with nothing unsaved, and enabled while
    // save() returns false, as after a failed load. Testing the connection is the one row where
    // both are false.
    const struct {
        const char* name;
        bool automatic, unsaved, saving, loadFailed, preparing;
        AppPhase phase;
        bool shown, enabled, saves;
    } cases[] = {
        {"automatic saving", true, true, false, false, false, AppPhase::Kind::ready, false, true,
         true},
        {"nothing unsaved", false, false, false, false, false, AppPhase::Kind::ready, true, false,
         true},
        {"unsaved", false, true, false, false, false, AppPhase::Kind::ready, true, true, true},
        {"a save runs", false, true, true, false, false, AppPhase::Kind::ready, true, false, true},
        {"testing the connection", false, true, false, false, false,
         AppPhase::Kind::testingConnection, true, false, false},
        {"the load failed", false, true, false, true, false, AppPhase::Kind::ready, true, true,
         false},
        {"the folder is prepared", false, true, false, false, true, AppPhase::Kind::ready, true,
         true, false},
    };
    for (const auto& c : cases) {
        access.setAutomaticSavingEnabled(c.automatic);
        access.setSettingsNeedSaving(c.unsaved);
        // The configuration's own flag is held at false, so the unsaved column alone says whether
        // there is something to save.
        access.setConfigurationNeedsSaving(false);
        access.setIsSavingChanges(c.saving);
        access.setConfigurationLoadFailed(c.loadFailed);
        access.setIsPreparingAppFiles(c.preparing);
        access.setPhase(c.phase);
        const SaveChangesViewModel::State state = SaveChangesViewModel::project(*model);
        EXPECT_EQ(state.isShown, c.shown) << c.name;
        EXPECT_EQ(state.isEnabled, c.enabled) << c.name;
        SaveChangesViewModel button(*model);
        // The callback can veto the save: it returns false here, and so does save(), even in rows
        // where saving is allowed. The plain call comes second, since it may start a save that
        // would change the model's state.
        EXPECT_FALSE(button.save([] { return false; })) << c.name;
        EXPECT_EQ(button.save(), c.saves) << c.name;
        access.setIsSavingChanges(false);
    }
}

} // namespace
} // namespace vistrel
