#pragma once

#include "core/Date.h"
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

// What the destination reported of a file it now holds, as the manifest records it beside the
// digest the transfer verified. Only these are kept: a transfer of 100,000 files holds one per
// file until its end.
struct PlacedFile {
    qint64 size = 0;
    std::optional<Date> modifiedAt;

    friend bool operator==(const PlacedFile&, const PlacedFile&) = default;
};

// Relative path (its NFC form as key) to what the destination holds there.
using PlacedFilesByPath = QHash<QString, PlacedFile>;

// Receives the events of a transfer; the transport awaits each call. The receiver moves to
// the main thread itself.
using TransferEventHandler = std::function<QCoro::Task<void>(TransferEvent)>;

// What `applyChanges` answers.
struct TransferOutcome {
    // In plan order, whatever the order of completion.
    QStringList transferredPaths;
    FailuresByPath failures;
    // What the destination holds after each change that succeeded and read its result back;
    // only paths of `transferredPaths`.
    PlacedFilesByPath placed;
    // The message of the connection failure that stopped the run, in the run's language, and
    // its words for another.
    std::optional<QString> interruptionMessage;
    std::optional<WordedText> interruptionWords;
    // The run stopped because the local target's volume is gone or its authorization expired.
    bool targetUnavailable = false;

    friend bool operator==(const TransferOutcome&, const TransferOutcome&) = default;
};

} // namespace vistrel
