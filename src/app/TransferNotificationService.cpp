/*
 * Stands between the model and the desktop's notification client. Requesting and posting both read
 * the authorization from the client afresh, so a permission changed between two calls counts at
 * the next one. Failures to request or deliver become plain results.
 */
#include "app/TransferNotificationService.h"

namespace vistrel {

// An empty `isForeground` is replaced by one answering false, because `post` calls it unchecked
// and an empty std::function would throw.
TransferNotificationService::TransferNotificationService(
    std::shared_ptr<TransferNotificationClient> client, bool isAvailable,
    std::function<bool()> isForeground)
    : m_client(std::move(client))
    , m_isAvailable(isAvailable)
    , m_isForeground(isForeground ? std::move(isForeground) : [] { return false; }) {}

QCoro::Task<NotificationAuthorization> TransferNotificationService::requestAuthorizationIfNeeded() {
    if (!usable())
        co_return NotificationAuthorization::unavailable;
    // The coroutine's own reference keeps the client alive across the suspensions.
    const auto client = m_client;
    const NotificationAuthorization status = co_await client->authorizationStatus();
    if (status != NotificationAuthorization::notDetermined)
        co_return status;
    try {
        const bool granted = co_await client->requestAuthorization();
        co_return granted ? NotificationAuthorization::authorized
                          : NotificationAuthorization::denied;
    } catch (const std::exception&) {
        co_return NotificationAuthorization::unavailable;
    }
}

QCoro::Task<bool>
TransferNotificationService::post(std::optional<TransferNotificationContent> content) {
    // Tested before the first suspension, so a post that cannot happen never queries the client.
    if (!usable() || m_isForeground() || !content)
        co_return false;
    const auto client = m_client;
    const NotificationAuthorization status = co_await client->authorizationStatus();
    // An undecided permission ends here too, without a prompt. `m_isForeground` is read after a
    // suspension, so the service must outlive the call.
    if (status != NotificationAuthorization::authorized || m_isForeground())
        co_return false;
    try {
        co_await client->deliver(std::move(*content));
    } catch (const std::exception&) {
        // A notification that could not be shown is not worth a message of its own.
        co_return false;
    }
    co_return true;
}

void TransferNotificationService::setDestinationHandler(
    TransferNotificationClient::DestinationHandler handler) {
    // With no client the handler is simply dropped.
    if (m_client)
        m_client->setDestinationHandler(std::move(handler));
}

} // namespace vistrel
