/*
 * Exercises the sync of profiles and settings through a cloud, at two levels. Some tests
 * hand-build a kept state and call the merge, outgoing or push function directly, so one decision
 * can be checked with no earlier runs. The others run whole first syncs and passes of one or more
 * simulated computers sharing an in-memory server, then compare the local side, the kept state and
 * the server's records. The bases in the state link the steps: a merge compares both sides with
 * them and updates them, and what still differs from them is what goes out next.
 */
#include "sync/CloudReconciliation.h"

#include "core/LocalizedText.h"
#include "core/Uuid.h"
#include "support/WaitFor.h"
#include "support/WatchedCloudTransport.h"
#include "sync/MemoryCloudTransport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::WatchedTransport;

// ADL finds QCoro's own waitFor too; this one rethrows a task's exception.
template <class T>
T await(QCoro::Task<T> task) {
    return vistrel::testing::waitFor(std::move(task));
}

// Pads n with zeros to twelve decimal digits, so 20 gives an id ending in 000000000020. The same n
// gives the same id wherever it is built, which lets separate computers hold "the same" profile.
// The parse result is dereferenced at once, so n must be non-negative and fit in twelve digits.
QUuid idNumber(int n) {
    return *parseUuid(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QChar(u'0')));
}

// A date of 0 means "no date given" and becomes distantPast, so Date{0} itself cannot be asked for
// here.
SyncedProfile profile(int n, const QString& name, double date = 0) {
    SyncProfile local(idNumber(n), name);
    local.host = QStringLiteral("deploy.example.org");
    return SyncedProfile(local, date ? Date{date} : distantPast);
}

// Takes the profile by value, so the caller's original stays as it was and can still serve as the
// base or the expected value.
SyncedProfile edited(SyncedProfile p, const std::function<void(SyncedProfile&)>& edit) {
    edit(p);
    return p;
}

// The settings are default ones, equal to the settings base that agreedOn stores. Tests that pair
// the two therefore see no settings record among the outgoing saves, and their counts concern
// profiles alone.
CloudSyncLocal side(std::vector<SyncedProfile> profiles) {
    return CloudSyncLocal{std::move(profiles), SyncedSettings{}};
}

// Keeps the order of the list, so a test can check the order itself or turn the result into a set
// when order is not promised.
QList<QUuid> idsOf(const std::vector<SyncedProfile>& profiles) {
    QList<QUuid> ids;
    for (const SyncedProfile& p : profiles)
        ids.append(p.id);
    return ids;
}

// A state that agreed on `bases` and on the default settings.
CloudSyncState agreedOn(const std::vector<SyncedProfile>& bases) {
    // The transport position, the last success date, the local change dates and the finish and
    // review marks keep their defaults; a test that needs one sets it afterwards.
    CloudSyncState state;
    state.isEnabled = true;
    for (const SyncedProfile& p : bases)
        state.profileBases.insert(p.id, p);
    state.settingsBase = SyncedSettings{};
    return state;
}

// One computer: its transport, saved side and kept state, run as the controller runs them
// (on copies, kept only when the whole run succeeds, the result applied as it stands).
struct Computer {
    // The server is shared: computers built on the same pointer see each other's records, while
    // each has its own transport, local side and state.
    explicit Computer(std::shared_ptr<MemoryCloudServer> server)
        : transport(std::move(server)) {}

    WatchedTransport transport;
    CloudSyncLocal local;
    CloudSyncState state;

    CloudSyncIncoming firstSync(CloudSyncFirstChoice choice, double date) {
        CloudSyncState copy = state;
        CloudSyncIncoming incoming =
            await(reconcileWithCloud(transport, local, choice, copy, Date{date}));
        state = copy;
        local = incoming.local;
        return incoming;
    }
    CloudSyncIncoming run(double date, bool emptied = false) {
        // If the task fails, await throws before the two assignments below, so state and local
        // both stay as they were. They have to change together: new bases beside an old local list
        // would make fetched changes look like edits made here.
        CloudSyncState copy = state;
        CloudSyncIncoming incoming =
            await(runCloudSyncPass(transport, local, copy, Date{date}, emptied));
        state = copy;
        local = incoming.local;
        return incoming;
    }
    // The cloud hands records over in no set order, so profiles are found by id.
    SyncedProfile* find(int n) {
        // The pointer refers into local.profiles, and a successful run replaces that vector. Call
        // find again after each run instead of keeping the pointer; it is null when the profile is
        // gone.
        for (SyncedProfile& p : local.profiles) {
            if (p.id == idNumber(n))
                return &p;
        }
        return nullptr;
    }
};

