#pragma once

#include "app/AppModelFixture.h"
#include "app/AppServices.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/FakeFileDialogs.h"
#include "core/TaskHandle.h"
#include "local/files/LocalIO.h"
#include "support/EventLoopTurn.h"
#include "support/Gate.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// The folder check held at a gate before it does the real work, counting the checks begun.
struct HeldFolderCheck {
    Gate gate;
    LocalFolderCheck real;
    int started = 0;
};

inline QCoro::Task<LocalVolumeIdentity> passThenCheck(std::shared_ptr<HeldFolderCheck> held,
                                                      SyncProfile candidate, bool requireSource) {
    ++held->started;
    auto passing = held->gate.pass();
    co_await std::move(passing);
    auto checking = held->real(std::move(candidate), requireSource);
    co_return co_await checking;
}

// Puts a held check in the place of the services' own, which it runs once let through.
inline std::shared_ptr<HeldFolderCheck> holdFolderCheck(AppServices& services) {
    auto held = std::make_shared<HeldFolderCheck>();
    held->real = services.checkLocalFolders;
    services.checkLocalFolders = [held](SyncProfile candidate, bool requireSource) {
        return passThenCheck(held, std::move(candidate), requireSource);
    };
    return held;
}

// A model over real folders: a source folder with a subfolder, a target folder, another folder
// outside both and the application folder; the desktop's folder dialog answered by the test.
struct Folders {
    ScopedDataHome dataHome;
    QTemporaryDir root;
    ModelServices fakes;
    std::shared_ptr<FakeFolderChooser> chooser = std::make_shared<FakeFolderChooser>();
    std::shared_ptr<HeldFolderCheck> check;
    std::unique_ptr<AppModel> model;

    explicit Folders(RemoteProtocol protocol = RemoteProtocol::sftp) {
        const QStringList folders{source() + QStringLiteral("/sub"), target(), elsewhere(),
                                  appFiles(), target() + QStringLiteral("2")};
        for (const QString& folder : folders)
            EXPECT_TRUE(QDir().mkpath(folder));
        writeBytes(source() + QStringLiteral("/index.html"), "<p>");
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark, folderBookmark(appFiles()));
        check = holdFolderCheck(fakes.services);
        fakes.services.folderChooser = chooser;
        fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            nullptr, nullptr, localTransportMaker(fakes.settings, fakes.clock));
        model = fakes.makeModel();
        SyncProfile profile = protocol == RemoteProtocol::local
                                  ? localTargetProfile(source(), target())
                                  : completeProfile(QStringLiteral("Site"));
        if (protocol != RemoteProtocol::local) {
            profile.sourcePath = source();
            profile.sourceBookmark = folderBookmark(source());
        }
        profile.pinnedHostKeyFingerprint = QStringLiteral("SHA256:pinned");
        openTrustedProfile(*model, profile);
    }

    QString source() const { return root.path() + QStringLiteral("/source"); }
    QString target() const { return root.path() + QStringLiteral("/target"); }
    QString elsewhere() const { return root.path() + QStringLiteral("/elsewhere"); }
    QString appFiles() const { return root.path() + QStringLiteral("/app"); }
    const SyncProfile& profile() const { return model->profile(); }

    void await(const std::shared_ptr<TaskHandle>& task) {
        ASSERT_TRUE(task) << "refused";
        testing::waitFor(task->wait());
    }
    // Lets the task run until it waits at the dialog's gate or the check's.
    void runUntilHeld() {
        for (int turn = 0; turn < 20; ++turn)
            testing::waitFor(nextEventLoopTurn());
        fakes.services.localIO->waitForDone();
        for (int turn = 0; turn < 20; ++turn)
            testing::waitFor(nextEventLoopTurn());
    }
};

} // namespace vistrel::testing
