/*
 * Checks how the model saves, loads and resets the profile library, the passwords and the
 * deployment history. The saving tests edit the open profile, announce the change, wait for the
 * saves and then read the library back through the config store, so that the file is judged and
 * not the model's memory. Failures come from stores that throw on demand or from files damaged on
 * purpose. Replacement stores have to be in the services before a model is made, because a model
 * keeps the services it was given.
 */
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "core/Json.h"
#include "core/TaskHandle.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"
#include "support/Gate.h"
#include "support/PoolRefusesJobs.h"
#include "support/WaitFor.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::ModelServices;

// Shown both when a password cannot be stored and when one cannot be deleted. The library may
// already have been written by then, which is why the text says that not all changes could be
// saved.
const QString saveFailure = QStringLiteral(
    "Les modifications n’ont pas toutes pu être enregistrées. Vérifiez l’accès au stockage et "
    "au trousseau du bureau, puis réessayez.");

// A keyring that can be told to fail, and remembers what it was asked to delete.
class ScriptedKeyring final : public CredentialStore {
public:
    // Read at each call, so a test can let one save fail and the next one succeed on the same
    // keyring.
    bool failSaves = false;
    bool failDeletes = false;
    // Holds the accounts in the order of the calls, repeats included, so comparing the whole list
    // also checks order and duplicates. A refused deletion throws first and is not listed.
    QStringList deleted;

    QCoro::Task<bool> hasPassword(QString account) override {
        co_return co_await m_store.hasPassword(account);
    }
    QCoro::Task<std::optional<QString>> password(QString account, bool allowInteraction) override {
        co_return co_await m_store.password(account, allowInteraction);
    }
    QCoro::Task<void> savePassword(QString password, QString account) override {
        // Thrown inside a coroutine, so the failure is kept in the task and reaches the caller
        // where it awaits the result.
        if (failSaves)
            throw std::runtime_error("keyring locked");
        co_await m_store.savePassword(password, account);
    }
    QCoro::Task<void> deletePassword(QString account) override {
        if (failDeletes)
            throw std::runtime_error("keyring locked");
        deleted << account;
        co_await m_store.deletePassword(account);
    }

private:
    InMemoryCredentialStore m_store;
};

// Only writing fails. Loading uses the inherited code, so a model over this store starts normally
// and meets the error when it first has to write the history.
class FailingHistoryStore final : public HistoryStore {
public:
    using HistoryStore::HistoryStore;
    void write(const std::vector<DeploymentRecord>&) override {
        throw std::runtime_error("disk full");
    }
};

QString libraryPath(ModelServices& fakes) {
    return fakes.folder.filePath(QStringLiteral("profiles.vistrel"));
}

// Reads the file again through the services' config store, independently of what the model holds
// in memory.
ProfileConfiguration storedConfiguration(ModelServices& fakes) {
    return testing::waitFor(fakes.services.configStore->loadConfiguration(false));
}

struct LoadedModel {
    // Declared before the model, so the services and their folder are destroyed after it.
    ModelServices fakes;
    std::shared_ptr<ScriptedKeyring> keyring = std::make_shared<ScriptedKeyring>();
    std::unique_ptr<AppModel> model;

    explicit LoadedModel(std::vector<SyncProfile> profiles = {
                             completeProfile(QStringLiteral("Site"))}) {
        // Has to come before the model is made, or the model would keep the keyring that the
        // services held before.
        fakes.services.keychain = keyring;
        model = fakes.makeLoadedModel(std::move(profiles));
    }

    // Acts like typing a name: the open profile is copied, changed and put back, and the change is
    // then announced. The announcement raises the revision and, with automatic saving on, starts
    // the save.
    void rename(const QString& name) {
        auto profile = model->profile();
        profile.name = name;
        AppModelTestAccess(*model).setProfile(profile);
        model->noteConfigurationChange();
    }
};

// The library's key, handed out while the test lets it through: a save asks for it between
// reading the library and writing it, so a closed gate holds the save there.
class GatedKeyStore final : public ProfileStorageKeyStore {
public:
    testing::Gate gate;
    // Raised before the gate is passed, so a test can see that a request has arrived while it is
    // still being held.
    int asked = 0;

