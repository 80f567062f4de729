/*
 * Runs one or two app models against an in-memory cloud server and checks what sync does to their
 * profiles, to the server's records and to the stored sync state. The two-computer tests turn sync
 * on at A, build B without profiles on the same server so that it restores them, change one or
 * both sides and then start runs in a chosen order. That order matters, because a change reaches
 * the other computer only after one run has pushed it and a later one has fetched it. The tests
 * move the fake clock by hand and use the transport's hooks to act in the middle of a run.
 */
#include "CloudComputer.h"
#include "app/AppSettings.h"
#include "support/WaitFor.h"
#include "support/WatchedCloudTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::WatchedTransport;

using testing::cloudWith;
using testing::named;

// A computer on a memory cloud whose transport the test watches and steers.
struct Computer : testing::CloudComputer {
    // The transport is wrapped here, before delegating, so that the other constructor can hand one
    // and the same object to the base and to the field.
    Computer(std::shared_ptr<MemoryCloudServer> server, std::vector<SyncProfile> profiles,
             const std::function<void(testing::ModelServices&)>& prepare = {})
        : Computer(std::make_shared<WatchedTransport>(std::move(server)), std::move(profiles),
                   prepare) {}
    // The base gets a copy of the pointer and the field gets the moved original. Bases are
    // initialised before members, so the move cannot empty the pointer before the base has read
    // it.
    Computer(std::shared_ptr<WatchedTransport> watched, std::vector<SyncProfile> profiles,
             const std::function<void(testing::ModelServices&)>& prepare)
        : CloudComputer(watched, std::move(profiles), prepare)
        , transport(std::move(watched)) {}

    // Shared with the base, so a hook set or a counter read here belongs to the runs of this
    // computer's model.
    std::shared_ptr<WatchedTransport> transport;
};

TEST(AppModelCloudSyncTest, SwitchingOnAsksWhenBothSidesHoldProfilesAndElseSyncsAtOnce) {
    // Declared before the computers, so it is destroyed after them.
    testing::ScopedDataHome home;
    auto server = cloudWith({named("Du cloud"), named("Autre du cloud")});
    Computer here(server, {named("Ici")});
    here.enable();
    ASSERT_TRUE(here.model->cloudSync().cloudSyncActivation());
    EXPECT_EQ(here.model->cloudSync().cloudSyncActivation()->cloudProfiles, 2);
    EXPECT_EQ(here.model->cloudSync().cloudSyncActivation()->localProfiles, 1);
    EXPECT_FALSE(here.model->cloudSync().cloudSyncState().isEnabled);
    EXPECT_EQ(server->records().size(), 2); // nothing merged before the answer

    // An empty answer declines: the question is withdrawn and sync stays off. That is why enable()
    // is called again below, to have the question asked anew before it is answered.
    here.model->cloudSync().activateCloudSync(std::nullopt);
    EXPECT_FALSE(here.model->cloudSync().cloudSyncActivation());
    EXPECT_FALSE(here.model->cloudSync().cloudSyncState().isEnabled);

    here.enable();
    here.model->cloudSync().activateCloudSync(CloudSyncFirstChoice::combine);
    here.settle();
    EXPECT_TRUE(here.model->cloudSync().cloudSyncState().isEnabled);
    // Combining keeps both sides: two cloud profiles and one local one make 3.
    EXPECT_EQ(here.model->profiles().size(), 3u);
    EXPECT_EQ(server->records().size(), 4); // the local profile and the settings went up
    EXPECT_TRUE(here.model->cloudSync().cloudSyncLoopTask());

    // An empty cloud needs no question.
    auto empty = std::make_shared<MemoryCloudServer>();
    Computer fresh(empty, {named("Seul")});
    fresh.enable();
    EXPECT_FALSE(fresh.model->cloudSync().cloudSyncActivation());
    EXPECT_TRUE(fresh.model->cloudSync().cloudSyncState().isEnabled);
    // One profile record and one settings record. No choice had to be made, so enable() alone got
    // them there.
    EXPECT_EQ(empty->records().size(), 2);
}

