/*
 * Checks how ConfigStore moves its library to a folder the user chooses: which folder becomes the
 * root, when a library already there is adopted, and what must stay untouched when the move is
 * refused. The tests save through one store, relocate it, then read the result through the same
 * store or a new one on the new path. Refusals are checked twice, by the error and by the files on
 * disk.
 */
#include "AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ConfigStore.h"
#include "app/ProfileLibraryFormat.h"
#include "platform/AppFileLocationError.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/FolderBookmark.h"
#include "platform/ProfileStorageError.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::entries;
using testing::fileBytes;
using testing::permissions;
using Location = AppFileLocationError::Case;

// Gives the reason of a refused relocation, or nothing if it succeeded. Other exceptions pass
// through and fail the test, so they are not mistaken for a location error.
template <class F>
std::optional<Location> locationError(F operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const AppFileLocationError& error) {
        return error.errorCase();
    }
}

class ConfigStoreRelocationTest : public ::testing::Test {
protected:
    QString documents(const QString& name) const { return m_documents.filePath(name); }
    QString appLibrary() const {
        return m_home.applicationFolder() + QStringLiteral("/profiles.vistrel");
    }
    // A root whose library holds `configuration`, sealed with `keys`.
    QString rootHolding(const QString& name, const ProfileConfiguration& configuration,
                        std::shared_ptr<ProfileStorageKeyStore> keys = nullptr) const {
        // The folder is named Vistrel so that it is itself taken as the root when chosen. With no
        // keys given, the library is sealed with the fixture's and the store under test can open
        // it.
        const QString root = documents(name) + QStringLiteral("/Vistrel");
        testing::waitFor(ConfigStore(m_workers, keys ? keys : m_keys, systemFolderBookmarks(), {},
                                     root + QStringLiteral("/Profils"))
                             .saveConfiguration(configuration));
        return root;
    }

    // Stores made without a library path work in the application folder, which this redirects to a
    // private place for each test.
    testing::ScopedDataHome m_home;
    QTemporaryDir m_documents;
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>(2);
    std::shared_ptr<EphemeralProfileStorageKey> m_keys =
        std::make_shared<EphemeralProfileStorageKey>();
    // Normalized once here, so that it can be compared directly with what a store loads.
    ProfileConfiguration m_current =
        ConfigStore::normalized(testing::sampleConfiguration(QStringLiteral("Actuel")));
};

