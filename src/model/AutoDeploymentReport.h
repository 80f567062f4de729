#pragma once

#include "model/SyncChange.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The per-file account of an automatic deployment, one row per change of the transfer.
struct AutoDeploymentReport {
    // `successful`, `failed` and `unconfirmed` are final: no event changes such a row again.
    enum class State { waiting, transferring, successful, failed, unconfirmed };

    struct Row {
        SyncChange change;
        State state = State::waiting;
        // The failure message of a failed row.
        std::optional<QString> message;
        // The value of `completions` when the row reached its final state.
        std::optional<qint64> completion;

        friend bool operator==(const Row&, const Row&) = default;
    };

    // In plan order.
    std::vector<Row> rows;
    // Relative path → index in `rows` of the first row with that path.
    QHash<QString, qint64> rowIndices;
    qint64 completions = 0;

    friend bool operator==(const AutoDeploymentReport&, const AutoDeploymentReport&) = default;
};

} // namespace vistrel
