/*
 * Drives the WebDAV transport and the account set-up against a running server, directly or through
 * a proxy that misbehaves on request. Each test creates its own folder there, and several
 * transports on one address stand for several computers. Besides the answers, the tests inspect
 * the files on disk, the position a transport remembers, the stored secrets and the proxy's log.
 * Calls are waited for one by one, except in the race, where two pushes overlap.
 */
#include "CloudTransportConformance.h"
#include "WebDavLiveSupport.h"
#include "sync/CloudSyncAccountSetup.h"
#include "sync/WebDavSyncTransport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

namespace vistrel::testing {
namespace {

using Case = CloudSyncTransportError::Case;

// Creating a harness already creates a folder on the server, so available() is static and can be
// asked beforehand. The transports from make() share the address and the key, and can therefore
// read each other's records.
struct WebDavHarness {
    QUrl address = LiveWebDav::freshAddress();
    std::shared_ptr<InMemoryCredentialStore> secrets =
        secretsWith(*secureRandomBytes(32), LiveWebDav::password());

    static bool available() { return LiveWebDav::available(); }
    std::unique_ptr<CloudSyncTransport> make() { return webDavTransport(address, secrets); }
    // A new file each time, so the server gives each its own version.
    void storeUnreadable(const QString& name) {
        // Writes into the served folder behind the server's back. The Vistrel collection must
        // already exist, as QSaveFile does not create missing directories.
        QSaveFile file(LiveWebDav::folderOf(address) + QStringLiteral("Vistrel/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The envelope is valid JSON with the right name, but its payload is too short to hold a
        // 16-byte authentication tag, so it cannot open under any key.
        file.write(R"({"type":"Profile","name":")" + name.toUtf8() + R"(","payload":"AAAA"})");
        ASSERT_TRUE(file.commit());
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(WebDav, CloudTransportConformance, WebDavHarness);

// Skips in SetUp, which keeps the test body from running and from contacting a server that is not
// there. GoogleTest builds a new fixture object per test, so each test gets its own random key.
class WebDavLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LiveWebDav::available())
            GTEST_SKIP() << "run under scripts/with-webdav";
    }

    QByteArray key = *secureRandomBytes(32);
};

TEST_F(WebDavLiveTest, TheServedFolderHoldsNoProfileText) {
    const QUrl address = LiveWebDav::freshAddress();
    auto transport = webDavTransport(address, secretsWith(key, LiveWebDav::password()));
    SyncedProfile profile = syncedProfile(firstID, QStringLiteral("Boutique Lumière"));
    profile.host = QStringLiteral("secret-host.example.net");
    // A push answers with the records in conflict, so an empty list means that the profile was
    // saved.
    ASSERT_TRUE(vistrel::testing::waitFor(transport->pushChanges({profile}, {})).isEmpty());

    // Looks for the plain ASCII word of the name only, since an escaped accent could hide the full
    // text from the search.
    for (const char* text : {"secret-host", "Boutique"}) {
        QProcess grep;
        grep.start(QStringLiteral("grep"),
                   {QStringLiteral("-r"), QString::fromLatin1(text), LiveWebDav::root()});
        ASSERT_TRUE(grep.waitForFinished());
        // Grep exits with 1 when nothing matches, 0 on a match and 2 on an error. Asking for
        // exactly 1 keeps a failed search from passing as a clean folder.
        EXPECT_EQ(grep.exitCode(), 1) << text << grep.readAllStandardOutput().constData();
    }
    // Shows that the push did write below the folder just searched, so the absence of matches
    // means something.
    EXPECT_TRUE(QFile::exists(LiveWebDav::folderOf(address) + QStringLiteral("Vistrel/zone")));
}

TEST_F(WebDavLiveTest, ARemovedCollectionOrAForeignMarkerIsADeletionByTheUser) {
    const QUrl address = LiveWebDav::freshAddress();
    auto secrets = secretsWith(key, LiveWebDav::password());
    auto transport = webDavTransport(address, secrets);
    vistrel::testing::waitFor(
        transport->pushChanges({syncedProfile(firstID, QStringLiteral("Premier"))}, {}));
    EXPECT_EQ(vistrel::testing::waitFor(transport->fetchChanges()).changed.size(), 1);
    // Kept because the failure below empties the position, and the second half of the test needs a
    // transport that remembers its zone.
    const QJsonObject reached = transport->position();

    // Another zone's marker, in place of this one's, and then no collection at all, both
    // as another client of the server would leave them.
    WebDavClient client(LiveWebDav::user(), LiveWebDav::caFile(), std::chrono::seconds(30));
    // The trailing slash matters: without it, resolving "zone" would replace the last path segment
    // and address a file beside the collection.
    const QUrl collection = address.resolved(QUrl(QStringLiteral("Vistrel/")));
    // Made with this account's own key, so the key still fits and only the zone is different. That
    // is why the expected failure is deletedByUser and not keyMismatch.
    const ZoneMarker foreign = *ZoneMarker::make(key, QByteArray(16, 'f'), 600'000);
    const WebDavReply replaced = vistrel::testing::waitFor(
        client.send("PUT", collection.resolved(QUrl(QStringLiteral("zone"))), {}, foreign.encoded(),
                    webDavMarkerCap, LiveWebDav::password()));
    // A 201 would mean that no marker was there to replace, and the test would not have reproduced
    // its case.
    ASSERT_TRUE(replaced.status == 200 || replaced.status == 204);
    EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport->fetchChanges()); }),
              Case::deletedByUser);
    // The zone and the known records are forgotten together, so records of the old zone are not
    // compared with those of the new one.
    EXPECT_TRUE(transport->position().value(QStringLiteral("known")).toObject().isEmpty());
    EXPECT_FALSE(transport->position().contains(QStringLiteral("zoneID")));

