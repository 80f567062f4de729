/*
 * Opens the session that work on a local target runs in, settles which error a failed step ends
 * with, and builds a configured transport from a base one. Blocking work goes through `io->run`
 * with the transport's stall timeout and the caller's stop token. `runGuarded` hands what it
 * caught to `translateFailure`, which may run one more step on the same session before it answers.
 */
#include "local/LocalTransport.h"

#include <QFile>

#include <cerrno>

namespace vistrel {

QCoro::Task<std::shared_ptr<LocalSession>>
LocalTransport::openTargetSession(SyncProfile profile, std::stop_token stop) const {
    // The body holds copies of the two functions and owns the profile, so the work never reads the
    // transport's own fields.
    auto body = [resolve = resolveTarget, readUuid = readVolumeUuid,
                 profile = std::move(profile)](LocalWork& work) {
        work.checkpoint();
        LocalTarget target = resolve(profile);
        work.checkpoint();
        return LocalSession::open(std::move(target), readUuid);
    };
    co_return co_await io->run(stallTimeout, std::move(body), stop);
}

QCoro::Task<LocalTransport::StepFailure>
LocalTransport::translateFailure(std::shared_ptr<LocalSession> session, std::exception_ptr failure,
                                 std::stop_token stop) const {
    try {
        std::rethrow_exception(failure);
    } catch (const CancellationError&) {
        co_return StepFailure{std::make_exception_ptr(CancellationError())};
    } catch (const LocalDestinationError& error) {
        if (error.errorCase() != LocalDestinationError::Case::notMovedToSafety)
            co_return StepFailure{failure};
    } catch (...) {
    }
    // `co_await` may not stand in a handler, so the check runs after the first `try` and its
    // failure is kept here.
    std::exception_ptr checkFailure;
    try {
        auto check = [session](LocalWork&) { session->ensureUnchanged(); };
        co_await io->run(stallTimeout, std::move(check), stop);
    } catch (...) {
        checkFailure = std::current_exception();
    }
    if (!checkFailure)
        co_return StepFailure{failure};
    // The step's own failure stays beside what showed the target is gone.
    LocalDestinationError gone(LocalDestinationError::Case::volumeUnavailable, {}, checkFailure);
    gone.setMoreUnderlying({failure});
    co_return StepFailure{std::make_exception_ptr(std::move(gone))};
}

std::function<std::optional<QString>(const QString&)> LocalTransport::trashing() const {
    if (trash)
        return trash;
    // The clock is captured as a shared pointer and read at each move, so each item gets its own
    // deletion time.
    return [clock = clock](const QString& path) { return moveToTrash(path, clock->now()); };
}

std::unique_ptr<DestinationTransport> makeLocalTransport(const TransportSettings& settings,
                                                         const LocalTransport& base) {
    auto transport = std::make_unique<LocalTransport>(base);
    transport->transferConcurrency = settings.transferConcurrency;
    transport->analysisConcurrency = settings.analysisConcurrency;
    // Without a setting the default applies, not the timeout that `base` carries.
    transport->stallTimeout = settings.stallTimeout.value_or(localStallTimeout);
    return transport;
}

} // namespace vistrel
