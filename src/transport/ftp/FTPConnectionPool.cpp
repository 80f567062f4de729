/*
 * Hands FTP connections to coroutines that call `checkOut`, opening them on demand and queueing
 * borrowers when no more may be opened. A borrower takes an idle connection, else opens one, else
 * suspends in a `Wait` until `checkIn`, the outcome of the first login or `close` wakes it.
 * `m_open` holds a connection from before its login until it is discarded or the pool closes, and
 * `m_idle` is the part of it that nobody holds. Connections leaving `m_open` go to `m_closing`,
 * from which `close` takes them to await their clean-up.
 */
#include "transport/ftp/FTPConnectionPool.h"

#include "core/Error.h"
#include "model/DestinationLabel.h"
#include "model/ErrorChain.h"
#include "transport/ftp/FTPLog.h"
#include "transport/ftp/FTPURL.h"

#include <algorithm>

namespace vistrel {

// Suspends the borrower unconditionally and queues its handle at the back. `await_resume` returns
// nothing because the outcome is written into the shared waiter, which the borrower reads once it
// runs again.
struct FTPConnectionPool::Wait {
    FTPConnectionPool& pool;
    std::shared_ptr<Waiter> waiter;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) {
        waiter->handle = awaiting;
        pool.m_waiting.push_back(waiter);
    }
    void await_resume() const noexcept {}
};

FTPConnectionPool::FTPConnectionPool(SyncProfile profile, QString password, int limit,
                                     FTPConnection::Options options)
    : m_profile(std::move(profile))
    , m_password(std::move(password))
    , m_options(std::move(options))
    , m_home(ResumeContext::currentThread())
    , m_limit(std::max(limit, 1)) {
    FTPTransportPolicy::forProtocol(m_profile.connectionProtocol);
    validateFTPCredentials(m_profile.username, m_password);
}

FTPConnectionPool::~FTPConnectionPool() {
    for (const Connection& connection : m_open)
        connection->close();
}

QCoro::Task<FTPConnectionPool::Connection> FTPConnectionPool::checkOut(std::stop_token stop) {
    for (;;) {
        if (m_closed || stop.stop_requested())
            throw CancellationError();
        if (!m_idle.empty()) {
            Connection connection = std::move(m_idle.back());
            m_idle.pop_back();
            co_return connection;
        }
        // With a limit of 3, the first borrower opens, the second waits while `m_loggedIn` is
        // false, and after that login it opens too, as 1 < 3. Connections still logging in count,
        // since they are in `m_open` already.
        if (m_open.empty() || (m_loggedIn && int(m_open.size()) < m_limit)) {
            auto opening = openConnection(stop);
            Connection connection = co_await opening;
            if (connection)
                co_return connection;
            continue;
        }
        const auto waiter = std::make_shared<Waiter>();
        // Named: GCC 12 destroys an object with owning members that is written inside a
        // co_await expression twice.
        Wait wait{*this, waiter};
        co_await wait;
        // When neither field is set, `wakeAll(nullptr)` ran after the first login: the loop goes
        // round and this borrower decides again from the current state.
        if (waiter->error)
            std::rethrow_exception(waiter->error);
        if (waiter->connection)
            co_return std::move(waiter->connection);
    }
}

QCoro::Task<FTPConnectionPool::Connection> FTPConnectionPool::openConnection(std::stop_token stop) {
    auto connection = std::make_shared<FTPConnection>(m_profile, m_password, m_options);
    const bool isFirst = m_open.empty();
    // Entered before the login suspends, so borrowers arriving during the first one find `m_open`
    // filled and wait for its outcome.
    m_open.push_back(connection);
    std::exception_ptr failure;
    try {
        auto connecting = connection->connect(stop);
        co_await connecting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // `close` ran meanwhile and has already closed this connection.
        if (m_closed)
            throw CancellationError();
        if (!m_loggedIn) {
            m_loggedIn = true;
            // Each waiter may now open a connection of its own.
            wakeAll(nullptr);
        }
        co_return connection;
    }
    discard(connection);
    if (!isFirst && m_loggedIn && !isCancellation(failure)) {
        // `discard` has already taken the refused connection out: with a limit of 5 and the third
        // login refused, two remain and the limit becomes 2. The empty result sends `checkOut`
        // round its loop again.
        m_limit = std::max(int(m_open.size()), 1);
        qCInfo(ftpLog).noquote() << "one more connection to" << destinationLabel(m_profile)
                                 << "refused; going on with" << m_limit
                                 << "connection(s):" << errorChainText(failure);
        co_return Connection();
    }
    // Borrowers waiting for the first login share its failure rather than try again each.
    if (m_open.empty())
        wakeAll(failure);
    std::rethrow_exception(failure);
}

void FTPConnectionPool::checkIn(const Connection& connection) {
    if (m_closed || std::find(m_open.begin(), m_open.end(), connection) == m_open.end())
        return;
    if (m_waiting.empty()) {
        m_idle.push_back(connection);
        return;
    }
    // Handed over directly, without passing through `m_idle`, so a borrower calling `checkOut`
    // before the waiter resumes cannot take it.
    const std::shared_ptr<Waiter> waiter = std::move(m_waiting.front());
    m_waiting.pop_front();
    waiter->connection = connection;
    wake(waiter);
}

QCoro::Task<void> FTPConnectionPool::close() {
    if (!m_closed) {
        m_closed = true;
        for (const Connection& connection : m_open) {
            connection->close();
            m_closing.push_back(connection);
        }
        m_open.clear();
        m_idle.clear();
        wakeAll(std::make_exception_ptr(CancellationError()));
    }
    while (!m_closing.empty()) {
        const Connection connection = std::move(m_closing.back());
        m_closing.pop_back();
        auto closing = connection->closed();
        co_await closing;
    }
}

void FTPConnectionPool::discard(const Connection& connection) {
    const auto found = std::find(m_open.begin(), m_open.end(), connection);
    if (found == m_open.end())
        return;
    m_open.erase(found);
    connection->close();
    m_closing.push_back(connection);
}

void FTPConnectionPool::wake(const std::shared_ptr<Waiter>& waiter) {
    m_home.resume(waiter->handle);
}

void FTPConnectionPool::wakeAll(std::exception_ptr error) {
    std::deque<std::shared_ptr<Waiter>> waiting;
    // Emptied first, so a woken borrower that has to wait again joins the new queue and not the
    // one being walked.
    waiting.swap(m_waiting);
    for (const std::shared_ptr<Waiter>& waiter : waiting) {
        waiter->error = error;
        wake(waiter);
    }
}

} // namespace vistrel
