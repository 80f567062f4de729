/*
 * Runs the credential operations against the Secret Service on worker threads, one after another.
 * A method packs the identity and its other values into a closure; inTurn waits for the queue and
 * gives the closure to the pool, where it calls the secretservice functions. Their Failure becomes
 * a KeychainError inside the closure, so that is what the awaiting caller receives. The closures
 * own copies and never refer to the store.
 */
#include "platform/SecretServiceCredentialStore.h"

#include "platform/InMemoryCredentialStore.h"
#include "platform/KeychainError.h"
#include "platform/SecretServiceItems.h"

namespace vistrel {

namespace {

int statusOf(secretservice::Failure::Kind kind) {
    using Kind = secretservice::Failure::Kind;
    switch (kind) {
    case Kind::locked:
        return KeychainError::interactionNotAllowedStatus;
    case Kind::dismissed:
        return KeychainError::userCancelledStatus;
    case Kind::denied:
        return KeychainError::authorizationFailedStatus;
    case Kind::unavailable:
        return KeychainError::serviceUnavailableStatus;
    // No default, so a compiler can warn about a kind added later; `failed` leaves the switch for
    // the general status.
    case Kind::failed:
        break;
    }
    return KeychainError::internalFailureStatus;
}

// The return type follows the operation, so void ones work as well. Only Failure is caught; its
// message survives as the cause, because the status is a bare number.
template <class F>
auto translatingFailures(F operation) -> decltype(operation()) {
    try {
        return operation();
    } catch (const secretservice::Failure& failure) {
        throw KeychainError::status(statusOf(failure.kind()),
                                    std::make_exception_ptr(ForeignError(failure.message())));
    }
}

} // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::shared_ptr<WorkerPool> workers,
                                                           QString service)
    : m_workers(std::move(workers))
    , m_service(std::move(service)) {}

template <class F>
QCoro::Task<std::invoke_result_t<F&>> SecretServiceCredentialStore::inTurn(F work) {
    // Everything the operation needs is taken before its first wait: the store may be gone
    // by the time its turn comes, the pool may not.
    const std::shared_ptr<WorkerPool> workers = m_workers;
    auto waiting = m_queue.turn();
    // Held in the coroutine until the work has ended; letting go of it sooner would let the next
    // operation overlap this one.
    const OperationQueue::Turn turn = co_await waiting;
    co_return co_await workers->run(std::move(work));
}

QCoro::Task<bool> SecretServiceCredentialStore::hasPassword(QString account) {
    auto work = [identity = secretservice::ItemIdentity{m_service, std::move(account)}] {
        return translatingFailures([&] { return secretservice::itemExists(identity); });
    };
    return inTurn(std::move(work));
}

QCoro::Task<std::optional<QString>> SecretServiceCredentialStore::password(QString account,
                                                                           bool allowInteraction) {
    auto work = [identity = secretservice::ItemIdentity{m_service, std::move(account)},
                 allowInteraction] {
        // No item gives an empty result, while bytes that are not UTF-8 throw invalidData.
        return passwordOfItem(translatingFailures(
            [&] { return secretservice::readSecret(identity, allowInteraction); }));
    };
    return inTurn(std::move(work));
}

QCoro::Task<void> SecretServiceCredentialStore::savePassword(QString password, QString account) {
    // Encoded before a turn is asked for, so unusable text never reaches the queue. As this is a
    // coroutine, the error arrives when the task is awaited.
    const auto bytes = passwordBytes(password);
    if (!bytes)
        throw KeychainError::invalidData();
    // `account` is copied into the identity, not moved, because the label reads it next.
    auto work = [identity = secretservice::ItemIdentity{m_service, account},
                 label = QStringLiteral("Vistrel (%1)").arg(account), secret = *bytes] {
        translatingFailures(
            [&] { secretservice::storeSecret(identity, label, secret, "text/plain", true); });
    };
    auto saving = inTurn(std::move(work));
    co_await saving;
}

QCoro::Task<void> SecretServiceCredentialStore::deletePassword(QString account) {
    auto work = [identity = secretservice::ItemIdentity{m_service, std::move(account)}] {
        translatingFailures([&] { secretservice::deleteSecrets(identity); });
    };
    return inTurn(std::move(work));
}

} // namespace vistrel
