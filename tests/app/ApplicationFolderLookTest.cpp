// The model's looks at the application folder (the automatic versions, the version before
// cloud changes, a relocation, a load that cannot read the library) resolve its bookmark on
// the stall-watched local runner, never on the main thread.
#include "app/AppModelFixture.h"
#include "app/AppSettings.h"
#include "app/AppTestSupport.h"
#include "app/HeldBookmarks.h"
#include "archives/ConfigurationArchiveError.h"
#include "local/files/LocalIO.h"
#include "platform/AppFolderChecks.h"
#include "support/ManualStallClock.h"
#include "support/WaitFor.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

namespace vistrel {
namespace {

// A loaded model whose library was moved into an application folder of the user's, with
// automatic versions on; the model's looks at that folder go through held bookmarks, the
// library store's through real ones.
struct LookedAtFolder {
    testing::ScopedDataHome dataHome;
    QTemporaryDir placeA;
    QTemporaryDir placeB;
    testing::ModelServices fakes;
    std::shared_ptr<testing::HeldBookmarks> bookmarks = std::make_shared<testing::HeldBookmarks>();
    std::unique_ptr<AppModel> model;

    explicit LookedAtFolder(std::shared_ptr<LocalIO> io = nullptr) {
        fakes.services.folderBookmarks = bookmarks;
        if (io)
            fakes.services.localIO = std::move(io);
        model = fakes.makeLoadedModel({testing::completeProfile(QStringLiteral("Site"))});
        testing::waitFor(model->relocateAppFiles(placeA.path()));
        EXPECT_EQ(model->appFilesRootPath(), placeA.filePath(QStringLiteral("Vistrel")));
        const QString password = QStringLiteral("correct horse battery");
        EXPECT_TRUE(
            testing::waitFor(model->archives().enableArchiveEncryption(password, password)));
        model->archives().setBackupEnabled(true);
        EXPECT_TRUE(model->archives().backupEnabled());
    }
    // The automatic version a relocation schedules waits on the clock: it runs now, so that
    // nothing of the model is left waiting once the test ends.
    ~LookedAtFolder() {
        bookmarks->release();
        fakes.clock->setPassesPauses(true);
        fakes.clock->advance(24 * 3600);
        EXPECT_TRUE(testing::waitUntil([&] {
            const std::shared_ptr<TaskHandle>& backup = model->archives().backupTask();
            return !backup || backup->isFinished();
        }));
    }
};

TEST(ApplicationFolderLookTest, TheMainThreadRunsOnWhileTheApplicationFolderIsLookedAt) {
    LookedAtFolder looked;
    AppModel& model = *looked.model;
    std::optional<QCoro::Task<bool>> cloudVersion;
    std::optional<QCoro::Task<void>> relocation;
    std::optional<QCoro::Task<void>> load;
    testing::expectTheMainThreadRunsOn(
        *looked.bookmarks, model,
        {
            {"automatic version", [&] { model.archives().backUpNow(); },
             [&] {
                 return !model.archives().backupInProgress() &&
                        model.archives().lastBackupDate().has_value();
             }},
            {"version before cloud changes",
             [&] { cloudVersion.emplace(model.backupBeforeCloudChanges()); },
             [&] { return cloudVersion->isReady(); }},
            {"relocation",
             [&] { relocation.emplace(model.relocateAppFiles(looked.placeB.path())); },
             [&] { return relocation->isReady(); }},
            {"unreadable library",
             [&] {
                 ASSERT_TRUE(
                     QDir(model.appFilesRootPath() + u'/' + QString::fromUtf16(libraryFolderName))
                         .removeRecursively());
                 load.emplace(model.loadConfiguration(false));
             },
             [&] { return load->isReady(); }},
        });
    EXPECT_EQ(model.archives().backupError(), std::nullopt);
    EXPECT_TRUE(testing::waitFor(std::move(*cloudVersion))) << "the version was written";
    EXPECT_EQ(model.appFilesRootPath(), looked.placeB.filePath(QStringLiteral("Vistrel")));
    EXPECT_TRUE(model.configurationLoadFailed());
}

// The stall watch ends the wait: the version fails as its folder being unavailable, and the
// window says so while the look is still stuck.
TEST(ApplicationFolderLookTest, AFolderThatStopsAnsweringFailsTheAutomaticVersion) {
    testing::ManualStallClock clock;
    LookedAtFolder looked(std::make_shared<LocalIO>(clock));
    AppModel& model = *looked.model;
    looked.bookmarks->hold();
    model.archives().backUpNow();
    // A look the set-up queued may still pass through before the version's: the stall is
    // raised once a look is stuck at the folder, not once one has begun.
    ASSERT_TRUE(testing::waitUntil([&] { return looked.bookmarks->isHolding(); }));
    clock.advance(localStallTimeout + LocalIO::watchdogPeriod(localStallTimeout));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.archives().backupInProgress(); }, 20000));
    EXPECT_EQ(model.archives().backupError(),
              ConfigurationArchiveError(ConfigurationArchiveError::Case::backupFolderUnavailable)
                  .message(AppLanguage::french));
    EXPECT_FALSE(model.archives().lastBackupDate().has_value());
    EXPECT_TRUE(looked.bookmarks->isHolding()) << "reported while the look was still stuck";
}

} // namespace
} // namespace vistrel
