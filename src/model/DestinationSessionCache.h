#pragma once

#include "core/Clock.h"
#include "model/DestinationRequests.h"
#include "model/DestinationSession.h"
#include "model/RemoteProtocol.h"

#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class DestinationTransport;

// What a kept session was opened for: the profile's identity, its kind of destination, how
// it reaches the server (host, port, user, remote root, pinned host key) or the target
// folder. A session serves only requests whose profile gives the same key.
QString destinationSessionKey(const SyncProfile& profile);

// The sessions the manual panes and the destination browser list through, at most one per
// profile: a click on a folder reuses the login of the click before. A kept session closes
// after `idleSeconds` without use (on the clock, so a machine that slept closes it on
// waking), when a request for the same profile comes with other connection fields (the
// profile was edited, its host key pinned anew), when the owner keeps only another profile,
// when it is found lost, and at `closeAll`.
//
// A body that fails on a session taken up from an earlier use, and leaves that session
// unusable or fails the way a lost connection does, was most likely cut off by a server that
// closes idle connections: the session is dropped and the body runs once more on a new one,
// which logs in again. A failure on a session just opened goes to the caller.
//
// Deployments never come here: the analysis and the transfer open their own connections.
// Everything happens on the thread that made the cache (the model's).
class DestinationSessionCache {
public:
    using TransportMaker = std::function<std::unique_ptr<DestinationTransport>(RemoteProtocol)>;
    using Body = std::function<QCoro::Task<void>(DestinationSession&)>;

    static constexpr double idleSeconds = 60;

    DestinationSessionCache(TransportMaker makeTransport, std::shared_ptr<Clock> clock);
    // Closes what is kept without waiting; `closeAll` first where the close must be awaited.
    ~DestinationSessionCache();
    DestinationSessionCache(const DestinationSessionCache&) = delete;
    DestinationSessionCache& operator=(const DestinationSessionCache&) = delete;

    // Runs `body` on the session kept for `request.profile`, opening one when none serves it.
    // The opening is shared by the requests that come while it runs, and goes on when the
    // request that started it stops: the next click uses it. `request.stop` ends the wait
    // for it and the body.
    QCoro::Task<void> run(SessionRequest request, Body body);
    // The same for a body with a result.
    template <class T>
    QCoro::Task<T> with(SessionRequest request,
                        std::function<QCoro::Task<T>(DestinationSession&)> body);

    // Closes every session but one that serves `profile` as it now is.
    void keepOnly(const SyncProfile& profile);
    // Closes every session, also those opening; returns once they are closed and no body
    // runs on them any more.
    QCoro::Task<void> closeAll();

    // Whether a session is kept (open or opening) that serves `profile`.
    bool keeps(const SyncProfile& profile) const;

private:
    struct Kept;

    // The session for `request`, counted as in use; `reused` tells whether it was open before.
    QCoro::Task<std::shared_ptr<Kept>> acquire(SessionRequest request, bool& reused);
    void release(const std::shared_ptr<Kept>& kept);
    void drop(const std::shared_ptr<Kept>& kept);
    std::shared_ptr<Kept> keptFor(const QString& key) const;

    const TransportMaker m_makeTransport;
    const std::shared_ptr<Clock> m_clock;
    std::vector<std::shared_ptr<Kept>> m_kept;
    // Dropped sessions whose close, or whose bodies, `closeAll` still awaits.
    std::vector<std::shared_ptr<Kept>> m_dropped;
    // Gone with the cache: a wake-up of a timer that outlived it does nothing.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

template <class T>
QCoro::Task<T>
DestinationSessionCache::with(SessionRequest request,
                              std::function<QCoro::Task<T>(DestinationSession&)> body) {
    auto result = std::make_shared<std::optional<T>>();
    // A retry runs the body again: the result is that of the last run.
    Body keep = [result, body = std::move(body)](DestinationSession& session) -> QCoro::Task<void> {
        auto running = body(session);
        result->emplace(co_await running);
    };
    auto running = run(std::move(request), std::move(keep));
    co_await running;
    co_return std::move(**result);
}

} // namespace vistrel