// Two computers after their first syncs, sharing "Vitrine" (1) and "Blog" (2).
struct TwoComputers {
    // The order matters: a goes first and fills the empty cloud, then b, which starts with no
    // profiles, receives both. Later runs use dates from 200 up, after the 100 and 101 used here.
    TwoComputers() {
        a.local = side({profile(1, QStringLiteral("Vitrine")), profile(2, QStringLiteral("Blog"))});
        a.firstSync(CloudSyncFirstChoice::combine, 100);
        b.firstSync(CloudSyncFirstChoice::combine, 101);
    }

    // Has to be declared before a and b, since members are initialized in declaration order and
    // both take this pointer. The tests' structured bindings also rely on the order server, a, b.
    std::shared_ptr<MemoryCloudServer> server = std::make_shared<MemoryCloudServer>();
    Computer a{server}, b{server};
};

TEST(CloudReconciliationTest, DeletionsInTheCloudSpareWhatWasEditedHere) {
    const SyncedProfile kept = profile(1, QStringLiteral("Gardé"));
    const SyncedProfile untouched = profile(2, QStringLiteral("Intact"));
    CloudSyncState state = agreedOn({kept, untouched});
    // Both marks are set on the profile about to be removed, so the checks below can show that its
    // marks go with it.
    state.profilesToFinish = {untouched.id};
    state.profilesToReview = {untouched.id};
    const SyncedProfile editedHere =
        edited(kept, [](SyncedProfile& p) { p.remoteRoot = QStringLiteral("/ici"); });

    // Four deletions arrive: one for a profile edited here, one for a profile equal to its base,
    // the settings name, and a profile name whose ending is not an id. Only the second removes
    // anything from the local list.
    const CloudSyncIncoming incoming =
        mergeCloudChanges({},
                          {profileRecordName(kept.id), profileRecordName(untouched.id),
                           settingsRecordName, QStringLiteral("profile.x")},
                          side({editedHere, untouched}), state);
    EXPECT_EQ(idsOf(incoming.local.profiles), QList<QUuid>{kept.id});
    EXPECT_EQ(incoming.removedProfiles, QList<QUuid>{untouched.id});
    // The edited profile loses its base too, although it stays in the list: the cloud no longer
    // holds a version both sides agreed on.
    EXPECT_TRUE(state.profileBases.isEmpty());
    EXPECT_TRUE(state.settingsBase.has_value()); // "settings" is never a deletion
    EXPECT_TRUE(state.profilesToFinish.isEmpty());
    EXPECT_TRUE(state.profilesToReview.isEmpty());

    // Without its base the edited profile goes up again.
    const CloudOutgoingChanges outgoing =
        outgoingCloudChanges(incoming.local, state, Date{50}, false);
    // Exactly one save also shows that the settings are not sent again, as their base survived the
    // deletion and still equals the local settings.
    ASSERT_EQ(outgoing.saves.size(), 1);
    EXPECT_EQ(outgoing.saves.front().recordName(), profileRecordName(kept.id));
}

TEST(CloudReconciliationTest, ACloudChangeToAProfileDeletedHereBringsItBack) {
    const SyncedProfile base = profile(1, QStringLiteral("Supprimé ici"));
    const SyncedProfile changed =
        edited(base, [](SyncedProfile& p) { p.name = QStringLiteral("Changé là-bas"); });

    // Having a base but no local profile is how a deletion made here shows. The fetched version
    // differs from that base, so it outweighs the deletion and comes back exactly as the cloud has
    // it.
    CloudSyncState state = agreedOn({base});
    CloudSyncIncoming incoming = mergeCloudChanges({changed}, {}, side({}), state);
    EXPECT_EQ(incoming.addedProfiles, QList<QUuid>{base.id});
    EXPECT_EQ(incoming.local.profiles, std::vector<SyncedProfile>{changed});
    EXPECT_TRUE(state.profilesToFinish.contains(base.id));

    // Unchanged in the cloud, the deletion here stands and the push deletes the record.
    state = agreedOn({base});
    // Profile 2 is there so that the local list is not empty. With an empty list and the last
    // argument of outgoingCloudChanges false, no deletion would go out and the check below would
    // fail.
    incoming = mergeCloudChanges({base}, {}, side({profile(2, QStringLiteral("Autre"))}), state);
    EXPECT_TRUE(incoming.addedProfiles.isEmpty());
    EXPECT_EQ(outgoingCloudChanges(incoming.local, state, Date{9}, false).deletions,
              QStringList{profileRecordName(base.id)});
}