    QCoro::Task<std::optional<QByteArray>> loadKey(bool allowInteraction) override {
        ++asked;
        auto passing = gate.pass();
        co_await passing;
        co_return co_await m_key.loadKey(allowInteraction);
    }
    // Goes through the same gate as loading, so a save is held whether it reads the key or stores
    // a new one.
    QCoro::Task<QByteArray> storeKey(QByteArray key, bool allowInteraction) override {
        ++asked;
        auto passing = gate.pass();
        co_await passing;
        co_return co_await m_key.storeKey(std::move(key), allowInteraction);
    }

private:
    EphemeralProfileStorageKey m_key;
};

// Every way out of the program ends with the model's close: an edit made just before is on
// disk once it has ended, and nothing of the model runs on a worker after it.
TEST(ConfigurationSavingTest, ClosingRightAfterAnEditWaitsForItsSaveThenLeavesNothingRunning) {
    ModelServices fakes;
    const auto keys = std::make_shared<GatedKeyStore>();
    fakes.services.keyStore = keys;
    // The config store receives its key store at construction. Replacing only services.keyStore
    // would not bring the gate into the library's saves, so the config store is built anew as
    // well.
    fakes.services.configStore =
        std::make_shared<ConfigStore>(fakes.services.workers, keys, fakes.services.folderBookmarks,
                                      AppFolderDefaults{}, fakes.folder.path());
    auto model = fakes.makeLoadedModel({completeProfile(QStringLiteral("Site"))});
    // Closed only after the model has loaded, so that the save below is the one held at the gate.
    // The count taken next tells its request apart from the earlier ones.
    keys->gate.close();
    const int asked = keys->asked;
    SyncProfile edited = model->profile();
    edited.name = QStringLiteral("Site renommé");
    AppModelTestAccess(*model).setProfile(edited);
    model->noteConfigurationChange();
    // Kept in a variable because the test asks after the close whether this very task has
    // finished.
    const std::shared_ptr<TaskHandle> save = model->configurationSaveTask();
    ASSERT_TRUE(save);

    // Started but not awaited: the task runs up to its first suspension and leaves the test free
    // to look at the model while it closes.
    QCoro::Task<void> closing = model->finishBeforeExit();
    ASSERT_TRUE(testing::waitUntil([&] { return keys->asked > asked; })) << "held at the key";
    // Gives a close that does not wait for the save the chance to end. Without this turn of the
    // event loop, a task that is not ready would prove little.
    QCoreApplication::processEvents();
    EXPECT_FALSE(closing.isReady()) << "the close did not wait for the save";
    EXPECT_TRUE(model->isTerminating());
    keys->gate.open();
    testing::waitFor(std::move(closing));
    EXPECT_TRUE(save->isFinished());
    const int askedWhileOpen = keys->asked;
    model.reset();
    // Ten turns of the event loop let anything left behind by the model run and ask for the key,
    // which would raise the count.
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(keys->asked, askedWhileOpen);
    EXPECT_TRUE(testing::poolRefusesJobs(*fakes.services.workers)) << "the workers still take jobs";

    // Uses a worker pool of its own, because the services' pool refuses jobs by now. The key store
    // stays the same, as the library can only be read with its key.
    ConfigStore reader(std::make_shared<WorkerPool>(1), keys, fakes.services.folderBookmarks,
                       AppFolderDefaults{}, fakes.folder.path());
    const ProfileConfiguration stored = testing::waitFor(reader.loadConfiguration(false));
    ASSERT_EQ(stored.profiles.size(), 1u);
    EXPECT_EQ(stored.profiles.front().name, QStringLiteral("Site renommé"));
}

TEST(ConfigurationSavingTest, QuickEditsAreWrittenInOrderAndOnlyTheLastEndsTheSavingState) {
    LoadedModel loaded;
    auto& model = *loaded.model;
    ASSERT_FALSE(model.isSavingChanges());
    QSignalSpy saving(&model, &AppModel::isSavingChangesChanged);
    // Takes down the value at each signal, so the test sees the sequence and not just the final
    // state.
    std::vector<bool> states;
    QObject::connect(&model, &AppModel::isSavingChangesChanged,
                     [&] { states.push_back(model.isSavingChanges()); });
    const int revision = model.configurationRevision();
    for (int i = 1; i <= 5; ++i)
        loaded.rename(QStringLiteral("Site %1").arg(i));
    // The revision rises at once with each announced edit, five times here, before any of the
    // saves has been waited for.
    EXPECT_EQ(model.configurationRevision(), revision + 5);
    EXPECT_TRUE(model.isSavingChanges());
    testing::waitFor(model.waitForConfigurationSaves());

    // Set by each edit, cleared once: by the task of the last revision.
    ASSERT_FALSE(states.empty());
    // Five edits and a single false. If the task of an earlier revision also cleared the flag, a
    // second one would appear while later edits were still unsaved.
    EXPECT_EQ(std::count(states.begin(), states.end(), false), 1);
    EXPECT_FALSE(states.back());
    EXPECT_FALSE(model.configurationNeedsSaving());
    EXPECT_EQ(storedConfiguration(loaded.fakes).profiles.front().name, QStringLiteral("Site 5"));
}

