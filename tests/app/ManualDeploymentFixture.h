#pragma once

#include "app/AppModel.h"
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/FakeFileDialogs.h"
#include "app/FakeTransport.h"
#include "app/ManualDeploymentModel.h"
#include "core/WorkerPool.h"
#include "local/files/LocalIO.h"
#include "support/EventLoopTurn.h"
#include "support/Gate.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// A model with its manual deployment on a real source folder, and either the fake server of
// FakeTransport or the real local-folder destination on a real target folder.
class ManualDeploymentTest : public ::testing::Test {
protected:
    // Deleted items of a local target go to a Trash of the test's own.
    const ScopedDataHome dataHome;
    ModelServices fakes;
    QTemporaryDir appFilesDir;
    QTemporaryDir sourceDir;
    QTemporaryDir targetDir;
    std::shared_ptr<FakeDestination> destination = std::make_shared<FakeDestination>();
    std::shared_ptr<FakeFolderChooser> chooser = std::make_shared<FakeFolderChooser>();
    std::unique_ptr<AppModel> app;
    ManualDeploymentModel* manual = nullptr;

    QString source() const { return QFileInfo(sourceDir.path()).canonicalFilePath(); }
    QString target() const { return QFileInfo(targetDir.path()).canonicalFilePath(); }
    FakeManualAccess& server() { return *destination->manual; }
    // Holds every upload at `gate` until the test opens it.
    void holdUploadsAt(Gate& gate) {
        server().beforeCall = [&gate](FakeManualAccess::Operation operation,
                                      QString) -> QCoro::Task<void> {
            if (operation == FakeManualAccess::Operation::upload) {
                auto passing = gate.pass({});
                co_await passing;
            }
        };
    }

    // Holds every listing at `gate` until the test opens it, counting them in `listings`.
    void holdListingsAt(Gate& gate, int& listings) {
        server().beforeCall = [&gate, &listings](FakeManualAccess::Operation operation,
                                                 QString) -> QCoro::Task<void> {
            if (operation == FakeManualAccess::Operation::list) {
                ++listings;
                auto passing = gate.pass({});
                co_await passing;
            }
        };
    }

    // A server profile whose destination is the in-memory one.
    SyncProfile serverProfile() {
        destination->manual = std::make_shared<FakeManualAccess>();
        fakes.services.transportFactory = fakeTransportFactory(destination);
        SyncProfile profile = completeProfile(QStringLiteral("Site"));
        profile.sourcePath = source();
        profile.sourceBookmark = folderBookmark(source());
        return profile;
    }
    SyncProfile localProfile() {
        // A local target keeps replaced versions in the application folder.
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark,
                                 folderBookmark(appFilesDir.path()));
        // On the model's local runner, so that `drain` sees the target's work end as well.
        fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            nullptr, nullptr,
            localTransportMaker(fakes.settings, fakes.clock, systemFolderBookmarks(),
                                fakes.services.localIO));
        return localTargetProfile(source(), target());
    }
    // Opens the profile as the selected, trusted one and shows the manual deployment.
    void open(const SyncProfile& profile) {
        fakes.services.folderChooser = chooser;
        app = fakes.makeModel();
        AppModelTestAccess(*app).setPasswordInput(QStringLiteral("secret"));
        openTrustedProfile(*app, profile);
        manual = &app->manualDeployment();
        manual->setVisible(true);
    }
    // Turns the event loop until `done` holds; false after 20 s.
    static bool settle(const std::function<bool()>& done) {
        return QTest::qWaitFor([&] { return done(); }, 20000);
    }
    bool idle() const {
        return !manual->isBusy() && !manual->isLoadingLocal() && !manual->isLoadingRemote() &&
               !manual->isInspectingDeletion() && !app->phase().isBusy();
    }
    // Runs the work under way to its end: the workers' and the local runners' jobs and what
    // awaited them, step after step, until nothing is left to run (a pane shows it is loading
    // only once its source folder has been found on the local runner, so until then it looks
    // idle). After it, a check that nothing more happens cannot pass because the late result
    // has not come yet.
    void drain() {
        ASSERT_TRUE(runQueuedWorkToTheEnd([this] {
            fakes.services.localIO->waitForDone();
            fakes.services.workers->waitForDone();
        })) << "the work never went quiet";
    }
    // Lists both panes and waits for the listings.
    void loadPanes() {
        manual->reloadPane(ManualPaneSide::local, true);
        manual->reloadPane(ManualPaneSide::remote, true);
        drain();
        ASSERT_TRUE(settle([&] { return idle(); }));
    }
    static QStringList paths(const std::vector<FileSnapshot>& entries) {
        QStringList listed;
        for (const FileSnapshot& entry : entries)
            listed << entry.relativePath;
        return listed;
    }
    QString text(const char* french) const { return QString::fromUtf8(french); }
};

} // namespace vistrel::testing