// Counts fetches to see when runs start. Each expected number is relative to a count taken just
// before, so the runs caused by switching on do not matter.
TEST(AppModelCloudSyncTest, RunsFollowSavesTheLoopAndDropTriggersDuringARun) {
    testing::ScopedDataHome home;
    auto server = std::make_shared<MemoryCloudServer>();
    Computer here(server, {named("Vitrine")});
    here.enable();
    here.passTime(5); // the first sync's own save asked for a run
    const int afterStart = here.transport->fetches;

    here.model->cloudSync().scheduleCloudSync(2);
    here.passTime(0.5);
    // The second request restarts the delay. After 0.5 + 1.9 = 2.4 s the first one would already
    // have run, yet no fetch is expected; the last 0.1 s completes the 2 s of the second, and one
    // run follows for the two requests.
    here.model->cloudSync().scheduleCloudSync(2);
    here.passTime(1.9);
    EXPECT_EQ(here.transport->fetches, afterStart);
    here.passTime(0.1);
    EXPECT_EQ(here.transport->fetches, afterStart + 1);

    // A run already under way drops a further trigger.
    const std::shared_ptr<Clock> clock = here.fakes.clock;
    // Holds the run inside its fetch for one second of the fake clock, which stands still until
    // the test advances it.
    here.transport->beforeFetch = [clock]() -> QCoro::Task<void> { co_await clock->sleep(1, {}); };
    here.model->cloudSync().syncCloudNow();
    // Lets the run get as far as the held fetch. The count taken next therefore already includes
    // it, and must stay the same both when the second trigger is dropped and when the first run
    // ends.
    QCoreApplication::processEvents();
    ASSERT_FALSE(here.model->cloudSync().cloudSyncTask()->isFinished());
    const int held = here.transport->fetches;
    here.model->cloudSync().syncCloudNow();
    EXPECT_EQ(here.transport->fetches, held);
    here.fakes.clock->advance(1);
    here.settle();
    EXPECT_EQ(here.transport->fetches, held);
    // Cleared only after the run has settled: a coroutine lambda reaches its captures through the
    // closure object, so the closure has to live until the coroutine has ended.
    here.transport->beforeFetch = nullptr;

    // The loop started with sync 8.5 s ago runs again at 300 s.
    here.passTime(290);
    // So far 5 + 0.5 + 1.9 + 0.1 + 1 = 8.5 s had passed. With 290 more it is 298.5 s, just short
    // of the loop's 300; the next 2 s lead to 300.5 and let exactly one run through.
    EXPECT_EQ(here.transport->fetches, held);
    here.passTime(2);
    EXPECT_EQ(here.transport->fetches, held + 1);
}

// Each computer changes a different field of the same profile, so neither edit has to lose: the
// merge goes field by field and does not pick one whole profile.
TEST(AppModelCloudSyncTest, EditsOfOneProfileOnTwoComputersMeet) {
    testing::ScopedDataHome home;
    auto server = std::make_shared<MemoryCloudServer>();
    Computer a(server, {named("Vitrine"), named("Blog")});
    a.enable();
    // A new computer without profiles rebuilds them from the cloud and turns sync on.
    Computer b(server, {});
    ASSERT_EQ(b.model->profiles().size(), 2u);
    EXPECT_TRUE(b.model->cloudSync().cloudSyncState().isEnabled);
    ASSERT_TRUE(b.model->cloudSync().cloudRestore());
    EXPECT_EQ(b.model->cloudSync().cloudRestore()->kind, CloudRestorePresentation::Kind::restored);

    a.edit(QStringLiteral("Vitrine"), [](SyncProfile& p) { p.name = QStringLiteral("Vitrine 2"); });
    b.edit(QStringLiteral("Vitrine"),
           [](SyncProfile& p) { p.host = QStringLiteral("new.example.org"); });
    // A runs first in each round, so what B pushes in its first run can reach A in the second
    // round. One round would leave A without the new host.
    for (int round = 0; round < 2; ++round) {
        a.model->cloudSync().syncCloudNow();
        a.settle();
        b.model->cloudSync().syncCloudNow();
        b.settle();
    }
    for (Computer* c : {&a, &b}) {
        // Finding the profile by A's new name proves the name on this computer, and the host then
        // proves B's edit.
        ASSERT_TRUE(c->find(QStringLiteral("Vitrine 2")));
        EXPECT_EQ(c->find(QStringLiteral("Vitrine 2"))->host, QStringLiteral("new.example.org"));
    }
}

