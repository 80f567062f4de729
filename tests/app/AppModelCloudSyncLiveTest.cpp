// Two headless models syncing through one lighttpd WebDAV server of scripts/with-webdav.
#include "CloudComputer.h"
#include "sync/CloudSyncSealing.h"
#include "sync/WebDavLiveSupport.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace vistrel {
namespace {

using testing::CloudComputer;
using testing::LiveWebDav;
using testing::named;

// Every test gets a new fixture, hence its own data home, server address and key. All computers of
// a test share these three, which is what makes them one account on one machine.
class AppModelCloudSyncLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here keeps the test body from running. The members are initialised earlier, so
        // they need their own check of the server.
        if (!LiveWebDav::available())
            GTEST_SKIP() << "run under scripts/with-webdav";
    }

    // A computer of this test's account: its own transport and secure store, the shared key.
    std::unique_ptr<CloudComputer>
    computer(std::vector<SyncProfile> profiles,
             const std::function<void(testing::ModelServices&)>& prepare = {}) {
        // The address is read at the moment of the call. A test that sets a fresh address in a
        // loop must do so before it creates that pass's computers; those made earlier stay with
        // the old one.
        std::shared_ptr<CloudSyncTransport> transport =
            testing::webDavTransport(address, testing::secretsWith(key, LiveWebDav::password()));
        return std::make_unique<CloudComputer>(std::move(transport), std::move(profiles), prepare);
    }

    // The two ways a record becomes unreadable: half of its bytes are missing, or it is whole but
    // sealed with a key no computer has.
    enum class Damage { cutShort, otherKey };

    // Spoils the server's record of `profile` as a failing disk or another key would, in a new
    // file so the server gives it a new version.
    void damageRecord(const SyncProfile& profile, Damage damage) {
        // Works on the server's files directly, so no sync code takes part and no computer learns
        // of the change before its next run.
        const QString folder = LiveWebDav::folderOf(address) + QStringLiteral("Vistrel/");
        QFile stored(folder + profileRecordName(profile.id));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        QByteArray bytes = stored.readAll();
        stored.close();
        if (damage == Damage::cutShort) {
            // A record of 1000 bytes keeps its first 500.
            bytes.truncate(bytes.size() / 2);
        } else {
            QFile zone(folder + QStringLiteral("zone"));
            ASSERT_TRUE(zone.open(QIODevice::ReadOnly));
            // The zone id comes from the server's own marker, so the new record differs from a
            // good one in its key and not in the zone it belongs to.
            const std::optional<ZoneMarker> marker = ZoneMarker::decode(zone.readAll());
            ASSERT_TRUE(marker);
            bytes = *sealRecord(CloudRecord(SyncedProfile(profile, Date{50})),
                                *secureRandomBytes(32), marker->zoneID);
        }
        // QSaveFile writes a temporary file and renames it on commit, so the server never gives
        // out a record that is only partly written.
        QSaveFile replaced(stored.fileName());
        ASSERT_TRUE(replaced.open(QIODevice::WriteOnly));
        replaced.write(bytes);
        ASSERT_TRUE(replaced.commit());
    }

    testing::ScopedDataHome home;
    // The members are built even when SetUp then skips the test, so a fresh address is asked for
    // only if the server is there.
    QUrl address = LiveWebDav::available() ? LiveWebDav::freshAddress() : QUrl();
    QByteArray key = *secureRandomBytes(32);
};

