#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// Where opening a notification leads: the main window's deployment or history section. The
// raw value travels with the notification.
enum class OperationNotificationDestination { deployment, history };

QString rawValue(OperationNotificationDestination destination);
// Nothing for any other text.
std::optional<OperationNotificationDestination>
operationNotificationDestinationFromRawValue(const QString& raw);

} // namespace vistrel
