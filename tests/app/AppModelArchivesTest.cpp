/*
 * Drives the archive side of a loaded AppModel: exporting, reading, importing, deleting a profile
 * after its export, and writing automatic versions. ArchiveModel supplies the setting, a model
 * built on a lockable keyring, a fake save dialog and a temporary place for files. Tests set an
 * archive password first, since exports and versions are encrypted, and the version tests also
 * need an authorized application folder. Results are checked from outside the model where
 * possible, by reading the written archive or the configuration store again. Time comes from a
 * fake clock and the dialog can be held open by a gate, so changes can be timed to fall in the
 * middle of an operation.
 */
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/FakeFileDialogs.h"
#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "archives/ConfigurationArchiveStore.h"
#include "platform/AppFileLocationError.h"
#include "platform/InMemoryCredentialStore.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::ModelServices;

// The archive password that configurePassword sets, and the one used to open the files the model
// has written.
const QString password = QStringLiteral("correct horse battery");

// A keyring that can be locked: while locked, a read that may not ask the user fails, and
// one that may is counted as a prompt.
class LockableKeyring final : public CredentialStore {
public:
    bool locked = false;
    int prompts = 0;

    // Not affected by the lock: a locked keyring still says whether a password exists, and it
    // still saves and deletes. Reading alone fails.
    QCoro::Task<bool> hasPassword(QString account) override {
        co_return co_await m_store.hasPassword(account);
    }
    QCoro::Task<std::optional<QString>> password(QString account, bool allowInteraction) override {
        // Both kinds of read fail while locked; allowing interaction only adds to the count. As
        // this is a coroutine, the exception reaches the caller when the task is awaited, not at
        // the call itself.
        if (locked) {
            if (allowInteraction)
                ++prompts;
            throw std::runtime_error("keyring locked");
        }
        co_return co_await m_store.password(account, allowInteraction);
    }
    QCoro::Task<void> savePassword(QString password, QString account) override {
        co_await m_store.savePassword(password, account);
    }
    QCoro::Task<void> deletePassword(QString account) override {
        co_await m_store.deletePassword(account);
    }

private:
    InMemoryCredentialStore m_store;
};

// Numbers the names from 1, so the prefix Existing with a count of 95 gives Existing 1 to Existing
// 95. A count of 0 gives an empty list.
std::vector<SyncProfile> namedProfiles(const QString& prefix, int count) {
    std::vector<SyncProfile> profiles;
    for (int i = 1; i <= count; ++i)
        profiles.push_back(completeProfile(QStringLiteral("%1 %2").arg(prefix).arg(i)));
    return profiles;
}

// Keeps the order of the profiles, so comparing these lists checks their order as well as their
// names.
QStringList profileNames(const std::vector<SyncProfile>& profiles) {
    QStringList names;
    for (const SyncProfile& profile : profiles)
        names << profile.name;
    return names;
}

// A model whose library was saved with `profiles` and loaded, with a real application folder
// that the tests authorize when they need it.
struct ArchiveModel {
    ModelServices fakes;
    std::shared_ptr<LockableKeyring> keyring = std::make_shared<LockableKeyring>();
    std::shared_ptr<testing::FakeSaveFilePicker> picker =
        std::make_shared<testing::FakeSaveFilePicker>();
    QTemporaryDir place;
    std::unique_ptr<AppModel> model;

    explicit ArchiveModel(std::vector<SyncProfile> profiles = {
                              completeProfile(QStringLiteral("Site"))}) {
        // The keyring and the picker must replace the default services before the model is built
        // from them, while the shared pointers kept here let a test steer both afterwards.
        fakes.services.keychain = keyring;
        fakes.services.saveFilePicker = picker;
        model = fakes.makeLoadedModel(std::move(profiles));
    }

    QString applicationFolder() const { return place.filePath(QStringLiteral("Vistrel")); }
    QString versionFolder() const { return applicationFolder() + QStringLiteral("/Configuration"); }