TEST(CloudReconciliationTest, FetchedRecordsMergeThreeWaysAndMarkWhatNeedsReview) {
    const SyncedProfile base = profile(1, QStringLiteral("Vitrine"), 10);
    CloudSyncState state = agreedOn({base});
    // Removes the agreed settings, so the merge has nothing to compare with and takes the cloud's
    // language, "dutch", as it comes.
    state.settingsBase.reset();
    const SyncedProfile here =
        edited(base, [](SyncedProfile& p) { p.name = QStringLiteral("Renommé ici"); });
    // This side changes the port and the other edit changes the name. As they touch different
    // fields, the merged profile must carry both: "Renommé ici" with port 2222.
    const SyncedProfile there = edited(base, [](SyncedProfile& p) {
        p.port = 2222;
        p.modifiedAt = Date{20};
    });
    // Port 0 makes this record unusable. It must be neither added to the list nor kept as a base,
    // while the other records in the same batch are still merged.
    SyncedProfile invalid = profile(3, QStringLiteral("Port nul"), 30);
    invalid.port = 0;
    SyncedSettings cloudSettings;
    cloudSettings.languageRawValue = QStringLiteral("dutch");

    const CloudSyncIncoming incoming =
        mergeCloudChanges({there, invalid, cloudSettings}, {}, side({here}), state);
    ASSERT_EQ(incoming.local.profiles.size(), 1u);
    EXPECT_EQ(incoming.local.profiles.front().name, QStringLiteral("Renommé ici"));
    EXPECT_EQ(incoming.local.profiles.front().port, 2222);
    EXPECT_TRUE(incoming.changedProfiles.value(base.id).serverChanged);
    EXPECT_TRUE(state.profilesToReview.contains(base.id));
    // The new base is the cloud's version, not the merged result. The name "Renommé ici" thus
    // still differs from the base and remains a change to send.
    EXPECT_EQ(state.profileBases.value(base.id), there);
    EXPECT_FALSE(state.profileBases.contains(invalid.id));
    EXPECT_TRUE(incoming.addedProfiles.isEmpty());
    // With no settings base the cloud's settings replace these.
    EXPECT_TRUE(incoming.settingsChanged);
    EXPECT_EQ(incoming.local.settings.languageRawValue, QStringLiteral("dutch"));
}

TEST(CloudReconciliationTest, OutgoingChangesKeepTheirFirstDateAndSkipDateOnlyDifferences) {
    const SyncedProfile b = profile(2, QStringLiteral("Deux"), 10);
    const SyncedProfile a = profile(1, QStringLiteral("Un"), 10);
    const SyncedProfile c = profile(3, QStringLiteral("Trois"), 10);
    // The bases are given as 3, 2, 1, yet the deletions are expected as 1, 3, so their order does
    // not follow the order of insertion here.
    CloudSyncState state = agreedOn({c, b, a});
    // A date, the compatibility key and an absent-versus-false choice are no change.
    SyncedProfile sameB = edited(b, [](SyncedProfile& p) {
        p.modifiedAt = Date{99};
        p.build72ExcludesRemoteItems.reset();
        p.showsRemoteExcludedItems.reset();
    });
    // Profile 2 has a recorded change date but no real difference left. Working out the outgoing
    // changes must drop that entry, or a later edit would go up with the old date 40.
    state.localModifiedAt.insert(profileRecordName(b.id), Date{40});
    const SyncedProfile newOne = profile(4, QStringLiteral("Quatre"));
    // The change was first noticed at 41 and the call is made at 50. The save must carry 41, so a
    // change that waits through several passes keeps its first date.
    state.localModifiedAt.insert(profileRecordName(newOne.id), Date{41});

    CloudOutgoingChanges outgoing =
        outgoingCloudChanges(side({sameB, newOne}), state, Date{50}, false);
    ASSERT_EQ(outgoing.saves.size(), 1);
    EXPECT_EQ(outgoing.saves.front().profile()->modifiedAt, Date{41});
    EXPECT_FALSE(state.localModifiedAt.contains(profileRecordName(b.id)));
    EXPECT_EQ(outgoing.deletions, (QStringList{profileRecordName(a.id), profileRecordName(c.id)}));

    // No profile left: deleted only when the user emptied the list himself.
    EXPECT_TRUE(outgoingCloudChanges(side({}), state, Date{50}, false).deletions.isEmpty());
    // Three deletions, one for each base: 1, 2 and 3. Profile 4 has no base, so the cloud is not
    // asked to delete it. The bases are still there because computing the outgoing changes does
    // not remove them.
    EXPECT_EQ(outgoingCloudChanges(side({}), state, Date{50}, true).deletions.size(), 3);
}