TEST(ConfigurationSavingTest, WithoutAutomaticSavingAnEditWaitsForTheCommand) {
    LoadedModel loaded;
    auto& model = *loaded.model;
    model.setAutomaticSaving(false);
    // The raw bytes are kept, so that any rewrite that alters the file would be noticed, not only
    // one that changes the name.
    const QByteArray before = *testing::fileBytes(libraryPath(loaded.fakes));
    loaded.rename(QStringLiteral("Renamed"));
    EXPECT_TRUE(model.configurationNeedsSaving());
    EXPECT_FALSE(model.isSavingChanges());
    EXPECT_EQ(*testing::fileBytes(libraryPath(loaded.fakes)), before);

    // Changing the value back by hand is no longer a change.
    loaded.rename(QStringLiteral("Site"));
    // Site is the name LoadedModel gives its default profile. Whether saving is needed is decided
    // by comparison with the saved values, so two edits that cancel out leave nothing to save.
    EXPECT_FALSE(model.configurationNeedsSaving());

    loaded.rename(QStringLiteral("Renamed"));
    model.saveChanges();
    testing::waitFor(model.waitForConfigurationSaves());
    EXPECT_FALSE(model.configurationNeedsSaving());
    EXPECT_EQ(storedConfiguration(loaded.fakes).profiles.front().name, QStringLiteral("Renamed"));
}

TEST(ConfigurationSavingTest, AKeyringFailureKeepsThePasswordPendingAndShowsTheMessage) {
    LoadedModel loaded;
    auto& model = *loaded.model;
    const QUuid id = model.profile().id;
    loaded.keyring->failSaves = true;
    auto drafts = model.passwordDrafts();
    drafts.insert(id, QStringLiteral("s3cret"));
    // Set before the rename, so that the save started by the rename finds the draft.
    AppModelTestAccess(model).setPasswordDrafts(drafts);
    loaded.rename(QStringLiteral("Renamed"));
    testing::waitFor(model.waitForConfigurationSaves());

    EXPECT_EQ(model.errorMessage(), saveFailure);
    EXPECT_FALSE(model.isSavingChanges());
    // The draft must outlive the failure: the keyring does not have the password, so this is the
    // copy the next save can store.
    EXPECT_EQ(model.passwordDrafts().value(id), QStringLiteral("s3cret"));
    // What was done stays done: the library was written before the keyring failed.
    EXPECT_EQ(storedConfiguration(loaded.fakes).profiles.front().name, QStringLiteral("Renamed"));

    loaded.keyring->failSaves = false;
    // The library is already up to date, so what this second save has to finish is the pending
    // password. Only once the keyring has accepted it does the draft go away.
    model.saveChanges();
    testing::waitFor(model.waitForConfigurationSaves());
    EXPECT_TRUE(model.passwordDrafts().isEmpty());
    EXPECT_EQ(
        testing::waitFor(loaded.keyring->password(model.profile().credentialAccount(), false)),
        QStringLiteral("s3cret"));
    EXPECT_EQ(model.passwordCredentialState(), AppModel::PasswordCredentialState::storedUnverified);
}