    // Creates the folder, then writes its bookmark straight into the settings without a
    // relocation. Call it before enabling backups, which stay off when there is no application
    // folder.
    void authorizeApplicationFolder() {
        QDir().mkpath(applicationFolder());
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark,
                                 testing::folderBookmark(applicationFolder()));
    }
    void configurePassword() {
        // A failed assertion leaves this helper only, and the calling test goes on with its
        // failure recorded.
        ASSERT_TRUE(
            testing::waitFor(model->archives().enableArchiveEncryption(password, password)));
    }
    // Edits the profile the way the editor would: change it, announce the change, then wait for
    // the saves that follow. With automatic saving off nothing is saved, and the edit stays as an
    // unsaved change.
    void rename(const QString& name) {
        auto profile = model->profile();
        profile.name = name;
        AppModelTestAccess(*model).setProfile(profile);
        model->noteConfigurationChange();
        testing::waitFor(model->waitForConfigurationSaves());
    }
    // Lets the pending version's wait run out and the version be written.
    void passTime(double seconds) {
        // The clock moves first, because the version's delay runs on it; waiting before that would
        // leave the delay pending.
        fakes.clock->advance(seconds);
        testing::waitFor(waitFor(model->archives().backupTask()));
    }
    // Sorted by name, which newestVersionNames relies on when it takes the last one as the newest.
    QStringList versions() const {
        return QDir(versionFolder())
            .entryList({QStringLiteral("settings_*.vistrel")}, QDir::Files, QDir::Name);
    }
    // The profile names of the newest version.
    QStringList newestVersionNames() const {
        // Without any version the result is an empty list, since back() may not be called on one.
        // The file is opened with this file's password, so call this before a test changes the
        // password.
        const QStringList names = versions();
        if (names.isEmpty())
            return {};
        return profileNames(importedProfiles(
            ConfigurationArchiveStore::readFile(versionFolder() + u'/' + names.back(), password)));
    }
};

// This helper and the two after it build the expected text from the error itself, so the tests
// check which error is shown and do not repeat its wording.
QString encryptionRequiredText() {
    return *AppFileLocationError(AppFileLocationError::Case::encryptionRequired)
                .userMessage(false, AppLanguage::french, TranslationTables::bundled());
}

QString archiveText(ConfigurationArchiveError::Case errorCase) {
    return ConfigurationArchiveError(errorCase).message(AppLanguage::french);
}

QString encryptionText(ConfigurationArchiveEncryptionError::Case errorCase) {
    return *ConfigurationArchiveEncryptionError(errorCase).userMessage(
        false, AppLanguage::french, TranslationTables::bundled());
}

// The stages share one model and go from refusals to the one success. The error is cleared between
// them, so a text left from an earlier stage cannot satisfy a later check.
TEST(ArchiveExportTest, ReportsSuccessOnlyOnceTheFileIsWritten) {
    ArchiveModel loaded;
    AppModel& model = *loaded.model;
    const QString target = loaded.place.filePath(QStringLiteral("export.vistrel"));
    const QUrl targetUrl = QUrl::fromLocalFile(target);

    // Without an archive password nothing is written, and the text says what to do.
    EXPECT_FALSE(testing::waitFor(model.archives().exportConfiguration(targetUrl)));
    EXPECT_EQ(model.errorMessage(), encryptionRequiredText());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(model.archives().archiveOperationInProgress());
    AppModelTestAccess(model).setErrorMessage(std::nullopt);

    loaded.configurePassword();
    // A folder that does not exist fails every time with the same text: the unchanged text
    // must not pass for a success the second time.
    const QUrl unwritable =
        QUrl::fromLocalFile(loaded.place.filePath(QStringLiteral("missing/export.vistrel")));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(testing::waitFor(model.archives().exportConfiguration(unwritable))) << attempt;
        EXPECT_EQ(model.errorMessage(), archiveText(ConfigurationArchiveError::Case::unwritable));
    }
    AppModelTestAccess(model).setErrorMessage(std::nullopt);

    // Unsaved changes refuse the export without a text.
    model.setAutomaticSaving(false);
    // Automatic saving was just switched off, so the new name remains an unsaved edit once this
    // returns.
    loaded.rename(QStringLiteral("Unsaved"));
    ASSERT_TRUE(model.hasUnsavedChanges());
    EXPECT_FALSE(testing::waitFor(model.archives().exportConfiguration(targetUrl)));
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    EXPECT_FALSE(QFile::exists(target));

    // The archive holds what was saved, not the unsaved edit.
    loaded.rename(QStringLiteral("Site"));
    // Putting the saved name back is enough to clear the flag although nothing was saved in
    // between, so the flag does not merely record that an edit took place.
    ASSERT_FALSE(model.hasUnsavedChanges());
    EXPECT_TRUE(testing::waitFor(model.archives().exportConfiguration(targetUrl)));
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    // Read back through the model with the same password, which shows that the file is complete
    // and can be opened, not just that it exists.
    const auto read = testing::waitFor(model.archives().readArchive(targetUrl, password));
    ASSERT_TRUE(read);
    EXPECT_EQ(profileNames(importedProfiles(*read)), QStringList{QStringLiteral("Site")});
}