// A name typed here while a run is out outranks the name another computer gave the profile
// before, whichever way that computer's clock is off: the run leaves it in the editor, and the
// next runs carry it to the other computer.
TEST(AppModelCloudSyncTest, AnEditMadeDuringARunWinsOverTheCloudsEarlierOne) {
    testing::ScopedDataHome home;
    for (const double skew : {-3600.0, 3600.0}) {
        SCOPED_TRACE(skew);
        auto server = std::make_shared<MemoryCloudServer>();
        Computer a(server, {named("Vitrine")});
        a.enable();
        Computer b(server, {});
        ASSERT_TRUE(b.find(QStringLiteral("Vitrine")));
        // B's clock is set one hour behind or ahead of A's. With +3600 B's earlier name is given
        // at a time that reads later than A's edit, so a plain comparison of clock readings would
        // pick the wrong name.
        b.fakes.clock->setNow(Date{a.fakes.clock->now().secondsSinceReferenceDate + skew});
        b.edit(QStringLiteral("Vitrine"),
               [](SyncProfile& p) { p.name = QStringLiteral("Vitrine de B"); });
        b.syncNow();

        a.model->selectProfile(a.find(QStringLiteral("Vitrine"))->id);
        AppModel* typing = a.model.get();
        bool typed = false;
        // Runs within A's fetch, when the run has already begun. The edit goes straight into the
        // open profile without noteConfigurationChange, so the run has to notice by itself that
        // the profile differs from the one it started with.
        a.transport->beforeFetch = [typing, &typed]() -> QCoro::Task<void> {
            SyncProfile edited = typing->profile();
            edited.name = QStringLiteral("Vitrine de A");
            AppModelTestAccess(*typing).setProfile(edited);
            typed = true;
            co_return;
        };
        a.syncNow();
        a.transport->beforeFetch = nullptr;
        // Without this check the test could go on although the hook never ran and no edit fell
        // into the run.
        ASSERT_TRUE(typed);
        EXPECT_EQ(a.model->profile().name, QStringLiteral("Vitrine de A"));
        EXPECT_TRUE(a.find(QStringLiteral("Vitrine de A")));

        // A's run takes its name up and B's run right after it fetches it. The second round shows
        // that the result is stable and that B's older name does not come back.
        for (int round = 0; round < 2; ++round) {
            a.syncNow();
            b.syncNow();
        }
        for (Computer* c : {&a, &b})
            EXPECT_TRUE(c->find(QStringLiteral("Vitrine de A"))) << (c == &a ? "A" : "B");
    }
}

// A removal elsewhere never takes a profile edited here: the edit wins on both computers and
// in the cloud, whichever computer runs first, also when the edit lands between the deleting
// computer's fetch and its push.
TEST(AppModelCloudSyncTest, AnEditHereOutlivesADeletionElsewhere) {
    testing::ScopedDataHome home;
    // The first two orders differ in who runs first in each round. The third also runs A first,
    // but lets B complete a whole run inside A's.
    enum class Order { deleterFirst, editorFirst, editDuringDeletion };
    for (Order order : {Order::deleterFirst, Order::editorFirst, Order::editDuringDeletion}) {
        SCOPED_TRACE(int(order));
        auto server = std::make_shared<MemoryCloudServer>();
        Computer a(server, {named("Vitrine"), named("Blog")});
        a.enable();
        Computer b(server, {});
        ASSERT_EQ(b.model->profiles().size(), 2u);

        // Both changes are made before either computer runs a sync again, so neither side knows of
        // the other's when the rounds begin.
        a.model->selectProfile(a.find(QStringLiteral("Vitrine"))->id);
        a.model->deleteSelectedProfile();
        a.settle();
        b.model->selectProfile(b.find(QStringLiteral("Vitrine"))->id);
        SyncProfile edited = b.model->profile();
        edited.remoteRoot = QStringLiteral("/blog");
        AppModelTestAccess(*b.model).setProfile(edited);
        b.model->noteConfigurationChange();
        b.settle();
        bool editPushedMeanwhile = false;
        if (order == Order::editDuringDeletion) {
            // B's run pushes its edit while A's run has fetched but not yet deleted.
            Computer* editor = &b;
            // Called when A has fetched and is about to push. A's run stays suspended until B's
            // has ended, so A goes on to push a deletion that was decided without knowledge of B's
            // edit.
            a.transport->beforePush = [editor, &editPushedMeanwhile]() -> QCoro::Task<void> {
                editor->model->cloudSync().syncCloudNow();
                co_await waitFor(editor->model->cloudSync().cloudSyncTask());
                // Records that B really pushed something in the gap. The check after the rounds
                // compares this with the chosen order, so the third case cannot pass without the
                // overlap having happened.
                editPushedMeanwhile = !editor->transport->pushedSaves.isEmpty();
            };
        }
        for (int round = 0; round < 2; ++round) {
            for (Computer* c :
                 order == Order::editorFirst ? std::vector{&b, &a} : std::vector{&a, &b}) {
                c->model->cloudSync().syncCloudNow();
                c->settle();
            }
            // Dropped after A's first turn, so the second round runs without the nested sync and
            // settles what the overlap left.
            a.transport->beforePush = nullptr;
        }
        EXPECT_EQ(editPushedMeanwhile, order == Order::editDuringDeletion);

        for (Computer* c : {&a, &b}) {
            const SyncProfile* kept = c->find(QStringLiteral("Vitrine"));
            ASSERT_TRUE(kept) << (c == &a ? "A" : "B");
            EXPECT_EQ(kept->remoteRoot, QStringLiteral("/blog")) << (c == &a ? "A" : "B");
        }
        // Both computers could show the profile while the cloud still held its deletion. The entry
        // must therefore exist, hold a record, and read back as a profile with the edited folder.
        const auto stored = server->records().constFind(profileRecordName(edited.id));
        ASSERT_NE(stored, server->records().cend());
        ASSERT_TRUE(stored->record && stored->record->profile());
        EXPECT_EQ(stored->record->profile()->remoteRoot, QStringLiteral("/blog"));
    }
}