TEST(ConfigurationSavingTest, DraftsOfProfilesThatForgetPasswordsOrWereSupersededAreNotStored) {
    auto forgetful = completeProfile(QStringLiteral("Forgetful"));
    forgetful.rememberPassword = false;
    const auto superseded = completeProfile(QStringLiteral("Superseded"));
    LoadedModel loaded({completeProfile(QStringLiteral("Site")), forgetful, superseded});
    auto& model = *loaded.model;
    AppModelTestAccess(model).setPasswordDrafts(
        {{forgetful.id, QStringLiteral("a")}, {superseded.id, QStringLiteral("b")}});
    loaded.rename(QStringLiteral("Renamed"));
    // An operation that deletes or replaces the stored password after the change wins.
    auto epochs = model.credentialEpochs();
    // Raised after the rename has started the save but before the test waits for it. The save
    // began under the older number and so finds its draft superseded.
    epochs[superseded.id] += 1;
    AppModelTestAccess(model).setCredentialEpochs(epochs);
    testing::waitFor(model.waitForConfigurationSaves());
    // Two separate reasons: the first profile does not remember passwords, while the second would
    // have been stored but for the raised number.
    EXPECT_FALSE(testing::waitFor(loaded.keyring->hasPassword(forgetful.credentialAccount())));
    EXPECT_FALSE(testing::waitFor(loaded.keyring->hasPassword(superseded.credentialAccount())));
}

// A profile has two accounts: credentialAccount, its own, and credentialKey, the older one, which
// profiles with the same server details have in common. Turning a profile local must delete both,
// except an older one that another server profile still uses.
TEST(ConfigurationSavingTest, ASavedServerProfileTurnedLocalQueuesItsAccountsUnlessShared) {
    auto sftp = completeProfile(QStringLiteral("Server"));
    auto twin = completeProfile(QStringLiteral("Twin"));
    auto other = completeProfile(QStringLiteral("Other"));
    // The different host gives this profile an older account of its own, so nothing protects that
    // account from deletion.
    other.host = QStringLiteral("other.example.org");
    LoadedModel loaded({sftp, twin, other});
    auto& model = *loaded.model;
    const QString twinLegacy = sftp.credentialKey();
    ASSERT_EQ(twin.credentialKey(), twinLegacy);

    auto profiles = model.profiles();
    // The first and the third become local and the twin in between stays on the server. The older
    // account of the first is therefore still in use, and that of the third is not.
    profiles[0].connectionProtocol = RemoteProtocol::local;
    profiles[2].connectionProtocol = RemoteProtocol::local;
    AppModelTestAccess(model).setProfiles(profiles);
    // The open profile is held apart from the list, so both get the new value; otherwise the two
    // would disagree about the first profile when it is saved.
    AppModelTestAccess(model).setProfile(profiles[0]);
    model.configurationDidChange();
    testing::waitFor(model.waitForConfigurationSaves());

    const QStringList deleted = loaded.keyring->deleted;
    EXPECT_TRUE(deleted.contains(sftp.credentialAccount()));
    EXPECT_FALSE(deleted.contains(twinLegacy)) << "the twin still reads the older account";
    EXPECT_TRUE(deleted.contains(other.credentialAccount()));
    EXPECT_TRUE(deleted.contains(other.credentialKey()));
    // A finished deletion leaves the queue, and so does an account that is kept because it is
    // shared.
    EXPECT_TRUE(model.pendingPasswordDeletes().isEmpty());
}

TEST(ConfigurationSavingTest, AFailedDeletionStaysPendingAndTheLibraryStaysWritten) {
    LoadedModel loaded;
    auto& model = *loaded.model;
    loaded.keyring->failDeletes = true;
    // An account that belongs to no profile in the library, as if left over from an earlier
    // change, so this queue is the only place that still knows of it.
    AppModelTestAccess(model).setPendingPasswordDeletes({QStringLiteral("profile:gone")});
    loaded.rename(QStringLiteral("Renamed"));
    testing::waitFor(model.waitForConfigurationSaves());
    EXPECT_EQ(model.errorMessage(), saveFailure);
    EXPECT_TRUE(model.pendingPasswordDeletes().contains(QStringLiteral("profile:gone")));
    // The pending deletion alone counts as unsaved, although the library itself is up to date, so
    // a later save can try again.
    EXPECT_TRUE(model.hasUnsavedChanges());
    EXPECT_EQ(storedConfiguration(loaded.fakes).profiles.front().name, QStringLiteral("Renamed"));
}

