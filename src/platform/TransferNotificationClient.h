#pragma once

#include "model/OperationNotificationDestination.h"
#include "model/TransferNotificationContent.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace vistrel {

enum class NotificationAuthorization { authorized, denied, notDetermined, unavailable };

// The desktop's notification facility, as the notification service uses it. Main thread only.
class TransferNotificationClient {
public:
    using DestinationHandler = std::function<void(OperationNotificationDestination)>;

    virtual ~TransferNotificationClient() = default;

    // Never fails: whatever keeps notifications from being shown is `unavailable`.
    virtual QCoro::Task<NotificationAuthorization> authorizationStatus() = 0;
    // True when the user granted notifications; throws when the question could not be asked.
    virtual QCoro::Task<bool> requestAuthorization() = 0;
    // Shows `content` at once; throws when the desktop refused or did not answer.
    virtual QCoro::Task<void> deliver(TransferNotificationContent content) = 0;
    // Called with the destination of each notification the user opens. A destination opened
    // before a handler is installed is kept (the newest one) and handed to it on installing.
    virtual void setDestinationHandler(DestinationHandler handler) = 0;
};

} // namespace vistrel
