/*
 * Exercises ConfigStore against real temporary folders, with keys kept in memory and asynchronous
 * calls driven to completion by waitFor. Stores are mostly rebuilt for each call, so what a load
 * sees has to come from the folder and the shared key store, not from a previous object. The first
 * fixture passes an explicit folder and covers sealing, migration of the two older plaintext files
 * and refusal of unusable libraries. The second leaves the folder out and covers how the store
 * picks one: application folder, bookmarked root or recovery folder. Failure tests check both the
 * error case and that the files on disk were left as they were.
 */
#include "app/ConfigStore.h"

#include "AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ProfileLibraryFormat.h"
#include "core/Error.h"
#include "core/Json.h"
#include "platform/AppFileLocationError.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/ProfileStorageError.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

using testing::entries;
using testing::fileBytes;
using testing::permissions;
using testing::writeBytes;
using Case = ProfileStorageError::Case;

// Runs the operation and turns a ProfileStorageError into its case, so a test can compare it
// directly. nullopt means the operation finished without throwing. An exception of another type is
// not caught here and fails the test, so a location error can't pass for a storage error.
template <class F>
std::optional<Case> storageError(F operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const ProfileStorageError& error) {
        return error.errorCase();
    }
}

// Same idea as storageError, for failures to find or reach the folder. The two stay apart because
// ConfigStore reports a bad location and a bad library with different exception types.
template <class F>
std::optional<AppFileLocationError::Case> configLocationError(F operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const AppFileLocationError& error) {
        return error.errorCase();
    }
}

// Bytes of an older single-profile file, which is plain JSON holding the profile itself and no
// surrounding configuration.
QByteArray profileJson(const SyncProfile& profile) {
    return QJsonDocument(profile.toJson()).toJson();
}

// Bytes of an older whole-configuration file: the same kind of JSON as the library holds, but
// unsealed.
QByteArray configurationJson(const ProfileConfiguration& configuration) {
    return QJsonDocument(configuration.toJson()).toJson();
}

// A key store that refuses every request, as a locked keyring does without a prompt.
class RefusingKeyStore final : public ProfileStorageKeyStore {
public:
    // The co_return after the throw is never reached, but it is what makes this function a
    // coroutine. Without it the exception would leave the call itself; with it the exception is
    // kept in the task and reaches whoever awaits it.
    QCoro::Task<std::optional<QByteArray>> loadKey(bool) override {
        throw ProfileStorageError(Case::keyUnavailable);
        co_return std::nullopt;
    }
    // Needs its unreachable co_return for the same reason as loadKey.
    QCoro::Task<QByteArray> storeKey(QByteArray, bool) override {
        throw ProfileStorageError(Case::keyUnavailable);
        co_return QByteArray();
    }
};

// Fixture for a store given its folder explicitly, so neither a bookmark nor the application
// folder plays a part.
class ConfigStoreTest : public ::testing::Test {
protected:
    // Builds a new store on each call, over the same folder, workers and, unless others are
    // passed, the same keys. In store().saveConfiguration(...) the temporary store lives until the
    // end of the full expression, so waitFor has returned before it is destroyed.
    ConfigStore store(std::shared_ptr<ProfileStorageKeyStore> keys = nullptr) const {
        return ConfigStore(m_workers, keys ? keys : m_keys, systemFolderBookmarks(), {},
                           m_folder.path());
    }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString library() const { return path(QStringLiteral("profiles.vistrel")); }

    QTemporaryDir m_folder;
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>(2);
    // Shared with the stores so that tests can look at it afterwards: whether a key was created,
    // and whether it is still the same one.
    std::shared_ptr<EphemeralProfileStorageKey> m_keys =
        std::make_shared<EphemeralProfileStorageKey>();
};

// Loading must have no side effects on an empty folder: neither a library file nor a key may
// appear just because someone looked.
TEST_F(ConfigStoreTest, AnEmptyFolderLoadsTheEmptyConfigurationAndWritesNothing) {
    EXPECT_EQ(testing::waitFor(store().loadConfiguration(false)),
              ConfigStore::emptyConfiguration());
    EXPECT_TRUE(entries(m_folder.path()).isEmpty());
    EXPECT_EQ(testing::waitFor(m_keys->loadKey(false)), std::nullopt);
}