    // Puts the remembered zone back. Without one, the missing collection would look like an
    // account not used yet, as the last check of this test shows.
    transport->setPosition(reached);
    const WebDavReply removed = vistrel::testing::waitFor(
        client.send("DELETE", collection, {}, {}, webDavMarkerCap, LiveWebDav::password()));
    ASSERT_EQ(removed.status, 204);
    EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport->fetchChanges()); }),
              Case::deletedByUser);
    EXPECT_TRUE(transport->position().value(QStringLiteral("listed")).toObject().isEmpty());
    // Never read as an empty cloud: the next fetch, without a zone, finds nothing to delete.
    EXPECT_TRUE(vistrel::testing::waitFor(transport->fetchChanges()).deleted.isEmpty());
}

TEST_F(WebDavLiveTest, AnotherPassphrasesKeyIsAKeyMismatch) {
    const QUrl address = LiveWebDav::freshAddress();
    auto transport = webDavTransport(address, secretsWith(key, LiveWebDav::password()));
    vistrel::testing::waitFor(
        transport->pushChanges({syncedProfile(firstID, QStringLiteral("Premier"))}, {}));
    // The same address and password with a fresh random key: the server lets this transport in,
    // and only the marker can tell it that the key is wrong.
    auto other =
        webDavTransport(address, secretsWith(*secureRandomBytes(32), LiveWebDav::password()));
    EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(other->fetchAllRecords()); }),
              Case::keyMismatch);
    // The push must fail as well, before it adds a record that the first computer could not open.
    EXPECT_EQ(failureOf([&] {
                  vistrel::testing::waitFor(
                      other->pushChanges({syncedProfile(secondID, QStringLiteral("B"))}, {}));
              }),
              Case::keyMismatch);
    // Still one record, so the refused push left nothing behind and the zone remains usable with
    // its own key.
    EXPECT_EQ(vistrel::testing::waitFor(transport->fetchAllRecords()).records.size(), 1);
}

// The records are taken by value because a coroutine can outlive the call's temporaries. The
// transports are references and must stay alive until the task ends, which waiting for it ensures.
QCoro::Task<std::pair<QList<CloudRecord>, QList<CloudRecord>>>
bothPushes(CloudSyncTransport& a, CloudSyncTransport& b, CloudRecord forA, CloudRecord forB) {
    // Both requests are under way before either answer is read.
    auto first = a.pushChanges({forA}, {});
    auto second = b.pushChanges({forB}, {});
    // QCoro tasks start when called, not when awaited, so these lines only collect the answers and
    // their order does not matter.
    auto firstResult = co_await first;
    auto secondResult = co_await second;
    co_return std::pair{std::move(firstResult), std::move(secondResult)};
}

