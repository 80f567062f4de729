/*
 * Relocates the application folder of a loaded AppModel between real temporary directories and
 * checks what the model reports, what the settings store keeps and what lies on disk. FolderModel
 * ties these together: it puts its fakes into the services, builds the model from them, and offers
 * a relocation that blocks until the work is done. The relocation tests follow the list of earlier
 * folders, which grows while copying fails and is dropped once a copy completes. The choosing
 * tests go through a fake dialog whose answer and gate decide what the user picks and when. The
 * last test reads and writes the stored list directly, without a model.
 */
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/FakeFileDialogs.h"
#include "core/Error.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string_view>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::ModelServices;

// Resolves on the stall-watched runner, where the model looks at its folders, and fails on
// the workers, where the copy of earlier configurations runs: every copy throws, while the
// relocation goes through. The runner's threads are told by their name.
class RunnerOnlyBookmarks final : public FolderBookmarks {
public:
    explicit RunnerOnlyBookmarks(std::shared_ptr<const FolderBookmarks> real)
        : m_real(std::move(real)) {}
    // Making a bookmark works on any thread, so a relocation can still record its new folder;
    // resolving alone depends on the caller's thread.
    QByteArray make(const QString& path) const override { return m_real->make(path); }
    ResolvedFolderBookmark resolve(const QByteArray& bookmark) const override {
        // Linux limits a thread name to 16 bytes with its final zero, so the buffer holds any
        // name. It starts zeroed, so if the call fails the name is empty and counts as a worker's.
        char name[16] = {};
        ::pthread_getname_np(::pthread_self(), name, sizeof name);
        // The prefix has 13 characters, which leaves room for a suffix of two. Renaming the
        // runner's threads without changing this text would make every resolve throw, and the
        // relocation would fail along with the copy.
        if (!std::string_view(name).starts_with("vistrel-local"))
            throw SystemError(EACCES);
        return m_real->resolve(bookmark);
    }

private:
    std::shared_ptr<const FolderBookmarks> m_real;
};

// A loaded model and two real places the user may choose for the application folder.
struct FolderModel {
    ModelServices fakes;
    QTemporaryDir placeA;
    QTemporaryDir placeB;
    std::shared_ptr<testing::FakeFolderChooser> chooser =
        std::make_shared<testing::FakeFolderChooser>();
    // Declared last, so it is destroyed first: the temporary folders, the chooser and the services
    // outlive the model.
    std::unique_ptr<AppModel> model;

    explicit FolderModel(bool copiesFail = false) {
        // The fakes have to be in the services before makeLoadedModel builds the model from them.
        fakes.services.folderChooser = chooser;
        // The wrapper is constructed from the present bookmarks before the assignment replaces
        // them, so it keeps the real ones to delegate to.
        if (copiesFail)
            fakes.services.folderBookmarks =
                std::make_shared<RunnerOnlyBookmarks>(fakes.services.folderBookmarks);
        model = fakes.makeLoadedModel({completeProfile(QStringLiteral("Site"))});
    }

    // The user picks a parent and the application folder is a Vistrel folder inside it: choosing
    // /tmp/x gives the root /tmp/x/Vistrel.
    static QString vistrelIn(const QTemporaryDir& place) {
        return place.filePath(QStringLiteral("Vistrel"));
    }
    // Returns once the whole relocation has finished, the copy of earlier configurations included,
    // so a test can check files and errors straight after it.
    void relocate(const QTemporaryDir& place) {
        testing::waitFor(model->relocateAppFiles(place.path()));
    }
    // Read from the settings store and not from the model, so the tests see what was really
    // recorded.
    QList<QByteArray> earlierFolders() const {
        return storedDataList(*fakes.settings, settingsKeys::appFilesPreviousRootBookmarks);
    }
};

// One move is checked from three sides that must agree: the model's own state, the backup folder
// its archives use, and the path and bookmark in the settings.
TEST(AppFilesRelocationTest, AdoptsTheChosenFolderAndItsConfigurationFolder) {
    FolderModel loaded;
    AppModel& model = *loaded.model;
    int fileOpeningChanges = 0;
    QObject::connect(&model, &AppModel::fileOpeningPreferencesChanged, &model,
                     [&] { ++fileOpeningChanges; });
    loaded.relocate(loaded.placeA);
    EXPECT_EQ(fileOpeningChanges, 1) << "the workspace of opened files moves with the folder";
    const QString root = FolderModel::vistrelIn(loaded.placeA);
    EXPECT_EQ(model.appFilesError(), std::nullopt);
    EXPECT_EQ(model.appFilesRootPath(), root);
    EXPECT_TRUE(model.appFilesAuthorized());
    EXPECT_FALSE(model.isPreparingAppFiles());
    EXPECT_EQ(model.archives().backupFolderPath(), root + QStringLiteral("/Configuration"));
    EXPECT_EQ(loaded.fakes.settings->string(settingsKeys::appFilesRootPath), root);
    EXPECT_EQ(loaded.fakes.settings->data(settingsKeys::appFilesRootBookmark),
              testing::folderBookmark(root));
    // Only the presence of this bookmark is checked, not its value.
    EXPECT_TRUE(loaded.fakes.settings->data(settingsKeys::appFilesWorkspaceBookmark));
    // Backups are off: nothing is scheduled.
    EXPECT_EQ(model.archives().backupTask(), nullptr);
    // The first place had no bookmark, so there is no earlier folder.
    EXPECT_TRUE(loaded.earlierFolders().isEmpty());
}