// The two refusals are reported differently. A missing password raises the flag that asks for one
// and gives no error; a wrong one gives an import error. Neither touches the model's general error
// message.
TEST(ArchiveReadTest, AnEncryptedArchiveAsksForItsPasswordAndAWrongOneIsShownInTheSheet) {
    ArchiveModel loaded;
    AppModel& model = *loaded.model;
    loaded.configurePassword();
    const QUrl file = QUrl::fromLocalFile(loaded.place.filePath(QStringLiteral("a.vistrel")));
    ASSERT_TRUE(testing::waitFor(model.archives().exportConfiguration(file)));

    EXPECT_FALSE(testing::waitFor(model.archives().readArchive(file, std::nullopt)));
    EXPECT_TRUE(model.archives().archiveImportNeedsPassword());
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    EXPECT_EQ(model.archives().archiveImportError(), std::nullopt);

    EXPECT_FALSE(
        testing::waitFor(model.archives().readArchive(file, QStringLiteral("wrong password!"))));
    // The second read must also reset the flag raised by the first, otherwise the request for a
    // password would stay beside the error.
    EXPECT_FALSE(model.archives().archiveImportNeedsPassword());
    EXPECT_EQ(model.archives().archiveImportError(),
              encryptionText(
                  ConfigurationArchiveEncryptionError::Case::incorrectPasswordOrDamagedArchive));
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    EXPECT_FALSE(model.archives().archiveOperationInProgress());
}

