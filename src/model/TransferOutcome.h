#pragma once

#include "model/FileSnapshot.h"
#include "model/TransferProgress.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace vistrel {

// Relative path (its NFC form as key) to the message shown for it.
using FailuresByPath = QHash<QString, QString>;

// Receives the events of a transfer; the transport awaits each call. The receiver moves to
// the main thread itself.
using TransferEventHandler = std::function<QCoro::Task<void>(TransferEvent)>;

// What `applyChanges` answers.
struct TransferOutcome {
    // In plan order, whatever the order of completion.
    QStringList transferredPaths;
    FailuresByPath failures;
    // What the destination holds after each change that read its result back.
    SnapshotsByPath snapshots;
    // The message of the connection failure that stopped the run.
    std::optional<QString> interruptionMessage;
    // The run stopped because the local target's volume is gone or its authorization expired.
    bool targetUnavailable = false;

    friend bool operator==(const TransferOutcome&, const TransferOutcome&) = default;
};

} // namespace vistrel
