// The browsing sessions kept between clicks, on a scripted destination: what opens a session,
// what closes one, and when a failed listing is tried once more on a new one.
#include "model/DestinationSessionCache.h"

#include "core/Cancellation.h"
#include "core/Error.h"
#include "model/DestinationTransport.h"
#include "model/RemoteMutationGuard.h"
#include "support/FakeClock.h"
#include "support/Gate.h"
#include "support/WaitFor.h"

#include <QUuid>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vistrel {
namespace {

// Tests of DestinationSessionCache run against a scripted transport and session that share one
// Server record. A test scripts failures or holds a gate in that record, starts listings through
// the cache's `with`, then checks how many sessions were opened and closed. Scripts and gates must
// be set before the listing they are meant for, and a held gate must be opened, or the waiting
// task stopped or its session closed, before the test waits on it. Time comes from a fake clock,
// so idle closing happens when a test advances it.
class ConnectionLost final : public Error {
public:
    QString description() const override { return QStringLiteral("connection lost"); }
    std::optional<TransportFailureKind> transportFailureKind() const override {
        return TransportFailureKind::connectionLost;
    }
};

// One server behind every transport the cache makes. Each listing runs the next scripted step
// of `steps` (none left: it succeeds).
struct Server {
    enum class Step {
        succeed,
        // The server closed the connection: the listing fails and the session is lost.
        cutOff,
        // A failure that says the server is out of reach, the session still looking usable.
        unreachable,
        // A failure of the item itself (a folder that is gone).
        itemGone,
    };

    // Counts refused logins too, because openSession increments it before it throws
    // `openingFailure`.
    int openings = 0;
    int closings = 0;
    std::vector<QString> openedFor;
    // Consumed from the front, one per listing that gets past the gate, across all sessions on
    // this server. A retry on a new session therefore meets the step after the one that failed.
    std::vector<Step> steps;
    // Held closed: openings wait for it.
    testing::Gate opening;
    // Held closed: listings wait for it, or for the close of their session.
    testing::Gate listing;
    // Stays in force for each later opening until the test sets it back to null.
    std::exception_ptr openingFailure;
    // Run inside the next listing, once.
    std::function<void()> duringListing;
};

// Two flags make the session unusable: close() sets one, a cutOff step the other. Neither is ever
// reset, so a session that became unusable stays so.
class ScriptedSession final : public DestinationSession {
public:
    explicit ScriptedSession(std::shared_ptr<Server> server)
        : m_server(std::move(server)) {}

    QCoro::Task<FolderListing> list(QString relativePath, std::stop_token stop) override {
        const std::shared_ptr<Server> server = m_server;
        // A close ends a listing under way, as a closed connection fails its requests.
        std::stop_source either;
        // Both callbacks are declared after `either`, so they are destroyed before the source they
        // refer to. If a token was already stopped, its callback runs during construction, so a
        // listing on a closed session reaches the gate already stopped.
        const std::stop_callback byCaller(stop, [&either] { either.request_stop(); });
        const std::stop_callback byClose(m_closing.get_token(),
                                         [&either] { either.request_stop(); });
        auto waiting = server->listing.pass(either.get_token());
        co_await std::move(waiting);
        if (auto during = std::exchange(server->duringListing, nullptr))
            during();
        Server::Step step = Server::Step::succeed;
        // The step is removed before it takes effect, so one that throws is still used up. With
        // {cutOff}, the first listing fails and the next succeeds; with {cutOff, cutOff}, both
        // fail.
        if (!server->steps.empty()) {
            step = server->steps.front();
            server->steps.erase(server->steps.begin());
        }
        switch (step) {
        case Server::Step::succeed:
            break;
        case Server::Step::cutOff:
            // Set before the throw, so isUsable() is already false when the caller sees the error.
            // The unreachable step throws the same error without the flag, which leaves the error
            // as the only sign of trouble.
            m_lost = true;
            throw ConnectionLost();
        case Server::Step::unreachable:
            throw ConnectionLost();
        case Server::Step::itemGone:
            throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, relativePath);
        }
        FileSnapshot entry;
        entry.relativePath = relativePath + QStringLiteral("/a.txt");
        co_return FolderListing{{entry}, {}};
    }
    QCoro::Task<void> runWithManualAccess(ManualAccessBody, std::stop_token) override {
        throw std::logic_error("not served");
    }
    bool isUsable() const override { return !m_closed && !m_lost; }
    QCoro::Task<void> close() override {
        // Counts a session once, however often it is closed.
        if (!m_closed)
            ++m_server->closings;
        m_closed = true;
        // Stop callbacks run inside request_stop(), on this thread. The closed flag is set first
        // so that whatever they run already finds the session unusable.
        m_closing.request_stop();
        co_return;
    }

private:
    std::shared_ptr<Server> m_server;
    std::stop_source m_closing;
    bool m_closed = false;
    bool m_lost = false;
};

