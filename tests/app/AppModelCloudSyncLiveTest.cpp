// Two headless models syncing through one lighttpd WebDAV server of scripts/with-webdav.
#include "CloudComputer.h"
#include "sync/WebDavLiveSupport.h"

#include <QDir>

namespace vistrel {
namespace {

using testing::CloudComputer;
using testing::LiveWebDav;
using testing::named;

class AppModelCloudSyncLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LiveWebDav::available())
            GTEST_SKIP() << "run under scripts/with-webdav";
    }

    // A computer of this test's account: its own transport and secure store, the shared key.
    std::unique_ptr<CloudComputer>
    computer(std::vector<SyncProfile> profiles,
             const std::function<void(testing::ModelServices&)>& prepare = {}) {
        std::shared_ptr<CloudSyncTransport> transport =
            testing::webDavTransport(address, testing::secretsWith(key, LiveWebDav::password()));
        return std::make_unique<CloudComputer>(std::move(transport), std::move(profiles), prepare);
    }

    testing::ScopedDataHome home;
    QUrl address = LiveWebDav::available() ? LiveWebDav::freshAddress() : QUrl();
    QByteArray key = *secureRandomBytes(32);
};

TEST_F(AppModelCloudSyncLiveTest, ARenameReachesTheOtherComputerOnItsNextRun) {
    auto a = computer({named("Vitrine"), named("Blog")});
    a->enable();
    ASSERT_TRUE(a->model->cloudSyncState().isEnabled);
    auto b = computer({});
    ASSERT_EQ(b->model->profiles().size(), 2u);
    ASSERT_TRUE(b->model->cloudSyncState().isEnabled);

    a->edit(QStringLiteral("Vitrine"),
            [](SyncProfile& p) { p.name = QStringLiteral("Vitrine 2"); });
    a->syncNow();
    EXPECT_EQ(a->model->cloudSyncActivity(), CloudSyncActivity{});
    b->syncNow();
    EXPECT_EQ(b->model->cloudSyncActivity(), CloudSyncActivity{});
    EXPECT_TRUE(b->find(QStringLiteral("Vitrine 2")));
    EXPECT_FALSE(b->find(QStringLiteral("Vitrine")));
    EXPECT_EQ(b->model->profiles().size(), 2u);
}

TEST_F(AppModelCloudSyncLiveTest, ARemovalOfTheSelectedProfileLeavesANoticeAndAVersion) {
    const QString versions = home.applicationFolder() + QStringLiteral("/Configuration");
    auto a = computer({named("Vitrine"), named("Blog")});
    a->enable();
    auto b = computer({});
    b->configureArchivePassword();
    b->model->selectProfile(b->find(QStringLiteral("Vitrine"))->id);
    b->settle();
    const QStringList before =
        QDir(versions).entryList({QStringLiteral("settings_*")}, QDir::Files);

    a->deleteProfile(QStringLiteral("Vitrine"));
    a->syncNow();
    b->syncNow();

    ASSERT_TRUE(b->model->cloudSyncNotice());
    EXPECT_EQ(b->model->cloudSyncNotice()->kind, CloudSyncNotice::Kind::removed);
    EXPECT_EQ(b->model->cloudSyncNotice()->profileName, QStringLiteral("Vitrine"));
    EXPECT_TRUE(b->model->cloudSyncNotice()->backupSaved);
    EXPECT_FALSE(b->find(QStringLiteral("Vitrine")));
    EXPECT_EQ(b->model->selectedProfileID(), b->find(QStringLiteral("Blog"))->id);
    EXPECT_EQ(QDir(versions).entryList({QStringLiteral("settings_*")}, QDir::Files).size(),
              before.size() + 1);
}