TEST_F(ConfigStoreTest, ASavedConfigurationIsSealedPrivateAndReadsBack) {
    const ProfileConfiguration configuration = testing::sampleConfiguration(QStringLiteral("Site"));
    testing::waitFor(store().saveConfiguration(configuration));

    EXPECT_EQ(entries(m_folder.path()), QStringList{QStringLiteral("profiles.vistrel")});
    // Owner read and write only; group and others get nothing.
    EXPECT_EQ(permissions(library()), 0600u);
    const QByteArray bytes = *fileBytes(library());
    EXPECT_TRUE(bytes.startsWith(profileLibraryMagic));
    EXPECT_FALSE(bytes.contains("example.org")); // nothing in the clear
    const auto key = testing::waitFor(m_keys->loadKey(false));
    ASSERT_TRUE(key);
    // Opens the file without going through ConfigStore, which proves that the stored key really
    // seals these bytes and that the store does not merely agree with itself.
    const QByteArray plaintext = openProfileLibrary(bytes, *key);
    EXPECT_EQ(plaintext, ConfigStore::encoded(configuration));
    // The line break and four spaces before the name are what indented JSON puts before a
    // top-level member, so compact output would fail here.
    EXPECT_TRUE(plaintext.contains("\n    \"automaticConnectionEnabled\": true")); // indented

    EXPECT_EQ(testing::waitFor(store().loadConfiguration(false)),
              ConfigStore::normalized(configuration));
    // A second save replaces the library in place, under the same key.
    auto edited = configuration;
    // The accented letter also takes a non-ASCII character through encoding, sealing and decoding.
    edited.profiles.front().name = QStringLiteral("Renommé");
    testing::waitFor(store().saveConfiguration(edited));
    EXPECT_EQ(testing::waitFor(store().loadConfiguration(false)).profiles.front().name,
              QStringLiteral("Renommé"));
    // A save over an existing library must reuse its key, not make a new one.
    EXPECT_EQ(testing::waitFor(m_keys->loadKey(false)), key);
}

// Asked for together, operations still run one after the other: no save finds the library
// changed under its feet by one asked for before it, and a load sees every save asked before.
TEST_F(ConfigStoreTest, OperationsAskedTogetherRunOneAfterTheOther) {
    // One store is used for the whole test, unlike elsewhere, because the ordering checked here is
    // between operations asked of the same object.
    ConfigStore configStore = store();
    // Keeps the tasks so that the four saves and the load are all requested before the first wait.
    // Waiting inside the loop would put them in order by itself and prove nothing.
    std::vector<QCoro::Task<void>> saves;
    for (int version = 1; version <= 4; ++version)
        saves.push_back(configStore.saveConfiguration(
            testing::sampleConfiguration(QStringLiteral("Version %1").arg(version))));
    auto loading = configStore.loadConfiguration(false);
    for (auto& save : saves)
        testing::waitFor(std::move(save));
    // The loop ends with version 4, so the last configuration saved is named "Version 4"; the
    // sample adds " 1" to the name of its first profile. Any lower version here would mean that
    // the load overtook a save or that the saves changed places.
    EXPECT_EQ(testing::waitFor(std::move(loading)).profiles.front().name,
              QStringLiteral("Version 4 1"));
}