TEST(CloudReconciliationTest, ThreeRefusalsMakeThreeCallsWithOneDateAndNoError) {
    auto server = std::make_shared<MemoryCloudServer>();
    WatchedTransport transport(server);
    const SyncedProfile base = profile(1, QStringLiteral("Vitrine"), 10);
    const SyncedProfile cloud =
        edited(base, [](SyncedProfile& p) { p.name = QStringLiteral("Nom du cloud"); });
    // Each push is now refused and answered with this version. Trace: the name here equals the
    // base, so the cloud's name is taken; the port differs from the base, so 2222 is kept. The
    // cloud's version becomes the base, the port still differs, and the change is sent again until
    // the third call.
    transport.refuseWith = CloudRecord(cloud);
    CloudSyncState state = agreedOn({base});
    CloudSyncIncoming incoming;
    incoming.local = side({edited(base, [](SyncedProfile& p) { p.port = 2222; })});

    // The loop has to end without throwing: a change still refused after the third call is
    // reported in refusedRecords.
    await(pushCloudChanges(transport, incoming, state, Date{50}, false));
    ASSERT_EQ(transport.pushedSaves.size(), 3);
    for (const QList<CloudRecord>& saves : transport.pushedSaves) {
        ASSERT_EQ(saves.size(), 1);
        EXPECT_EQ(saves.front().profile()->modifiedAt, Date{50});
    }
    // The cloud's version is merged in and stays the base; the port still waits.
    EXPECT_EQ(incoming.local.profiles.front().name, QStringLiteral("Nom du cloud"));
    EXPECT_EQ(incoming.local.profiles.front().port, 2222);
    EXPECT_EQ(state.profileBases.value(base.id), cloud);
    // The date stays recorded with the waiting change, so a later push can send it with 50 instead
    // of the date of that later pass.
    EXPECT_EQ(state.localModifiedAt.value(profileRecordName(base.id)), Date{50});
    EXPECT_EQ(incoming.refusedRecords, QStringList{profileRecordName(base.id)});

    // Nothing to send: no call.
    transport.pushedSaves.clear();
    state = agreedOn({base});
    CloudSyncIncoming same;
    same.local = side({base});
    await(pushCloudChanges(transport, same, state, Date{60}, false));
    EXPECT_TRUE(transport.pushedSaves.isEmpty());
    EXPECT_TRUE(same.refusedRecords.isEmpty());
}

