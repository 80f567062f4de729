/*
 * Walks the findings in the order given and, for each, lists its parent folder afresh, compares
 * the item with what the scan recorded and hands that same listing to the action. A failure is
 * either kept against its finding, and the loop goes on, or ends the whole run. Sorting and
 * narrowing the findings are separate steps that work on the list alone, before any folder is
 * read.
 */
#include "transport/common/RemoteHousekeeping.h"

#include "core/Cancellation.h"
#include "core/Unicode.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"
#include "transport/common/ManualItemChecks.h"
#include "transport/common/TemporaryUploadName.h"

#include <algorithm>

namespace vistrel::housekeeping {

namespace {

[[noreturn]] void throwChanged(const RemoteFinding& finding) {
    throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis,
                              finding.relativePath);
}

// Lists the finding's folder and checks that its item is still the one the scan recorded.
QCoro::Task<std::vector<ListedEntry>> recheck(const RemoteFinding& finding, const ListFolder& list,
                                              std::stop_token stop) {
    throwIfStopRequested(stop);
    validateRelativePath(finding.relativePath);
    auto listing = list(manualItems::parentPath(finding.relativePath));
    std::vector<ListedEntry> entries = co_await listing;
    const ListedEntry* entry = entryNamed(entries, finding.name());
    if (!entry || entry->isLink ||
        !finding.isUnchanged(entry->isDirectory, entry->size, entry->modifiedAt))
        throwChanged(finding);
    // The listing may have taken a while: a stop that came meanwhile is caught here, before the
    // action changes anything.
    throwIfStopRequested(stop);
    co_return entries;
}

} // namespace

std::vector<RemoteFinding> inRenameOrder(std::vector<RemoteFinding> findings) {
    // If the folder a were renamed first, the recorded path a/b would no longer lead to its item,
    // so a/b goes before a.
    std::stable_sort(
        findings.begin(), findings.end(),
        [](const RemoteFinding& a, const RemoteFinding& b) { return deeperPathFirst(a, b); });
    return findings;
}

std::vector<RemoteFinding> leftoverUploads(std::vector<RemoteFinding> findings) {
    std::erase_if(findings, [](const RemoteFinding& finding) {
        return finding.isDirectory || !isTemporaryUploadName(finding.name());
    });
    return findings;
}

const ListedEntry* entryNamed(const std::vector<ListedEntry>& listing, const QString& name) {
    for (const ListedEntry& entry : listing)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

void ensurePrecomposedNameFree(const RemoteFinding& finding,
                               const std::vector<ListedEntry>& listing) {
    const QString name = finding.name();
    const QString precomposed = unicode::nfc(name);
    // The finding's own entry is canonically equal to its precomposed name, so it is excluded by
    // exact spelling: an e followed by U+0301 is passed over, while a separate U+00E9 beside it
    // throws.
    for (const ListedEntry& entry : listing)
        if (entry.name != name && unicode::canonicallyEqual(entry.name, precomposed))
            throwChanged(finding);
}

QCoro::Task<HousekeepingOutcome> runHousekeeping(std::vector<RemoteFinding> findings,
                                                 RemoteProtocol protocol, AppLanguage language,
                                                 ListFolder list, Action action,
                                                 std::stop_token stop) {
    HousekeepingOutcome outcome;
    for (const RemoteFinding& finding : findings) {
        std::exception_ptr failure;
        try {
            auto checking = recheck(finding, list, stop);
            const std::vector<ListedEntry> entries = co_await checking;
            auto acting = action(finding, entries);
            co_await acting;
            outcome.handledPaths.push_back(finding.relativePath);
            // A stop during a successful action takes effect at the next finding's recheck; after
            // the last finding the outcome is still returned.
            continue;
        } catch (...) {
            failure = std::current_exception();
        }
        // Tested before the classification, so that a connection error seen once a stop is
        // requested still ends as a cancellation.
        if (isCancellation(failure) || stop.stop_requested())
            throw CancellationError();
        if (classifyTransportError(failure))
            std::rethrow_exception(failure);
        // Failures are keyed by the precomposed path, whereas the handled paths keep the scan's
        // spelling.
        outcome.failures.insert(
            unicode::nfc(finding.relativePath),
            userFacingErrorMessage(failure, protocol, OperationContext::transfer, language));
    }
    co_return outcome;
}

} // namespace vistrel::housekeeping
