/*
 * Tracks each file of a deployment from waiting to a final state. Construction creates the rows
 * and an index by path; transfer events find their row through that index and move it, and closing
 * the run settles the rows left open. One counter numbers the final transitions, and the display
 * order of finished rows comes from those numbers. Rows must keep their positions, because the
 * index stores them.
 */
#include "model/AutoDeploymentReport.h"

#include "core/Unicode.h"

#include <algorithm>

namespace vistrel {

bool isFinal(AutoDeploymentReport::State state) {
    using State = AutoDeploymentReport::State;
    return state == State::successful || state == State::failed || state == State::unconfirmed;
}

AutoDeploymentReport::Change::Change(const SyncChange& change)
    : relativePath(change.relativePath)
    , action(change.action) {
    const std::optional<FileSnapshot>& shown =
        change.action == ChangeAction::delete_ ? change.remote : change.local;
    const bool sized = change.action == ChangeAction::add ||
                       change.action == ChangeAction::modify ||
                       change.action == ChangeAction::delete_;
    if (sized && shown && shown->size != 0)
        size = shown->size;
}

AutoDeploymentReport::AutoDeploymentReport(const ChangeSelection& changes) {
    // A transfer's start builds this for every file at once, while the window waits: the
    // index is sized once, and each path is looked up once.
    rows.reserve(changes.size());
    for (const SyncChange& change : changes)
        rows.push_back(Row{Change(change), State::waiting, std::nullopt, std::nullopt});
    rowIndices.reserve(qsizetype(rows.size()));
    // From the last row up, so a path listed twice keeps its first row.
    for (std::size_t row = rows.size(); row-- > 0;)
        rowIndices.insert(unicode::nfc(rows[row].change.relativePath), qint64(row));
}

std::optional<AutoDeploymentReport::State>
AutoDeploymentReport::state(const QString& relativePath) const {
    const std::optional<qsizetype> found = row(relativePath);
    if (!found)
        return std::nullopt;
    return rows[std::size_t(*found)].state;
}

std::optional<qsizetype> AutoDeploymentReport::row(const QString& relativePath) const {
    const auto found = rowIndices.constFind(unicode::nfc(relativePath));
    // Both members are public, so an index that no longer fits `rows` is treated as an unknown
    // path.
    if (found == rowIndices.cend() || *found < 0 || std::size_t(*found) >= rows.size())
        return std::nullopt;
    return *found;
}

bool AutoDeploymentReport::apply(const TransferEvent& event) {
    const std::optional<qsizetype> found = this->row(event.path());
    return found && applyAt(*found, event);
}

bool AutoDeploymentReport::applyAt(qsizetype index, const TransferEvent& event) {
    // Start, progress and retry events all mean `transferring` without a message, so only the
    // first of them changes a waiting row.
    State target = State::transferring;
    std::optional<QString> message;
    std::optional<WordedText> words;
    switch (event.kind()) {
    case TransferEvent::Kind::started:
    case TransferEvent::Kind::transferred:
    case TransferEvent::Kind::retrying:
        break;
    case TransferEvent::Kind::succeeded:
        target = State::successful;
        break;
    case TransferEvent::Kind::failed:
        target = State::failed;
        message = event.as<TransferEvent::Failed>()->message;
        words = event.as<TransferEvent::Failed>()->words;
        break;
    }

    // The index is not checked here; the caller must pass a valid one, such as `row` returns.
    Row& row = rows[std::size_t(index)];
    // Tested before anything is written, so a late progress event cannot reopen a finished row.
    if (isFinal(row.state))
        return false;
    if (row.state == target && row.message == message)
        return false;
    row.state = target;
    row.message = std::move(message);
    row.words = std::move(words);
    if (isFinal(target))
        row.completion = ++completions;
    return true;
}

std::vector<qsizetype> AutoDeploymentReport::finishUnconfirmed() {
    // Advanced once, before the loop, even when no row is open. After two finished rows, all the
    // rows closed here get number 3.
    ++completions;
    std::vector<qsizetype> closed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (isFinal(row.state))
            continue;
        row.state = State::unconfirmed;
        row.completion = completions;
        closed.push_back(qsizetype(i));
    }
    return closed;
}

std::vector<AutoDeploymentReport::Row> AutoDeploymentReport::displayRows() const {
    std::vector<std::size_t> finished;
    std::vector<Row> shown;
    shown.reserve(rows.size());
    for (const State running : {State::transferring, State::waiting})
        for (const Row& row : rows)
            if (row.state == running)
                shown.push_back(row);
    // Final transitions are what set `completion`, so its presence selects the finished rows and
    // makes the dereference in the comparison valid.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].completion)
            finished.push_back(i);
    const auto laterFirst = [this](std::size_t a, std::size_t b) {
        return *rows[a].completion > *rows[b].completion;
    };
    // Stability matters for rows sharing a number: completions 1, 3, 2, 3 for rows 0 to 3 give the
    // order 1, 3, 2, 0.
    std::stable_sort(finished.begin(), finished.end(), laterFirst);
    for (const std::size_t i : finished)
        shown.push_back(rows[i]);
    return shown;
}

} // namespace vistrel
