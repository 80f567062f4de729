/*
 * Runs the shared conformance suite on the in-memory transport, then tests what only this
 * transport exposes: the server's clock, its record versions and its account status. Transports
 * meet through the MemoryCloudServer they are given, so what one pushes another can read.
 */
#include "sync/MemoryCloudTransport.h"

#include "CloudTransportConformance.h"

namespace vistrel::testing {
namespace {

// Each harness owns a fresh server, so no records pass from one test to the next, while the
// transports it makes share that server.
struct MemoryHarness {
    std::shared_ptr<MemoryCloudServer> server = std::make_shared<MemoryCloudServer>();

    static bool available() { return true; }
    std::unique_ptr<CloudSyncTransport> make() {
        return std::make_unique<MemoryCloudTransport>(server);
    }
    void storeUnreadable(const QString& name) { server->storeUnreadable(name); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, CloudTransportConformance, MemoryHarness);

TEST(MemoryCloudTransportTest, VersionsFollowTheServerClock) {
    auto server = std::make_shared<MemoryCloudServer>();
    MemoryCloudTransport a(server), b(server);
    const SyncedProfile profile = syncedProfile(firstID, QStringLiteral("Premier"));
    vistrel::testing::waitFor(a.pushChanges({profile}, {}));
    EXPECT_EQ(server->records().value(profileRecordName(profile.id)).version, 1);
    // B has not seen version 1, so this push returns it as a conflict and stores nothing. The
    // repeated push is the one that makes version 2.
    EXPECT_EQ(vistrel::testing::waitFor(b.pushChanges({profile}, {})).size(), 1);
    vistrel::testing::waitFor(b.pushChanges({profile}, {}));
    EXPECT_EQ(server->records().value(profileRecordName(profile.id)).version, 2);

    // Deleting a name the server lacks moves neither the clock nor the journal.
    vistrel::testing::waitFor(a.pushChanges({}, {profileRecordName(QUuid::createUuid())}));
    EXPECT_EQ(server->clock(), 2);
    // B's position remembers, by record name, the version it knows, here the one from its own
    // save.
    EXPECT_EQ(
        b.position().value(QStringLiteral("known")).toObject().value(profileRecordName(profile.id)),
        QJsonValue(2));
}

TEST(MemoryCloudTransportTest, AnAccountThatIsNotAvailableFailsEveryOperation) {
    auto server = std::make_shared<MemoryCloudServer>();
    MemoryCloudTransport transport(server);
    for (CloudAccountStatus status : {CloudAccountStatus::noAccount, CloudAccountStatus::restricted,
                                      CloudAccountStatus::temporarilyUnavailable}) {
        server->setStatus(status);
        // Asking for the status still answers normally; the operations below are the ones that
        // throw.
        EXPECT_EQ(vistrel::testing::waitFor(transport.accountStatus()), status);
        using Case = CloudSyncTransportError::Case;
        EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport.fetchChanges()); }),
                  Case::unavailable);
        EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport.fetchAllRecords()); }),
                  Case::unavailable);
        EXPECT_EQ(failureOf([&] {
                      vistrel::testing::waitFor(transport.pushChanges(
                          {syncedProfile(firstID, QStringLiteral("Premier"))}, {}));
                  }),
                  Case::unavailable);
    }
    // None of the refused pushes left a record behind.
    EXPECT_TRUE(server->records().isEmpty());
    EXPECT_FALSE(transport.supportsPushNotifications());
}

} // namespace
} // namespace vistrel::testing