// A result that arrives while the application quits (or a deployment runs) could not be saved
// with the profiles, while its sync state would be: it is dropped, and the next run brings it.
TEST(AppModelCloudSyncTest, AResultArrivingWhileTheModelCannotSaveItIsFetchedAgainLater) {
    testing::ScopedDataHome home;
    auto server = std::make_shared<MemoryCloudServer>();
    Computer a(server, {named("Vitrine")});
    a.enable();
    Computer b(server, {});
    ASSERT_TRUE(b.find(QStringLiteral("Vitrine")));
    const QString before = b.find(QStringLiteral("Vitrine"))->host;
    // Kept for comparison. The stored state includes the transport position, and if that moved on
    // while the profiles were not saved, the next run would start after the change and miss it.
    const std::optional<SettingValue> storedState =
        b.fakes.settings->value(settingsKeys::cloudSyncState);

    a.edit(QStringLiteral("Vitrine"),
           [](SyncProfile& p) { p.host = QStringLiteral("new.example.org"); });
    a.syncNow();
    AppModel* quitting = b.model.get();
    // The flag is raised from inside the fetch, so the run starts normally and only its result
    // meets a model that is quitting.
    b.transport->beforeFetch = [quitting]() -> QCoro::Task<void> {
        AppModelTestAccess(*quitting).setIsTerminating(true);
        co_return;
    };
    b.syncNow();
    EXPECT_EQ(b.find(QStringLiteral("Vitrine"))->host, before);
    // Host and state must both be as before. Together they mean that the change still lies ahead
    // of the next run, which the last part of the test confirms.
    EXPECT_EQ(b.fakes.settings->value(settingsKeys::cloudSyncState), storedState);

    b.transport->beforeFetch = nullptr;
    AppModelTestAccess(*b.model).setIsTerminating(false);
    b.syncNow();
    EXPECT_EQ(b.find(QStringLiteral("Vitrine"))->host, QStringLiteral("new.example.org"));
}

// The notice of a removed profile may only speak of a version that exists, and a version
// is never written without the archive password.
TEST(AppModelCloudSyncTest, ARemovedSelectedProfileGetsANoticeAndAVersionOnlyWithThePassword) {
    testing::ScopedDataHome home;
    // Both computers and both passes of the loop share this folder, so the test compares the
    // number of files before and after and not the total.
    const QString versions = home.applicationFolder() + QStringLiteral("/Configuration");
    for (bool withPassword : {false, true}) {
        auto server = std::make_shared<MemoryCloudServer>();
        Computer a(server, {named("Vitrine"), named("Blog")});
        a.enable();
        Computer b(server, {});
        if (withPassword)
            b.configureArchivePassword();
        b.model->selectProfile(b.find(QStringLiteral("Vitrine"))->id);
        // Settling before the count keeps work begun by the set-up, such as the password and the
        // selection, out of the difference.
        b.settle();
        const qsizetype before =
            QDir(versions).entryList({QStringLiteral("settings_*")}, QDir::Files).size();

        a.model->selectProfile(a.find(QStringLiteral("Vitrine"))->id);
        a.model->deleteSelectedProfile();
        a.settle();
        a.model->cloudSync().syncCloudNow();
        a.settle();
        b.model->cloudSync().syncCloudNow();
        b.settle();

        ASSERT_TRUE(b.model->cloudSync().cloudSyncNotice()) << withPassword;
        EXPECT_EQ(b.model->cloudSync().cloudSyncNotice()->kind, CloudSyncNotice::Kind::removed);
        EXPECT_EQ(b.model->cloudSync().cloudSyncNotice()->profileName, QStringLiteral("Vitrine"));
        EXPECT_EQ(b.model->cloudSync().cloudSyncNotice()->backupSaved, withPassword);
        EXPECT_FALSE(b.find(QStringLiteral("Vitrine")));
        // The removed profile was the selected one, so the selection has to move to the one that
        // is left.
        EXPECT_EQ(b.model->selectedProfileID(), b.find(QStringLiteral("Blog"))->id);
        const qsizetype after =
            QDir(versions).entryList({QStringLiteral("settings_*")}, QDir::Files).size();
        // Expected growth is 0 without the password and 1 with it, in step with backupSaved above.
        EXPECT_EQ(after - before, withPassword ? 1 : 0) << withPassword;
    }
}

