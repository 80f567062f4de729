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
    case Kind::failed:
        break;
    }
    return KeychainError::internalFailureStatus;
}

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

SecretServiceCredentialStore::SecretServiceCredentialStore(QString service)
    : m_service(std::move(service)) {}

bool SecretServiceCredentialStore::hasPassword(const QString& account) {
    return translatingFailures([&] { return secretservice::itemExists({m_service, account}); });
}

std::optional<QString> SecretServiceCredentialStore::password(const QString& account,
                                                              bool allowInteraction) {
    const std::optional<QByteArray> bytes = translatingFailures([&] {
        return secretservice::readSecret({m_service, account}, allowInteraction);
    });
    if (!bytes)
        return std::nullopt;
    auto text = passwordFromBytes(*bytes);
    if (!text)
        throw KeychainError::invalidData();
    return text;
}

void SecretServiceCredentialStore::savePassword(const QString& password, const QString& account) {
    const auto bytes = passwordBytes(password);
    if (!bytes)
        throw KeychainError::invalidData();
    const QString label = QStringLiteral("Vistrel (%1)").arg(account);
    translatingFailures([&] {
        secretservice::storeSecret({m_service, account}, label, *bytes, "text/plain", true);
    });
}

void SecretServiceCredentialStore::deletePassword(const QString& account) {
    translatingFailures([&] { secretservice::deleteSecrets({m_service, account}); });
}

} // namespace vistrel