TEST(ConfigurationLoadingTest, ADamagedLibraryIsNeverOverwritten) {
    ModelServices fakes;
    testing::waitFor(fakes.services.configStore->saveConfiguration(ProfileConfiguration::make(
        {completeProfile(QStringLiteral("Site"))}, {}, std::nullopt, false)));
    QByteArray damaged = *testing::fileBytes(libraryPath(fakes));
    // XOR with a value other than zero always changes the byte, and the file keeps its length, so
    // the damage can be told only from the content.
    damaged[damaged.size() - 3] = char(damaged[damaged.size() - 3] ^ 0x5a);
    testing::writeBytes(libraryPath(fakes), damaged);

    auto model = fakes.makeModel();
    testing::waitFor(model->loadConfiguration(false));
    ASSERT_TRUE(model->configurationLoadFailed());
    ASSERT_TRUE(model->errorMessage());

    // An edit, the save command and the save at quit all leave the file as it was.
    auto profile = model->profile();
    profile.name = QStringLiteral("Typed after the failure");
    AppModelTestAccess(*model).setProfile(profile);
    model->noteConfigurationChange();
    model->saveChanges();
    model->configurationDidChange();
    testing::waitFor(model->saveBeforeQuitting());
    // Still 0: after a failed load an edit is not even counted as a change, so there is no save
    // that could replace the file.
    EXPECT_EQ(model->configurationRevision(), 0);
    EXPECT_EQ(*testing::fileBytes(libraryPath(fakes)), damaged);
}

TEST(ConfigurationLoadingTest, ProfilesArePreparedAndTheLibraryRewrittenOnce) {
    ModelServices fakes;
    auto lifted = completeProfile(QStringLiteral("Lifted"));
    // This profile needs three repairs at load: the protection choice is off, its rules are
    // disabled, and the combined transfer option has no value.
    lifted.persistProtectionChoices = false;
    for (auto& rule : lifted.protectionRules)
        rule.isEnabled = false;
    lifted.combinedTransferEnabled.reset();
    // The round trip gives the profile the form that reading from JSON produces before it goes
    // into the library.
    lifted = SyncProfile::fromJson(JsonReader(lifted.toJson()));
    testing::waitFor(fakes.services.configStore->saveConfiguration(
        ProfileConfiguration::make({lifted}, lifted.id, std::nullopt, false)));
    auto model = fakes.makeModel();
    testing::waitFor(model->loadConfiguration(false));

    const SyncProfile& loaded = model->profiles().front();
    EXPECT_TRUE(loaded.persistProtectionChoices);
    EXPECT_TRUE(std::all_of(loaded.protectionRules.begin(), loaded.protectionRules.end(),
                            [](const auto& rule) { return rule.isEnabled; }));
    EXPECT_EQ(loaded.combinedTransferEnabled, std::optional<bool>(true));
    // All repairs together cost one revision, from 0 to 1, and so one rewrite of the library.
    EXPECT_EQ(model->configurationRevision(), 1);
    // No save is waited for here: the load itself ends only when its rewrite is done.
    EXPECT_FALSE(model->isSavingChanges());
    EXPECT_FALSE(model->configurationNeedsSaving());
    // The file must hold the repaired profile too, or each later load would have to repair and
    // rewrite it again.
    EXPECT_EQ(storedConfiguration(fakes).profiles.front(), loaded);
    EXPECT_TRUE(model->archives().backupConfigurationBaseline());

    // A second load (a retry) runs to its end as well.
    testing::waitFor(model->loadConfiguration(false));
    EXPECT_FALSE(model->isLoadingConfiguration());
    // Loading again replaces the list and does not add to it.
    EXPECT_EQ(model->profiles().size(), 1u);
}

TEST(ConfigurationLoadingTest, StatusHintsAndTheDamagedHistoryAfterALoad) {
    struct Case {
        std::vector<SyncProfile> profiles;
        QString hint;
    };
    auto local = completeProfile(QStringLiteral("Local"));
    local.connectionProtocol = RemoteProtocol::local;
    local.sourceBookmark.reset();
    auto server = completeProfile(QStringLiteral("Server"));
    server.sourceBookmark.reset();
    const std::vector<Case> cases{
        {{}, QStringLiteral("Créez un profil pour commencer.")},
        {{local},
         QStringLiteral("Choisissez le dossier local source et le dossier local cible dans "
                        "Profils › Dossiers.")},
        {{server},
         QStringLiteral("Choisissez le dossier local dans Profils > Dossiers et configurez la "
                        "connexion au serveur.")},
        {{completeProfile(QStringLiteral("Ready"))},
         QStringLiteral("Profil « Ready » sélectionné. Testez la connexion.")},
    };
    for (const Case& c : cases) {
        ModelServices fakes;
        // An empty library has no profile to select, so a null id goes into the configuration.
        const QUuid selected = c.profiles.empty() ? QUuid() : c.profiles.front().id;
        testing::waitFor(fakes.services.configStore->saveConfiguration(
            ProfileConfiguration::make(c.profiles, selected, std::nullopt, false)));
        // The array and the object are left open, so this cannot be parsed as JSON. It is written
        // before the model is made and so is there at the first load.
        testing::writeBytes(fakes.services.historyStore->filePath(), "[{\"broken\":");
        auto model = fakes.makeModel();
        testing::waitFor(model->loadConfiguration(false));
        // The hint appears in spite of the damaged history: it has a field of its own, and the
        // error message does not displace it.
        EXPECT_EQ(model->statusDetail(), c.hint);
        EXPECT_TRUE(model->history().empty());
        // The damaged file was set aside, and the user is told where.
        ASSERT_TRUE(model->errorMessage());
        EXPECT_TRUE(model->errorMessage()->contains(QStringLiteral("history.damaged-")));
    }
}

