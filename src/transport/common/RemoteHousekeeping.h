#pragma once

#include "core/AppLanguage.h"
#include "model/DestinationTransport.h"
#include "model/RemoteFinding.h"
#include "model/RemoteProtocol.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

// The loop both servers run to rename decomposed names and to delete leftover uploads: one
// finding at a time, each checked against a fresh listing of its folder just before it is
// acted on. The server supplies how a folder is listed and what the action does.
namespace vistrel::housekeeping {

// One item of a listed folder, as far as housekeeping needs it.
struct ListedEntry {
    QString name;
    bool isDirectory = false;
    bool isLink = false;
    qint64 size = 0;
    std::optional<Date> modifiedAt;
};

// Lists the folder at a relative path ("" for the remote root).
using ListFolder = std::function<QCoro::Task<std::vector<ListedEntry>>(QString relativeFolder)>;
// Acts on one finding, given the listing it was just checked against.
using Action =
    std::function<QCoro::Task<void>(const RemoteFinding&, const std::vector<ListedEntry>&)>;

// Renames go deepest first, so a folder's content is renamed before the folder; the sort is
// stable.
std::vector<RemoteFinding> inRenameOrder(std::vector<RemoteFinding> findings);
// Only files whose name is a temporary upload name, in their order; the others are dropped
// without a trace.
std::vector<RemoteFinding> leftoverUploads(std::vector<RemoteFinding> findings);

// A finding whose path is invalid, whose item is gone, a link now, or changed since the scan
// (`RemoteFinding::isUnchanged`), or whose action fails, is reported under its path with its
// message in `language`. A stop ends the run with `CancellationError` and a failure of the
// connection (`classifyTransportError`) with that failure; the findings handled before are then
// not reported.
QCoro::Task<HousekeepingOutcome> runHousekeeping(std::vector<RemoteFinding> findings,
                                                 RemoteProtocol protocol, AppLanguage language,
                                                 ListFolder list, Action action,
                                                 std::stop_token stop);

// Refuses a rename to the precomposed name when another entry already stands for it:
// `RemoteMutationError::changedAfterAnalysis`.
void ensurePrecomposedNameFree(const RemoteFinding& finding,
                               const std::vector<ListedEntry>& listing);

// The entry with the same bytes as `name`, if any.
const ListedEntry* entryNamed(const std::vector<ListedEntry>& listing, const QString& name);

} // namespace vistrel::housekeeping