// A reset while the run waits for its version owns the state: the run's result is dropped.
TEST(AppModelCloudSyncTest, AResetDuringTheVersionBeforeChangesDropsTheRun) {
    testing::ScopedDataHome home;
    auto server = std::make_shared<MemoryCloudServer>();
    Computer a(server, {named("Vitrine"), named("Blog")});
    a.enable();
    Computer b(server, {});
    a.model->selectProfile(a.find(QStringLiteral("Vitrine"))->id);
    a.model->deleteSelectedProfile();
    a.settle();
    a.model->cloudSync().syncCloudNow();
    a.settle();

    bool backupStarted = false;
    const std::shared_ptr<Clock> clock = b.fakes.clock;
    // Replaces the backup by one that needs 10 s and then reports success. The run has fetched the
    // removal by then and waits here before applying it.
    AppModelTestAccess(*b.model).setCloudBackupOverride(
        [&backupStarted, clock]() -> QCoro::Task<bool> {
            backupStarted = true;
            co_await clock->sleep(10, {});
            co_return true;
        });
    b.model->cloudSync().syncCloudNow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(backupStarted);
    // What the configuration reset does to the sync.
    b.model->cloudSync().setCloudSyncEnabled(false);
    AppModelTestAccess(*b.model).setCloudSyncState(CloudSyncState{});
    b.model->cloudSync().saveCloudSyncState();
    // Ends the 10 s, so the backup reports success to a run whose state has been replaced in the
    // meantime.
    b.passTime(10);

    EXPECT_FALSE(b.model->cloudSync().cloudSyncState().isEnabled);
    EXPECT_EQ(b.model->cloudSync().cloudSyncState(), CloudSyncState{});
    // Vitrine is still there although A deleted it: the fetched removal was not applied, and so
    // there is no notice either.
    EXPECT_EQ(b.model->profiles().size(), 2u);
    EXPECT_FALSE(b.model->cloudSync().cloudSyncNotice());
}

TEST(AppModelCloudSyncTest, ADeletedCloudEndsSyncButKeepsEveryProfile) {
    testing::ScopedDataHome home;
    auto server = std::make_shared<MemoryCloudServer>();
    Computer here(server, {named("Vitrine")});
    here.enable();
    // The transport reports the deletion the way the store does.
    class Deleted final : public CloudSyncTransport {
    public:
        QCoro::Task<CloudAccountStatus> accountStatus() override {
            co_return CloudAccountStatus::available;
        }
        QCoro::Task<CloudFetchAllResult> fetchAllRecords() override { co_return {}; }
        QCoro::Task<CloudChanges> fetchChanges() override {
            // The only call that fails. The account is available and the other calls succeed with
            // empty results, so the reported failure can only come from here.
            throw CloudSyncTransportError(CloudSyncTransportError::Case::deletedByUser);
            // Keeps this body a coroutine. Without it the exception would leave the call itself,
            // where now it is stored in the task and thrown at the co_await.
            co_return {};
        }
        QCoro::Task<QList<CloudRecord>> pushChanges(QList<CloudRecord>, QStringList) override {
            co_return {};
        }
        QJsonObject position() const override { return {}; }
        void setPosition(const QJsonObject&) override {}
    };
    here.model->cloudSync().setCloudTransport(std::make_shared<Deleted>());
    here.model->cloudSync().syncCloudNow();
    here.settle();
    EXPECT_EQ(here.model->cloudSync().cloudSyncActivity(),
              CloudSyncActivity::failedWith(CloudSyncFailure::deletedByUser));
    // The state was filled by enable(), so equality with an empty one shows that it was reset and
    // not just switched off.
    EXPECT_EQ(here.model->cloudSync().cloudSyncState(), CloudSyncState{});
    EXPECT_EQ(here.model->profiles().size(), 1u);
    EXPECT_FALSE(here.model->cloudSync().cloudSyncLoopTask());
}