TEST(ConfigurationResetTest, ResetDeletesTheKnownPasswordsAndLeavesAFirstLaunch) {
    auto first = completeProfile(QStringLiteral("First"));
    auto twin = completeProfile(QStringLiteral("Twin"));
    LoadedModel loaded({first, twin});
    auto& model = *loaded.model;
    // Four accounts of different kinds: a profile's own, the older one it shares with its twin,
    // the archive password and one unknown to the app. The checks below tell which of them a reset
    // may touch.
    testing::waitFor(loaded.keyring->savePassword(QStringLiteral("a"), first.credentialAccount()));
    testing::waitFor(loaded.keyring->savePassword(QStringLiteral("legacy"), first.credentialKey()));
    testing::waitFor(loaded.keyring->savePassword(
        QStringLiteral("archive"), QStringLiteral("configuration-archive-encryption:v1")));
    testing::waitFor(
        loaded.keyring->savePassword(QStringLiteral("other"), QStringLiteral("someone-else")));
    DeploymentRecord record;
    record.id = QUuid::createUuid();
    record.status = QStringLiteral("Réussi");
    loaded.fakes.services.historyStore->append(DeploymentRecord(record));
    // Language and automatic saving are moved away from their defaults, so that the return to
    // French and to saving automatically can be seen.
    AppModelTestAccess(model).setAppLanguage(AppLanguage::english);
    model.setAutomaticSaving(false);
    // The window frames go with the other preferences, under either key.
    const QStringList frameKeys{QStringLiteral("mainWindow.frame"),
                                QStringLiteral("NSWindow Frame Vistrel.MainWindow")};
    for (const QString& key : frameKeys)
        loaded.fakes.settings->setValue(key, QStringLiteral("0 0 800 600"));

    // With the second argument false the reset refuses and changes nothing, so both profiles are
    // still listed.
    EXPECT_FALSE(testing::waitFor(model.resetConfiguration(true, false)));
    EXPECT_EQ(model.profiles().size(), 2u);
    ASSERT_TRUE(testing::waitFor(model.resetConfiguration(true, true)));

    // Sorted, once each: the shared legacy account is deleted a single time.
    const QStringList expected = [&] {
        // Two own accounts and one shared older account make three. Deleting profile by profile
        // would ask for four and name the shared one twice.
        QStringList accounts{first.credentialAccount(), twin.credentialAccount(),
                             first.credentialKey()};
        accounts.sort();
        return accounts;
    }();
    EXPECT_EQ(loaded.keyring->deleted, expected);
    EXPECT_TRUE(testing::waitFor(
        loaded.keyring->hasPassword(QStringLiteral("configuration-archive-encryption:v1"))))
        << "archive encryption was off";
    // The reset works out its accounts from the profiles and does not empty the keyring, so
    // entries of others survive.
    EXPECT_TRUE(testing::waitFor(loaded.keyring->hasPassword(QStringLiteral("someone-else"))));

    EXPECT_TRUE(model.profiles().empty());
    EXPECT_FALSE(model.hasSelectedProfile());
    EXPECT_TRUE(model.history().empty());
    EXPECT_TRUE(loaded.fakes.services.historyStore->load().empty());
    EXPECT_TRUE(storedConfiguration(loaded.fakes).profiles.empty());
    // A reset that left its own defaults marked as unsaved would ask the user to save right
    // afterwards.
    EXPECT_FALSE(model.configurationNeedsSaving());
    EXPECT_FALSE(model.settingsNeedSaving());
    EXPECT_TRUE(model.automaticSavingEnabled());
    EXPECT_EQ(model.appLanguage(), AppLanguage::french);
    EXPECT_EQ(model.configurationResetMessage(),
              QStringLiteral("Les réglages par défaut ont été restaurés et les profils supprimés. "
                             "Les fichiers de sauvegarde existants sont conservés."));
    EXPECT_FALSE(model.isResettingConfiguration());
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::ready);
    for (const QString& key : frameKeys)
        EXPECT_FALSE(loaded.fakes.settings->keys().contains(key)) << key.toStdString();
}

