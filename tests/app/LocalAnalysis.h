#pragma once

#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// A model editing a saved local-target profile over real source, target and application
// folders, with the Trash in a private data folder.
struct LocalAnalysis {
    ScopedDataHome dataHome;
    ModelServices fakes;
    QTemporaryDir folder;
    std::unique_ptr<AppModel> model;
    // Destination transports built so far: each analysis or transfer builds one.
    std::shared_ptr<int> transportsBuilt = std::make_shared<int>(0);

    // Stands each transport the model builds in for another (one that holds its operations).
    using TransportWrap =
        std::function<std::unique_ptr<DestinationTransport>(std::unique_ptr<DestinationTransport>)>;

    // Changes the fake services before the model is built (a real notification service).
    using ServicesChange = std::function<void(ModelServices&)>;

    explicit LocalAnalysis(TransportWrap wrap = {}, const ServicesChange& change = {}) {
        for (const QString& path : {source(), target(), appFiles()})
            EXPECT_TRUE(QDir().mkpath(path));
        fakes.settings->setValue(settingsKeys::appFilesRootBookmark, folderBookmark(appFiles()));
        const DestinationTransportFactory::Maker local =
            localTransportMaker(fakes.settings, fakes.clock);
        DestinationTransportFactory::Maker counted = [local, built = transportsBuilt,
                                                      wrap](const TransportSettings& settings) {
            ++*built;
            std::unique_ptr<DestinationTransport> made = local(settings);
            return wrap ? wrap(std::move(made)) : std::move(made);
        };
        fakes.services.transportFactory =
            std::make_shared<DestinationTransportFactory>(nullptr, nullptr, counted);
        if (change)
            change(fakes);
        model = fakes.makeModel();
        openTrustedProfile(*model, localTargetProfile(source(), target()));
    }

    QString source() const { return folder.path() + QStringLiteral("/source"); }
    QString target() const { return folder.path() + QStringLiteral("/target"); }
    QString appFiles() const { return folder.path() + QStringLiteral("/app"); }
    ManifestStore& manifests() const { return *fakes.services.manifestStore; }

    void setConflictPolicy(AutoRemoteConflictPolicy policy) {
        SyncProfile edited = model->profile();
        edited.autoRemoteConflictPolicy = policy;
        AppModelTestAccess(*model).setProfiles({edited});
        AppModelTestAccess(*model).setProfile(edited);
    }

    // Runs the event loop until the running operation, and any it chained, has ended.
    void settle() {
        std::shared_ptr<TaskHandle> waited;
        while (model->phase().isBusy()) {
            const std::shared_ptr<TaskHandle> running = model->operationTask();
            ASSERT_TRUE(running && running != waited) << "busy with no operation running";
            vistrel::testing::waitFor(running->wait());
            waited = running;
        }
    }
    void analyse(bool transferAfter = false) {
        model->startAnalysis(transferAfter);
        settle();
    }

    const SyncChange* change(const QString& path) const {
        for (const SyncChange& c : model->changes())
            if (c.relativePath == path)
                return &c;
        return nullptr;
    }
};

} // namespace vistrel::testing