TEST_F(WebDavLiveTest, OfTwoRacingSavesOnOneVersionOneWinsAndTheOtherGetsIt) {
    const QUrl address = LiveWebDav::freshAddress();
    auto secrets = secretsWith(key, LiveWebDav::password());
    auto a = webDavTransport(address, secrets);
    auto b = webDavTransport(address, secrets);
    SyncedProfile base = syncedProfile(firstID, QStringLiteral("v1"));
    vistrel::testing::waitFor(a->pushChanges({base}, {}));
    // Lets b learn the zone and the version of the record before the first race.
    vistrel::testing::waitFor(b->fetchAllRecords());
    for (int round = 0; round < 5; ++round) {
        // b read the folder just before the loop or at the end of the previous round. With a
        // reading it here, both save over the same version.
        vistrel::testing::waitFor(a->fetchAllRecords());
        SyncedProfile fromA = base, fromB = base;
        fromA.name = QStringLiteral("A %1").arg(round);
        fromB.name = QStringLiteral("B %1").arg(round);
        const auto [conflictsA, conflictsB] =
            vistrel::testing::waitFor(bothPushes(*a, *b, fromA, fromB));
        // No conflict would mean that one save silently overwrote the other; two would mean that
        // neither went through.
        ASSERT_EQ(conflictsA.size() + conflictsB.size(), 1) << round;
        // The side without conflicts won. If A wins round 0, conflictsA is empty and conflictsB
        // holds the record named "A 0", which is what the loser needs to merge.
        const SyncedProfile winner = conflictsA.isEmpty() ? fromA : fromB;
        EXPECT_EQ((conflictsA.isEmpty() ? conflictsB : conflictsA).front(), CloudRecord(winner));
        EXPECT_EQ(vistrel::testing::waitFor(b->fetchAllRecords()).records,
                  QList<CloudRecord>{winner});
        // The next round starts from what the server now holds.
        base = winner;
    }
}

// Each check changes one part of a working account, so each status has a single cause.
TEST_F(WebDavLiveTest, TheAccountStatusNeedsTheRightNameTheAuthorityAndTheSecrets) {
    const QUrl address = LiveWebDav::freshAddress();
    auto secrets = secretsWith(key, LiveWebDav::password());
    EXPECT_EQ(vistrel::testing::waitFor(webDavTransport(address, secrets)->accountStatus()),
              CloudAccountStatus::available);
    // Without the extra authority the server's certificate cannot be verified. That counts as a
    // passing connection problem and not as refused credentials.
    EXPECT_EQ(
        vistrel::testing::waitFor(webDavTransport(address, secrets, std::nullopt)->accountStatus()),
        CloudAccountStatus::temporarilyUnavailable);
    // The same server under a name its certificate does not cover, which must fail even though the
    // authority is known.
    QUrl byName = address;
    byName.setHost(QStringLiteral("localhost"));
    EXPECT_EQ(vistrel::testing::waitFor(webDavTransport(byName, secrets)->accountStatus()),
              CloudAccountStatus::temporarilyUnavailable);
    // Here the server is reached and says no to the password, which is reported apart from the
    // connection failures above.
    EXPECT_EQ(
        vistrel::testing::waitFor(
            webDavTransport(address, secretsWith(key, QStringLiteral("wrong")))->accountStatus()),
        CloudAccountStatus::restricted);
    // An empty store has neither password nor key, so there is no account to try.
    EXPECT_EQ(
        vistrel::testing::waitFor(
            webDavTransport(address, std::make_shared<InMemoryCredentialStore>())->accountStatus()),
        CloudAccountStatus::noAccount);
}