TEST_F(AppModelCloudSyncLiveTest, ARenameReachesTheOtherComputerOnItsNextRun) {
    auto a = computer({named("Vitrine"), named("Blog")});
    a->enable();
    ASSERT_TRUE(a->model->cloudSync().cloudSyncState().isEnabled);
    // Starts empty and never calls enable(): it finds the existing cloud by itself, takes both
    // profiles and ends up with sync on.
    auto b = computer({});
    ASSERT_EQ(b->model->profiles().size(), 2u);
    ASSERT_TRUE(b->model->cloudSync().cloudSyncState().isEnabled);

    a->edit(QStringLiteral("Vitrine"),
            [](SyncProfile& p) { p.name = QStringLiteral("Vitrine 2"); });
    // The renaming computer runs first; in the other order the second one would find nothing new.
    a->syncNow();
    EXPECT_EQ(a->model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});
    b->syncNow();
    EXPECT_EQ(b->model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});
    EXPECT_TRUE(b->find(QStringLiteral("Vitrine 2")));
    EXPECT_FALSE(b->find(QStringLiteral("Vitrine")));
    // Still two profiles: the rename changed the existing one by its id and did not add a copy
    // beside the old name.
    EXPECT_EQ(b->model->profiles().size(), 2u);
}

TEST_F(AppModelCloudSyncLiveTest, ARemovalOfTheSelectedProfileLeavesANoticeAndAVersion) {
    // Both computers keep their versions in this one folder of the shared home, so the test
    // compares counts taken before and after, not absolute numbers.
    const QString versions = home.applicationFolder() + QStringLiteral("/Configuration");
    auto a = computer({named("Vitrine"), named("Blog")});
    a->enable();
    auto b = computer({});
    // Set up before the removal arrives, as the notice is expected to report a saved backup.
    b->configureArchivePassword();
    b->model->selectProfile(b->find(QStringLiteral("Vitrine"))->id);
    // Work started by the selection must be over before the files are counted, or a late version
    // could be taken for the one the removal makes.
    b->settle();
    const QStringList before =
        QDir(versions).entryList({QStringLiteral("settings_*")}, QDir::Files);

    a->deleteProfile(QStringLiteral("Vitrine"));
    a->syncNow();
    b->syncNow();

    ASSERT_TRUE(b->model->cloudSync().cloudSyncNotice());
    EXPECT_EQ(b->model->cloudSync().cloudSyncNotice()->kind, CloudSyncNotice::Kind::removed);
    EXPECT_EQ(b->model->cloudSync().cloudSyncNotice()->profileName, QStringLiteral("Vitrine"));
    EXPECT_TRUE(b->model->cloudSync().cloudSyncNotice()->backupSaved);
    EXPECT_FALSE(b->find(QStringLiteral("Vitrine")));
    // The selected profile is gone, so the selection moves to the one that remains.
    EXPECT_EQ(b->model->selectedProfileID(), b->find(QStringLiteral("Blog"))->id);
    EXPECT_EQ(QDir(versions).entryList({QStringLiteral("settings_*")}, QDir::Files).size(),
              before.size() + 1);
}

// Over WebDAV a save over a record deleted meanwhile is refused and finds nothing: the edit
// must still come through on a later run, on both computers.
TEST_F(AppModelCloudSyncLiveTest, AnEditOutlivesADeletionOnTheOtherComputer) {
    for (bool deleterFirst : {true, false}) {
        SCOPED_TRACE(deleterFirst ? "A runs first" : "B runs first");
        // A fresh address for each order, so the second pass does not meet records or deletions of
        // the first.
        address = LiveWebDav::freshAddress();
        auto a = computer({named("Vitrine"), named("Blog")});
        a->enable();
        auto b = computer({});
        // The deletion and the edit are both made before either computer syncs, so each is based
        // on the same uploaded record.
        a->deleteProfile(QStringLiteral("Vitrine"));
        b->edit(QStringLiteral("Vitrine"),
                [](SyncProfile& p) { p.remoteRoot = QStringLiteral("/blog"); });
        // With A first the runs are A, B, A, B. A's last run is the third, so B's edit must be on
        // the server after B's first run for A to have it at the end. With B first they are B, A,
        // B, A.
        for (int round = 0; round < 2; ++round) {
            for (CloudComputer* c :
                 deleterFirst ? std::vector{a.get(), b.get()} : std::vector{b.get(), a.get()})
                c->syncNow();
        }
        for (CloudComputer* c : {a.get(), b.get()}) {
            const SyncProfile* kept = c->find(QStringLiteral("Vitrine"));
            // Both computers must hold the profile, the one that deleted it included: the edit
            // wins over the deletion.
            ASSERT_TRUE(kept) << (c == a.get() ? "A" : "B");
            EXPECT_EQ(kept->remoteRoot, QStringLiteral("/blog")) << (c == a.get() ? "A" : "B");
        }
    }
}

