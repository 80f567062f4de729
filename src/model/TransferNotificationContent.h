#pragma once

#include "core/AppLanguage.h"
#include "model/OperationNotificationDestination.h"

#include <QString>

#include <optional>

namespace vistrel {

// What one notification of a finished or failed operation says, and where opening it leads.
struct TransferNotificationContent {
    enum class FailedOperation { serverConnectionTest, localTargetCheck, analysis };

    QString title;
    QString body;
    OperationNotificationDestination destination = OperationNotificationDestination::deployment;

    // Nothing for a stopped run or one without files. `failed` counts the failed files, plus
    // one when the run itself failed, so a failed run never reads as a success.
    static std::optional<TransferNotificationContent>
    transferFinished(AppLanguage language, int successful, int failed, int total, bool stopped);
    static TransferNotificationContent analysisFinished(AppLanguage language, qint64 analysedFiles,
                                                        qint64 changes, qint64 conflicts);
    static TransferNotificationContent failure(AppLanguage language, FailedOperation operation);

    friend bool operator==(const TransferNotificationContent&,
                           const TransferNotificationContent&) = default;
};

} // namespace vistrel