TEST_F(WebDavLiveTest, SetUpDerivesOneKeyPerPassphraseAndRefusesAnother) {
    const QUrl address = LiveWebDav::freshAddress();
    const auto workers = std::make_shared<WorkerPool>();
    // One call plays one computer: its own credential store, but the same server, user and
    // password. Only the passphrase varies.
    const auto setUp = [&](const QString& passphrase,
                           std::shared_ptr<InMemoryCredentialStore> secrets) {
        CloudSyncSetupEnvironment environment{secrets, workers, LiveWebDav::caFile()};
        return vistrel::testing::waitFor(setUpCloudSyncAccount(
            {address.toString(), LiveWebDav::user(), LiveWebDav::password(), passphrase},
            environment));
    };
    auto first = std::make_shared<InMemoryCredentialStore>();
    const CloudSyncAccount account = setUp(QStringLiteral("rivière verte 42"), first);
    EXPECT_EQ(account.iterations, 600'000u);
    EXPECT_EQ(account.collection(), address.resolved(QUrl(QStringLiteral("Vistrel/"))));
    EXPECT_EQ(vistrel::testing::waitFor(first->password(cloudSyncPasswordAccount, false)),
              LiveWebDav::password());

    // A second computer must arrive at the same account, salt and iterations included, and so at
    // the same key. It can do so only by using what the first set-up left on the server, since its
    // own store starts empty.
    auto second = std::make_shared<InMemoryCredentialStore>();
    EXPECT_EQ(setUp(QStringLiteral("rivière verte 42"), second), account);
    EXPECT_EQ(vistrel::testing::waitFor(second->password(cloudSyncKeyAccount, false)),
              vistrel::testing::waitFor(first->password(cloudSyncKeyAccount, false)));

    auto refused = std::make_shared<InMemoryCredentialStore>();
    try {
        setUp(QStringLiteral("rivière rouge 42"), refused);
        // Reached only if nothing was thrown; without this line an accepted passphrase would pass
        // the test in silence.
        ADD_FAILURE() << "a wrong passphrase was accepted";
    } catch (const CloudSyncAccountError& error) {
        EXPECT_EQ(error.errorCase(), CloudSyncAccountError::Case::wrongPassphrase);
    }
    // A refused set-up must not leave a key behind, which would not open the zone's records.
    EXPECT_FALSE(vistrel::testing::waitFor(refused->hasPassword(cloudSyncKeyAccount)));

    // The two computers set up this way sync with each other.
    WebDavSyncTransport::Settings settings{account, first, LiveWebDav::caFile()};
    WebDavSyncTransport a(settings);
    settings.secrets = second;
    WebDavSyncTransport b(settings);
    vistrel::testing::waitFor(
        a.pushChanges({syncedProfile(firstID, QStringLiteral("Premier"))}, {}));
    // Seeing the record takes more than equal settings: b has to open, with its own stored key,
    // what a sealed with the other.
    EXPECT_EQ(vistrel::testing::waitFor(b.fetchChanges()).changed.size(), 1);
}

TEST_F(WebDavLiveTest, SetUpRefusesWrongCredentialsAndPlainHttp) {
    const auto workers = std::make_shared<WorkerPool>();
    // Returns the case of the failure, or secretsUnavailable when the set-up succeeds. Neither
    // check below expects that value, so an unexpected success fails them.
    const auto failureOfSetUp = [&](const QString& address, const QString& password) {
        try {
            vistrel::testing::waitFor(setUpCloudSyncAccount(
                {address, LiveWebDav::user(), password, QStringLiteral("phrase")},
                {std::make_shared<InMemoryCredentialStore>(), workers, LiveWebDav::caFile()}));
        } catch (const CloudSyncAccountError& error) {
            return error.errorCase();
        }
        return CloudSyncAccountError::Case::secretsUnavailable;
    };
    const QUrl address = LiveWebDav::freshAddress();
    EXPECT_EQ(failureOfSetUp(address.toString(), QStringLiteral("wrong")),
              CloudSyncAccountError::Case::credentialsRefused);
    // The password is right this time, so the refusal can only come from the scheme.
    QUrl plain = address;
    plain.setScheme(QStringLiteral("http"));
    EXPECT_EQ(failureOfSetUp(plain.toString(), LiveWebDav::password()),
              CloudSyncAccountError::Case::invalidAddress);
}

// Servers that take the probe's first save and would refuse every later edit: one gives weak
// versions only, the other refuses each save that names a version. Through the same proxy
// without a fault, the server is accepted.
TEST_F(WebDavLiveTest, SetUpRefusesAServerWhoseVersionsCannotBeSavedOver) {
    const auto workers = std::make_shared<WorkerPool>();
    using Refusal = std::optional<CloudSyncAccountError::Case>;
    // A case without a refusal expects the set-up to succeed.
    const struct {
        QStringView mode;
        Refusal refusal;
    } cases[] = {{u"clean", std::nullopt},
                 {u"weak-etags", CloudSyncAccountError::Case::unsupportedServer},
                 {u"refuse-if-match", CloudSyncAccountError::Case::unsupportedServer}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mode.toString().toStdString());
        // The folder is created on the server directly and only then is the port switched to the
        // proxy, so the fault cannot disturb the preparation.
        const QUrl address = LiveWebDav::through(test.mode, LiveWebDav::freshAddress());
        auto secrets = std::make_shared<InMemoryCredentialStore>();
        // Stays empty unless the set-up throws, so it compares directly with the expected outcome.
        Refusal refusal;
        QString text;
        try {
            vistrel::testing::waitFor(
                setUpCloudSyncAccount({address.toString(), LiveWebDav::user(),
                                       LiveWebDav::password(), QStringLiteral("phrase")},
                                      {secrets, workers, LiveWebDav::caFile()}));
        } catch (const CloudSyncAccountError& error) {
            refusal = error.errorCase();
            text = error.description();
        }
        EXPECT_EQ(refusal, test.refusal);
        // The clean mode also looks for if-match-refused, and must find none.
        const QStringView fault = test.mode == u"weak-etags" ? u"weakened" : u"if-match-refused";
        // Ties the refusal to its cause: the log holds the fault in the refused cases and nothing
        // in the accepted one.
        EXPECT_EQ(LiveWebDav::faults(fault, address).isEmpty(), !test.refusal);
        // The key is stored only once the server has been accepted.
        EXPECT_EQ(vistrel::testing::waitFor(secrets->hasPassword(cloudSyncKeyAccount)),
                  !test.refusal);
        if (test.refusal) {
            // Compares the whole sentence the user would read, so a change of wording has to be
            // made here too.
            EXPECT_EQ(text.toStdString(), "Ce serveur WebDAV ne protège pas les modifications "
                                          "concurrentes et ne peut pas servir à la "
                                          "synchronisation.");
        }
    }
    LiveWebDav::expectNoProxyErrors();
}