// A regular pass or a first sync whose change the cloud refuses to the end keeps what it
// merged and its position, but is no success: the last one keeps its date.
TEST(CloudReconciliationTest, ARunLeavingARefusedChangeKeepsTheLastSuccessDate) {
    const SyncedProfile base = profile(1, QStringLiteral("Vitrine"), 10);
    const SyncedProfile cloud =
        edited(base, [](SyncedProfile& p) { p.name = QStringLiteral("Nom du cloud"); });
    for (bool firstSync : {false, true}) {
        SCOPED_TRACE(firstSync ? "first sync" : "regular pass");
        auto server = std::make_shared<MemoryCloudServer>();
        Computer here(server);
        // The first sync finds an empty cloud; the pass, the base it agreed on earlier.
        if (!firstSync) {
            // The base is put on the server through the same transport that is watched, so the
            // record of pushes is cleared next. Otherwise the count of three below would include
            // this setup call.
            await(here.transport.pushChanges({base}, {}));
            here.transport.pushedSaves.clear();
            here.state = agreedOn({base});
            here.state.lastSuccessAt = Date{20};
        }
        here.local = side({edited(base, [](SyncedProfile& p) { p.port = 2222; })});
        here.transport.refuseWith = CloudRecord(cloud);

        const CloudSyncIncoming incoming =
            firstSync ? here.firstSync(CloudSyncFirstChoice::combine, 50) : here.run(50);
        EXPECT_EQ(here.transport.pushedSaves.size(), 3);
        EXPECT_EQ(incoming.refusedRecords, QStringList{profileRecordName(base.id)});
        EXPECT_EQ(activityAfter(incoming),
                  CloudSyncActivity::failedWith(CloudSyncFailure::changesNotSaved));
        // After a refused first sync there is no earlier success, hence no date; the regular pass
        // keeps the 20 set above instead of moving to 50.
        EXPECT_EQ(here.state.lastSuccessAt, firstSync ? std::nullopt : std::optional(Date{20}));
        // The position and the cloud's base are kept although the push was refused: the run
        // returned normally, so its state was stored. Only a run that throws discards them.
        EXPECT_TRUE(here.state.transportPosition);
        EXPECT_EQ(here.state.profileBases.value(base.id), cloud);
        EXPECT_EQ(here.find(1)->port, 2222);

        here.transport.refuseWith.reset();
        // With refusals off, the waiting port change goes through, and this pass may record its
        // own date as a success.
        const CloudSyncIncoming next = here.run(60);
        EXPECT_TRUE(next.refusedRecords.isEmpty());
        EXPECT_EQ(activityAfter(next), CloudSyncActivity{});
        EXPECT_EQ(here.state.lastSuccessAt, Date{60});
    }
}

TEST(CloudReconciliationTest, OnlyUnsavedChangesHaveTheirMessageHereInEachLanguage) {
    const std::optional<QString> message =
        cloudSyncFailureMessage(CloudSyncFailure::changesNotSaved);
    ASSERT_TRUE(message);
    const std::pair<AppLanguage, const char*> cases[] = {
        {AppLanguage::french, "Les modifications de cet ordinateur n’ont pas pu être "
                              "enregistrées sur le serveur WebDAV. Nouvel essai automatique."},
        {AppLanguage::english, "This computer’s changes could not be saved on the WebDAV "
                               "server. Retrying automatically."},
        {AppLanguage::portuguese, "As alterações deste computador não puderam ser guardadas no "
                                  "servidor WebDAV. Nova tentativa automática."},
        {AppLanguage::spanish, "Los cambios de este ordenador no se han podido guardar en el "
                               "servidor WebDAV. Nuevo intento automático."},
        {AppLanguage::italian, "Le modifiche di questo computer non sono state salvate sul "
                               "server WebDAV. Nuovo tentativo automatico."},
        {AppLanguage::dutch, "De wijzigingen van deze computer konden niet op de WebDAV-server "
                             "worden bewaard. Automatisch nieuwe poging."},
    };
    // The texts hold accented letters and typographic apostrophes as UTF-8 bytes, so they are
    // decoded with fromUtf8. Printing the text on failure tells which language did not match.
    for (const auto& [language, text] : cases)
        EXPECT_EQ(localizedText(*message, language), QString::fromUtf8(text)) << text;
    for (CloudSyncFailure other : {CloudSyncFailure::noAccount, CloudSyncFailure::unavailable,
                                   CloudSyncFailure::deletedByUser})
        EXPECT_FALSE(cloudSyncFailureMessage(other));
}