// Two computers edit one profile: each keeps the other's change of another field, and of one
// field the later edit stays whichever computer syncs first; the earlier one's computer is told.
TEST_F(AppModelCloudSyncLiveTest, EditsOfOneProfileOnTwoComputersMergeByTheirTime) {
    struct Case {
        const char* name;
        bool sameField;
        bool laterSyncsFirst;
    };
    // Every pairing of same or different field with either sync order, because the result must
    // depend on the time of the edits and not on who uploads first.
    for (const Case& c : {Case{"two fields, earlier first", false, false},
                          Case{"two fields, later first", false, true},
                          Case{"one field, earlier first", true, false},
                          Case{"one field, later first", true, true}}) {
        SCOPED_TRACE(c.name);
        address = LiveWebDav::freshAddress();
        auto a = computer({named("Vitrine"), named("Blog")});
        a->enable();
        auto b = computer({});
        ASSERT_TRUE(b->find(QStringLiteral("Vitrine")));

        // A edits first; B, whose clock has moved on a minute, a minute later.
        a->edit(QStringLiteral("Vitrine"),
                [](SyncProfile& p) { p.remoteRoot = QStringLiteral("/a"); });
        // Only B's clock moves, so its edit is dated 60 seconds after A's, although both are made
        // at nearly the same moment.
        b->passTime(60);
        b->edit(QStringLiteral("Vitrine"), [&](SyncProfile& p) {
            if (c.sameField)
                p.remoteRoot = QStringLiteral("/b");
            else
                p.name = QStringLiteral("Vitrine B");
        });
        // Three runs are needed: the first uploads one edit, the second merges it with its own,
        // and the third brings the result back to the first computer. Two would leave that one
        // without the merge.
        for (CloudComputer* computer : c.laterSyncsFirst ? std::vector{b.get(), a.get(), b.get()}
                                                         : std::vector{a.get(), b.get(), a.get()})
            computer->syncNow();

        // With two fields the profile carries B's name and A's folder "/a". With one field the
        // name never changed and B's later "/b" stands.
        const QString name = c.sameField ? QStringLiteral("Vitrine") : QStringLiteral("Vitrine B");
        for (CloudComputer* computer : {a.get(), b.get()}) {
            SCOPED_TRACE(computer == a.get() ? "A" : "B");
            EXPECT_EQ(computer->model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});
            const SyncProfile* merged = computer->find(name);
            ASSERT_TRUE(merged);
            EXPECT_EQ(merged->remoteRoot,
                      c.sameField ? QStringLiteral("/b") : QStringLiteral("/a"));
        }
        if (c.sameField) {
            // A's edit gave way: A is told, B whose edit stands is not.
            ASSERT_TRUE(a->model->cloudSync().cloudSyncNotice());
            EXPECT_EQ(a->model->cloudSync().cloudSyncNotice()->kind,
                      CloudSyncNotice::Kind::changed);
            EXPECT_EQ(a->model->cloudSync().cloudSyncNotice()->profileName,
                      QStringLiteral("Vitrine"));
            EXPECT_TRUE(a->model->cloudSync().cloudSyncNotice()->change.remoteRootChanged);
            // B's value was kept in both orders, so a notice on B would report a loss that did not
            // happen.
            EXPECT_FALSE(b->model->cloudSync().cloudSyncNotice());
        }
    }
}