// Gives the store three values that should not survive as they are, then checks what each one
// becomes.
TEST_F(ConfigStoreTest, SavedConfigurationsAreNormalised) {
    auto configuration = testing::sampleConfiguration(QStringLiteral("Site"));
    // A present but empty list is stored as no list, so the two ways of saying "no templates" read
    // back as one.
    configuration.ruleTemplates = std::vector<RuleTemplate>{};
    configuration.defaultProfileID = QUuid::createUuid(); // names no profile
    configuration.selectedProfileID = QUuid::createUuid();
    testing::waitFor(store().saveConfiguration(configuration));

    const ProfileConfiguration loaded = testing::waitFor(store().loadConfiguration(false));
    EXPECT_EQ(loaded.ruleTemplates, std::nullopt);
    EXPECT_EQ(loaded.defaultProfileID, std::nullopt);
    // Automatic connection goes off along with the default profile, which was dropped because its
    // identifier matched nothing.
    EXPECT_FALSE(loaded.automaticConnectionEnabled);
    // An unknown selection is handled differently from an unknown default: it falls back to the
    // first profile instead of becoming empty.
    EXPECT_EQ(loaded.selectedProfileID, configuration.profiles.front().id);

    // An explicitly saved empty library reads back just like an empty folder, but it does leave a
    // file. That file is the difference between the two states.
    testing::waitFor(store().saveEmptyLibrary());
    EXPECT_EQ(testing::waitFor(store().loadConfiguration(false)),
              ConfigStore::emptyConfiguration());
    EXPECT_TRUE(QFile::exists(library()));
}

// The first load decodes profile.json, writes a sealed library and removes the plaintext file. The
// lone profile becomes both the selected and the default one, while automatic connection stays
// off.
TEST_F(ConfigStoreTest, ASingleOlderProfileIsMigratedIntoTheLibrary) {
    const SyncProfile profile(QUuid::createUuid(), QStringLiteral("Ancien"));
    writeBytes(path(QStringLiteral("profile.json")), profileJson(profile));

    const ProfileConfiguration loaded = testing::waitFor(store().loadConfiguration(false));
    ASSERT_EQ(loaded.profiles.size(), 1u);
    EXPECT_EQ(loaded.profiles.front(), profile);
    EXPECT_EQ(loaded.selectedProfileID, profile.id);
    EXPECT_EQ(loaded.defaultProfileID, profile.id);
    EXPECT_FALSE(loaded.automaticConnectionEnabled);
    EXPECT_EQ(entries(m_folder.path()), QStringList{QStringLiteral("profiles.vistrel")});
    // The plaintext file is gone by now, so this second load can only be answered from the
    // library.
    EXPECT_EQ(testing::waitFor(store().loadConfiguration(false)), loaded);
}

// profiles.json takes precedence over profile.json when both are present. An older file that can't
// be decoded is left in place, since deleting it would destroy data that was never carried over.
TEST_F(ConfigStoreTest, AWholeOlderConfigurationWinsAndOnlyDecodableFilesGo) {
    const auto configuration = testing::sampleConfiguration(QStringLiteral("Ancienne"));
    writeBytes(path(QStringLiteral("profiles.json")), configurationJson(configuration));
    writeBytes(path(QStringLiteral("profile.json")), "{ not json");

    EXPECT_EQ(testing::waitFor(store().loadConfiguration(false)),
              ConfigStore::normalized(configuration));
    EXPECT_EQ(entries(m_folder.path()),
              (QStringList{QStringLiteral("profile.json"), QStringLiteral("profiles.vistrel")}));

    // Both go when both still decode, also when the library already exists.
    writeBytes(path(QStringLiteral("profiles.json")), configurationJson(configuration));
    // This time the library is already there, so the load has nothing to migrate and yet still
    // clears away both plaintext files.
    writeBytes(path(QStringLiteral("profile.json")),
               profileJson(SyncProfile(QUuid::createUuid(), QStringLiteral("Seul"))));
    testing::waitFor(store().loadConfiguration(false));
    EXPECT_EQ(entries(m_folder.path()), QStringList{QStringLiteral("profiles.vistrel")});
}

// A broken profiles.json must not make the store fall back to the valid profile.json beside it:
// that would quietly replace a whole configuration with a single profile. The load fails before a
// key or a library is made.
TEST_F(ConfigStoreTest, AnUndecodableOlderConfigurationFailsTheLoadAndWritesNothing) {
    writeBytes(path(QStringLiteral("profiles.json")), R"({"profiles": "none"})");
    writeBytes(path(QStringLiteral("profile.json")),
               profileJson(SyncProfile(QUuid::createUuid(), QStringLiteral("Valide"))));
    EXPECT_EQ(storageError([&] { testing::waitFor(store().loadConfiguration(false)); }),
              Case::invalidFormat);
    EXPECT_FALSE(QFile::exists(library()));
    EXPECT_EQ(testing::waitFor(m_keys->loadKey(false)), std::nullopt);
}