TEST(CloudReconciliationTest, FirstSyncCombinesOrTakesTheCloudsProfiles) {
    const SyncedProfile shared = profile(1, QStringLiteral("Partagé"), 5);
    const SyncedProfile sharedHere =
        edited(shared, [](SyncedProfile& p) { p.remoteRoot = QStringLiteral("/ici"); });
    const SyncedProfile twin = profile(2, QStringLiteral("Jumeau"));
    // Same content as the local profile 2 under another id, as if the profile had been created
    // separately on two computers. Combining must recognize the pair and adopt the cloud's id,
    // recorded as 2 to 20 in renamedProfiles, instead of listing it twice.
    const SyncedProfile twinInCloud = edited(twin, [](SyncedProfile& p) { p.id = idNumber(20); });
    const SyncedProfile own = profile(3, QStringLiteral("À moi"));
    const SyncedProfile cloudOnly = profile(4, QStringLiteral("Du cloud"), 5);
    // The dark appearance differs from the default settings that side gives, which is why
    // settingsChanged is expected in all three cases.
    SyncedSettings cloudSettings;
    cloudSettings.appearanceRawValue = QStringLiteral("dark");

    // The cloud gives its records in no set order: what follows the kept local profiles,
    // and the added ids, are compared as sets.
    struct Case {
        const char* name;
        CloudSyncFirstChoice choice;
        std::vector<SyncedProfile> local;
        QList<QUuid> keptFirst;
        QSet<QUuid> list, added;
        QList<QUuid> removed;
        QHash<QUuid, QUuid> renamed;
    };
    // The cloud holds profiles 1, 4 and 20. Combining with 1, 2 and 3 gives 1, 3, 4 and 20: only 4
    // counts as added, since 20 is the renamed 2. Using the cloud gives 1, 4 and 20, so 2 and 3
    // are removed and both 4 and 20 are added. With nothing here, all three are added.
    const std::vector<Case> cases{
        {"combine",
         CloudSyncFirstChoice::combine,
         {sharedHere, twin, own},
         {shared.id, own.id},
         {shared.id, own.id, cloudOnly.id, twinInCloud.id},
         {cloudOnly.id},
         {},
         {{twin.id, twinInCloud.id}}},
        {"use the cloud",
         CloudSyncFirstChoice::useCloud,
         {sharedHere, twin, own},
         {},
         {shared.id, cloudOnly.id, twinInCloud.id},
         {cloudOnly.id, twinInCloud.id},
         {twin.id, own.id},
         {}},
        {"combine with nothing here",
         CloudSyncFirstChoice::combine,
         {},
         {},
         {shared.id, cloudOnly.id, twinInCloud.id},
         {shared.id, cloudOnly.id, twinInCloud.id},
         {},
         {}},
    };
    for (const Case& test : cases) {
        auto server = std::make_shared<MemoryCloudServer>();
        Computer other(server);
        await(other.transport.pushChanges({shared, cloudOnly, twinInCloud, cloudSettings}, {}));
        Computer here(server);
        here.local = side(test.local);
        // Plants a base from an earlier sync. If the first sync kept it, profile 99 would look
        // deleted here and a deletion would go out for it.
        here.state.profileBases.insert(idNumber(99), profile(99, QStringLiteral("Vieux")));

        const CloudSyncIncoming incoming = here.firstSync(test.choice, 100);
        const QList<QUuid> list = idsOf(incoming.local.profiles);
        EXPECT_EQ(list.mid(0, test.keptFirst.size()), test.keptFirst) << test.name;
        EXPECT_EQ(QSet<QUuid>(list.cbegin(), list.cend()), test.list) << test.name;
        // The set comparison above hides duplicates; comparing the sizes catches an id listed
        // twice.
        EXPECT_EQ(list.size(), test.list.size()) << test.name;
        EXPECT_EQ(QSet<QUuid>(incoming.addedProfiles.cbegin(), incoming.addedProfiles.cend()),
                  test.added)
            << test.name;
        EXPECT_EQ(incoming.removedProfiles, test.removed) << test.name;
        EXPECT_EQ(incoming.renamedProfiles, test.renamed) << test.name;
        EXPECT_TRUE(incoming.changedProfiles.isEmpty()) << test.name;
        EXPECT_TRUE(incoming.settingsChanged) << test.name;
        EXPECT_EQ(here.state.profilesToFinish, test.added) << test.name;
        EXPECT_TRUE(here.state.isEnabled);
        EXPECT_EQ(here.state.lastSuccessAt, Date{100});
        EXPECT_FALSE(here.state.profileBases.contains(idNumber(99))) << "nothing old survives";
        // Nothing deleted in the cloud, and nothing left to send.
        EXPECT_EQ(server->records().size(), 4 + (test.list.contains(own.id) ? 1 : 0)) << test.name;
        const CloudOutgoingChanges after =
            outgoingCloudChanges(incoming.local, here.state, Date{101}, false);
        EXPECT_TRUE(after.saves.isEmpty() && after.deletions.isEmpty()) << test.name;
    }
}

