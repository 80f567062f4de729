// The analysis reaches the source folder only through the model's services: the folder
// bookmarks say where the source is now, and the source scanner reads it. The looks at the
// folder run on the stall-watched local runner, never on the main thread.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/HeldBookmarks.h"
#include "app/SourceBookmark.h"
#include "local/LocalScanner.h"
#include "local/files/LocalIO.h"
#include "support/ManualStallClock.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

namespace vistrel {
namespace {

// Real bookmarks, except that the source's bookmark now names `movedTo`, in `state`.
class MovedSourceBookmarks final : public FolderBookmarks {
public:
    QByteArray sourceBookmark;
    QString movedTo;
    BookmarkState state = BookmarkState::current;

    QByteArray make(const QString& path) const override { return m_real->make(path); }
    ResolvedFolderBookmark resolve(const QByteArray& bookmark) const override {
        // Only an exact match of the bytes is redirected. Other bookmarks resolve to where they
        // really point.
        if (bookmark == sourceBookmark)
            return {movedTo, state};
        return m_real->resolve(bookmark);
    }

private:
    const std::shared_ptr<const FolderBookmarks> m_real = systemFolderBookmarks();
};

// The local scanner, noting each folder it is asked to read.
class RecordingScanner final : public SourceScanner {
public:
    SnapshotsByPath scan(const QString& sourceFolder, const ExclusionPolicy& exclusions,
                         ExcludedItemsRecorder* recorder, const ProtectionPolicy& protection,
                         const Progress& progress, std::stop_token stop) const override {
        {
            // The inner block ends the lock before the scan starts, so folders() does not have to
            // wait for a whole scan.
            const std::lock_guard guard(m_mutex);
            m_folders.push_back(sourceFolder);
        }
        return m_local.scan(sourceFolder, exclusions, recorder, protection, progress, stop);
    }
    // Returns a copy made under the lock, since a scan may be adding to the list on another
    // thread.
    QStringList folders() const {
        const std::lock_guard guard(m_mutex);
        return m_folders;
    }

private:
    const LocalScanner m_local{2};
    // Mutable, like the list below, because scan() is const in the interface and still has to
    // record.
    mutable std::mutex m_mutex;
    mutable QStringList m_folders;
};

// The two folders hold different files, so the analysis result shows which one was read:
// left-behind.txt stands for the old place, index.html for the new one. Folders, services and
// model are made anew for each state.
TEST(AnalysisSourceTest, TheScannerReadsTheFolderTheSourceBookmarkNamesNow) {
    for (const BookmarkState state :
         {BookmarkState::current, BookmarkState::replaced, BookmarkState::missing}) {
        SCOPED_TRACE(int(state));
        const testing::ScopedDataHome dataHome;
        const QTemporaryDir folder;
        const auto at = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
        for (const char* name : {"source", "moved", "target", "app"})
            ASSERT_TRUE(QDir().mkpath(at(name)));
        testing::writeBytes(at("source/left-behind.txt"), "old");
        testing::writeBytes(at("moved/index.html"), "new");

        testing::ModelServices fakes;
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark,
                                 testing::folderBookmark(at("app")));
        const auto bookmarks = std::make_shared<MovedSourceBookmarks>();
        // resolve() compares bytes, so the test relies on this bookmark being the same as the one
        // the profile below carries for the folder.
        bookmarks->sourceBookmark = testing::folderBookmark(at("source"));
        bookmarks->movedTo = at("moved");
        bookmarks->state = state;
        const auto scanner = std::make_shared<RecordingScanner>();
        fakes.services.folderBookmarks = bookmarks;
        fakes.services.sourceScanner = scanner;
        // The local transport gets the same bookmarks as the services, so both resolve folders
        // alike.
        fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            nullptr, nullptr, localTransportMaker(fakes.settings, fakes.clock, bookmarks));
        const std::unique_ptr<AppModel> model = fakes.makeModel();
        testing::openTrustedProfile(*model,
                                    testing::localTargetProfile(at("source"), at("target")));

        model->startAnalysis(false);
        // Events are processed in turns of up to 5 ms so that work done on other threads can
        // report to the model. After 20000 ms the loop gives up, and the phase checks below fail
        // instead of the test hanging.
        const QDeadlineTimer deadline(20000);
        while (model->phase().isBusy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        if (state == BookmarkState::current) {
            // One entry means one scan, of the new place alone; the old folder was not read even
            // once.
            EXPECT_EQ(scanner->folders(), QStringList{at("moved")});
            EXPECT_EQ(model->phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));
            // An assertion and not an expectation, because front() on an empty list would be
            // undefined behaviour.
            ASSERT_EQ(model->changes().size(), 1u);
            EXPECT_EQ(model->changes().front().relativePath, QStringLiteral("index.html"));
        } else {
            // Another folder's files are never sent: nothing is read at all.
            EXPECT_TRUE(scanner->folders().isEmpty());
            // Replaced and missing must end alike, in the error's default case, given both by the
            // phase and by the error message.
            const QString expired = SourceBookmark::BookmarkError().description();
            EXPECT_EQ(model->phase(), AppPhase::failed(expired));
            EXPECT_EQ(model->errorMessage(), expired);
            EXPECT_TRUE(model->changes().empty());
        }
    }
}

