#pragma once

#include "core/ResumeContext.h"
#include "model/SyncProfile.h"
#include "transport/ftp/FTPConnection.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

// Lends logged-in connections to the concurrent tasks of one operation, and is dropped with
// it. Connections open lazily up to the limit; until the server has accepted the credentials
// once, only one login is attempted, so a wrong password costs one refusal, not one per
// borrower. A server that refuses a further connection after that shrinks the limit to what it
// accepts instead of failing the operation.
//
// Everything happens on the thread that made the pool (only the requests run on the
// connections' threads), so the state needs no lock. Waiting borrowers are served in arrival
// order and continue through that thread's event loop, never inside `checkIn` or `close`, so a
// borrower that gives a connection back goes on with its own work first.
//
// Borrowers check in what they checked out, whether their work succeeded or not; the operation
// awaits `close` once at its end, on success and failure alike.
class FTPConnectionPool {
public:
    using Connection = std::shared_ptr<FTPConnection>;

    // Throws `FTPConnectionError::invalidProtocol` for a profile that is not FTP and
    // `invalidPath` (`credentialsProblem`) for a control character in the credentials; connects to
    // nothing. A limit below 2 is 1.
    FTPConnectionPool(SyncProfile profile, QString password, int limit,
                      FTPConnection::Options options = {});
    // Await `close` first: the connections' clean-ups are not waited for here.
    ~FTPConnectionPool();
    FTPConnectionPool(const FTPConnectionPool&) = delete;
    FTPConnectionPool& operator=(const FTPConnectionPool&) = delete;

    // A logged-in connection the caller holds alone until it checks it in. The last one given
    // back is lent first. `CancellationError` once the pool is closed or `stop` is stopped
    // (a borrower already waiting stays queued until it is served or woken).
    QCoro::Task<Connection> checkOut(std::stop_token stop = {});
    // Gives a connection back to the oldest waiting borrower, or keeps it for the next one.
    // Ignored after closing and for a connection the pool does not know.
    void checkIn(const Connection& connection);
    // Ends the pool: every connection is closed (behind the request it runs, which then ends
    // with `CancellationError`), waiting borrowers are woken with `CancellationError`, and the
    // call returns once every connection's clean-up has run.
    QCoro::Task<void> close();

    int limit() const { return m_limit; }

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        Connection connection;
        std::exception_ptr error;
    };
    struct Wait;

    // Nothing when the server refused a further connection after the first login: the
    // borrower then waits for one of the open connections.
    QCoro::Task<Connection> openConnection(std::stop_token stop);
    void discard(const Connection& connection);
    void wake(const std::shared_ptr<Waiter>& waiter);
    void wakeAll(std::exception_ptr error);

    const SyncProfile m_profile;
    const QString m_password;
    const FTPConnection::Options m_options;
    const ResumeContext m_home;
    int m_limit;
    // Lent or idle, in creation order.
    std::vector<Connection> m_open;
    std::vector<Connection> m_idle;
    bool m_loggedIn = false;
    bool m_closed = false;
    std::deque<std::shared_ptr<Waiter>> m_waiting;
    // Closed connections whose clean-up `close` still awaits.
    std::vector<Connection> m_closing;
};

// Runs `body` with a connection of the pool and checks the connection in afterwards, whether
// the body succeeded or not.
template <class T>
QCoro::Task<T> withPooledConnection(FTPConnectionPool& pool, std::stop_token stop,
                                    std::function<QCoro::Task<T>(FTPConnection&)> body) {
    auto checking = pool.checkOut(stop);
    const FTPConnectionPool::Connection connection = co_await checking;
    std::exception_ptr failure;
    std::optional<T> result;
    try {
        auto running = body(*connection);
        result.emplace(co_await running);
    } catch (...) {
        failure = std::current_exception();
    }
    pool.checkIn(connection);
    if (failure)
        std::rethrow_exception(failure);
    co_return std::move(*result);
}

// Runs `body` on the pool, then closes the pool and awaits its connections' clean-ups, also
// when the body failed, whose error then goes on.
template <class T>
QCoro::Task<T> withFTPConnectionPool(std::unique_ptr<FTPConnectionPool> pool,
                                     std::function<QCoro::Task<T>(FTPConnectionPool&)> body) {
    std::exception_ptr failure;
    std::optional<T> result;
    try {
        auto running = body(*pool);
        result.emplace(co_await running);
    } catch (...) {
        failure = std::current_exception();
    }
    auto closing = pool->close();
    co_await closing;
    if (failure)
        std::rethrow_exception(failure);
    co_return std::move(*result);
}

} // namespace vistrel
