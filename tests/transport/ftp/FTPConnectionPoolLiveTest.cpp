// The pool and the folder preparer against the scripted fault server, whose log shows every
// login and command; run under scripts/with-ftp-servers.

#include "core/Error.h"
#include "support/WaitFor.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/FTPConnectionPool.h"
#include "transport/ftp/FTPDirectoryPreparer.h"
#include "transport/ftp/FTPLiveSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::FaultFTPServer;
using testing::FTPServers;
using Connection = FTPConnectionPool::Connection;

// A borrower started now and looked at later.
struct Borrow {
    // Stays null when the borrow ends in an error, just as `error` stays null when it succeeds.
    Connection connection;
    std::exception_ptr error;
    bool done = false;
};

// A QCoro task starts running when called, so the pool has been asked by the time this returns.
// The coroutine holds its own share of `into`, and an error is stored there rather than thrown at
// whoever awaits the task.
QCoro::Task<void> borrow(FTPConnectionPool& pool, std::shared_ptr<Borrow> into) {
    try {
        auto checking = pool.checkOut();
        into->connection = co_await checking;
    } catch (...) {
        into->error = std::current_exception();
    }
    // Set last on both paths, so whoever sees it true finds the connection or the error already in
    // place.
    into->done = true;
}

// Turns the event loop until `condition` holds (at most 20 s): the servers answer in their
// own time, and this waits for the state that shows it, never for a span of time.
bool turnUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(20000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // Asked once more after the loop, so a condition that came true in the last round still counts
    // although the deadline has passed.
    return condition();
}

// The pointer must not be null, since rethrowing a null one is undefined; callers assert that
// first. Everything that is not an `Error` gives the same "?".
QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& failure) {
        return failure.debugDescription();
    } catch (...) {
        return QStringLiteral("?");
    }
}

class FTPConnectionPoolLiveTest : public ::testing::Test {
protected:
    FTPServers m_servers = FTPServers::fromEnvironment();

    // An empty password stands for the servers' own, so a test that wants a refused login has to
    // pass some other text.
    std::unique_ptr<FTPConnectionPool> poolFor(const FaultFTPServer& server, int limit,
                                               QString password = {}) {
        return std::make_unique<FTPConnectionPool>(
            server.profile(), password.isEmpty() ? m_servers.password : password, limit,
            m_servers.trustingTheTestCA());
    }
};

TEST_F(FTPConnectionPoolLiveTest, AWrongPasswordIsTriedOnceForEveryWaitingBorrower) {
    FaultFTPServer server(m_servers, {});
    auto pool = poolFor(server, 3, QStringLiteral("not the password"));
    std::vector<std::shared_ptr<Borrow>> borrows;
    std::vector<QCoro::Task<void>> running;
    // Three borrowers against a limit of three: none has to queue for a place, so a single login
    // in the log means that they shared one attempt.
    for (int index = 0; index < 3; ++index) {
        borrows.push_back(std::make_shared<Borrow>());
        running.push_back(borrow(*pool, borrows.back()));
    }
    ASSERT_TRUE(turnUntil([&] {
        return std::all_of(borrows.begin(), borrows.end(), [](auto& b) { return b->done; });
    }));
    // The pool is closed before the log is counted, so the count is taken when the pool has
    // finished its work.
    testing::waitFor(pool->close());

    EXPECT_EQ(server.count(QStringLiteral("PASS")), 1);
    for (const auto& one : borrows) {
        // A null error would make `errorText` undefined, so this stops the test first. The first
        // round also vouches for `front()`, which the later rounds compare with.
        ASSERT_TRUE(one->error);
        EXPECT_EQ(errorText(one->error), errorText(borrows.front()->error));
    }
    const auto* refusal = findInChain<FTPConnectionError>(borrows.front()->error);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->code(), 67);
}