TEST(CloudReconciliationTest, FirstSyncToAnEmptyCloudUploadsEverythingAndChangesNothingHere) {
    auto server = std::make_shared<MemoryCloudServer>();
    Computer here(server);
    here.local = side({profile(1, QStringLiteral("Un")), profile(2, QStringLiteral("Deux"))});
    const CloudSyncLocal before = here.local;
    // Even the choice that favours the cloud must not empty the local list when the cloud has
    // nothing to offer.
    const CloudSyncIncoming incoming = here.firstSync(CloudSyncFirstChoice::useCloud, 100);
    EXPECT_TRUE(incoming.changesNothing());
    EXPECT_EQ(incoming.local, before);
    // Two profiles plus the settings record.
    EXPECT_EQ(server->records().size(), 3);
    // The profile was built without a date, and the uploaded copy carries the date of the sync.
    // Once the cloud has accepted it, no change date remains waiting, as the last check confirms.
    EXPECT_EQ(server->records().value(profileRecordName(idNumber(1))).record->profile()->modifiedAt,
              Date{100});
    EXPECT_TRUE(here.state.localModifiedAt.isEmpty());
}

// Taking the cloud's profiles removes only those whose record is missing: one whose record
// is there but unusable here would otherwise be gone here and useless there. Kept, it goes
// up like any profile the cloud lacks.
TEST(CloudReconciliationTest, UsingTheCloudKeepsProfilesWhoseRecordIsThereButUnusable) {
    auto server = std::make_shared<MemoryCloudServer>();
    Computer other(server);
    SyncedProfile damaged = profile(1, QStringLiteral("Port nul"));
    damaged.port = 0;
    await(other.transport.pushChanges({damaged, profile(2, QStringLiteral("Deux"))}, {}));
    Computer here(server);
    const SyncedProfile mine = profile(1, QStringLiteral("À moi"));
    here.local = side({mine, profile(3, QStringLiteral("Trois"))});

    const CloudSyncIncoming incoming = here.firstSync(CloudSyncFirstChoice::useCloud, 100);
    // The cloud's usable profile comes first, then the kept local one. Profile 3 has no record at
    // all in the cloud, so it is removed, while profile 1 stays and its upload replaces the
    // damaged record.
    EXPECT_EQ(idsOf(incoming.local.profiles), (QList<QUuid>{idNumber(2), idNumber(1)}));
    EXPECT_EQ(incoming.removedProfiles, QList<QUuid>{idNumber(3)});
    EXPECT_EQ(server->records().value(profileRecordName(idNumber(1))).record->profile()->name,
              QStringLiteral("À moi"));
}

// A damaged record is reported by every pass that reads it; only a computer with its own
// change of the profile replaces it, and nothing else waits for it.
TEST(CloudReconciliationTest, AnUnreadableRecordIsReportedAndGivesWayOnlyToAnEditHere) {
    TwoComputers computers;
    auto& [server, a, b] = computers;
    const QString damaged = profileRecordName(idNumber(1));
    server->storeUnreadable(damaged);
    // Only b has an edit of the damaged profile. Its edit of profile 2 shows that the healthy
    // profile still syncs in the same pass.
    b.find(1)->remoteRoot = QStringLiteral("/neuf");
    b.find(2)->name = QStringLiteral("Blog 2");

    EXPECT_EQ(a.run(200).unreadableProfiles, QList<QUuid>{idNumber(1)});
    // a has no change of its own to profile 1, so its pass reports the record and leaves it
    // unreadable on the server.
    EXPECT_FALSE(server->records().value(damaged).record);
    // b reports the same damage, but this pass also sends its edit over the record, so a's next
    // run can read it and receives both of b's changes.
    EXPECT_EQ(b.run(201).unreadableProfiles, QList<QUuid>{idNumber(1)});
    const CloudSyncIncoming repaired = a.run(202);
    EXPECT_TRUE(repaired.unreadableProfiles.isEmpty());
    EXPECT_EQ(a.find(1)->remoteRoot, QStringLiteral("/neuf"));
    EXPECT_EQ(a.find(2)->name, QStringLiteral("Blog 2"));

    // A new computer gets what it can read and is told of the rest.
    server->storeUnreadable(profileRecordName(idNumber(2)));
    // This computer has no copy of profile 2 to fall back on, so its list holds profile 1 alone.
    Computer c(server);
    EXPECT_EQ(c.firstSync(CloudSyncFirstChoice::combine, 300).unreadableProfiles,
              QList<QUuid>{idNumber(2)});
    EXPECT_EQ(idsOf(c.local.profiles), QList<QUuid>{idNumber(1)});
}