TEST(AppModelCloudSyncTest, ACorruptStateIsSyncOffAndALostLibraryWithSyncOffStaysLost) {
    testing::ScopedDataHome home;
    // One value that is no JSON and two that are JSON with a member that cannot be used. Both of
    // those say isEnabled true, yet sync is off: a state is taken whole or not at all.
    for (const QByteArray& stored :
         {QByteArray("not json"), QByteArray(R"({"isEnabled": true, "transportPosition": 3})"),
          QByteArray(R"({"isEnabled": true, "settingsBase": {"languageRawValue": "french"}})")}) {
        auto server = cloudWith({named("Du cloud")});
        // Stored through the prepare function, so that the value is in the settings when the model
        // first reads its state.
        Computer here(server, {named("Ici")}, [&](testing::ModelServices& fakes) {
            fakes.settings->setValue(settingsKeys::cloudSyncState, stored);
        });
        EXPECT_EQ(here.model->cloudSync().cloudSyncState(), CloudSyncState{})
            << stored.toStdString();
        EXPECT_EQ(here.model->profiles().size(), 1u);
    }

    // Bookkeeping from an earlier sync, now off, and no profile left: nothing is restored.
    auto server = cloudWith({named("Du cloud")});
    CloudSyncState off;
    // The base of one former profile is all this state holds; isEnabled keeps its default, which
    // is off.
    off.profileBases.insert(QUuid::createUuid(), SyncedProfile(named("Ancien"), Date{1}));
    Computer here(server, {}, [&](testing::ModelServices& fakes) {
        fakes.settings->setValue(settingsKeys::cloudSyncState,
                                 QJsonDocument(off.toJson()).toJson(QJsonDocument::Compact));
    });
    // Set by hand together with a direct call of the restore, the strongest case for restoring.
    // The server holds a profile, so a restore would show in the list.
    AppModelTestAccess(*here.model).setCloudLibraryLost(true);
    here.model->cloudSync().attemptCloudRestore();
    here.settle();
    EXPECT_TRUE(here.model->profiles().empty());
    EXPECT_FALSE(here.model->cloudSync().cloudRestore());
}

TEST(AppModelCloudSyncTest, ARestoreWithoutAnAccountWaitsRetriesAndStaysDismissed) {
    testing::ScopedDataHome home;
    auto server = cloudWith({named("Du cloud")});
    // Set before the computer is built, because a computer without profiles tries to restore while
    // it is being constructed.
    server->setStatus(CloudAccountStatus::noAccount);
    Computer here(server, {});
    ASSERT_TRUE(here.model->cloudSync().cloudRestore());
    EXPECT_EQ(here.model->cloudSync().cloudRestore()->kind,
              CloudRestorePresentation::Kind::waiting);
    EXPECT_EQ(here.model->cloudSync().cloudSyncActivity(),
              CloudSyncActivity::failedWith(CloudSyncFailure::noAccount));

    // Closing the banner takes both steps: the flag keeps later retries from showing it again, and
    // the cleared presentation removes the current one.
    AppModelTestAccess(*here.model).setCloudRestoreWaitingDismissed(true);
    AppModelTestAccess(*here.model).setCloudRestore(std::nullopt);
    // One retry interval. This retry still finds no account; it must leave the banner closed and
    // yet keep the retry task alive, or the next step could not succeed.
    here.passTime(300);
    EXPECT_FALSE(here.model->cloudSync().cloudRestore()) << "a dismissed banner stays closed";
    EXPECT_TRUE(here.model->cloudSync().cloudRestoreRetryTask());

    server->setStatus(CloudAccountStatus::available);
    here.passTime(300);
    EXPECT_EQ(here.model->profiles().size(), 1u);
    EXPECT_TRUE(here.model->cloudSync().cloudSyncState().isEnabled);
}

} // namespace
} // namespace vistrel
