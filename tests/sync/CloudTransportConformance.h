/*
 * Runs one set of behaviour tests against any transport type, through a fixture that builds two
 * transports, a and b, from one harness so that they share a cloud. The helpers push, changes and
 * all wait for the asynchronous operations and return their results. What a transport has already
 * read or been handed back decides whether its next save or deletion goes through, so the order of
 * reads and pushes inside each test is part of what is tested. A push returns the records that
 * stood in its way, and an empty list means that everything was applied.
 */
#pragma once

// What every transport promises, run on two transports ("computers") of one cloud. Each
// test executable instantiates the suite with its harnesses: a harness type has
// `std::unique_ptr<CloudSyncTransport> make()`, `void storeUnreadable(QString name)` (a
// record no transport can read, saved over whatever is there) and `bool available()`.

#include "core/Uuid.h"
#include "support/WaitFor.h"
#include "sync/CloudSyncTransport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel::testing {

// The text must be a valid UUID, since the parsed result is dereferenced unchecked. The fixed date
// keeps records built from the same arguments comparable between tests and transports.
inline SyncedProfile syncedProfile(const QString& idText, const QString& name) {
    SyncProfile profile(*parseUuid(idText), name);
    profile.host = QStringLiteral("deploy.example.org");
    return SyncedProfile(profile, Date{100});
}

inline const QString firstID = QStringLiteral("11111111-2222-4333-8444-555555555555");
inline const QString secondID = QStringLiteral("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE");

// Sorted, so that comparisons do not depend on the order in which a transport returns its records.
inline QStringList namesOf(const QList<CloudRecord>& records) {
    QStringList names;
    for (const CloudRecord& record : records)
        names << record.recordName();
    names.sort();
    return names;
}

inline CloudSyncTransportError::Case failureOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const CloudSyncTransportError& error) {
        return error.errorCase();
    }
    // Reached only when nothing was thrown. The value returned below is a filler: the failure
    // recorded here fails the test even when the caller expects network. Exceptions of other types
    // pass through to the test.
    ADD_FAILURE() << "no CloudSyncTransportError";
    return CloudSyncTransportError::Case::network;
}

template <class Harness>
class CloudTransportConformance : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a and b may stay null. The check
        // comes before the harness is built and goes through the type, so available() has to be
        // static.
        if (!Harness::available())
            GTEST_SKIP() << "no server for this transport";
        harness = std::make_unique<Harness>();
        a = harness->make();
        b = harness->make();
    }

    // Returns the conflicts: the cloud's versions that this transport had not seen and that
    // therefore blocked its saves or deletions.
    QList<CloudRecord> push(CloudSyncTransport& transport, QList<CloudRecord> saves,
                            QStringList deletions = {}) {
        return vistrel::testing::waitFor(
            transport.pushChanges(std::move(saves), std::move(deletions)));
    }
    // Checks on every fetch that no name is both changed and deleted, and that deletions arrive
    // sorted, which lets tests compare them with a literal list.
    CloudChanges changes(CloudSyncTransport& transport) {
        CloudChanges result = vistrel::testing::waitFor(transport.fetchChanges());
        for (const QString& name : result.deleted)
            EXPECT_FALSE(namesOf(result.changed).contains(name)) << name.toStdString();
        EXPECT_TRUE(std::is_sorted(result.deleted.cbegin(), result.deleted.cend()));
        return result;
    }
    CloudFetchAllResult all(CloudSyncTransport& transport) {
        return vistrel::testing::waitFor(transport.fetchAllRecords());
    }

    // Declared before the transports so that it is destroyed after them.
    std::unique_ptr<Harness> harness;
    std::unique_ptr<CloudSyncTransport> a;
    std::unique_ptr<CloudSyncTransport> b;
};

TYPED_TEST_SUITE_P(CloudTransportConformance);

TYPED_TEST_P(CloudTransportConformance, ASaveOverAnUnseenRecordReturnsItAndThenGoesThrough) {
    const SyncedProfile first = syncedProfile(firstID, QStringLiteral("Premier"));
    // A copy keeps the id and with it the record name, so both saves compete for one record.
    SyncedProfile second = first;
    second.name = QStringLiteral("Second");
    EXPECT_TRUE(this->push(*this->a, {first}).isEmpty());

    // B has read nothing yet, so its save is refused and A's record comes back. Being handed that
    // record counts as having seen it, which is why the identical push then succeeds without a
    // fetch.
    const QList<CloudRecord> conflicts = this->push(*this->b, {second});
    ASSERT_EQ(conflicts.size(), 1);
    EXPECT_EQ(conflicts.front(), CloudRecord(first));
    EXPECT_TRUE(this->push(*this->b, {second}).isEmpty());

    const CloudChanges seen = this->changes(*this->a);
    // A had not fetched since its own save, yet only the newest version arrives: one entry for the
    // name, not one per save.
    EXPECT_EQ(seen.changed, QList<CloudRecord>{second});
    EXPECT_TRUE(seen.deleted.isEmpty());
    EXPECT_EQ(this->all(*this->a).records, QList<CloudRecord>{second});
}