// The store reports invalidFormat, but the decoder's own error has to remain reachable in the
// chain so that the exact problem can still be shown.
TEST_F(ConfigStoreTest, AnUndecodableConfigurationKeepsWhatTheDecoderFound) {
    const auto keepsTheDecodingProblem = [&] {
        try {
            testing::waitFor(store().loadConfiguration(false));
        } catch (const ProfileStorageError& error) {
            EXPECT_EQ(error.errorCase(), Case::invalidFormat);
            return findInChain<JsonDecodingError>(error) != nullptr;
        }
        // Reached only when the load did not throw. Returning false makes the caller's expectation
        // fail too, which shows which of the two situations it was.
        ADD_FAILURE() << "no failure";
        return false;
    };
    // An older plaintext configuration.
    writeBytes(path(QStringLiteral("profiles.json")), R"({"profiles": "none"})");
    EXPECT_TRUE(keepsTheDecodingProblem());
    // Removed so that the next failure can come only from the library.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("profiles.json"))));

    // A library that opens with its key but does not hold a configuration.
    const QByteArray key = makeProfileLibraryKey();
    testing::waitFor(m_keys->storeKey(key, false));
    // Sealed with the stored key, so opening succeeds and the failure comes from decoding:
    // "profiles" is a number here instead of a list.
    writeBytes(library(), sealProfileLibrary(R"({"profiles": 3})", key));
    EXPECT_TRUE(keepsTheDecodingProblem());
}

// Puts a symbolic link, then a FIFO, at each of the three names the store looks for. Loads and
// saves must both refuse, also for the two older names, which a save does not write to.
TEST_F(ConfigStoreTest, LinksAndSpecialFilesAreRefusedWithoutFollowingOrHanging) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("target"));
    writeBytes(outside, "outside");

    for (const char* name : {"profiles.vistrel", "profiles.json", "profile.json"}) {
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QFile::link(outside, file));
        ConfigStore linked(m_workers, m_keys, systemFolderBookmarks(), {}, folder.path());
        EXPECT_EQ(storageError([&] { testing::waitFor(linked.loadConfiguration(false)); }),
                  Case::unsafeLocation)
            << name;
        EXPECT_EQ(storageError([&] {
                      testing::waitFor(linked.saveConfiguration(ConfigStore::emptyConfiguration()));
                  }),
                  Case::unsafeLocation)
            << name;
        // Removes the link itself, not its target, which frees the name for the FIFO. Opening a
        // FIFO for reading normally blocks until a writer appears, so a store that simply opened
        // the file would hang the test here.
        QFile::remove(file);
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        EXPECT_EQ(storageError([&] { testing::waitFor(linked.loadConfiguration(false)); }),
                  Case::unsafeLocation)
            << name;
        EXPECT_EQ(storageError([&] {
                      testing::waitFor(linked.saveConfiguration(ConfigStore::emptyConfiguration()));
                  }),
                  Case::unsafeLocation)
            << name;
        // For the older names, the refused save must not have left a library behind. The library's
        // own name is skipped because the FIFO sits there and would count as existing.
        if (QString::fromUtf8(name) != QStringLiteral("profiles.vistrel")) {
            EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("profiles.vistrel"))))
                << name;
        }
    }
    // A save that had followed one of the links would have overwritten these bytes.
    EXPECT_EQ(fileBytes(outside), QByteArray("outside"));

    // The folder itself as a link.
    ASSERT_TRUE(QFile::link(elsewhere.path(), path(QStringLiteral("linked"))));
    ConfigStore linkedFolder(m_workers, m_keys, systemFolderBookmarks(), {},
                             path(QStringLiteral("linked")));
    EXPECT_EQ(storageError([&] { testing::waitFor(linkedFolder.loadConfiguration(false)); }),
              Case::unsafeLocation);
    EXPECT_EQ(storageError([&] {
                  testing::waitFor(
                      linkedFolder.saveConfiguration(ConfigStore::emptyConfiguration()));
              }),
              Case::unsafeLocation);
    // With a trailing slash, the system resolves the link and reports the folder behind it, so a
    // check on the path as given would see an ordinary folder. This spelling has to be refused as
    // well.
    ConfigStore slashed(m_workers, m_keys, systemFolderBookmarks(), {},
                        path(QStringLiteral("linked/")));
    EXPECT_EQ(storageError([&] { testing::waitFor(slashed.saveEmptyLibrary()); }),
              Case::unsafeLocation);
    EXPECT_TRUE(entries(elsewhere.path()).contains(QStringLiteral("target")));
    // Still just the target file: nothing was written through the linked folder.
    EXPECT_EQ(entries(elsewhere.path()).size(), 1);
}

