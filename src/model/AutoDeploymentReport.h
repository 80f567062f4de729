#pragma once

#include "model/ChangeSelection.h"
#include "model/SyncChange.h"
#include "model/TransferProgress.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The per-file account of an automatic deployment, one row per change of the transfer.
struct AutoDeploymentReport {
    // `successful`, `failed` and `unconfirmed` are final: no event changes such a row again.
    enum class State { waiting, transferring, successful, failed, unconfirmed };

    // What a row shows of its change: the path, the kind of change and the size beside it.
    // A row keeps only these, not the whole change (snapshots, digests, conflict), so a
    // report of 100,000 files costs a tenth of the plan it came from.
    struct Change {
        QString relativePath;
        ChangeAction action = ChangeAction::identical;
        // The local size for an addition or a modification, the destination's for a
        // deletion; none for the other actions, for a missing snapshot or a size of 0.
        std::optional<qint64> size;

        Change() = default;
        explicit Change(const SyncChange& change);

        friend bool operator==(const Change&, const Change&) = default;
    };

    struct Row {
        Change change;
        State state = State::waiting;
        // The failure message of a failed row, and its words when the transport kept them.
        std::optional<QString> message;
        std::optional<WordedText> words;
        // The value of `completions` when the row reached its final state.
        std::optional<qint64> completion;

        const QString& id() const { return change.relativePath; }

        friend bool operator==(const Row&, const Row&) = default;
    };

    // In plan order.
    std::vector<Row> rows;
    // Relative path (its NFC form) → index in `rows` of the first row with that path.
    QHash<QString, qint64> rowIndices;
    // Completion steps so far; each final transition of one row takes the next number, and
    // closing the report gives every row it closes one shared number.
    qint64 completions = 0;

    AutoDeploymentReport() = default;
    // One waiting row per change, in the order given (the changes the transfer receives).
    explicit AutoDeploymentReport(const ChangeSelection& changes);

    // Nothing when no row has the path.
    std::optional<State> state(const QString& relativePath) const;
    // The index in `rows` of the path's row.
    std::optional<qsizetype> row(const QString& relativePath) const;
    // Moves the path's row; a row already final, or one the event would not change, is left
    // untouched (nothing is written). Whether the row changed.
    bool apply(const TransferEvent& event);
    // The same for the row at `index` (of `rows`), found already.
    bool applyAt(qsizetype index, const TransferEvent& event);
    // At the end of the run: rows that never heard of their outcome become unconfirmed. The
    // rows it closed, in report order.
    std::vector<qsizetype> finishUnconfirmed();
    // Running rows first, then waiting ones (both in plan order), then finished rows with the
    // most recent first; rows closed together keep the plan order among themselves.
    std::vector<Row> displayRows() const;

    friend bool operator==(const AutoDeploymentReport&, const AutoDeploymentReport&) = default;
};

bool isFinal(AutoDeploymentReport::State state);

} // namespace vistrel