// A record cut short or sealed with another key: every computer is told, the others travel,
// and the computer that edited the profile puts its version in place of the one it read.
TEST_F(AppModelCloudSyncLiveTest, AnUnreadableRecordIsToldAndStopsNothing) {
    for (const Damage damage : {Damage::cutShort, Damage::otherKey}) {
        SCOPED_TRACE(damage == Damage::cutShort ? "cut short" : "another key");
        address = LiveWebDav::freshAddress();
        auto a = computer({named("Vitrine"), named("Blog")});
        a->enable();
        auto b = computer({});
        ASSERT_TRUE(b->find(QStringLiteral("Vitrine")));
        // Done while both computers already hold a good copy and before B's edits are uploaded, so
        // the next run of each meets the damaged record.
        damageRecord(*a->find(QStringLiteral("Vitrine")), damage);
        b->edit(QStringLiteral("Vitrine"),
                [](SyncProfile& p) { p.remoteRoot = QStringLiteral("/neuf"); });
        b->edit(QStringLiteral("Blog"), [](SyncProfile& p) { p.name = QStringLiteral("Blog 2"); });
        // The assertion inside leaves only this lambda when there is no notice; it protects the
        // two reads below it, and the test itself goes on.
        const auto toldUnreadable = [](CloudComputer& computer, const QString& name) {
            const auto& notice = computer.model->cloudSync().cloudSyncNotice();
            ASSERT_TRUE(notice);
            EXPECT_EQ(notice->kind, CloudSyncNotice::Kind::unreadable);
            EXPECT_EQ(notice->profileName, name);
        };

        // A has no edit of its own, so its run only reports the record. It keeps its local copy,
        // whose id is still looked up further down.
        a->syncNow();
        EXPECT_EQ(a->model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});
        toldUnreadable(*a, QStringLiteral("Vitrine"));
        const LocalizableText told = unreadableProfileNoticeText(QStringLiteral("Vitrine"));
        EXPECT_EQ(told.in(AppLanguage::french),
                  QStringLiteral("Le profil « Vitrine » est illisible sur le serveur."));
        EXPECT_EQ(told.in(AppLanguage::english),
                  QStringLiteral("The profile “Vitrine” cannot be read on the server."));

        // A new computer meanwhile gets the rest and is told what it lacks.
        auto c = computer({});
        ASSERT_TRUE(c->model->cloudSync().cloudSyncState().isEnabled);
        EXPECT_TRUE(c->find(QStringLiteral("Blog")));
        EXPECT_FALSE(c->find(QStringLiteral("Vitrine")));
        // The name lies inside the record C could not open, and C has no local copy, so its notice
        // shows the id in place of the name.
        toldUnreadable(*c, uuidText(a->find(QStringLiteral("Vitrine"))->id));

        // B holds an edit of the profile, so it is still told about the record but also replaces
        // it with its own version.
        b->syncNow();
        EXPECT_EQ(b->model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});
        toldUnreadable(*b, QStringLiteral("Vitrine"));
        // A and C run after B because only then does the server hold a readable record again. C
        // thus gets a profile it has never had.
        a->syncNow();
        c->syncNow();
        for (CloudComputer* computer : {a.get(), b.get(), c.get()}) {
            SCOPED_TRACE(computer == a.get() ? "A" : computer == b.get() ? "B" : "C");
            EXPECT_EQ(computer->model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});
            const SyncProfile* repaired = computer->find(QStringLiteral("Vitrine"));
            ASSERT_TRUE(repaired);
            EXPECT_EQ(repaired->remoteRoot, QStringLiteral("/neuf"));
            EXPECT_TRUE(computer->find(QStringLiteral("Blog 2")));
        }
    }
}