// Saving opens the existing library first, so a store that can't read it can't overwrite it. Three
// kinds of key trouble are tried, each with its own error: no key, the wrong key, and a key store
// that refuses to answer.
TEST_F(ConfigStoreTest, ALibraryWhoseKeyIsGoneIsNeverReplaced) {
    testing::waitFor(
        store().saveConfiguration(testing::sampleConfiguration(QStringLiteral("Site"))));
    const QByteArray before = *fileBytes(library());

    const auto emptyKeys = std::make_shared<EphemeralProfileStorageKey>();
    EXPECT_EQ(storageError([&] { testing::waitFor(store(emptyKeys).loadConfiguration(true)); }),
              Case::missingKey);
    EXPECT_EQ(storageError([&] { testing::waitFor(store(emptyKeys).saveConfiguration({})); }),
              Case::missingKey);
    EXPECT_EQ(storageError([&] { testing::waitFor(store(emptyKeys).saveEmptyLibrary()); }),
              Case::missingKey);
    // A new key would not open the old library, and storing one would make the loss look like a
    // wrong key from then on.
    EXPECT_EQ(testing::waitFor(emptyKeys->loadKey(false)),
              std::nullopt); // no replacement key was made
    EXPECT_EQ(fileBytes(library()), before);

    const auto otherKeys = std::make_shared<EphemeralProfileStorageKey>();
    testing::waitFor(otherKeys->storeKey(makeProfileLibraryKey(), false));
    // A key is found this time, so the error is no longer missingKey; the library just does not
    // open with it.
    EXPECT_EQ(storageError([&] { testing::waitFor(store(otherKeys).loadConfiguration(false)); }),
              Case::invalidFormat);
    EXPECT_EQ(storageError([&] { testing::waitFor(store(otherKeys).saveEmptyLibrary()); }),
              Case::invalidFormat);

    const auto refusing = std::make_shared<RefusingKeyStore>();
    // A refusal is kept distinct from a missing key, because the key may well still exist.
    EXPECT_EQ(storageError([&] { testing::waitFor(store(refusing).saveEmptyLibrary()); }),
              Case::keyUnavailable);
    EXPECT_EQ(fileBytes(library()), before);
    EXPECT_EQ(entries(m_folder.path()), QStringList{QStringLiteral("profiles.vistrel")});
}

// A library that this program can't read is kept byte for byte, and saves refuse it just as loads
// do, so a newer or damaged file is not lost to an empty one.
TEST_F(ConfigStoreTest, OversizedAndDamagedLibrariesAreReportedAndKept) {
    testing::waitFor(
        store().saveConfiguration(testing::sampleConfiguration(QStringLiteral("Site"))));
    QByteArray damaged = *fileBytes(library());
    // Changing this single byte in an otherwise valid library gives unsupportedVersion and not the
    // general invalidFormat.
    damaged[17] = '\x02';
    writeBytes(library(), damaged);
    EXPECT_EQ(storageError([&] { testing::waitFor(store().loadConfiguration(false)); }),
              Case::unsupportedVersion);
    EXPECT_EQ(storageError([&] { testing::waitFor(store().saveEmptyLibrary()); }),
              Case::unsupportedVersion);
    EXPECT_EQ(fileBytes(library()), damaged);

    // One byte over the limit is the smallest size to refuse. The content is not a library either,
    // so getting tooLarge shows that the size is judged before the format.
    writeBytes(library(), QByteArray(profileLibraryMaximumSize + 1, 'x'));
    EXPECT_EQ(storageError([&] { testing::waitFor(store().loadConfiguration(false)); }),
              Case::tooLarge);
    EXPECT_EQ(storageError([&] { testing::waitFor(store().saveEmptyLibrary()); }), Case::tooLarge);
}

