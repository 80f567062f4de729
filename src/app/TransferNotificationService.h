#pragma once

#include <qcoro/qcorotask.h>

namespace vistrel {

enum class NotificationAuthorization { authorized, denied, notDetermined, unavailable };

// Notifications of finished transfers, and the user's consent to them.
class TransferNotificationService {
public:
    virtual ~TransferNotificationService() = default;

    // Asks for consent when the user has not decided yet; never fails.
    virtual QCoro::Task<NotificationAuthorization> requestAuthorizationIfNeeded() = 0;
};

// Stands in until desktop notifications exist: every request answers `unavailable`, which
// is the truth for this build, so the switch stays off and says why.
class UnavailableTransferNotificationService final : public TransferNotificationService {
public:
    QCoro::Task<NotificationAuthorization> requestAuthorizationIfNeeded() override {
        co_return NotificationAuthorization::unavailable;
    }
};

} // namespace vistrel