TEST(AppFilesRelocationTest, BackAndForthRecordsEachEarlierFolderOnceWhileTheCopyFails) {
    // With failing copies the list of earlier folders is not cleared after a move, which is what
    // lets it build up here.
    FolderModel loaded(true);
    AppModel& model = *loaded.model;
    // Going to A records nothing, as the first place had no bookmark. A to B records A, and B to A
    // records B. The last move leaves A again, which is already listed, so the list stays A, B and
    // its order does not change.
    for (const QTemporaryDir* place :
         {&loaded.placeA, &loaded.placeB, &loaded.placeA, &loaded.placeB}) {
        loaded.relocate(*place);
        ASSERT_EQ(model.appFilesRootPath(), FolderModel::vistrelIn(*place))
            << model.appFilesError().value_or(QString()).toStdString();
        // The failed copy is reported, yet it does not undo the move: the root checked above is
        // already the new one.
        EXPECT_TRUE(model.appFilesError().has_value());
        EXPECT_FALSE(model.isPreparingAppFiles());
    }
    EXPECT_EQ(loaded.earlierFolders(),
              (QList<QByteArray>{testing::folderBookmark(FolderModel::vistrelIn(loaded.placeA)),
                                 testing::folderBookmark(FolderModel::vistrelIn(loaded.placeB))}));

    // Choosing the same folder again records nothing.
    loaded.relocate(loaded.placeB);
    EXPECT_EQ(loaded.earlierFolders().size(), 2);
}

// The backups are placed by hand in the first folder after the model has adopted it, so the second
// move finds them as an earlier folder's content.
TEST(AppFilesRelocationTest, CopiesTheEarlierFoldersBackupsIntoTheNewConfigurationFolder) {
    FolderModel loaded;
    AppModel& model = *loaded.model;
    loaded.relocate(loaded.placeA);
    const QString earlier = FolderModel::vistrelIn(loaded.placeA) + QStringLiteral("/Sauvegardes");
    ASSERT_TRUE(QDir().mkpath(earlier));
    testing::writeBytes(earlier + QStringLiteral("/old.vistrel"), "an earlier copy");
    // A file that is not an archive, put beside the backup to show that the copy leaves the rest
    // of the source folder as it was.
    const QString sentinel = earlier + QStringLiteral("/notes.txt");
    testing::writeBytes(sentinel, "kept");

    loaded.relocate(loaded.placeB);
    EXPECT_EQ(model.appFilesError(), std::nullopt);
    const QString copied =
        FolderModel::vistrelIn(loaded.placeB) + QStringLiteral("/Configuration/old.vistrel");
    EXPECT_EQ(testing::fileBytes(copied), QByteArray("an earlier copy"));
    // The source is still there with the same bytes, so the backup was copied and not moved.
    EXPECT_EQ(testing::fileBytes(earlier + QStringLiteral("/old.vistrel")),
              QByteArray("an earlier copy"));
    EXPECT_EQ(testing::fileBytes(sentinel), QByteArray("kept"));
    // A completed copy forgets the earlier folders and remembers its sources, sorted.
    EXPECT_FALSE(loaded.fakes.settings->data(settingsKeys::appFilesPreviousRootBookmarks));
    const QStringList sources = storedStringList(
        *loaded.fakes.settings, settingsKeys::appFilesConfigurationMigrationSources);
    // Checked before the order, because an empty list would pass as sorted.
    EXPECT_FALSE(sources.isEmpty());
    QStringList sorted = sources;
    sorted.sort();
    EXPECT_EQ(sources, sorted);
    EXPECT_EQ(loaded.fakes.settings->string(settingsKeys::appFilesUndecoratedConfiguration),
              FolderModel::vistrelIn(loaded.placeB) + QStringLiteral("/Configuration"));

    // A second run copies nothing more and records the same sources.
    const QStringList before =
        testing::entries(FolderModel::vistrelIn(loaded.placeB) + QStringLiteral("/Configuration"));
    testing::waitFor(model.migrateEarlierConfigurations());
    // The listing taken before the second run must come out equal, so copying the same source
    // again may not add a second file, under another name for instance.
    EXPECT_EQ(
        testing::entries(FolderModel::vistrelIn(loaded.placeB) + QStringLiteral("/Configuration")),
        before);
    EXPECT_EQ(storedStringList(*loaded.fakes.settings,
                               settingsKeys::appFilesConfigurationMigrationSources),
              sources);
}