// Over WebDAV a save over a record deleted meanwhile is refused and finds nothing: the edit
// must still come through on a later run, on both computers.
TEST_F(AppModelCloudSyncLiveTest, AnEditOutlivesADeletionOnTheOtherComputer) {
    for (bool deleterFirst : {true, false}) {
        SCOPED_TRACE(deleterFirst ? "A runs first" : "B runs first");
        address = LiveWebDav::freshAddress();
        auto a = computer({named("Vitrine"), named("Blog")});
        a->enable();
        auto b = computer({});
        a->deleteProfile(QStringLiteral("Vitrine"));
        b->edit(QStringLiteral("Vitrine"),
                [](SyncProfile& p) { p.remoteRoot = QStringLiteral("/blog"); });
        for (int round = 0; round < 2; ++round) {
            for (CloudComputer* c :
                 deleterFirst ? std::vector{a.get(), b.get()} : std::vector{b.get(), a.get()})
                c->syncNow();
        }
        for (CloudComputer* c : {a.get(), b.get()}) {
            const SyncProfile* kept = c->find(QStringLiteral("Vitrine"));
            ASSERT_TRUE(kept) << (c == a.get() ? "A" : "B");
            EXPECT_EQ(kept->remoteRoot, QStringLiteral("/blog")) << (c == a.get() ? "A" : "B");
        }
    }
}

TEST_F(AppModelCloudSyncLiveTest, ADeletedCollectionEndsSyncAndKeepsEveryProfile) {
    auto a = computer({named("Vitrine"), named("Blog")});
    a->enable();
    auto b = computer({});
    ASSERT_TRUE(b->model->cloudSyncState().isEnabled);

    // Removed the way another client of the server would.
    WebDavClient client(LiveWebDav::user(), LiveWebDav::caFile(), std::chrono::seconds(30));
    const WebDavReply removed =
        testing::waitFor(client.send("DELETE", address.resolved(QUrl(QStringLiteral("Vistrel/"))),
                                     {}, {}, webDavMarkerCap, LiveWebDav::password()));
    ASSERT_TRUE(removed.is(204) || removed.is(200)) << removed.status.value_or(-1);

    b->syncNow();
    EXPECT_EQ(b->model->cloudSyncActivity(),
              CloudSyncActivity::failedWith(CloudSyncFailure::deletedByUser));
    EXPECT_FALSE(b->model->cloudSyncState().isEnabled);
    EXPECT_EQ(b->model->cloudSyncState(), CloudSyncState{});
    EXPECT_FALSE(b->model->cloudSyncLoopTask());
    EXPECT_EQ(b->model->profiles().size(), 2u);
    EXPECT_TRUE(b->find(QStringLiteral("Vitrine")) && b->find(QStringLiteral("Blog")));
}

// A server that refuses every save over a version (it gives only weak ones, or it refuses
// If-Match) takes the first upload and then no edit: the run that cannot deliver one fails
// with its own message, the last sync keeps its date, and the edit waits for a later run.
TEST_F(AppModelCloudSyncLiveTest, ARunWhoseEditTheServerKeepsRefusingFailsAndKeepsTheLastSync) {
    for (QStringView mode : {u"weak-etags", u"refuse-if-match"}) {
        SCOPED_TRACE(mode.toString().toStdString());
        address = LiveWebDav::through(mode, LiveWebDav::freshAddress());
        auto a = computer({named("Vitrine"), named("Blog")});
        a->enable();
        ASSERT_TRUE(a->model->cloudSyncState().isEnabled);
        ASSERT_EQ(a->model->cloudSyncActivity(), CloudSyncActivity{});
        const std::optional<Date> lastSync = a->model->cloudSyncState().lastSuccessAt;
        ASSERT_TRUE(lastSync);

        a->passTime(60);
        a->edit(QStringLiteral("Vitrine"),
                [](SyncProfile& p) { p.name = QStringLiteral("Vitrine 2"); });
        const QUuid id = a->find(QStringLiteral("Vitrine 2"))->id;
        a->syncNow();
        const CloudSyncFailure failure = CloudSyncFailure::changesNotSaved;
        EXPECT_EQ(a->model->cloudSyncActivity(), CloudSyncActivity::failedWith(failure));
        EXPECT_EQ(cloudSyncFailureMessage(failure),
                  QStringLiteral("Les modifications de cet ordinateur n’ont pas pu être "
                                 "enregistrées sur le serveur WebDAV. Nouvel essai automatique."));
        EXPECT_EQ(a->model->cloudSyncState().lastSuccessAt, lastSync);
        EXPECT_TRUE(a->model->cloudSyncState().localModifiedAt.contains(profileRecordName(id)));
        EXPECT_TRUE(a->find(QStringLiteral("Vitrine 2")));
    }
}

} // namespace
} // namespace vistrel