class ScriptedTransport final : public DestinationTransport {
public:
    explicit ScriptedTransport(std::shared_ptr<Server> server)
        : m_server(std::move(server)) {}

    QCoro::Task<std::shared_ptr<DestinationSession>> openSession(SessionRequest request) override {
        const std::shared_ptr<Server> server = m_server;
        auto waiting = server->opening.pass(request.stop);
        co_await std::move(waiting);
        // Logs in as a server transport does: the password is read now.
        auto reading = passwordOf(request.credentials);
        const QString password = co_await reading;
        // Counted after the gate and the password read, but before a scripted refusal. An opening
        // that fails at the gate or while reading the password leaves no trace here.
        ++server->openings;
        server->openedFor.push_back(request.profile.host + u' ' + password);
        if (server->openingFailure)
            std::rethrow_exception(server->openingFailure);
        co_return std::make_shared<ScriptedSession>(server);
    }

    // Declares the operations that are defined outside the class below.
    VISTREL_DESTINATION_TRANSPORT_OPERATIONS;

private:
    std::shared_ptr<Server> m_server;
};

// The unreachable co_return makes this a coroutine, so the exception is kept in the task and
// reaches whoever awaits it, instead of leaving the call itself. T must be default-constructible.
template <class T>
QCoro::Task<T> notServed() {
    throw std::logic_error("not served");
    co_return T{};
}
QCoro::Task<ConnectionTestResult> ScriptedTransport::testConnection(ConnectionTestRequest) {
    return notServed<ConnectionTestResult>();
}
QCoro::Task<SnapshotsByPath> ScriptedTransport::scanDestination(ScanRequest) {
    return notServed<SnapshotsByPath>();
}
QCoro::Task<FolderListing> ScriptedTransport::listDirectory(ListingRequest) {
    return notServed<FolderListing>();
}
QCoro::Task<TransferOutcome> ScriptedTransport::applyChanges(TransferRequest) {
    return notServed<TransferOutcome>();
}
QCoro::Task<HousekeepingOutcome> ScriptedTransport::normalizeNames(HousekeepingRequest) {
    return notServed<HousekeepingOutcome>();
}
QCoro::Task<HousekeepingOutcome> ScriptedTransport::removeInterruptedUploads(HousekeepingRequest) {
    return notServed<HousekeepingOutcome>();
}
QCoro::Task<void> ScriptedTransport::runWithManualAccess(ManualAccessRequest) {
    throw std::logic_error("not served");
    co_return;
}

class DestinationSessionCacheTest : public ::testing::Test {
protected:
    DestinationSessionCacheTest() {
        m_profile.host = QStringLiteral("old.example");
        m_profile.port = 21;
        m_profile.username = QStringLiteral("me");
        m_profile.connectionProtocol = RemoteProtocol::ftp;
    }

    // A source as the model gives one per click: it counts its reads.
    std::shared_ptr<CredentialSource> credentials(const QString& password = QStringLiteral("pw")) {
        // The source shares the counter instead of referring to the fixture. Each click gets a new
        // source, but all of them add to the same count.
        auto reads = m_reads;
        return std::make_shared<CredentialSource>([reads, password]() -> QCoro::Task<QString> {
            ++*reads;
            co_return QString(password);
        });
    }