TEST(CloudReconciliationTest, TwoComputersKeepBothEditsOfOneProfile) {
    TwoComputers computers;
    auto& [server, a, b] = computers;
    ASSERT_EQ(b.local.profiles.size(), 2u);

    // A renames while B moves the host.
    a.find(1)->name = QStringLiteral("Vitrine 2");
    b.find(1)->host = QStringLiteral("new.example.org");
    // One round is not enough. At 200 a sends the new name; at 201 b merges it and sends the host;
    // only at 300 does a receive that host. The pass at 301 then checks that b stays settled.
    for (double date : {200.0, 300.0}) {
        a.run(date);
        b.run(date + 1);
    }
    for (Computer* computer : {&a, &b}) {
        EXPECT_EQ(computer->find(1)->name, QStringLiteral("Vitrine 2"));
        EXPECT_EQ(computer->find(1)->host, QStringLiteral("new.example.org"));
    }
    // The stored entry itself: `value` would hand a copy whose profile dies with it.
    const SyncedProfile* stored =
        server->records().constFind(profileRecordName(idNumber(1)))->record->profile();
    EXPECT_EQ(stored->name, QStringLiteral("Vitrine 2"));
    EXPECT_EQ(stored->host, QStringLiteral("new.example.org"));

    // A deletes the blog while B edits it: the edit wins everywhere.
    std::erase_if(a.local.profiles, [](const SyncedProfile& p) { return p.id == idNumber(2); });
    b.find(2)->remoteRoot = QStringLiteral("/blog");
    // At 400 a deletes the record. At 401 b learns of it, keeps its edited profile and uploads it
    // again. At 402 a receives it back.
    a.run(400);
    b.run(401);
    a.run(402);
    ASSERT_NE(a.find(2), nullptr);
    EXPECT_EQ(a.find(2)->remoteRoot, QStringLiteral("/blog"));
    EXPECT_TRUE(server->records().contains(profileRecordName(idNumber(2))));
}

// A pass whose push fails must not leave the transport past the change it fetched: the
// next pass has to merge it, or a later edit here would overwrite it unseen.
TEST(CloudReconciliationTest, AFailedPassFetchesAgainWhatItNeverKept) {
    auto server = std::make_shared<MemoryCloudServer>();
    Computer a(server), b(server);
    a.local = side({profile(1, QStringLiteral("P")), profile(2, QStringLiteral("Q"))});
    a.firstSync(CloudSyncFirstChoice::combine, 100);
    b.firstSync(CloudSyncFirstChoice::combine, 101);

    b.find(1)->host = QStringLiteral("b.example.org");
    b.run(200);

    // The edit is to the other profile, so the pass has something to push. Without a local change
    // no push would be made, and the pass could not fail after fetching b's new host.
    a.find(2)->name = QStringLiteral("Q de A");
    a.transport.failPushes = true;
    EXPECT_THROW(a.run(300), CloudSyncTransportError);
    EXPECT_EQ(a.find(1)->host, QStringLiteral("deploy.example.org")); // nothing kept
    a.transport.failPushes = false;

    // This pass starts from the state kept before the failure, so it has to fetch b's host again,
    // even though the transport had already read it once.
    a.run(400);
    EXPECT_EQ(a.find(1)->host, QStringLiteral("b.example.org"));
    // Edits the same profile that b changed. Had the host been skipped, this upload would carry
    // deploy.example.org and overwrite b's value; the stored record must show both changes.
    a.find(1)->name = QStringLiteral("P de A");
    a.run(500);
    // The stored entry itself: `value` would hand a copy whose profile dies with it.
    const SyncedProfile* stored =
        server->records().constFind(profileRecordName(idNumber(1)))->record->profile();
    EXPECT_EQ(stored->name, QStringLiteral("P de A"));
    EXPECT_EQ(stored->host, QStringLiteral("b.example.org"));
    // After a successful pass the kept position and the transport's own agree, so neither is ahead
    // of what was merged.
    EXPECT_EQ(a.state.transportPosition, a.transport.position());
}

} // namespace
} // namespace vistrel