TYPED_TEST_P(CloudTransportConformance, OwnSavesAndDeletionsComeBackLikeAnyoneElses) {
    const SyncedProfile profile = syncedProfile(firstID, QStringLiteral("Premier"));
    SyncedSettings settings;
    settings.languageRawValue = QStringLiteral("dutch");
    this->push(*this->a, {profile, settings});
    CloudChanges seen = this->changes(*this->a);
    EXPECT_EQ(namesOf(seen.changed), namesOf({profile, settings}));

    this->push(*this->a, {}, {settingsRecordName});
    seen = this->changes(*this->a);
    EXPECT_TRUE(seen.changed.isEmpty());
    EXPECT_EQ(seen.deleted, QStringList{settingsRecordName});
    // The fetch before this one moved the position past the deletion, so it is not reported twice.
    seen = this->changes(*this->a);
    EXPECT_TRUE(seen.changed.isEmpty() && seen.deleted.isEmpty());
}

TYPED_TEST_P(CloudTransportConformance, ChangedThenDeletedReadsAsDeletedAndTheReverseAsChanged) {
    SyncedProfile first = syncedProfile(firstID, QStringLiteral("Premier"));
    SyncedProfile second = syncedProfile(secondID, QStringLiteral("Second"));
    this->push(*this->a, {first, second});
    // Moves B's position past the first saves, so that its next fetch covers just the edits and
    // deletions below.
    EXPECT_EQ(this->changes(*this->b).changed.size(), 2);

    first.name = QStringLiteral("Premier, revu");
    this->changes(*this->a);
    this->push(*this->a, {first});
    // Between B's two fetches the first record is edited then deleted, and the second deleted then
    // saved again. Only the final state counts: the first appears solely as deleted, the second
    // solely as changed.
    this->push(*this->a, {}, {profileRecordName(first.id), profileRecordName(second.id)});
    second.name = QStringLiteral("Second, revenu");
    this->push(*this->a, {second});

    const CloudChanges seen = this->changes(*this->b);
    EXPECT_EQ(seen.deleted, QStringList{profileRecordName(first.id)});
    EXPECT_EQ(seen.changed, QList<CloudRecord>{second});
}

TYPED_TEST_P(CloudTransportConformance, DeletingWhatTheCloudLacksIsNoError) {
    EXPECT_TRUE(this->push(*this->a, {}, {profileRecordName(QUuid::createUuid())}).isEmpty());
    this->push(*this->a, {syncedProfile(firstID, QStringLiteral("Premier"))});
    EXPECT_TRUE(this->push(*this->a, {}, {profileRecordName(QUuid::createUuid())}).isEmpty());
    EXPECT_EQ(this->all(*this->b).records.size(), 1);

    // Seen here, then deleted elsewhere: this deletion finds its work done.
    const SyncedProfile seen = syncedProfile(secondID, QStringLiteral("Second"));
    this->push(*this->a, {seen});
    // B must know the current version, or its deletion would be refused as one over an unseen
    // record.
    this->all(*this->b);
    this->push(*this->b, {}, {profileRecordName(seen.id)});
    EXPECT_TRUE(this->push(*this->a, {}, {profileRecordName(seen.id)}).isEmpty());
    // Nothing of the deleted version is held against a new save of the name.
    EXPECT_TRUE(this->push(*this->a, {seen}).isEmpty());
    EXPECT_EQ(this->all(*this->b).records.size(), 2);
}

TYPED_TEST_P(CloudTransportConformance, AFullReadHoldsOnlyWhatIsThereAndRestartsThePosition) {
    const SyncedProfile first = syncedProfile(firstID, QStringLiteral("Premier"));
    const SyncedProfile second = syncedProfile(secondID, QStringLiteral("Second"));
    this->push(*this->a, {first, second});
    this->all(*this->b);
    this->push(*this->b, {}, {profileRecordName(second.id)});

    const CloudFetchAllResult everything = this->all(*this->a);
    EXPECT_EQ(everything.records, QList<CloudRecord>{first});
    EXPECT_TRUE(everything.unreadableNames.isEmpty());
    // The full read also moved the position, so B's deletion, which A never fetched as a change,
    // is not reported afterwards.
    const CloudChanges after = this->changes(*this->a);
    EXPECT_TRUE(after.changed.isEmpty() && after.deleted.isEmpty());
}