// Any one of the three names is enough for a folder to count as holding a library; here the oldest
// of them does, with no sealed library beside it.
TEST_F(ConfigStoreTest, ALibraryPresentIsOneOfTheThreeFiles) {
    ConfigStore configStore = store();
    EXPECT_EQ(configLocationError([&] { configStore.checkLibraryPresent(m_folder.path()); }),
              AppFileLocationError::Case::unavailable);
    writeBytes(path(QStringLiteral("profile.json")), "{}");
    EXPECT_EQ(configLocationError([&] { configStore.checkLibraryPresent(m_folder.path()); }),
              std::nullopt);
    // A folder that does not exist gives the same answer as one that exists without a library.
    EXPECT_EQ(
        configLocationError([&] { configStore.checkLibraryPresent(path(QStringLiteral("no"))); }),
        AppFileLocationError::Case::unavailable);
}

// Fixture for stores that have to work out their own folder. Tests build their stores by hand
// because the bookmark, path and defaults passed in are what is being tested.
class ConfigStoreLocationTest : public ::testing::Test {
protected:
    // Declared first, so it is set up before the other members and torn down after them.
    testing::ScopedDataHome m_home;
    QTemporaryDir m_documents;
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>(2);
    std::shared_ptr<EphemeralProfileStorageKey> m_keys =
        std::make_shared<EphemeralProfileStorageKey>();
};

TEST_F(ConfigStoreLocationTest, WithoutChoicesTheLibraryLivesInTheApplicationFolder) {
    ConfigStore store(m_workers, m_keys, systemFolderBookmarks(), {});
    testing::waitFor(store.saveConfiguration(testing::sampleConfiguration(QStringLiteral("Site"))));
    EXPECT_TRUE(QFile::exists(m_home.applicationFolder() + QStringLiteral("/profiles.vistrel")));
    // The store creates this folder itself and gives access to its owner alone.
    EXPECT_EQ(permissions(m_home.applicationFolder()), 0700u);
}

// In a chosen root, a missing library is an error, unlike in a plain folder, where it means a
// first start. Starting afresh would hide the user's profiles behind an empty configuration. One
// store serves all the steps, which shows that the root is looked up again for each operation.
TEST_F(ConfigStoreLocationTest, ARootWhoseLibraryVanishedIsNotStartedAfresh) {
    const QString root = m_documents.filePath(QStringLiteral("Vistrel"));
    // Under a root, the files live in the Profils subfolder. It is created empty, so the folder
    // can be reached and only the library is absent.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Profils")));
    ConfigStore store(m_workers, m_keys, systemFolderBookmarks(), {}, std::nullopt,
                      testing::folderBookmark(root), root);
    using Location = AppFileLocationError::Case;
    EXPECT_EQ(configLocationError([&] { testing::waitFor(store.loadConfiguration(false)); }),
              Location::unavailable);
    EXPECT_EQ(configLocationError([&] { testing::waitFor(store.saveEmptyLibrary()); }),
              Location::unavailable);
    EXPECT_TRUE(entries(root + QStringLiteral("/Profils")).isEmpty());

    // With a library present the root is used.
    writeBytes(root + QStringLiteral("/Profils/profiles.json"),
               configurationJson(testing::sampleConfiguration(QStringLiteral("Racine"))));
    // The sample holds two profiles, and both come back through the usual migration of
    // profiles.json.
    EXPECT_EQ(testing::waitFor(store.loadConfiguration(false)).profiles.size(), 2u);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/Profils/profiles.vistrel")));

    // A root that is gone, or replaced by another folder, needs the user's authorization.
    ASSERT_TRUE(QDir(root).rename(root, root + QStringLiteral(" ancien")));
    EXPECT_EQ(configLocationError([&] { testing::waitFor(store.loadConfiguration(false)); }),
              Location::authorizationRequired);
    // A new folder now stands at the old path, but the bookmark was made for the one that was
    // renamed. Going by path alone would accept the replacement.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Profils")));
    EXPECT_EQ(configLocationError([&] { testing::waitFor(store.loadConfiguration(false)); }),
              Location::authorizationRequired);
    ConfigStore garbled(m_workers, m_keys, systemFolderBookmarks(), {}, std::nullopt,
                        QByteArray("not a bookmark"), root);
    // The path does name an existing folder at this point, yet it is not used as a fallback for a
    // bookmark that can't be read.
    EXPECT_EQ(configLocationError([&] { testing::waitFor(garbled.saveEmptyLibrary()); }),
              Location::authorizationRequired);
}