TEST_F(ConfigStoreRelocationTest, TheRootIsTheChosenVistrelFolderOrOneMadeInsideTheChoice) {
    // With no library path and no root given, the store starts in the application folder.
    ConfigStore store(m_workers, m_keys, systemFolderBookmarks(), {});
    testing::waitFor(store.saveConfiguration(m_current));

    const QString chosen = documents(QStringLiteral("Vistrel"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    const AuthorizedAppFolders folders = testing::waitFor(store.relocateLibrary(chosen, false));
    EXPECT_EQ(folders.root, chosen);
    EXPECT_FALSE(folders.rebuilt);
    // Mode 0700 leaves the folders to their owner alone, since they hold the user's profiles and
    // files.
    for (const char* name : {"Profils", "Configuration", "Espace de travail"})
        EXPECT_EQ(permissions(chosen + u'/' + QString::fromUtf8(name)), 0700u) << name;
    EXPECT_EQ(resolveFolderBookmark(folders.rootBookmark).path, chosen);
    EXPECT_FALSE(resolveFolderBookmark(folders.rootBookmark).isStale());
    EXPECT_EQ(resolveFolderBookmark(folders.workspaceBookmark).path,
              chosen + QStringLiteral("/Espace de travail"));
    EXPECT_EQ(store.storageRootBookmark(), folders.rootBookmark);
    EXPECT_EQ(store.storageRootPath(), chosen);

    // The store now works in the root; the application folder's library stays as it was.
    const QByteArray oldLibrary = *fileBytes(appLibrary());
    // One profile fewer makes the new library differ from the old one, so the checks below can
    // tell which of the two folders the save went to.
    auto edited = m_current;
    edited.profiles.pop_back();
    testing::waitFor(store.saveConfiguration(edited));
    EXPECT_EQ(testing::waitFor(ConfigStore(m_workers, m_keys, systemFolderBookmarks(), {},
                                           chosen + QStringLiteral("/Profils"))
                                   .loadConfiguration(false)),
              ConfigStore::normalized(edited));
    EXPECT_EQ(fileBytes(appLibrary()), oldLibrary);

    const QString parent = documents(QStringLiteral("Parent"));
    ASSERT_TRUE(QDir().mkpath(parent));
    // The trailing slash must not show in the resulting path. This second move starts from the
    // first root, so the new library must hold the edited profiles and not the original ones.
    const AuthorizedAppFolders nested =
        testing::waitFor(store.relocateLibrary(parent + u'/', false));
    EXPECT_EQ(nested.root, parent + QStringLiteral("/Vistrel"));
    EXPECT_EQ(permissions(nested.root), 0700u);
    EXPECT_EQ(testing::waitFor(ConfigStore(m_workers, m_keys, systemFolderBookmarks(), {},
                                           nested.root + QStringLiteral("/Profils"))
                                   .loadConfiguration(false)),
              ConfigStore::normalized(edited));
}

TEST_F(ConfigStoreRelocationTest, AnEqualLibraryIsAdoptedAndADifferentOneIsLeftAlone) {
    ConfigStore store(m_workers, m_keys, systemFolderBookmarks(), {});
    testing::waitFor(store.saveConfiguration(m_current));
    const QByteArray current = *fileBytes(appLibrary());

    // A library sealed with these keys cannot be opened by the store under test, even though its
    // profiles are the same.
    const auto foreignKeys = std::make_shared<EphemeralProfileStorageKey>();
    const QString otherProfiles = rootHolding(
        QStringLiteral("autres"), testing::sampleConfiguration(QStringLiteral("Autre")));
    const QString otherComputer = rootHolding(QStringLiteral("ailleurs"), m_current, foreignKeys);
    // The first root holds other profiles and the second holds equal ones under another key. Both
    // are refused although the call allows starting empty: that permission does not extend to
    // replacing a library.
    for (const QString& root : {otherProfiles, otherComputer}) {
        const QByteArray theirs = *fileBytes(root + QStringLiteral("/Profils/profiles.vistrel"));
        EXPECT_EQ(locationError([&] { testing::waitFor(store.relocateLibrary(root, true)); }),
                  Location::existingProfiles);
        EXPECT_EQ(fileBytes(root + QStringLiteral("/Profils/profiles.vistrel")), theirs);
        EXPECT_EQ(fileBytes(appLibrary()), current);
        // A refused move leaves the store without a root, still in the application folder, so the
        // next case starts from the same state.
        EXPECT_EQ(store.storageRootBookmark(), std::nullopt);
    }

    const QString legacyRoot = documents(QStringLiteral("ancien/Vistrel"));
    ASSERT_TRUE(QDir().mkpath(legacyRoot + QStringLiteral("/Profils")));
    const QString legacy = legacyRoot + QStringLiteral("/Profils/profiles.json");
    // The older library is plain JSON, so its profiles can be compared without a key.
    const QByteArray otherJson =
        QJsonDocument(testing::sampleConfiguration(QStringLiteral("Vieux")).toJson()).toJson();
    testing::writeBytes(legacy, otherJson);
    EXPECT_EQ(locationError([&] { testing::waitFor(store.relocateLibrary(legacyRoot, true)); }),
              Location::existingProfiles);
    EXPECT_EQ(fileBytes(legacy), otherJson);
    // The refused library must not have been converted on the way.
    EXPECT_FALSE(QFile::exists(legacyRoot + QStringLiteral("/Profils/profiles.vistrel")));

    // With equal profiles the same folder is accepted, and the sealed library takes the place of
    // the JSON file, which is gone afterwards.
    testing::writeBytes(legacy, QJsonDocument(m_current.toJson()).toJson());
    EXPECT_EQ(locationError([&] { testing::waitFor(store.relocateLibrary(legacyRoot, false)); }),
              std::nullopt);
    EXPECT_EQ(entries(legacyRoot + QStringLiteral("/Profils")),
              QStringList{QStringLiteral("profiles.vistrel")});

    // The store now works in the older root, which holds the same profiles, so this library still
    // equals the current one and is adopted.
    const QString same = rootHolding(QStringLiteral("pareil"), m_current);
    const AuthorizedAppFolders adopted = testing::waitFor(store.relocateLibrary(same, false));
    EXPECT_FALSE(adopted.rebuilt);
    EXPECT_EQ(testing::waitFor(store.loadConfiguration(false)), m_current);
}

TEST_F(ConfigStoreRelocationTest, ALostRootNeedsALibraryAtTheChoiceOrPermissionToStartEmpty) {
    // A store whose storage root has disappeared.
    auto storeWithLostRoot = [&](const QString& name) {
        // The bookmark has to be made while the folder exists, so the root is filled first and
        // removed only once the store has been built on it.
        const QString lost = rootHolding(name, m_current);
        auto store = std::make_unique<ConfigStore>(m_workers, m_keys, systemFolderBookmarks(),
                                                   AppFolderDefaults{}, std::nullopt,
                                                   testing::folderBookmark(lost), lost);
        EXPECT_TRUE(QDir(lost).removeRecursively());
        return store;
    };

    const auto store = storeWithLostRoot(QStringLiteral("perdu"));
    const QString empty = documents(QStringLiteral("vide"));
    ASSERT_TRUE(QDir().mkpath(empty));
    // Nothing can be copied from the lost root, and an empty choice might be a mistake, so the
    // store refuses and creates nothing.
    EXPECT_EQ(locationError([&] { testing::waitFor(store->relocateLibrary(empty, false)); }),
              Location::libraryMissing);
    EXPECT_TRUE(entries(empty).isEmpty());

    // With permission the same folder is accepted. The result is marked as rebuilt, and the
    // library loads as an empty configuration.
    const AuthorizedAppFolders rebuilt = testing::waitFor(store->relocateLibrary(empty, true));
    EXPECT_TRUE(rebuilt.rebuilt);
    EXPECT_EQ(testing::waitFor(store->loadConfiguration(false)), ConfigStore::emptyConfiguration());

    const auto other = storeWithLostRoot(QStringLiteral("perdu aussi"));
    // These profiles differ from those of the lost library, yet they are adopted: there is no
    // current library left for them to conflict with. Nothing is rebuilt, so no permission is
    // needed.
    const auto found =
        ConfigStore::normalized(testing::sampleConfiguration(QStringLiteral("Trouvé")));
    const AuthorizedAppFolders adopted = testing::waitFor(
        other->relocateLibrary(rootHolding(QStringLiteral("trouvé"), found), false));
    EXPECT_FALSE(adopted.rebuilt);
    EXPECT_EQ(testing::waitFor(other->loadConfiguration(false)), found);
}

TEST_F(ConfigStoreRelocationTest, AnUnreadableCurrentLibraryStopsTheRelocation) {
    testing::waitFor(
        ConfigStore(m_workers, m_keys, systemFolderBookmarks(), {}).saveConfiguration(m_current));
    // The same library seen through a key store that does not hold its key.
    ConfigStore withoutKey(m_workers, std::make_shared<EphemeralProfileStorageKey>(),
                           systemFolderBookmarks(), {});
    const QString chosen = documents(QStringLiteral("choix"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    try {
        // Even with permission to start empty, a current library that exists but cannot be read
        // stops the move; going on would leave its profiles behind.
        testing::waitFor(withoutKey.relocateLibrary(chosen, true));
        FAIL() << "relocated a library it could not read";
    } catch (const ProfileStorageError& error) {
        EXPECT_EQ(error.errorCase(), ProfileStorageError::Case::missingKey);
    }
    // The current library is read before anything is made in the chosen folder.
    EXPECT_TRUE(entries(chosen).isEmpty());
}

TEST_F(ConfigStoreRelocationTest, AChosenLinkIsRefused) {
    ConfigStore store(m_workers, m_keys, systemFolderBookmarks(), {});
    const QString real = documents(QStringLiteral("réel"));
    ASSERT_TRUE(QDir().mkpath(real));
    // The link is named Vistrel and leads to an existing folder, so being a link is the only thing
    // that sets it apart from an accepted choice. The target is checked too, because a store that
    // followed the link would have written there.
    ASSERT_TRUE(QFile::link(real, documents(QStringLiteral("Vistrel"))));
    EXPECT_EQ(locationError([&] {
                  testing::waitFor(
                      store.relocateLibrary(documents(QStringLiteral("Vistrel")), true));
              }),
              Location::unavailable);
    EXPECT_TRUE(entries(real).isEmpty());
}

} // namespace
} // namespace vistrel