TEST_F(FTPConnectionPoolLiveTest, AServerCapShrinksTheLimitAndTheLastReturnedIsLentFirst) {
    // The server takes one connection fewer than the pool's limit of three, so it is the third
    // login that meets the cap.
    FaultFTPServer server(m_servers, {QStringLiteral("--max-connections"), QStringLiteral("2")});
    auto pool = poolFor(server, 3);
    const Connection first = testing::waitFor(pool->checkOut());
    const Connection second = testing::waitFor(pool->checkOut());
    // Two connections are lent and the limit is still three, so the pool tries to open another.
    // The refusal lowers the limit to two and leaves this borrower queued instead of failing it.
    auto third = std::make_shared<Borrow>();
    auto waiting = borrow(*pool, third);
    ASSERT_TRUE(turnUntil([&] { return pool->limit() == 2; }));
    EXPECT_EQ(server.count(QStringLiteral("REFUSED")), 1);
    EXPECT_EQ(server.waitForFault(QStringLiteral("connection-refused")).size(), 1);
    EXPECT_FALSE(third->done) << "the third borrower waits for a connection that works";

    pool->checkIn(first);
    EXPECT_FALSE(third->done) << "served through the event loop, not inside checkIn";
    ASSERT_TRUE(turnUntil([&] { return third->done; }));
    // The waiter gets the very connection that was just returned, not a new one.
    EXPECT_EQ(third->connection, first);

    // The order of these two returns decides the next check: `second` goes back last and so comes
    // out first. Swapped, they would bring out `first`.
    pool->checkIn(third->connection);
    pool->checkIn(second);
    EXPECT_EQ(testing::waitFor(pool->checkOut()), second);
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 2) << "the refused one is not counted";
    testing::waitFor(pool->close());
}

TEST_F(FTPConnectionPoolLiveTest, ClosingWakesWaitersAndLaterBorrowersWithCancellation) {
    FaultFTPServer server(m_servers, {});
    auto pool = poolFor(server, 1);
    // Takes the only place there is, so both borrowers below have to wait.
    const Connection held = testing::waitFor(pool->checkOut());
    std::vector<std::shared_ptr<Borrow>> waiting{std::make_shared<Borrow>(),
                                                 std::make_shared<Borrow>()};
    auto firstWait = borrow(*pool, waiting[0]);
    auto secondWait = borrow(*pool, waiting[1]);

    // Finishes while `held` is still lent: closing does not wait for borrowers to return what they
    // have.
    testing::waitFor(pool->close());
    // The waiters may get their turn only after `close()` has ended, so the loop is turned until
    // both have an outcome.
    ASSERT_TRUE(turnUntil([&] { return waiting[0]->done && waiting[1]->done; }));
    for (const auto& one : waiting)
        EXPECT_TRUE(findInChain<CancellationError>(one->error));
    // Closing reaches a connection that is still lent as well: its next command ends as cancelled.
    EXPECT_THROW(testing::waitFor(held->list(QStringLiteral("/"))), CancellationError);
    EXPECT_THROW(testing::waitFor(pool->checkOut()), CancellationError);
    // A borrower may return its connection after the pool has closed, and this must do no harm.
    pool->checkIn(held);
}

TEST_F(FTPConnectionPoolLiveTest, UploadsIntoOneFolderCreateItOnceOnTheWire) {
    FaultFTPServer server(m_servers, {});
    auto pool = poolFor(server, 3);
    FTPDirectoryPreparer preparer;
    // Everything comes in as a parameter because a coroutine keeps its parameters but not a
    // lambda's captures. `file` is taken by value, as the caller's temporary string is gone once
    // the coroutine is resumed later.
    auto upload = [](FTPConnectionPool& pool, FTPDirectoryPreparer& preparer,
                     QString file) -> QCoro::Task<void> {
        auto checking = pool.checkOut();
        const Connection connection = co_await checking;
        auto ensuring = preparer.ensureDirectory(file, *connection);
        co_await ensuring;
        pool.checkIn(connection);
    };
    auto burst = [&]() -> QCoro::Task<void> {
        // All ten uploads are started before the first is awaited, so they compete for three
        // connections and ask for the same folder together.
        std::vector<QCoro::Task<void>> running;
        for (int index = 0; index < 10; ++index)
            running.push_back(upload(*pool, preparer, QStringLiteral("/www/img/%1").arg(index)));
        for (auto& task : running)
            co_await task;
    };
    testing::waitFor(burst());
    // The folder is known by now, so this adds no MKD; the next file lies in the root and needs no
    // folder at all.
    testing::waitFor(upload(*pool, preparer, QStringLiteral("/www/img/late")));
    testing::waitFor(upload(*pool, preparer, QStringLiteral("/index.html")));
    testing::waitFor(pool->close());

    QStringList made;
    for (const QString& line : server.log())
        if (line.startsWith(QStringLiteral("MKD")))
            made.push_back(line);
    // Twelve uploads leave two commands, parent before child, since the log keeps the order of
    // arrival.
    EXPECT_EQ(made, (QStringList{QStringLiteral("MKD /www"), QStringLiteral("MKD /www/img")}));
    EXPECT_TRUE(QDir(server.root() + QStringLiteral("/www/img")).exists());
}

} // namespace
} // namespace vistrel