TEST(AppFilesRelocationTest, WithoutAnApplicationFolderTheCopyTouchesNothing) {
    FolderModel loaded;
    AppModel& model = *loaded.model;
    // A stored backup subdirectory gives the copy an old place to look at, so it is the missing
    // application folder that makes it stop.
    loaded.fakes.settings->setValue(settingsKeys::configurationBackupSubdirectory,
                                    QStringLiteral("Sauvegardes"));
    const QStringList keys = loaded.fakes.settings->keys();
    testing::waitFor(model.migrateEarlierConfigurations());
    EXPECT_EQ(loaded.fakes.settings->keys(), keys);
    EXPECT_FALSE(model.isPreparingAppFiles());
    EXPECT_EQ(model.appFilesError(), std::nullopt);
}

// Each row switches on one state that blocks the move, expects a null handle and no request to the
// chooser, then switches it off so that the next row tests its own state alone.
TEST(AppFilesChoosingTest, OpensNoDialogWhileTheFolderMayNotMove) {
    FolderModel loaded;
    AppModel& model = *loaded.model;
    const struct {
        const char* name;
        std::function<void(bool)> set;
    } cases[] = {
        {"a relocation runs",
         [&](bool on) { AppModelTestAccess(model).setIsPreparingAppFiles(on); }},
        {"a backup runs", [&](bool on) { AppModelTestAccess(model).setBackupInProgress(on); }},
        {"a deployment runs",
         [&](bool on) {
             AppModelTestAccess(model).setPhase(on ? AppPhase(AppPhase::Kind::transferring)
                                                   : AppPhase());
         }},
        {"the configuration is being saved",
         [&](bool on) { AppModelTestAccess(model).setIsSavingChanges(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        EXPECT_EQ(model.chooseAppFilesFolder(), nullptr);
        EXPECT_TRUE(loaded.chooser->requests.empty());
        c.set(false);
    }
    // Confirms that the rows have left no state behind, and so that those states were what blocked
    // the dialog.
    ASSERT_TRUE(model.canChangeAppFilesLocation());

    // These services get no chooser. The folder may move here, so the null handle can only come
    // from the missing dialog.
    ModelServices bare;
    auto lone = bare.makeLoadedModel({completeProfile(QStringLiteral("Site"))});
    ASSERT_TRUE(lone->canChangeAppFilesLocation());
    EXPECT_EQ(lone->chooseAppFilesFolder(), nullptr) << "no chooser";
}

// The dialog starts in Documents until the folder is authorized, and again when it needs to be
// authorized anew; cancelling it changes nothing.
TEST(AppFilesChoosingTest, AsksWhereTheFolderIsToGoAndACancelChangesNothing) {
    FolderModel loaded;
    AppModel& model = *loaded.model;
    const QString documents = QStringLiteral("/home/ada/Documents");
    // The rows run on one model and build on each other: the second relocates it, and the third
    // takes that authorized folder and asks for a new authorization. Reordering them changes what
    // they test.
    const struct {
        const char* name;
        std::function<void()> prepare;
        // A function and not a value, because the expected folder is worked out after the row's
        // preparation.
        std::function<QString()> start;
    } cases[] = {
        {"never authorized", [] {}, [&] { return documents; }},
        {"authorized", [&] { loaded.relocate(loaded.placeA); },
         [&] { return FolderModel::vistrelIn(loaded.placeA); }},
        {"to be authorized again",
         [&] { AppModelTestAccess(model).setAppFilesNeedAuthorization(true); },
         [&] { return documents; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Taken after the preparation, so that the changes it makes are not blamed on the
        // cancelled dialog.
        const QString root = model.appFilesRootPath();
        const QStringList settings = loaded.fakes.settings->keys();
        // Drops the requests of earlier rows, so the count of one below belongs to this row.
        loaded.chooser->requests.clear();
        // The chooser has no answer set, which stands for a cancelled dialog. The inner call waits
        // on the task handle, and the outer one blocks the test until that wait is over.
        testing::waitFor(waitFor(model.chooseAppFilesFolder()));
        ASSERT_EQ(loaded.chooser->requests.size(), 1u);
        const FolderChooser::Request& asked = loaded.chooser->requests.front();
        EXPECT_EQ(asked.startFolder, c.start());
        EXPECT_EQ(asked.title, QStringLiteral("Dossier de l’application"));
        EXPECT_EQ(asked.message,
                  QStringLiteral("Choisissez où placer le dossier Vistrel (Documents ou un autre "
                                 "dossier), ou un dossier Vistrel existant. Les fichiers "
                                 "existants seront conservés."));
        EXPECT_EQ(asked.acceptLabel, QStringLiteral("Autoriser"));
        EXPECT_TRUE(asked.allowsNewFolders);
        EXPECT_EQ(model.appFilesRootPath(), root);
        EXPECT_EQ(loaded.fakes.settings->keys(), settings);
        EXPECT_FALSE(model.isPreparingAppFiles());
        EXPECT_EQ(model.appFilesError(), std::nullopt);
    }

    // The model is the same as before, so the dialog's texts must follow the language at the
    // moment of asking.
    AppModelTestAccess(model).setAppLanguage(AppLanguage::english);
    loaded.chooser->requests.clear();
    testing::waitFor(waitFor(model.chooseAppFilesFolder()));
    ASSERT_EQ(loaded.chooser->requests.size(), 1u);
    EXPECT_EQ(loaded.chooser->requests.front().message,
              QStringLiteral("Choose where to put the Vistrel folder (Documents or another "
                             "folder), or an existing Vistrel folder. Existing files will be "
                             "kept."));
    EXPECT_EQ(loaded.chooser->requests.front().acceptLabel, QStringLiteral("Allow"));
    EXPECT_EQ(loaded.chooser->requests.front().title, QStringLiteral("App folder"));
}

TEST(AppFilesChoosingTest, AChoiceRelocatesUnlessTheFolderMovedWhileTheDialogWasOpen) {
    FolderModel loaded;
    AppModel& model = *loaded.model;
    loaded.chooser->answer = loaded.placeA.path();
    testing::waitFor(waitFor(model.chooseAppFilesFolder()));
    EXPECT_EQ(model.appFilesRootPath(), FolderModel::vistrelIn(loaded.placeA));
    EXPECT_TRUE(model.appFilesAuthorized());
    EXPECT_EQ(model.appFilesError(), std::nullopt);

    // Another relocation ends while the dialog is open: its choice was made against a folder
    // that is no longer the application's.
    loaded.chooser->gate.close();
    loaded.chooser->answer = loaded.placeA.path();
    // With the gate closed beforehand, the dialog stays open after this call and the relocation
    // below can run to its end in between.
    const std::shared_ptr<TaskHandle> choosing = model.chooseAppFilesFolder();
    ASSERT_TRUE(choosing);
    loaded.relocate(loaded.placeB);
    loaded.chooser->gate.open();
    testing::waitFor(choosing->wait());
    // The dialog's answer was A. Had it been applied, the root would have gone back from B to A,
    // in the model and in the settings.
    EXPECT_EQ(model.appFilesRootPath(), FolderModel::vistrelIn(loaded.placeB));
    EXPECT_EQ(loaded.fakes.settings->string(settingsKeys::appFilesRootPath),
              FolderModel::vistrelIn(loaded.placeB));
}

TEST(AppFilesRelocationTest, AMalformedListOfEarlierFoldersReadsAsEmpty) {
    ModelServices fakes;
    SettingsStore& settings = *fakes.settings;
    const QString key = settingsKeys::appFilesPreviousRootBookmarks;
    // A single bad element empties the whole list: the first row pairs a string with the number 3,
    // and the string is not kept. The others are an object in place of an array, text that is not
    // base64, and values stored as a string and as a boolean, where bytes are expected.
    for (const SettingValue& stored :
         {SettingValue(QByteArray("[\"QUJD\", 3]")), SettingValue(QByteArray("{}")),
          SettingValue(QByteArray("[\"not base64!\"]")), SettingValue(QStringLiteral("[]")),
          SettingValue(true)}) {
        settings.setValue(key, stored);
        EXPECT_TRUE(storedDataList(settings, key).isEmpty());
    }
    // The first item begins with a zero byte, hence its explicit length of 2; without it the
    // literal would be read as empty. The round trip shows that such bytes survive storage.
    storeDataList(settings, key, {QByteArray("\0\1", 2), QByteArray("ABC")});
    EXPECT_EQ(storedDataList(settings, key),
              (QList<QByteArray>{QByteArray("\0\1", 2), QByteArray("ABC")}));
}

} // namespace
} // namespace vistrel
