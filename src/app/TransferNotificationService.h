#pragma once

#include "model/TransferNotificationContent.h"
#include "platform/TransferNotificationClient.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// The one way the model asks for and posts notifications of finished or failed operations.
// It posts only while the application is not the active one, and never asks for permission
// while posting. Main thread only.
class TransferNotificationService {
public:
    // `isAvailable` false (tests, tools) keeps `client` from ever being called; a null client
    // counts as unavailable. `isForeground` tells whether the application is active.
    TransferNotificationService(std::shared_ptr<TransferNotificationClient> client,
                                bool isAvailable, std::function<bool()> isForeground);

    // Asks only when the user has not decided yet; never fails.
    QCoro::Task<NotificationAuthorization> requestAuthorizationIfNeeded();
    // True when the notification was handed to the desktop. Nothing is posted for no content,
    // while the application is active (also when it became active while asking), without
    // permission, or when the delivery fails.
    QCoro::Task<bool> post(std::optional<TransferNotificationContent> content);
    // Where an opened notification leads (see TransferNotificationClient).
    void setDestinationHandler(TransferNotificationClient::DestinationHandler handler);

private:
    bool usable() const { return m_isAvailable && m_client; }

    std::shared_ptr<TransferNotificationClient> m_client;
    bool m_isAvailable;
    std::function<bool()> m_isForeground;
};

} // namespace vistrel