// A model on real folders publishing `source` into a local target, whose source is looked at
// through held bookmarks.
struct HeldSource {
    // Members are destroyed in reverse order, so the model goes first, while its services, the
    // bookmarks and the folders still exist.
    testing::ScopedDataHome dataHome;
    QTemporaryDir folder;
    testing::ModelServices fakes;
    std::shared_ptr<testing::HeldBookmarks> bookmarks;
    std::unique_ptr<AppModel> model;

    // Without `io` the fixture's own local runner stays in place. The services are all set before
    // makeModel(), which builds the model from them.
    explicit HeldSource(std::shared_ptr<LocalIO> io = nullptr) {
        // ASSERT_TRUE returns from the function it is in, which a constructor does not allow, so a
        // failure here is only recorded.
        for (const QString& path : {at("source"), at("target"), at("app")})
            EXPECT_TRUE(QDir().mkpath(path));
        testing::writeBytes(at("source/index.html"), "page");
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark,
                                 testing::folderBookmark(at("app")));
        const SyncProfile profile = testing::localTargetProfile(at("source"), at("target"));
        bookmarks = std::make_shared<testing::HeldBookmarks>(*profile.sourceBookmark);
        fakes.services.folderBookmarks = bookmarks;
        if (io)
            fakes.services.localIO = std::move(io);
        fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            nullptr, nullptr, localTransportMaker(fakes.settings, fakes.clock, bookmarks));
        model = fakes.makeModel();
        testing::openTrustedProfile(*model, profile);
    }
    // A test may end with a look still held, as the stall test does. This body runs before the
    // members are destroyed, so the look can end while they exist.
    ~HeldSource() { bookmarks->release(); }

    QString at(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // Waits with the event loop running, and returns false if the model is still busy after 20000
    // ms.
    bool settles() {
        return QTest::qWaitFor([&] { return !model->phase().isBusy(); }, 20000);
    }
};

TEST(AnalysisSourceTest, TheMainThreadRunsOnWhileTheSourceFolderIsLookedAt) {
    HeldSource held;
    AppModel& model = *held.model;
    // Empty until the manual access step starts its task, so that step's end test checks for a
    // value before asking whether it is ready.
    std::optional<QCoro::Task<ManualAccess>> access;
    // Each step has a name, a start and a test for its end. They are listed in the order they
    // build on each other: the transfer sends what the analysis found.
    testing::expectTheMainThreadRunsOn(
        *held.bookmarks, model,
        {
            {"analysis", [&] { model.startAnalysis(false); },
             [&] { return !model.phase().isBusy(); }},
            {"transfer", [&] { model.startTransfer(); }, [&] { return !model.phase().isBusy(); }},
            {"manual access", [&] { access.emplace(model.requireManualAccess(false)); },
             [&] { return access && access->isReady(); }},
        });
    EXPECT_EQ(model.phase(), AppPhase(AppPhase::Kind::completed));
    // The task is moved out of the optional to be waited for. Its source must be the real folder,
    // as these bookmarks delay a look without redirecting it.
    EXPECT_EQ(testing::waitFor(std::move(*access)).source, held.at("source"));
}

// The stall watch ends the wait: the window says which folder stopped answering, and does not
// take it for a lost destination.
TEST(AnalysisSourceTest, ASourceFolderThatStopsAnsweringFailsTheAnalysisInTheWindow) {
    // Declared before `held`, so that it is destroyed after the model and the LocalIO made with
    // it.
    testing::ManualStallClock clock;
    HeldSource held(std::make_shared<LocalIO>(clock));
    AppModel& model = *held.model;
    // Must come before the analysis starts, or the look could be over before anything holds it.
    held.bookmarks->hold();
    model.startAnalysis(false);
    // The clock may only move once a look is under way; time passed before that would not count
    // towards its stall.
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.bookmarks->entered() > 0; }, 30000));
    // The watchdog checks at intervals, so a stall can be noticed up to one period after the
    // timeout. Advancing by both covers that delay.
    clock.advance(localStallTimeout + LocalIO::watchdogPeriod(localStallTimeout));
    ASSERT_TRUE(held.settles());
    const QString unresponsive =
        SourceBookmark::BookmarkError(SourceBookmark::BookmarkError::Case::unresponsive)
            .description();
    EXPECT_EQ(model.phase(), AppPhase::failed(unresponsive));
    EXPECT_EQ(model.errorMessage(), unresponsive);
    EXPECT_FALSE(model.connectionErrorMessage());
    EXPECT_TRUE(held.bookmarks->isHolding()) << "reported while the look was still stuck";
}

} // namespace
} // namespace vistrel