// Part of the sync's promise that an edit beats a deletion: a deletion based on an older
// version than the cloud's deletes nothing and hands the newer version back.
TYPED_TEST_P(CloudTransportConformance, ADeletionOverAnUnseenEditDeletesNothing) {
    SyncedProfile profile = syncedProfile(firstID, QStringLiteral("v1"));
    this->push(*this->a, {profile});
    // B reads v1 first so that its v2 is accepted as an edit of a known version. A stays at v1,
    // which makes its deletion outdated.
    this->all(*this->b);
    profile.name = QStringLiteral("v2");
    EXPECT_TRUE(this->push(*this->b, {profile}).isEmpty());

    const QList<CloudRecord> conflicts = this->push(*this->a, {}, {profileRecordName(profile.id)});
    EXPECT_EQ(conflicts, QList<CloudRecord>{profile});
    EXPECT_EQ(this->all(*this->b).records, QList<CloudRecord>{profile});
    // Now that A knows v2, its deletion goes through.
    EXPECT_TRUE(this->push(*this->a, {}, {profileRecordName(profile.id)}).isEmpty());
    EXPECT_TRUE(this->all(*this->b).records.isEmpty());
}

TYPED_TEST_P(CloudTransportConformance, AGivenBackPositionRepeatsTheChangesAfterIt) {
    // Gives B a position in the still empty cloud, from before the save that is to be repeated.
    this->all(*this->b);
    const QJsonObject saved = this->b->position();
    const SyncedProfile profile = syncedProfile(firstID, QStringLiteral("Premier"));
    this->push(*this->a, {profile});
    EXPECT_EQ(this->changes(*this->b).changed, QList<CloudRecord>{profile});
    EXPECT_TRUE(this->changes(*this->b).changed.isEmpty());

    // Going back makes the save count as new again, although B has already received it.
    this->b->setPosition(saved);
    EXPECT_EQ(this->changes(*this->b).changed, QList<CloudRecord>{profile});
    // A position survives a restart: a new transport given it continues from there.
    const QJsonObject reached = this->b->position();
    auto restarted = this->harness->make();
    restarted->setPosition(reached);
    EXPECT_TRUE(this->changes(*restarted).changed.isEmpty());
}

TYPED_TEST_P(CloudTransportConformance, AnUnreadableRecordIsNamedAndReplacedOnlyOverTheOneRead) {
    const SyncedProfile first = syncedProfile(firstID, QStringLiteral("Premier"));
    const SyncedProfile second = syncedProfile(secondID, QStringLiteral("Second"));
    const QString name = profileRecordName(second.id);
    this->push(*this->a, {first});
    // Written by the harness, not through A or B, so neither of them knows this version.
    this->harness->storeUnreadable(name);

    const CloudFetchAllResult everything = this->all(*this->b);
    EXPECT_EQ(everything.records, QList<CloudRecord>{first});
    EXPECT_EQ(everything.unreadableNames, QStringList{name});
    const CloudChanges seen = this->changes(*this->a);
    EXPECT_EQ(seen.changed, QList<CloudRecord>{first});
    EXPECT_EQ(seen.unreadable, QStringList{name});

    // Damaged again since B read it: not replaced unseen.
    this->harness->storeUnreadable(name);
    // The damaged content cannot be handed back as a conflict record, so the push throws instead
    // of returning a list.
    EXPECT_EQ(failureOf([&] { this->push(*this->b, {second}); }),
              CloudSyncTransportError::Case::network);
    // This fetch shows B the newly damaged version, and that is what allows the next save to
    // replace it.
    EXPECT_EQ(this->changes(*this->b).unreadable, QStringList{name});
    EXPECT_TRUE(this->push(*this->b, {second}).isEmpty());
    const CloudChanges replaced = this->changes(*this->a);
    EXPECT_EQ(replaced.changed, QList<CloudRecord>{second});
    EXPECT_TRUE(replaced.unreadable.isEmpty());
}

// GoogleTest reports an error for a test defined above but not listed here, so a new test needs
// its name added.
REGISTER_TYPED_TEST_SUITE_P(CloudTransportConformance,
                            ASaveOverAnUnseenRecordReturnsItAndThenGoesThrough,
                            OwnSavesAndDeletionsComeBackLikeAnyoneElses,
                            ChangedThenDeletedReadsAsDeletedAndTheReverseAsChanged,
                            DeletingWhatTheCloudLacksIsNoError,
                            AFullReadHoldsOnlyWhatIsThereAndRestartsThePosition,
                            ADeletionOverAnUnseenEditDeletesNothing,
                            AGivenBackPositionRepeatsTheChangesAfterIt,
                            AnUnreadableRecordIsNamedAndReplacedOnlyOverTheOneRead);

} // namespace vistrel::testing
