#pragma once

#include "AppModelFixture.h"
#include "AppTestSupport.h"
#include "support/WaitFor.h"
#include "sync/MemoryCloudTransport.h"

#include <QCoreApplication>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// One computer: a loaded headless model whose sync goes through `transport`. Without
// profiles it starts the way a new computer does, from an empty library.
struct CloudComputer {
    CloudComputer(std::shared_ptr<CloudSyncTransport> transport, std::vector<SyncProfile> profiles,
                  const std::function<void(ModelServices&)>& prepare = {}) {
        fakes.services.cloudTransport = std::move(transport);
        if (prepare)
            prepare(fakes);
        if (profiles.empty()) {
            model = fakes.makeModel();
            testing::waitFor(model->loadConfiguration(false));
        } else {
            model = fakes.makeLoadedModel(std::move(profiles));
        }
        settle();
    }

    // The model cancels its sync's waits as it goes; their coroutines end on the queued resumption.
    ~CloudComputer() {
        model.reset();
        QCoreApplication::processEvents();
    }

    // Lets queued calls, runs and the saves they start end.
    void settle() {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::processEvents();
            testing::waitFor(vistrel::waitFor(model->cloudSync().cloudSyncTask()));
            testing::waitFor(model->waitForConfigurationSaves());
        }
    }
    void passTime(double seconds) {
        fakes.clock->advance(seconds);
        settle();
    }
    void enable() {
        model->cloudSync().setCloudSyncEnabled(true);
        settle();
    }
    void syncNow() {
        model->cloudSync().syncCloudNow();
        settle();
    }
    const SyncProfile* find(const QString& name) const {
        for (const SyncProfile& p : model->profiles()) {
            if (p.name == name)
                return &p;
        }
        return nullptr;
    }
    // Selects the profile called `name`, changes it with `change` and saves.
    void edit(const QString& name, const std::function<void(SyncProfile&)>& change) {
        model->selectProfile(find(name)->id);
        SyncProfile p = model->profile();
        change(p);
        AppModelTestAccess(*model).setProfile(p);
        model->noteConfigurationChange();
        settle();
    }
    void deleteProfile(const QString& name) {
        model->selectProfile(find(name)->id);
        model->deleteSelectedProfile();
        settle();
    }
    void configureArchivePassword() {
        ASSERT_TRUE(testing::waitFor(model->archives().enableArchiveEncryption(
            QStringLiteral("mot de passe sûr 42"), QStringLiteral("mot de passe sûr 42"))));
    }

    ModelServices fakes;
    std::unique_ptr<AppModel> model;
};

inline SyncProfile named(const char* name) {
    return completeProfile(QString::fromUtf8(name));
}

// A memory cloud that another computer filled with `profiles`.
inline std::shared_ptr<MemoryCloudServer> cloudWith(const std::vector<SyncProfile>& profiles) {
    auto server = std::make_shared<MemoryCloudServer>();
    MemoryCloudTransport other(server);
    QList<CloudRecord> records;
    for (const SyncProfile& p : profiles)
        records.append(SyncedProfile(p, Date{10}));
    testing::waitFor(other.pushChanges(records, {}));
    return server;
}

} // namespace vistrel::testing