TEST(ConfigurationResetTest, AFailedStepShowsWhatTheFilesStillHold) {
    LoadedModel loaded({completeProfile(QStringLiteral("Kept"))});
    loaded.fakes.services.historyStore = std::make_shared<FailingHistoryStore>(
        loaded.fakes.folder.filePath(QStringLiteral("history")));
    // The model keeps the services it was made with: build a second one over the same files.
    auto failing = loaded.fakes.makeModel();
    // Reads the library that the first model wrote to the same folder, so the second one starts
    // with the profile Kept.
    testing::waitFor(failing->loadConfiguration(false));
    // Set in the running model only, to see that a reset that fails does not leave this switched
    // off.
    AppModelTestAccess(*failing).setBackupEnabledState(true);
    EXPECT_FALSE(testing::waitFor(failing->resetConfiguration(true, true)));
    EXPECT_EQ(failing->profiles().size(), 1u);
    EXPECT_EQ(failing->profile().name, QStringLiteral("Kept"));
    EXPECT_TRUE(failing->archives().backupEnabled());
    EXPECT_FALSE(failing->isResettingConfiguration());
    EXPECT_EQ(failing->errorMessage(),
              QStringLiteral("La réinitialisation n’a pas pu être terminée. Certains éléments ont "
                             "peut-être déjà été effacés. Vérifiez l’accès au stockage et au "
                             "trousseau du bureau, puis réessayez. Les sauvegardes et les "
                             "fichiers locaux ou distants n’ont pas été supprimés."));
    // The library still holds the profile, so the list shown by the model and the file agree after
    // the failure.
    EXPECT_EQ(storedConfiguration(loaded.fakes).profiles.size(), 1u);
}

TEST(ConfigurationResetTest, ALibraryThatCannotBeWrittenKeepsTheProfilesListed) {
    LoadedModel loaded({completeProfile(QStringLiteral("Kept"))});
    auto& model = *loaded.model;
    // A folder where the library file should be: the empty library cannot be renamed there.
    const QString library = libraryPath(loaded.fakes);
    ASSERT_TRUE(QFile::remove(library));
    // The inner folder keeps the outer one from being empty, so it can neither be replaced by
    // renaming a file onto it nor be removed as an empty folder.
    ASSERT_TRUE(QDir().mkpath(library + QStringLiteral("/inside")));
    EXPECT_FALSE(testing::waitFor(model.resetConfiguration(true, true)));
    EXPECT_EQ(model.profiles().size(), 1u);
    EXPECT_TRUE(model.errorMessage()->startsWith(
        QStringLiteral("La réinitialisation n’a pas pu être terminée.")));
    EXPECT_FALSE(model.isResettingConfiguration());
    // After the failure the model is ready again and not stuck in the reset, so the user can try
    // once more.
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::ready);
}

TEST(ConfigurationResetTest, NoResetWhileBusy) {
    LoadedModel loaded;
    auto& model = *loaded.model;
    AppModelTestAccess(model).setPhase(AppPhase::Kind::analyzing);
    EXPECT_FALSE(model.canResetConfiguration());
    // The reset checks the condition itself and does not rely on callers having asked
    // canResetConfiguration first.
    EXPECT_FALSE(testing::waitFor(model.resetConfiguration(true, true)));
    EXPECT_EQ(model.profiles().size(), 1u);
    // Back to ready, so that the last check depends on the running save alone: either condition is
    // enough to forbid a reset.
    AppModelTestAccess(model).setPhase(AppPhase::Kind::ready);
    AppModelTestAccess(model).setIsSavingChanges(true);
    EXPECT_FALSE(model.canResetConfiguration());
}

} // namespace
} // namespace vistrel