// A server that answers a byte a second, or not at all, holds no request past its deadline,
// though the transfer time-out alone would let it go on: the operation fails the usual way.
TEST_F(WebDavLiveTest, NoRequestOutlastsItsDeadline) {
    const QUrl address = LiveWebDav::freshAddress();
    auto secrets = secretsWith(key, LiveWebDav::password());
    // Saved without the proxy, so that the fetch below has a real zone to read and can fail only
    // because of the fault.
    vistrel::testing::waitFor(
        webDavTransport(address, secrets)
            ->pushChanges({syncedProfile(firstID, QStringLiteral("Premier"))}, {}));
    const auto workers = std::make_shared<WorkerPool>();
    // The deadline is far below the transfer time-out, so elapsed time shows which of the two
    // ended a request.
    constexpr std::chrono::seconds transferTimeout(30), deadline(2);
    for (QStringView mode : {u"trickle", u"hang"}) {
        SCOPED_TRACE(mode.toString().toStdString());
        const QUrl faulty = LiveWebDav::through(mode, address);
        auto transport =
            webDavTransport(faulty, secrets, LiveWebDav::caFile(), transferTimeout, deadline);
        // One timer spans all three operations of a mode: the fetch, the account status and the
        // set-up.
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_EQ(failureOf([&] { vistrel::testing::waitFor(transport->fetchChanges()); }),
                  Case::network);
        EXPECT_EQ(vistrel::testing::waitFor(transport->accountStatus()),
                  CloudAccountStatus::temporarilyUnavailable);
        // The set-up takes its limits from this environment and not from the transport above, so
        // both have to be given again.
        CloudSyncSetupEnvironment environment{std::make_shared<InMemoryCredentialStore>(), workers,
                                              LiveWebDav::caFile()};
        environment.transferTimeout = transferTimeout;
        environment.requestDeadline = deadline;
        try {
            vistrel::testing::waitFor(
                setUpCloudSyncAccount({faulty.toString(), LiveWebDav::user(),
                                       LiveWebDav::password(), QStringLiteral("phrase")},
                                      environment));
            // Without this line, a set-up that succeeded through the fault would go unnoticed.
            ADD_FAILURE() << "the set-up went through";
        } catch (const CloudSyncAccountError& error) {
            EXPECT_EQ(error.errorCase(), CloudSyncAccountError::Case::unreachable);
        }
        // Three requests, each stopped at its deadline; well under one transfer time-out.
        EXPECT_LT(elapsed.elapsed(), 15'000);
        // Exactly three faults means that each operation stopped at its first request and did not
        // try again. The direct address serves for the lookup because the log is matched by path,
        // and the proxy changes only the port.
        EXPECT_EQ(LiveWebDav::faults(mode == u"trickle" ? u"trickled" : u"hung", address).size(),
                  3);
    }
    // Catches failures of the proxy itself, which could otherwise pass for the network errors
    // expected above.
    LiveWebDav::expectNoProxyErrors();
}

} // namespace
} // namespace vistrel::testing