// With the recovery flag set, the root bookmark and path in the same defaults are disregarded and
// the store reports neither of them.
TEST_F(ConfigStoreLocationTest, TheRecoveryFlagSendsTheStoreToTheRebuiltLibrary) {
    AppFolderDefaults defaults;
    defaults.recoveryLibrary = true;
    defaults.rootBookmark = QByteArray("ignored");
    defaults.rootPath = QStringLiteral("/ignored");
    ConfigStore store(m_workers, m_keys, systemFolderBookmarks(), defaults);
    const QString recovery =
        m_home.applicationFolder() + QStringLiteral("/Bibliothèque reconstruite");
    EXPECT_EQ(store.recoveryDirectory(), recovery);
    EXPECT_EQ(store.storageRootBookmark(), std::nullopt);
    EXPECT_EQ(store.storageRootPath(), std::nullopt);

    // The recovery folder does not exist yet. Loading creates it and returns the empty
    // configuration, without the missing-library error that a chosen root would give.
    EXPECT_EQ(testing::waitFor(store.loadConfiguration(false)), ConfigStore::emptyConfiguration());
    EXPECT_EQ(permissions(recovery), 0700u);
    testing::waitFor(store.saveEmptyLibrary());
    EXPECT_TRUE(QFile::exists(recovery + QStringLiteral("/profiles.vistrel")));

    // A bookmark given by the caller wins over the flag.
    ConfigStore chosen(m_workers, m_keys, systemFolderBookmarks(), defaults, std::nullopt,
                       QByteArray("given"));
    // The same defaults are passed again, flag included; the explicit bookmark alone switches
    // recovery off.
    EXPECT_EQ(chosen.recoveryDirectory(), std::nullopt);
    EXPECT_EQ(chosen.storageRootBookmark(), QByteArray("given"));
}

// Starts from a root whose bookmark is unusable, then redirects the same object twice and checks
// where each save lands.
TEST_F(ConfigStoreLocationTest, UseRecoveryDirectoryRedirectsLaterLoadsAndSaves) {
    const QString root = m_documents.filePath(QStringLiteral("Vistrel"));
    ConfigStore store(m_workers, m_keys, systemFolderBookmarks(), {}, std::nullopt,
                      QByteArray("lost"), root);
    // Without a path, the standard recovery folder inside the application folder is chosen. The
    // root is forgotten at the same time; otherwise the next save would still fail on its
    // bookmark.
    store.useRecoveryDirectory(std::nullopt);
    EXPECT_EQ(store.storageRootBookmark(), std::nullopt);
    EXPECT_EQ(store.storageRootPath(), std::nullopt);
    testing::waitFor(store.saveEmptyLibrary());
    EXPECT_TRUE(QFile::exists(m_home.applicationFolder() +
                              QStringLiteral("/Bibliothèque reconstruite/profiles.vistrel")));

    // Neither a nor b exists, so the store has two levels to create.
    const QString given = m_documents.filePath(QStringLiteral("a/b"));
    store.useRecoveryDirectory(given);
    testing::waitFor(store.saveEmptyLibrary());
    EXPECT_TRUE(QFile::exists(given + QStringLiteral("/profiles.vistrel")));
    // The intermediate folder is private too, not just the last one, which holds the library.
    EXPECT_EQ(permissions(m_documents.filePath(QStringLiteral("a"))), 0700u);
}

} // namespace
} // namespace vistrel