// Deleting depends on the profile being the same after the write as when the export began. Both
// runs write the file; they differ in whether the profile may then go.
TEST(ArchiveExportTest, ExportAndDeleteKeepsAProfileEditedDuringTheWrite) {
    for (const bool editDuringWrite : {false, true}) {
        SCOPED_TRACE(editDuringWrite);
        ArchiveModel loaded(
            {completeProfile(QStringLiteral("Gone")), completeProfile(QStringLiteral("Stays"))});
        AppModel& model = *loaded.model;
        loaded.configurePassword();
        const QString target = loaded.place.filePath(QStringLiteral("profile.vistrel"));
        // A QCoro task starts at the call, so the export is under way before the edit below. It is
        // kept and not awaited yet, which is what places the edit in the middle of it.
        auto exporting =
            model.archives().exportSelectedProfileAndDelete(QUrl::fromLocalFile(target));
        if (editDuringWrite) {
            // The selected profile is Gone, the first in the library and the one being exported,
            // so this edit hits the profile about to be deleted.
            SyncProfile edited = model.profile();
            edited.host = QStringLiteral("elsewhere.example.org");
            AppModelTestAccess(model).setProfile(edited);
        }
        testing::waitFor(std::move(exporting));
        EXPECT_FALSE(model.archives().archiveOperationInProgress());

        // The file holds the profile alone either way.
        const ConfigurationArchive written = ConfigurationArchiveStore::readFile(target, password);
        EXPECT_EQ(profileNames(importedProfiles(written)), QStringList{QStringLiteral("Gone")});
        // Loaded from the store and not from the model, to show that the deletion has reached the
        // saved library too.
        const ProfileConfiguration stored =
            testing::waitFor(loaded.fakes.services.configStore->loadConfiguration(false));
        if (editDuringWrite) {
            EXPECT_EQ(model.errorMessage(),
                      QStringLiteral("Le profil a été exporté mais n’a pas été supprimé, car il a "
                                     "été modifié pendant l’exportation."));
            EXPECT_EQ(profileNames(model.profiles()),
                      (QStringList{QStringLiteral("Gone"), QStringLiteral("Stays")}));
        } else {
            EXPECT_EQ(model.errorMessage(), std::nullopt);
            EXPECT_EQ(profileNames(model.profiles()), QStringList{QStringLiteral("Stays")});
            EXPECT_EQ(profileNames(stored.profiles), QStringList{QStringLiteral("Stays")});
            // The deleted profile was the selected one, so the selection has to move to the one
            // that remains.
            EXPECT_EQ(model.profile().name, QStringLiteral("Stays"));
        }
    }
}

// The picker has its answer ready, so the whole chain runs in one wait: the dialog, the write,
// then the deletion.
TEST(ArchiveExportTest, ExportThenDeleteAsksWhereAndDeletesOnceWritten) {
    SyncProfile gone = completeProfile(QStringLiteral("Gone"));
    // A value set only to be found again in the written archive, next to the name.
    gone.remoteRoot = QStringLiteral("/www");
    ArchiveModel loaded({gone, completeProfile(QStringLiteral("Stays"))});
    AppModel& model = *loaded.model;
    loaded.configurePassword();
    const QString target = loaded.place.filePath(QStringLiteral("chosen.vistrel"));
    loaded.picker->answer = target;
    testing::waitFor(waitFor(model.chooseExportThenDelete(gone.id)));

    ASSERT_EQ(loaded.picker->requests.size(), 1u);
    const SaveFilePicker::Request& asked = loaded.picker->requests.front();
    EXPECT_EQ(asked.proposedName, QStringLiteral("Vistrel-Profil.vistrel"));
    EXPECT_EQ(asked.nameFilters, QStringList{QStringLiteral("*.vistrel")});
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("vistrel"));
    EXPECT_EQ(asked.startFolder, model.appFilesRootPath() + QStringLiteral("/Profils"));
    // With an empty root the check above would still pass by comparing two paths of just /Profils.
    EXPECT_FALSE(model.appFilesRootPath().isEmpty());

    // The one profile, in the archive's form: no local folders, no password.
    const ConfigurationArchive written = ConfigurationArchiveStore::readFile(target, password);
    ASSERT_EQ(written.profiles.size(), 1u);
    EXPECT_EQ(written.profiles.front().name, QStringLiteral("Gone"));
    EXPECT_EQ(written.profiles.front().remoteRoot, QStringLiteral("/www"));
    EXPECT_EQ(profileNames(model.profiles()), QStringList{QStringLiteral("Stays")});
    EXPECT_FALSE(model.archives().archiveOperationInProgress());
}

