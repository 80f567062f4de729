#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "core/Error.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::ModelServices;

// Resolves as the application does on the main thread and fails on the workers, where the
// copy of earlier configurations runs: every copy throws, while the relocation goes through.
class MainThreadBookmarks final : public FolderBookmarks {
public:
    explicit MainThreadBookmarks(std::shared_ptr<const FolderBookmarks> real)
        : m_real(std::move(real)) {}
    QByteArray make(const QString& path) const override { return m_real->make(path); }
    ResolvedFolderBookmark resolve(const QByteArray& bookmark) const override {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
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
    std::unique_ptr<AppModel> model;

    explicit FolderModel(bool copiesFail = false) {
        if (copiesFail)
            fakes.services.folderBookmarks =
                std::make_shared<MainThreadBookmarks>(fakes.services.folderBookmarks);
        model = fakes.makeLoadedModel({completeProfile("Site")});
    }

    static QString vistrelIn(const QTemporaryDir& place) {
        return place.filePath(QStringLiteral("Vistrel"));
    }
    void relocate(const QTemporaryDir& place) {
        testing::waitFor(model->relocateAppFiles(place.path()));
    }
    QList<QByteArray> earlierFolders() const {
        return storedDataList(*fakes.settings, settingsKeys::appFilesPreviousRootBookmarks);
    }
};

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
    EXPECT_EQ(model.backupFolderPath(), root + QStringLiteral("/Configuration"));
    EXPECT_EQ(loaded.fakes.settings->string(settingsKeys::appFilesRootPath), root);
    EXPECT_EQ(loaded.fakes.settings->data(settingsKeys::appFilesRootBookmark),
              testing::folderBookmark(root));
    EXPECT_TRUE(loaded.fakes.settings->data(settingsKeys::appFilesWorkspaceBookmark));
    // Backups are off: nothing is scheduled.
    EXPECT_EQ(model.backupTask(), nullptr);
    // The first place had no bookmark, so there is no earlier folder.
    EXPECT_TRUE(loaded.earlierFolders().isEmpty());
}

TEST(AppFilesRelocationTest, BackAndForthRecordsEachEarlierFolderOnceWhileTheCopyFails) {
    FolderModel loaded(true);
    AppModel& model = *loaded.model;
    for (const QTemporaryDir* place :
         {&loaded.placeA, &loaded.placeB, &loaded.placeA, &loaded.placeB}) {
        loaded.relocate(*place);
        ASSERT_EQ(model.appFilesRootPath(), FolderModel::vistrelIn(*place))
            << model.appFilesError().value_or(QString()).toStdString();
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

TEST(AppFilesRelocationTest, CopiesTheEarlierFoldersBackupsIntoTheNewConfigurationFolder) {
    FolderModel loaded;
    AppModel& model = *loaded.model;
    loaded.relocate(loaded.placeA);
    const QString earlier = FolderModel::vistrelIn(loaded.placeA) + QStringLiteral("/Sauvegardes");
    ASSERT_TRUE(QDir().mkpath(earlier));
    testing::writeBytes(earlier + QStringLiteral("/old.vistrel"), "an earlier copy");
    const QString sentinel = earlier + QStringLiteral("/notes.txt");
    testing::writeBytes(sentinel, "kept");

    loaded.relocate(loaded.placeB);
    EXPECT_EQ(model.appFilesError(), std::nullopt);
    const QString copied =
        FolderModel::vistrelIn(loaded.placeB) + QStringLiteral("/Configuration/old.vistrel");
    EXPECT_EQ(testing::fileBytes(copied), QByteArray("an earlier copy"));
    EXPECT_EQ(testing::fileBytes(earlier + QStringLiteral("/old.vistrel")),
              QByteArray("an earlier copy"));
    EXPECT_EQ(testing::fileBytes(sentinel), QByteArray("kept"));
    // A completed copy forgets the earlier folders and remembers its sources, sorted.
    EXPECT_FALSE(loaded.fakes.settings->data(settingsKeys::appFilesPreviousRootBookmarks));
    const QStringList sources = storedStringList(
        *loaded.fakes.settings, settingsKeys::appFilesConfigurationMigrationSources);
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
    loaded.fakes.settings->setValue(settingsKeys::configurationBackupSubdirectory,
                                    QStringLiteral("Sauvegardes"));
    const QStringList keys = loaded.fakes.settings->keys();
    testing::waitFor(model.migrateEarlierConfigurations());
    EXPECT_EQ(loaded.fakes.settings->keys(), keys);
    EXPECT_FALSE(model.isPreparingAppFiles());
    EXPECT_EQ(model.appFilesError(), std::nullopt);
}

TEST(AppFilesRelocationTest, AMalformedListOfEarlierFoldersReadsAsEmpty) {
    ModelServices fakes;
    SettingsStore& settings = *fakes.settings;
    const QString key = settingsKeys::appFilesPreviousRootBookmarks;
    for (const SettingValue& stored :
         {SettingValue(QByteArray("[\"QUJD\", 3]")), SettingValue(QByteArray("{}")),
          SettingValue(QByteArray("[\"not base64!\"]")), SettingValue(QStringLiteral("[]")),
          SettingValue(true)}) {
        settings.setValue(key, stored);
        EXPECT_TRUE(storedDataList(settings, key).isEmpty());
    }
    storeDataList(settings, key, {QByteArray("\0\1", 2), QByteArray("ABC")});
    EXPECT_EQ(storedDataList(settings, key),
              (QList<QByteArray>{QByteArray("\0\1", 2), QByteArray("ABC")}));
}

} // namespace
} // namespace vistrel