TEST_F(AppModelCloudSyncLiveTest, ADeletedCollectionEndsSyncAndKeepsEveryProfile) {
    auto a = computer({named("Vitrine"), named("Blog")});
    a->enable();
    auto b = computer({});
    ASSERT_TRUE(b->model->cloudSync().cloudSyncState().isEnabled);

    // Removed the way another client of the server would.
    WebDavClient client(LiveWebDav::user(), LiveWebDav::caFile(), std::chrono::seconds(30));
    // The relative address is resolved against the account's own, so the collection that holds the
    // marker and all records goes in one request.
    const WebDavReply removed =
        testing::waitFor(client.send("DELETE", address.resolved(QUrl(QStringLiteral("Vistrel/"))),
                                     {}, {}, webDavMarkerCap, LiveWebDav::password()));
    // Both codes mean a successful deletion; the status is printed on failure, with -1 if there
    // was none.
    ASSERT_TRUE(removed.is(204) || removed.is(200)) << removed.status.value_or(-1);

    b->syncNow();
    EXPECT_EQ(b->model->cloudSync().cloudSyncActivity(),
              CloudSyncActivity::failedWith(CloudSyncFailure::deletedByUser));
    // Sync is not merely switched off: the whole state equals an empty one and the loop is gone,
    // so no later run can upload to the removed collection. The local profiles are untouched.
    EXPECT_FALSE(b->model->cloudSync().cloudSyncState().isEnabled);
    EXPECT_EQ(b->model->cloudSync().cloudSyncState(), CloudSyncState{});
    EXPECT_FALSE(b->model->cloudSync().cloudSyncLoopTask());
    EXPECT_EQ(b->model->profiles().size(), 2u);
    EXPECT_TRUE(b->find(QStringLiteral("Vitrine")) && b->find(QStringLiteral("Blog")));
}

// A server that refuses every save over a version (it gives only weak ones, or it refuses
// If-Match) takes the first upload and then no edit: the run that cannot deliver one fails
// with its own message, the last sync keeps its date, and the edit waits for a later run.
TEST_F(AppModelCloudSyncLiveTest, ARunWhoseEditTheServerKeepsRefusingFailsAndKeepsTheLastSync) {
    for (QStringView mode : {u"weak-etags", u"refuse-if-match"}) {
        SCOPED_TRACE(mode.toString().toStdString());
        // The requests go through a proxy that causes the fault named by the mode, in front of a
        // fresh address of the same server.
        address = LiveWebDav::through(mode, LiveWebDav::freshAddress());
        auto a = computer({named("Vitrine"), named("Blog")});
        a->enable();
        ASSERT_TRUE(a->model->cloudSync().cloudSyncState().isEnabled);
        ASSERT_EQ(a->model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});
        // Taken after the first upload, which works in both modes because it saves over no earlier
        // version.
        const std::optional<Date> lastSync = a->model->cloudSync().cloudSyncState().lastSuccessAt;
        ASSERT_TRUE(lastSync);

        // Moves the clock so that a failed run which wrongly renewed the date would store one 60
        // seconds later, and the comparison below would notice it.
        a->passTime(60);
        a->edit(QStringLiteral("Vitrine"),
                [](SyncProfile& p) { p.name = QStringLiteral("Vitrine 2"); });
        const QUuid id = a->find(QStringLiteral("Vitrine 2"))->id;
        a->syncNow();
        const CloudSyncFailure failure = CloudSyncFailure::changesNotSaved;
        EXPECT_EQ(a->model->cloudSync().cloudSyncActivity(),
                  CloudSyncActivity::failedWith(failure));
        // The proxy must have recorded its fault for this address; otherwise the run could have
        // failed for another reason and the test would prove nothing about refused saves.
        EXPECT_FALSE(
            LiveWebDav::faults(mode == u"weak-etags" ? u"weakened" : u"if-match-refused", address)
                .isEmpty());
        EXPECT_EQ(cloudSyncFailureMessage(failure),
                  QStringLiteral("Les modifications de cet ordinateur n’ont pas pu être "
                                 "enregistrées sur le serveur WebDAV. Nouvel essai automatique."));
        EXPECT_EQ(a->model->cloudSync().cloudSyncState().lastSuccessAt, lastSync);
        // The entry under the record's name marks the edit as not yet delivered. Were it dropped
        // here, a later run would not know that there is something to upload.
        EXPECT_TRUE(
            a->model->cloudSync().cloudSyncState().localModifiedAt.contains(profileRecordName(id)));
        EXPECT_TRUE(a->find(QStringLiteral("Vitrine 2")));
    }
    // Checked once after both modes, so that trouble in the proxy itself is not mistaken for the
    // behaviour under test.
    LiveWebDav::expectNoProxyErrors();
}

} // namespace
} // namespace vistrel
