/*
 * Lends open sessions to bodies and decides when each one is closed. `run` takes a session through
 * `acquire`, awaits the body and gives the session back through `release`, which starts the idle
 * timer once the last user is gone. The state of a session sits in one shared `Kept` record, found
 * by key in `m_kept` from the moment its login starts. `drop` moves the record to `m_dropped` and
 * closes it in the background, and `closeAll` waits for those closes and for bodies still running.
 * The lists and counters have no lock, so all calls belong on one thread.
 */
#include "model/DestinationSessionCache.h"

#include "core/Cancellation.h"
#include "core/ResumeContext.h"
#include "core/TaskHandle.h"
#include "model/DestinationTransport.h"
#include "model/ErrorChain.h"

#include <QStringList>

#include <algorithm>
#include <coroutine>

namespace vistrel {

// Whatever goes in here decides when a login can be shared: changing the port from 22 to 2222
// gives another key, so the old session no longer matches. A field that changes where or how a
// session connects has to be part of it.
QString destinationSessionKey(const SyncProfile& profile) {
    QStringList parts{profile.id.toString(), rawValue(profile.connectionProtocol)};
    if (profile.connectionProtocol == RemoteProtocol::local) {
        parts << profile.targetPath
              << QString::fromLatin1(profile.targetBookmark.value_or(QByteArray()).toBase64());
    } else {
        parts << profile.host << QString::number(profile.port) << profile.username
              << profile.normalizedRemoteRoot()
              << profile.pinnedHostKeyFingerprint.value_or(QString());
    }
    return parts.join(u'\n');
}

// One session from the start of its login to the end of its close. `session` is null while the
// login runs and stays null if it fails. The record is shared, so a running body, login or close
// keeps it alive after the lists have let it go.
struct DestinationSessionCache::Kept {
    QString key;
    QUuid profileID;
    // Declared before the session, so it outlives it.
    std::unique_ptr<DestinationTransport> transport;
    std::shared_ptr<DestinationSession> session;
    std::shared_ptr<TaskHandle> opening;
    std::exception_ptr openingFailure;
    // Counts callers waiting for the login as well as running bodies.
    int users = 0;
    // Goes from false to true once, in `drop`; a login still under way reads it to learn that
    // nobody wants its session.
    bool dropped = false;
    std::unique_ptr<ClockTimer> idle;
    std::shared_ptr<TaskHandle> closing;
    // `closeAll` waiting for the last body to end.
    std::vector<std::coroutine_handle<>> awaitingIdle;
};

DestinationSessionCache::DestinationSessionCache(TransportMaker makeTransport,
                                                 std::shared_ptr<Clock> clock)
    : m_makeTransport(std::move(makeTransport))
    , m_clock(std::move(clock)) {}

DestinationSessionCache::~DestinationSessionCache() {
    // Iterates over a copy, because `drop` erases from `m_kept`.
    for (const std::shared_ptr<Kept>& kept : std::vector(m_kept))
        drop(kept);
    for (const std::shared_ptr<Kept>& kept : m_dropped)
        kept->idle.reset();
}

std::shared_ptr<DestinationSessionCache::Kept>
DestinationSessionCache::keptFor(const QString& key) const {
    for (const std::shared_ptr<Kept>& kept : m_kept)
        if (kept->key == key)
            return kept;
    return nullptr;
}

bool DestinationSessionCache::keeps(const SyncProfile& profile) const {
    return keptFor(destinationSessionKey(profile)) != nullptr;
}

void DestinationSessionCache::keepOnly(const SyncProfile& profile) {
    const QString key = destinationSessionKey(profile);
    for (const std::shared_ptr<Kept>& kept : std::vector(m_kept))
        if (kept->key != key)
            drop(kept);
}

// Takes the record out of `m_kept` at once, so the next request opens a new session without
// waiting for this one to close. Users still holding the record keep it until their `release`.
void DestinationSessionCache::drop(const std::shared_ptr<Kept>& kept) {
    // Several paths can drop the same record; without this check a second close would be started.
    if (kept->dropped)
        return;
    kept->dropped = true;
    std::erase(m_kept, kept);
    // Not destroyed here: the drop may come from the timer's own wake-up.
    std::unique_ptr<ClockTimer> idle = std::move(kept->idle);
    if (idle) {
        // The closure does nothing when run; the timer is destroyed along with it, after the
        // current wake-up has returned.
        auto retire = [held = std::shared_ptr<ClockTimer>(std::move(idle))] {};
        ResumeContext::currentThread().post(std::move(retire));
    }
    if (kept->opening && !kept->opening->isFinished())
        kept->opening->cancel();
    // Holding `kept` keeps the transport alive until the session is closed, even if the cache is
    // gone by then. The login is awaited first, since only then is it settled whether there is a
    // session to close.
    auto close = [kept](std::stop_token) -> QCoro::Task<void> {
        // An opening that ends now closes what it opened itself.
        if (kept->opening)
            co_await kept->opening->wait();
        if (kept->session) {
            auto closing = kept->session->close();
            co_await closing;
        }
    };
    kept->closing = TaskHandle::start(std::move(close));
    // Each drop also clears out earlier records that are finished. `closing` can be read without a
    // null check because it is set before a record enters this list.
    std::erase_if(m_dropped, [](const std::shared_ptr<Kept>& old) {
        return old->closing->isFinished() && old->users == 0;
    });
    m_dropped.push_back(kept);
}

// Each record returned has been counted in `users` and needs exactly one `release`; when this
// throws, the count has already been taken back.
QCoro::Task<std::shared_ptr<DestinationSessionCache::Kept>>
DestinationSessionCache::acquire(SessionRequest request, bool& reused) {
    reused = false;
    const QString key = destinationSessionKey(request.profile);
    // A session of this profile under other connection fields is the profile before an edit.
    for (const std::shared_ptr<Kept>& kept : std::vector(m_kept))
        if (kept->profileID == request.profile.id && kept->key != key)
            drop(kept);
    std::shared_ptr<Kept> kept = keptFor(key);
    // A session known to be dead is replaced before the body runs, so this does not use up the
    // retry in `run`.
    if (kept && kept->session && !kept->session->isUsable()) {
        drop(kept);
        kept.reset();
    }
    if (kept && kept->session) {
        ++kept->users;
        kept->idle.reset();
        reused = true;
        co_return kept;
    }
    if (!kept) {
        kept = std::make_shared<Kept>();
        kept->key = key;
        kept->profileID = request.profile.id;
        kept->transport = m_makeTransport(request.profile.connectionProtocol);
        // Listed before the login starts, so a second click during the login finds the record and
        // waits for the same one instead of logging in again.
        m_kept.push_back(kept);
        // The opening's own stop, not the first caller's: a click given up for the next one
        // leaves the login to that one.
        auto open = [kept, opening = request](std::stop_token stop) mutable -> QCoro::Task<void> {
            opening.stop = stop;
            try {
                auto opened = kept->transport->openSession(std::move(opening));
                std::shared_ptr<DestinationSession> session = co_await opened;
                // The record was dropped during the login. The close task will find `session`
                // null, so the new session has to be closed here.
                if (kept->dropped) {
                    auto closing = session->close();
                    co_await closing;
                    throw CancellationError();
                }
                kept->session = std::move(session);
            } catch (...) {
                // Stored rather than thrown, so that each caller waiting for this login can
                // receive the same error.
                kept->openingFailure = std::current_exception();
            }
        };
        kept->opening = TaskHandle::start(std::move(open));
    }
    // Counted before the wait: otherwise a faster caller could finish its body and start the idle
    // timer while this one is still on its way in.
    ++kept->users;
    if (!kept->opening->isFinished()) {
        const std::shared_ptr<TaskHandle> opening = kept->opening;
        co_await opening->wait();
    }
    if (kept->openingFailure || kept->dropped) {
        --kept->users;
        // A failed login must not stay listed, or later requests would get its old error instead
        // of a new attempt. If `drop` already removed the record, this does nothing.
        std::erase(m_kept, kept);
        if (kept->openingFailure)
            std::rethrow_exception(kept->openingFailure);
        throw CancellationError();
    }
    co_return kept;
}

void DestinationSessionCache::release(const std::shared_ptr<Kept>& kept) {
    if (--kept->users > 0)
        return;
    // The list is emptied before anyone is resumed, so a waiter that registers again lands in a
    // fresh list.
    for (std::coroutine_handle<> waiting : std::exchange(kept->awaitingIdle, {}))
        ResumeContext::currentThread().resume(waiting);
    if (kept->dropped || !kept->session)
        return;
    if (!kept->session->isUsable()) {
        drop(kept);
        return;
    }
    // The record owns the timer, so a strong pointer in the callback would keep both alive in a
    // circle. `alive` is checked before `drop` touches the cache through `this`.
    const std::weak_ptr<Kept> weak = kept;
    const std::weak_ptr<int> alive = m_lifetime;
    kept->idle = m_clock->schedule(idleSeconds, [this, weak, alive] {
        const std::shared_ptr<Kept> idle = weak.lock();
        // The count is checked again in case the session was taken up after the timer was set.
        if (alive.lock() && idle && idle->users == 0)
            drop(idle);
    });
}

// Runs the body at most twice. If attempt 0 loses a reused session, it is dropped and attempt 1
// acquires another; a failure there goes to the caller. A body must therefore tolerate being
// started again after a partial run.
QCoro::Task<void> DestinationSessionCache::run(SessionRequest request, Body body) {
    const std::stop_token stop = request.stop;
    for (int attempt = 0;; ++attempt) {
        bool reused = false;
        auto acquiring = acquire(request, reused);
        // Outside the try block, so a failed login reaches the caller directly and is not retried.
        const std::shared_ptr<Kept> kept = co_await acquiring;
        std::exception_ptr failure;
        try {
            throwIfStopRequested(stop);
            auto running = body(*kept->session);
            co_await running;
        } catch (...) {
            failure = std::current_exception();
        }
        // A session its owner closed meanwhile, or a stop, is no loss of the connection; and
        // nothing is tried again for a profile that changed.
        const bool lost = failure && !kept->dropped && !stop.stop_requested() &&
                          (!kept->session->isUsable() || classifyTransportError(failure));
        // Dropped before the release, which would otherwise treat the session as kept and might
        // set an idle timer for it.
        if (lost)
            drop(kept);
        release(kept);
        if (!failure)
            co_return;
        if (!lost || !reused || attempt > 0)
            std::rethrow_exception(failure);
    }
}

namespace {

// Suspends until `release` sees the last user leave. It refers into a `Kept` record, which the
// awaiting coroutine must hold on to.
struct UntilIdle {
    int& users;
    std::vector<std::coroutine_handle<>>& waiting;
    bool await_ready() const noexcept { return users == 0; }
    void await_suspend(std::coroutine_handle<> handle) { waiting.push_back(handle); }
    void await_resume() const noexcept {}
};

} // namespace

QCoro::Task<void> DestinationSessionCache::closeAll() {
    for (const std::shared_ptr<Kept>& kept : std::vector(m_kept))
        drop(kept);
    // A copy, because other drops can change `m_dropped` while this coroutine is suspended; it
    // also keeps the records alive for `UntilIdle`.
    const std::vector<std::shared_ptr<Kept>> dropped = m_dropped;
    for (const std::shared_ptr<Kept>& kept : dropped) {
        co_await kept->closing->wait();
        while (kept->users > 0) {
            UntilIdle idle{kept->users, kept->awaitingIdle};
            co_await idle;
        }
    }
    std::erase_if(m_dropped, [](const std::shared_ptr<Kept>& old) {
        return old->closing->isFinished() && old->users == 0;
    });
}

} // namespace vistrel