    QCoro::Task<FolderListing> list(const QString& folder, const SyncProfile& profile,
                                    std::stop_token stop = {}) {
        // The folder and token are captured by value because the body may run after this function
        // has returned, and runs a second time when the cache retries. The token goes to the
        // session as well as to the cache's request.
        std::function<QCoro::Task<FolderListing>(DestinationSession&)> body =
            [folder, stop](DestinationSession& session) { return session.list(folder, stop); };
        return m_cache.with<FolderListing>({profile, credentials(), stop}, std::move(body));
    }
    FolderListing listNow(const QString& folder) {
        return testing::waitFor(list(folder, m_profile));
    }
    // Null means the listing succeeded.
    std::exception_ptr failureOf(const QString& folder) {
        try {
            listNow(folder);
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    std::shared_ptr<Server> m_server = std::make_shared<Server>();
    std::shared_ptr<int> m_reads = std::make_shared<int>(0);
    std::shared_ptr<testing::FakeClock> m_clock = std::make_shared<testing::FakeClock>(Date{1000});
    SyncProfile m_profile{QUuid::createUuid(), QStringLiteral("Site")};
    // Declared last because its initializer reads m_server and m_clock. The factory holds its own
    // pointer to the server, so assigning a new one to m_server later does not redirect this
    // cache.
    DestinationSessionCache m_cache{
        [server = m_server](RemoteProtocol) { return std::make_unique<ScriptedTransport>(server); },
        m_clock};
};

TEST_F(DestinationSessionCacheTest, BrowsingLogsInOnceAndReadsThePasswordOnce) {
    for (int folder = 0; folder < 20; ++folder) {
        const QString path = QStringLiteral("f%1").arg(folder);
        EXPECT_EQ(listNow(path).entries.front().relativePath, path + QStringLiteral("/a.txt"));
    }
    // Twenty clicks brought twenty credential sources, of which just one was read.
    EXPECT_EQ(m_server->openings, 1);
    EXPECT_EQ(*m_reads, 1);
    EXPECT_TRUE(m_cache.keeps(m_profile));
}

TEST_F(DestinationSessionCacheTest, ClicksDuringTheLoginShareIt) {
    // The gate keeps the first login pending while the second click arrives; otherwise the second
    // would simply find a finished session.
    m_server->opening.close();
    auto first = list(QStringLiteral("a"), m_profile);
    auto second = list(QStringLiteral("b"), m_profile);
    m_server->opening.open();
    testing::waitFor(std::move(first));
    testing::waitFor(std::move(second));
    EXPECT_EQ(m_server->openings, 1);
}

TEST_F(DestinationSessionCacheTest, AClickGivenUpLeavesItsLoginToTheNextOne) {
    m_server->opening.close();
    std::stop_source givenUp;
    auto first = list(QStringLiteral("a"), m_profile, givenUp.get_token());
    // The stop comes while the login is still waiting and before the second click. One opening in
    // total shows that the login outlived the click that began it and was not started again.
    givenUp.request_stop();
    auto second = list(QStringLiteral("b"), m_profile);
    m_server->opening.open();
    EXPECT_THROW(testing::waitFor(std::move(first)), CancellationError);
    EXPECT_EQ(testing::waitFor(std::move(second)).entries.size(), 1u);
    EXPECT_EQ(m_server->openings, 1);
}

TEST_F(DestinationSessionCacheTest, AMinuteUnusedClosesTheSession) {
    listNow(QStringLiteral("a"));
    // The two advances of idleSeconds - 1 add up to more than idleSeconds, so the session would be
    // closed by the second one if the listing between them did not restart the count.
    m_clock->advance(DestinationSessionCache::idleSeconds - 1);
    listNow(QStringLiteral("b"));
    // The minute counts from the last use.
    m_clock->advance(DestinationSessionCache::idleSeconds - 1);
    EXPECT_EQ(m_server->closings, 0);
    m_clock->advance(1);
    EXPECT_EQ(m_server->closings, 1);
    EXPECT_FALSE(m_cache.keeps(m_profile));
    listNow(QStringLiteral("c"));
    EXPECT_EQ(m_server->openings, 2);
}

TEST_F(DestinationSessionCacheTest, AnEditedConnectionOrAnotherProfileClosesTheSession) {
    listNow(QStringLiteral("a"));
    SyncProfile renamed = m_profile;
    renamed.name = QStringLiteral("Renamed");
    renamed.exclusionRules.clear();
    m_cache.keepOnly(renamed);
    EXPECT_EQ(m_server->closings, 0) << "the connection is the same";

    SyncProfile moved = m_profile;
    moved.host = QStringLiteral("new.example");
    // A request for the edited profile closes the session of its former host before it opens.
    testing::waitFor(list(QStringLiteral("a"), moved));
    EXPECT_EQ(m_server->closings, 1);
    EXPECT_EQ(m_server->openedFor, (std::vector<QString>{QStringLiteral("old.example pw"),
                                                         QStringLiteral("new.example pw")}));

    SyncProfile repinned = moved;
    repinned.pinnedHostKeyFingerprint = QStringLiteral("SHA256:other");
    m_cache.keepOnly(repinned);
    EXPECT_EQ(m_server->closings, 2);
    EXPECT_FALSE(m_cache.keeps(moved));
}

TEST_F(DestinationSessionCacheTest, AFailedListingIsTriedOnceMoreOnlyWhenAKeptConnectionWasLost) {
    using Step = Server::Step;
    const struct {
        const char* name;
        // The first click opens the session; the second meets these steps.
        std::vector<Step> steps;
        bool fails;
        // Total for both clicks: 1 means no retry, 2 means one. For {cutOff}, the first click
        // opens once, the second fails and opens again, and the listing then succeeds because no
        // step is left.
        int openings;
    } cases[] = {
        {"cut off while idle", {Step::cutOff}, false, 2},
        {"out of reach, looking usable", {Step::unreachable}, false, 2},
        {"cut off twice: one more try only", {Step::cutOff, Step::cutOff}, true, 2},
        {"an item gone is no lost connection", {Step::itemGone}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own cache as well as its own server, since m_cache stays tied to the
        // fixture's first server.
        m_server = std::make_shared<Server>();
        DestinationSessionCache cache(
            [server = m_server](RemoteProtocol) {
                return std::make_unique<ScriptedTransport>(server);
            },
            m_clock);
        std::function<QCoro::Task<FolderListing>(DestinationSession&)> body =
            [](DestinationSession& session) { return session.list(QStringLiteral("f"), {}); };
        testing::waitFor(cache.with<FolderListing>({m_profile, credentials(), {}}, body));
        // Scripted after the first click, so that the failure meets a kept session and not a fresh
        // one.
        m_server->steps = c.steps;
        if (c.fails)
            EXPECT_ANY_THROW(
                testing::waitFor(cache.with<FolderListing>({m_profile, credentials(), {}}, body)));
        else
            EXPECT_EQ(
                testing::waitFor(cache.with<FolderListing>({m_profile, credentials(), {}}, body))
                    .entries.size(),
                1u);
        EXPECT_EQ(m_server->openings, c.openings);
        testing::waitFor(cache.closeAll());
    }
}

TEST_F(DestinationSessionCacheTest, AFreshSessionsFailureReachesTheCallerAndIsNotKept) {
    m_server->steps = {Server::Step::cutOff};
    EXPECT_NE(findInChain<ConnectionLost>(failureOf(QStringLiteral("a"))), nullptr);
    // The cut-off hit a session opened for this very click, so there was no second try.
    EXPECT_EQ(m_server->openings, 1);
    EXPECT_FALSE(m_cache.keeps(m_profile));

    m_server->openingFailure = std::make_exception_ptr(ConnectionLost());
    EXPECT_NE(findInChain<ConnectionLost>(failureOf(QStringLiteral("a"))), nullptr);
    EXPECT_FALSE(m_cache.keeps(m_profile)) << "a refused login keeps nothing";
    m_server->openingFailure = nullptr;
    listNow(QStringLiteral("a"));
    // One opening for the cut-off listing, one for the refused login, one for this success.
    EXPECT_EQ(m_server->openings, 3);
}

TEST_F(DestinationSessionCacheTest, AProfileEditedDuringAListingIsNotTriedAgain) {
    listNow(QStringLiteral("a"));
    SyncProfile moved = m_profile;
    moved.host = QStringLiteral("new.example");
    m_server->listing.close();
    auto running = list(QStringLiteral("b"), m_profile);
    // The edit closes the session under the listing, which then fails as a lost connection
    // would; it must end as stale, not log in again to the former host.
    m_cache.keepOnly(moved);
    // The gate is still closed here, so it is the close of the session that ends the listing. It
    // is opened afterwards, and the single opening shows that no retry took place.
    EXPECT_THROW(testing::waitFor(std::move(running)), CancellationError);
    m_server->listing.open();
    EXPECT_EQ(m_server->openings, 1);
    EXPECT_EQ(m_server->closings, 1);
}

TEST_F(DestinationSessionCacheTest, CloseAllEndsTheListingUnderWayBeforeItReturns) {
    listNow(QStringLiteral("a"));
    m_server->listing.close();
    bool ended = false;
    // The lambda must stay a named variable that outlives `running`, because the coroutine reads
    // its captures from the lambda object. An error other than a cancellation skips `ended` and
    // surfaces at the final wait.
    auto runIt = [this, &ended]() -> QCoro::Task<void> {
        try {
            co_await list(QStringLiteral("b"), m_profile);
        } catch (const CancellationError&) {
        }
        ended = true;
    };
    auto running = runIt();
    testing::waitFor(m_cache.closeAll());
    // Checked before `running` is waited for, so the listing must have ended within closeAll().
    // The gate is never opened in this test, so it cannot have finished normally.
    EXPECT_TRUE(ended);
    EXPECT_EQ(m_server->closings, 1);
    EXPECT_FALSE(m_cache.keeps(m_profile));
    testing::waitFor(std::move(running));
}

} // namespace
} // namespace vistrel