TEST(ArchiveExportTest, ExportThenDeleteKeepsTheProfileWhenNothingIsWritten) {
    struct Case {
        const char* name;
        // The file chosen, relative to the test's folder; none: the dialog cancelled.
        std::optional<QString> chosen;
        // Rows that leave this out run with an archive password configured.
        bool encryption = true;
        // The write's failure is said, in the error banner.
        bool saysWhy = false;
    };
    // In the first two rows the dialog opens: cancelling it is silent, and a failed write shows an
    // error. In the third row no password is set, so there is no dialog, no task and no error.
    // Both profiles must remain in all three.
    const std::vector<Case> cases{
        {"the dialog cancelled", std::nullopt},
        // A regular file stands where the folder should be, which stops root too.
        {"a folder that cannot be written", QStringLiteral("file/profile.vistrel"), true, true},
        {"encryption off", QStringLiteral("profile.vistrel"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveModel loaded(
            {completeProfile(QStringLiteral("Gone")), completeProfile(QStringLiteral("Stays"))});
        AppModel& model = *loaded.model;
        if (c.encryption)
            loaded.configurePassword();
        // Creates the regular file that the second row's path treats as a folder:
        // file/profile.vistrel cannot be created beneath it, whatever the user's rights.
        QFile file(loaded.place.filePath(QStringLiteral("file")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        if (c.chosen)
            loaded.picker->answer = loaded.place.filePath(*c.chosen);
        const std::shared_ptr<TaskHandle> exporting =
            model.chooseExportThenDelete(model.profile().id);
        // Without encryption no dialog opens: the page says the settings need a password.
        EXPECT_EQ(exporting == nullptr, !c.encryption);
        EXPECT_EQ(loaded.picker->requests.size(), c.encryption ? 1u : 0u);
        // The handle is null in the row without encryption, and the inner waitFor accepts that.
        testing::waitFor(waitFor(exporting));
        EXPECT_EQ(profileNames(model.profiles()),
                  (QStringList{QStringLiteral("Gone"), QStringLiteral("Stays")}));
        EXPECT_EQ(model.errorMessage().has_value(), c.saysWhy);
        EXPECT_FALSE(model.archives().archiveOperationInProgress());
        EXPECT_FALSE(QFileInfo::exists(loaded.place.filePath(QStringLiteral("profile.vistrel"))));
    }
}

// The request carries the id of the profile it was made for. When the dialog answers, that profile
// is no longer the one being edited, so the answer must be dropped without a file and without a
// deletion.
TEST(ArchiveExportTest, AnAnswerForAProfileNoLongerEditedExportsAndDeletesNothing) {
    SyncProfile asked = completeProfile(QStringLiteral("Asked"));
    SyncProfile other = completeProfile(QStringLiteral("Other"));
    ArchiveModel loaded({asked, other});
    AppModel& model = *loaded.model;
    loaded.configurePassword();
    const QString target = loaded.place.filePath(QStringLiteral("profile.vistrel"));
    loaded.picker->answer = target;
    // Closed before the request, so the dialog is still open when the selection changes below.
    loaded.picker->gate.close();
    const std::shared_ptr<TaskHandle> exporting = model.chooseExportThenDelete(asked.id);
    ASSERT_NE(exporting, nullptr);
    // A sync or the user moves the editor to another profile while the dialog is open.
    model.selectProfile(other.id);
    // Once that is saved, the other profile could be deleted.
    testing::waitFor(model.waitForConfigurationSaves());
    // Makes sure that editing is allowed again. Otherwise the profiles might survive just because
    // the model was busy, and the changed selection would go untested.
    ASSERT_TRUE(model.canEditProfiles());
    loaded.picker->gate.open();
    testing::waitFor(waitFor(exporting));
    EXPECT_EQ(profileNames(model.profiles()),
              (QStringList{QStringLiteral("Asked"), QStringLiteral("Other")}));
    EXPECT_FALSE(QFileInfo::exists(target));
    // Nor is a dialog opened for a profile other than the one edited.
    EXPECT_EQ(model.chooseExportThenDelete(asked.id), nullptr);
}

// Holds profiles named Imported 1 up to the count, default settings and a fixed date, so the
// archive does not depend on when the test runs.
ConfigurationArchive archiveOf(int count) {
    return makeConfigurationArchive(namedProfiles(QStringLiteral("Imported"), count),
                                    ArchiveSettings{}, {}, Date{790000000});
}

TEST(ArchiveImportTest, AddsProfilesUpToOneHundredInAll) {
    struct Case {
        int imported;
        int expectedCount;
        bool refused;
    };
    // 95 existing profiles and 5 imported make 100, which is accepted. With 6 the total would be
    // 101, and the whole import is refused: the count stays at 95 and is not filled up to 100.
    for (const Case& c : {Case{5, 100, false}, Case{6, 95, true}}) {
        SCOPED_TRACE(c.imported);
        ArchiveModel loaded(namedProfiles(QStringLiteral("Existing"), 95));
        AppModel& model = *loaded.model;
        model.archives().importArchive(archiveOf(c.imported), false);
        EXPECT_EQ(model.profiles().size(), std::size_t(c.expectedCount));
        EXPECT_EQ(model.errorMessage(),
                  c.refused
                      ? std::optional(archiveText(ConfigurationArchiveError::Case::profileLimit))
                      : std::nullopt);
        // The store is read after the pending saves have ended, so an accepted import is shown to
        // be saved, and a refused one to have left the library alone.
        testing::waitFor(model.waitForConfigurationSaves());
        const ProfileConfiguration stored =
            testing::waitFor(loaded.fakes.services.configStore->loadConfiguration(false));
        EXPECT_EQ(stored.profiles.size(), std::size_t(c.expectedCount));
    }
}

// The values start as the archive's raw ones and are checked after the model has turned them into
// its own. The shortcut keeps its key and modifiers but must not become active through an import.
TEST(ArchiveImportTest, AppliesTheSettingsWithTheShortcutSwitchedOff) {
    ArchiveModel loaded;
    AppModel& model = *loaded.model;
    ConfigurationArchive archive = archiveOf(1);
    // Set to true on purpose: the import has to switch it off, and a shortcut that was off already
    // would prove nothing.
    archive.settings.shortcutConfiguration.isEnabled = true;
    archive.settings.shortcutConfiguration.key = u'K';
    archive.settings.shortcutConfiguration.modifiers =
        ShortcutConfiguration::command | ShortcutConfiguration::shift;
    archive.settings.languageRawValue = QStringLiteral("dutch");
    archive.settings.textSizeRawValue = QStringLiteral("extraLarge");
    archive.settings.appearanceRawValue = QStringLiteral("dark");
    archive.settings.continuesInBackground = false;

    model.archives().importArchive(archive, true);
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    const ShortcutConfiguration applied = model.shortcutConfiguration();
    EXPECT_FALSE(applied.isEnabled);
    EXPECT_EQ(applied.key, u'K');
    EXPECT_EQ(applied.modifiers, ShortcutConfiguration::command | ShortcutConfiguration::shift);
    EXPECT_EQ(model.appLanguage(), AppLanguage::dutch);
    // The archive says extraLarge and the model ends up with large, so the raw value is mapped to
    // a size the application has and not rejected.
    EXPECT_EQ(model.appTextSize(), AppTextSize::large);
    EXPECT_EQ(model.appAppearance(), AppAppearance::dark);
    EXPECT_FALSE(model.keepRunningWhenWindowClosed());
    // Imported profiles are added after the existing ones, which keep their place.
    EXPECT_EQ(profileNames(model.profiles()),
              (QStringList{QStringLiteral("Site"), QStringLiteral("Imported 1")}));

    // The applied settings are saved with the profiles, the shortcut still off.
    testing::waitFor(model.waitForConfigurationSaves());
    EXPECT_FALSE(model.savedShortcut().isEnabled);
    EXPECT_EQ(model.savedShortcut().key, u'K');
}

// Each save restarts a wait of two seconds, and only its end writes a version. Saves that follow
// each other closely therefore give one version, holding the last state.
TEST(AutomaticVersionTest, TwoSavesWithinTheWaitGiveOneVersionOfTheSecond) {
    ArchiveModel loaded;
    AppModel& model = *loaded.model;
    loaded.authorizeApplicationFolder();
    loaded.configurePassword();
    model.archives().setBackupEnabled(true);
    ASSERT_TRUE(model.archives().backupEnabled());
    // Enabling the backups schedules a version by itself, with no edit. Letting it be written here
    // gives the count of one that the rest starts from.
    loaded.passTime(2);
    ASSERT_EQ(loaded.versions().size(), 1);

    loaded.rename(QStringLiteral("First"));
    loaded.fakes.clock->advance(0.5);
    loaded.rename(QStringLiteral("Second"));
    // That makes 2.4 seconds since First but 1.9 since Second. The count must still be one, which
    // shows that the second save restarted the wait; the next 0.1 completes the two seconds.
    loaded.fakes.clock->advance(1.9);
    EXPECT_EQ(loaded.versions().size(), 1);
    loaded.passTime(0.1);
    EXPECT_EQ(loaded.versions().size(), 2);
    EXPECT_EQ(loaded.newestVersionNames(), QStringList{QStringLiteral("Second")});
    EXPECT_EQ(model.archives().backupError(), std::nullopt);
    EXPECT_FALSE(model.archives().backupInProgress());
    // The date shown by the model must be the one stored in the settings, so it is still right
    // when they are loaded again.
    EXPECT_EQ(model.archives().lastBackupDate(),
              loaded.fakes.settings->date(settingsKeys::configurationLastBackupDate));

    // A new password makes the older versions unreadable: one is written at once.
    ASSERT_TRUE(testing::waitFor(model.archives().enableArchiveEncryption(
        QStringLiteral("another password"), QStringLiteral("another password"))));
    // The clock is not advanced here, so this version has to be written without the two second
    // wait.
    testing::waitFor(waitFor(model.archives().backupTask()));
    EXPECT_EQ(loaded.versions().size(), 3);
}

// Each row sets everything up correctly, then breaks one thing. The error must name that cause, no
// version may appear, and the run must not be left marked as in progress.
TEST(AutomaticVersionTest, AVersionThatCannotBeWrittenShowsWhyAndWritesNothing) {
    struct Case {
        const char* name;
        // Receives the finished setup and breaks one part of it: the keyring or the folder.
        std::function<void(ArchiveModel&)> spoil;
        QString expected;
    };
    const std::vector<Case> cases{
        {"locked keyring", [](ArchiveModel& m) { m.keyring->locked = true; },
         encryptionText(ConfigurationArchiveEncryptionError::Case::keyUnavailable)},
        {"folder gone",
         [](ArchiveModel& m) { ASSERT_TRUE(QDir(m.applicationFolder()).removeRecursively()); },
         archiveText(ConfigurationArchiveError::Case::backupAuthorizationExpired)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveModel loaded;
        AppModel& model = *loaded.model;
        loaded.authorizeApplicationFolder();
        loaded.configurePassword();
        // Done after the folder and the password are set up and before the backups are enabled, so
        // the failure arises in the run itself. For the missing folder the bookmark stays in the
        // settings while the directory it refers to is gone.
        c.spoil(loaded);
        model.archives().setBackupEnabled(true);
        loaded.passTime(2);
        EXPECT_EQ(model.archives().backupError(), c.expected);
        EXPECT_TRUE(loaded.versions().isEmpty());
        EXPECT_FALSE(model.archives().backupInProgress());
        // A background run never makes the keyring ask to be unlocked.
        EXPECT_EQ(loaded.keyring->prompts, 0);
    }
}

TEST(AutomaticVersionTest, NothingIsScheduledWithoutAnApplicationFolder) {
    ArchiveModel loaded;
    AppModel& model = *loaded.model;
    // The password is configured, which leaves the missing application folder as the reason for
    // the refusal. The request to enable backups must then leave the model and the settings off,
    // with no task created.
    loaded.configurePassword();
    model.archives().setBackupEnabled(true);
    EXPECT_FALSE(model.archives().backupEnabled());
    EXPECT_FALSE(loaded.fakes.settings->boolValue(settingsKeys::configurationBackupEnabled));
    EXPECT_EQ(model.archives().backupTask(), nullptr);
}

} // namespace
} // namespace vistrel
