#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/Executor.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "local/files/LocalDirectory.h"
#include "local/files/LocalFilePrimitives.h"
#include "manual/ManualLog.h"
#include "manual/ManualPaths.h"
#include "manual/ManualTransferService.h"
#include "model/ErrorChain.h"
#include "model/LocalFileReading.h"
#include "model/ManualTransferError.h"
#include "model/ManualTransferFailureMessage.h"
#include "model/PathSafety.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <unistd.h>
#include <variant>

namespace vistrel {

using namespace manualpaths;

namespace {

// Reading every file of a deletion (its digest, three times over) is the processors' and the
// disk's work, as the source scan's hashing is: half of the processors read at once.
std::size_t readingLanes() {
    return std::size_t(std::max(2, processorCount() / 2));
}

struct ReadingRun {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Runs of consecutive items for one worker hop each: at most 64 items or 8 MiB of files, so a
// lane that drew the large files does not hold up the end while the others wait.
std::vector<ReadingRun> readingRuns(std::size_t count,
                                    const std::function<qint64(std::size_t)>& bytesOf) {
    constexpr std::size_t itemLimit = 64;
    constexpr qint64 byteLimit = qint64(8) << 20;
    std::vector<ReadingRun> runs;
    std::size_t begin = 0;
    qint64 bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += bytesOf(i);
        if (i + 1 - begin >= itemLimit || bytes >= byteLimit) {
            runs.push_back({begin, i + 1});
            begin = i + 1;
            bytes = 0;
        }
    }
    if (begin < count)
        runs.push_back({begin, count});
    return runs;
}

using ItemReading = std::function<void(LocalFolderCursor&, std::size_t, std::stop_token)>;

// Calls `read` for every index below `count` on the workers, `readingLanes()` runs at a time,
// each run with a folder cursor of its own over `root` (items of one folder follow each other,
// so each run opens its folders once). A run stops at its first failure; the failure of each
// index that failed is kept at its index, so the caller reports the first one in its own
// order, as a one-by-one pass would have.
QCoro::Task<std::vector<std::exception_ptr>>
readOnWorkers(WorkerPool& pool, std::shared_ptr<LocalDirectory> root, std::size_t count,
              std::function<qint64(std::size_t)> bytesOf, ItemReading read, std::stop_token stop) {
    auto runs = std::make_shared<const std::vector<ReadingRun>>(readingRuns(count, bytesOf));
    auto failures = std::make_shared<std::vector<std::exception_ptr>>(count);
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job =
        [&pool, root, runs, failures, read](std::size_t index,
                                            std::stop_token token) -> QCoro::Task<void> {
        auto work = [run = (*runs)[index], root, failures, read, token] {
            LocalFolderCursor folders(root);
            for (std::size_t i = run.begin; i < run.end; ++i) {
                try {
                    read(folders, i, token);
                } catch (...) {
                    (*failures)[i] = std::current_exception();
                    return;
                }
            }
        };
        co_await pool.run(std::move(work));
    };
    auto running = forEachBounded(readingLanes(), runs->size(), std::move(job), std::move(stop));
    co_await running;
    co_return std::move(*failures);
}

// The listings of a local item's folders, by folder path: each the listing or its failure.
using LocalListings = QHash<QString, std::variant<std::vector<FileSnapshot>, std::exception_ptr>>;

// Lists every folder below a local selected folder that the inspection will list (folders not
// excluded), in one worker run from a root opened once, rather than one worker trip and one
// walk from the root path per folder. Nothing below a folder whose listing failed is listed;
// the inspection meets each failure in its own order.
LocalListings listLocalTree(const QString& selected, const QString& root,
                            const ExclusionPolicy& exclusions, std::stop_token stop) {
    LocalListings listings;
    std::shared_ptr<LocalDirectory> folder;
    try {
        folder = openLocalRoot(root);
    } catch (...) {
        listings.insert(selected, std::current_exception());
        return listings;
    }
    std::vector<QString> folders{selected};
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const QString q = folders[i];
        try {
            throwIfStopRequested(stop);
            std::vector<FileSnapshot> children = listLocalDirectory(q, folder, false, false, stop);
            for (const FileSnapshot& child : children)
                if (child.kind == SnapshotKind::directory &&
                    liesDirectlyIn(child.relativePath, q) &&
                    !exclusions.excludes(child.relativePath))
                    folders.push_back(child.relativePath);
            listings.insert(q, std::move(children));
        } catch (...) {
            listings.insert(q, std::current_exception());
        }
    }
    return listings;
}

void rethrowFirst(const std::vector<std::exception_ptr>& failures) {
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

// The digests of every regular file of a local plan, on several workers once the walk has
// listed them: the plan must notice a file whose contents changed after the confirmation.
QCoro::Task<void> addLocalDigests(WorkerPool& pool, QString root,
                                  std::vector<FileSnapshot>& entries, std::stop_token stop) {
    auto files = std::make_shared<std::vector<FileSnapshot>>();
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == SnapshotKind::regularFile) {
            places.push_back(i);
            files->push_back(entries[i]);
        }
    if (files->empty())
        co_return;
    auto opening = [root] { return openLocalRoot(root); };
    std::shared_ptr<LocalDirectory> folder = co_await pool.run(std::move(opening));
    auto bytesOf = [files](std::size_t i) { return (*files)[i].size; };
    auto read = [files](LocalFolderCursor& folders, std::size_t i, std::stop_token token) {
        addLocalDigest((*files)[i], folders, std::move(token));
    };
    auto reading = readOnWorkers(pool, std::move(folder), files->size(), std::move(bytesOf),
                                 std::move(read), stop);
    rethrowFirst(co_await reading);
    throwIfStopRequested(stop);
    for (std::size_t i = 0; i < places.size(); ++i)
        entries[places[i]] = std::move((*files)[i]);
}

// A batch of items to remove, in removal order, with what the check of each found: the item
// held in its folder, or the failure of its check.
struct CheckedBatch {
    std::shared_ptr<const std::vector<FileSnapshot>> items;
    std::shared_ptr<std::vector<std::optional<LocalRemovalCheck>>> checks;
    std::vector<std::exception_ptr> failures;
};

// The checks of a batch (every file read again and compared) on several workers.
QCoro::Task<CheckedBatch> checkLocalItems(WorkerPool& pool, std::shared_ptr<LocalDirectory> root,
                                          std::shared_ptr<const std::vector<FileSnapshot>> items,
                                          std::stop_token stop) {
    auto checks = std::make_shared<std::vector<std::optional<LocalRemovalCheck>>>(items->size());
    auto bytesOf = [items](std::size_t i) { return (*items)[i].size; };
    auto check = [items, checks](LocalFolderCursor& folders, std::size_t i, std::stop_token token) {
        (*checks)[i] = checkLocalRemoval((*items)[i], folders, std::move(token));
    };
    auto checking = readOnWorkers(pool, std::move(root), items->size(), std::move(bytesOf),
                                  std::move(check), std::move(stop));
    std::vector<std::exception_ptr> failures = co_await checking;
    co_return CheckedBatch{std::move(items), std::move(checks), std::move(failures)};
}

// Removes a checked batch in its order on one worker, each item by its one name while it is
// still the inode its check examined. Stops at the first item whose check or removal failed,
// or at a stop request; returns how many went and that failure.
QCoro::Task<std::pair<std::size_t, std::exception_ptr>>
removeCheckedLocalItems(WorkerPool& pool, std::shared_ptr<LocalRootDescent> fromRoot,
                        CheckedBatch batch, std::stop_token stop) {
    auto removing = [fromRoot = std::move(fromRoot), batch = std::move(batch),
                     stop]() -> std::pair<std::size_t, std::exception_ptr> {
        const std::vector<FileSnapshot>& items = *batch.items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                if (batch.failures[i])
                    std::rethrow_exception(batch.failures[i]);
                throwIfStopRequested(stop);
                const LocalRemovalCheck& checked = *(*batch.checks)[i];
                // The check's folder was reached a batch ago; moved out of the root since, it
                // must not take the removal with it. Each item is reached from the root again.
                const auto reached = fromRoot->parentOf(items[i].relativePath, stop);
                if (reached->info().st_dev != checked.folder->info().st_dev ||
                    reached->info().st_ino != checked.folder->info().st_ino)
                    throw ManualTransferError::changed(items[i].relativePath);
                removeCheckedLocalItem(checked, items[i]);
            } catch (...) {
                return {i, std::current_exception()};
            }
        }
        return {items.size(), nullptr};
    };
    co_return co_await pool.run(std::move(removing));
}

// Items removed between two progress reports of a local deletion.
constexpr std::size_t localRemovalBatch = 256;

void sortCanonically(QStringList& paths) {
    std::sort(paths.begin(), paths.end(), unicode::canonicalLess);
}

bool sameTexts(const QStringList& a, const QStringList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), unicode::canonicallyEqual);
}

// Entries compared as sets: order is the walk's, not part of what the user confirmed.
bool sameEntries(const std::vector<FileSnapshot>& a, const std::vector<FileSnapshot>& b) {
    if (a.size() != b.size())
        return false;
    QHash<FileSnapshot, int> counts;
    for (const FileSnapshot& entry : a)
        ++counts[entry];
    for (const FileSnapshot& entry : b)
        if (--counts[entry] < 0)
            return false;
    return true;
}

bool insideOrEqual(const QString& path, const QString& selected) {
    const QString nfcPath = unicode::nfc(path);
    const QString nfcSelected = unicode::nfc(selected);
    return nfcPath == nfcSelected || nfcPath.startsWith(nfcSelected + u'/');
}

ManualTransferEvent event(ManualTransferEvent::Payload payload) {
    return ManualTransferEvent{std::move(payload)};
}

} // namespace

QCoro::Task<ManualDeletionPlan>
ManualTransferService::inspectDeletion(ManualPaneSide side, QStringList paths, QString sourceRoot,
                                       ProtectionPolicy protection, ManualRemoteAccess* access,
                                       ExclusionPolicy exclusions, std::stop_token stop) {
    if (protection.hasInvalidRules())
        throw ManualTransferError::protectedPath(paths.isEmpty() ? QString() : paths.first());
    ManualDeletionPlan plan;
    plan.side = side;
    plan.paths = normalizedSelection(paths);
    QSet<QString> reached;
    for (const QString& selected : std::as_const(plan.paths)) {
        std::vector<FileSnapshot> queue;
        // Local files get their digests once the whole selection is walked.
        auto reading = selectedItem(side, selected, sourceRoot, access, false, stop);
        queue.push_back(co_await reading);
        LocalListings listings;
        if (side == ManualPaneSide::local && queue.front().kind == SnapshotKind::directory &&
            !exclusions.excludes(queue.front().relativePath)) {
            auto work = [top = queue.front().relativePath, sourceRoot, exclusions, stop] {
                return listLocalTree(top, sourceRoot, exclusions, stop);
            };
            listings = co_await m_pool.run(std::move(work));
        }
        for (std::size_t i = 0; i < queue.size(); ++i) {
            throwIfStopRequested(stop);
            const FileSnapshot entry = queue[i];
            const QString& q = entry.relativePath;
            validateRelativePath(q);
            const QString key = unicode::nfc(q);
            if (reached.contains(key))
                throw ManualTransferError::invalidPath(q);
            reached.insert(key);
            if (entry.kind == SnapshotKind::symbolicLink)
                throw ManualTransferError::unsupportedEntry(q);
            plan.entries.push_back(entry);
            const bool excluded = exclusions.excludes(q);
            if (isInternalItemPath(q))
                plan.mandatoryPreservedPaths << q;
            else if (excluded)
                plan.excludedPreservedPaths << q;
            else if (!protection.allowsChange(q))
                plan.protectedPaths << q;
            if (entry.kind != SnapshotKind::directory || excluded)
                continue;
            std::vector<FileSnapshot> children;
            if (side == ManualPaneSide::local) {
                const auto listed = listings.constFind(q);
                if (listed == listings.cend()) {
                    auto work = [q, sourceRoot, stop] {
                        return listLocalDirectory(q, sourceRoot, false, false, stop);
                    };
                    children = co_await m_pool.run(std::move(work));
                } else if (const auto* failure = std::get_if<std::exception_ptr>(&*listed)) {
                    std::rethrow_exception(*failure);
                } else {
                    children = std::get<std::vector<FileSnapshot>>(*listed);
                }
            } else {
                auto listing = access->list(q);
                children = co_await listing;
            }
            sortSnapshotsByPath(children);
            for (FileSnapshot& child : children) {
                if (!liesDirectlyIn(child.relativePath, q))
                    throw ManualTransferError::invalidPath(child.relativePath);
                queue.push_back(std::move(child));
            }
        }
    }
    if (side == ManualPaneSide::local) {
        auto hashing = addLocalDigests(m_pool, sourceRoot, plan.entries, stop);
        co_await hashing;
    }
    sortCanonically(plan.protectedPaths);
    sortCanonically(plan.mandatoryPreservedPaths);
    sortCanonically(plan.excludedPreservedPaths);
    co_return plan;
}

QCoro::Task<ManualDeletionPlan> ManualTransferService::inspectRemoteDeletion(
    ManualRemoteAccess& access, ManualPaneSide side, QStringList paths, QString sourceRoot,
    ProtectionPolicy protection, SyncProfile profile, std::stop_token stop) {
    auto inspecting =
        inspectDeletion(side, std::move(paths), std::move(sourceRoot), std::move(protection),
                        &access, destinationExclusions(profile), std::move(stop));
    co_return co_await inspecting;
}

QCoro::Task<void> ManualTransferService::deleteRemoteItems(ManualRemoteAccess& access,
                                                           ManualDeletionArguments arguments,
                                                           std::stop_token stop) {
    arguments.access = &access;
    auto deleting = deleteItems(std::move(arguments), std::move(stop));
    co_await deleting;
}

ManualDeletionKeeping ManualDeletionKeeping::of(const ManualDeletionPlan& plan,
                                                ManualDeletionMode mode) {
    ManualDeletionKeeping keeping;
    for (const QStringList* list : {&plan.mandatoryPreservedPaths, &plan.excludedPreservedPaths})
        for (const QString& path : *list)
            keeping.kept.insert(unicode::nfc(path));
    for (const QString& path : std::as_const(plan.protectedPaths))
        keeping.protectedPaths.insert(unicode::nfc(path));
    if (mode == ManualDeletionMode::keepProtected)
        keeping.kept.unite(keeping.protectedPaths);
    keeping.untouched = keeping.kept;
    for (const QString& path : std::as_const(keeping.kept))
        for (QString parent = parentOf(path); !parent.isEmpty(); parent = parentOf(parent))
            keeping.untouched.insert(parent);
    return keeping;
}

ManualDeletionItem ManualDeletionItem::of(const ManualDeletionPlan& plan,
                                          const ManualDeletionKeeping& keeping,
                                          const QString& selected) {
    ManualDeletionItem item;
    bool first = true;
    for (const FileSnapshot& entry : plan.entries) {
        if (!insideOrEqual(entry.relativePath, selected))
            continue;
        if (first)
            item.isDirectory = entry.kind == SnapshotKind::directory;
        first = false;
        const QString key = unicode::nfc(entry.relativePath);
        if (keeping.kept.contains(key))
            ++item.keptCount;
        if (!keeping.untouched.contains(key))
            item.removable.push_back(entry);
    }
    return item;
}

QCoro::Task<void> ManualTransferService::deleteItems(ManualDeletionArguments arguments,
                                                     std::stop_token stop) {
    const ManualDeletionPlan& plan = arguments.plan;
    const ManualDeletionMode mode = arguments.mode;
    const QString& sourceRoot = arguments.sourceRoot;
    const ProtectionPolicy& protection = arguments.protection;
    ManualRemoteAccess* const access = arguments.access;
    const AppLanguage language = arguments.language;
    const RemoteProtocol protocol = arguments.protocol;
    const ManualTransferEventHandler& report = arguments.report;
    auto inspecting = inspectDeletion(plan.side, plan.paths, sourceRoot, protection, access,
                                      arguments.exclusions, stop);
    const ManualDeletionPlan fresh = co_await inspecting;
    if (!sameTexts(fresh.paths, plan.paths) ||
        !sameTexts(fresh.protectedPaths, plan.protectedPaths) ||
        !sameTexts(fresh.mandatoryPreservedPaths, plan.mandatoryPreservedPaths) ||
        !sameTexts(fresh.excludedPreservedPaths, plan.excludedPreservedPaths) ||
        !sameEntries(fresh.entries, plan.entries))
        throw ManualTransferError::changed(plan.paths.isEmpty() ? QString() : plan.paths.first());

    const ManualDeletionKeeping keeping = ManualDeletionKeeping::of(plan, mode);
    const QSet<QString>& protectedSet = keeping.protectedPaths;
    QHash<QString, WordedText> failures;
    // The local root, opened once for every removal of the call.
    std::shared_ptr<LocalDirectory> localRoot;
    for (const QString& selected : std::as_const(plan.paths)) {
        throwIfStopRequested(stop);
        ManualDeletionItem item = ManualDeletionItem::of(plan, keeping, selected);
        std::vector<FileSnapshot>& removable = item.removable;
        const int keptCount = item.keptCount;
        const bool isDirectory = item.isDirectory;
        const int total = int(removable.size());
        {
            auto reporting =
                report(event(ManualTransferEvent::Planned{selected, selected, isDirectory, 0}));
            co_await reporting;
        }
        {
            auto reporting = report(event(ManualTransferEvent::ItemProgress{selected, 0, total}));
            co_await reporting;
        }
        if (keptCount > 0) {
            qCDebug(manualLog).noquote()
                << keptCount << "item(s) of" << selected << "kept (protected or excluded)";
            auto reporting =
                report(event(ManualTransferEvent::Skipped{selected, keptCount, total == 0}));
            co_await reporting;
        }
        if (removable.empty())
            continue;

        // What must hold before any item is touched: checked in order, just before the item's
        // turn (the local batches check a batch's items before it goes).
        const auto ensureMayRemove = [&](const FileSnapshot& entry) {
            const QString& p = entry.relativePath;
            const bool skipsProtection = mode == ManualDeletionMode::includeProtected &&
                                         protectedSet.contains(unicode::nfc(p));
            if (!skipsProtection) {
                validateRelativePath(p);
                if (isInternalItemPath(p) || !protection.allowsChange(p))
                    throw ManualTransferError::protectedPath(p);
            }
            if (isInternalItemPath(p))
                throw ManualTransferError::protectedPath(p);
        };

        std::exception_ptr failure;
        int removed = 0;
        if (plan.side == ManualPaneSide::local) {
            // Deepest first, in batches: the items of a batch are checked on several workers
            // while the batch before it is removed, then removed one by one in order; the queue
            // hears of each removal after its batch.
            std::size_t next = removable.size();
            // The next batch, up to the first item that may not be removed (`refusal`).
            const auto takeBatch = [&](std::exception_ptr& refusal) {
                auto batch = std::make_shared<std::vector<FileSnapshot>>();
                while (next > 0 && batch->size() < localRemovalBatch) {
                    try {
                        ensureMayRemove(removable[next - 1]);
                    } catch (...) {
                        refusal = std::current_exception();
                        break;
                    }
                    batch->push_back(removable[--next]);
                }
                return batch;
            };
            std::optional<QCoro::Task<CheckedBatch>> checking;
            // Reaches each removal's folder from the root; one batch removes at a time.
            std::shared_ptr<LocalRootDescent> fromRoot;
            std::exception_ptr refusal;
            try {
                throwIfStopRequested(stop);
                auto batch = takeBatch(refusal);
                if (!batch->empty()) {
                    if (!localRoot) {
                        auto opening = [sourceRoot] { return openLocalRoot(sourceRoot); };
                        localRoot = co_await m_pool.run(std::move(opening));
                    }
                    checking.emplace(checkLocalItems(m_pool, localRoot, std::move(batch), stop));
                    fromRoot = std::make_shared<LocalRootDescent>(localRoot);
                }
            } catch (...) {
                failure = std::current_exception();
            }
            while (checking && !failure) {
                std::size_t batchRemoved = 0;
                std::exception_ptr nextRefusal;
                try {
                    auto current = std::move(*checking);
                    checking.reset();
                    CheckedBatch checked = co_await current;
                    if (!refusal && next > 0) {
                        auto batch = takeBatch(nextRefusal);
                        if (!batch->empty())
                            checking.emplace(
                                checkLocalItems(m_pool, localRoot, std::move(batch), stop));
                    }
                    auto removing =
                        removeCheckedLocalItems(m_pool, fromRoot, std::move(checked), stop);
                    std::tie(batchRemoved, failure) = co_await removing;
                } catch (...) {
                    failure = std::current_exception();
                }
                for (std::size_t i = 0; i < batchRemoved; ++i) {
                    auto reporting = report(
                        event(ManualTransferEvent::ItemProgress{selected, ++removed, total}));
                    co_await reporting;
                }
                if (!failure && refusal)
                    failure = refusal;
                refusal = nextRefusal;
            }
            if (!failure && refusal)
                failure = refusal;
            // Checks started for a batch that will not be removed read only; they end first.
            if (checking) {
                try {
                    auto ending = std::move(*checking);
                    checking.reset();
                    co_await ending;
                } catch (...) {
                }
            }
        } else {
            for (auto entry = removable.rbegin(); entry != removable.rend(); ++entry) {
                try {
                    throwIfStopRequested(stop);
                    ensureMayRemove(*entry);
                    const QString& p = entry->relativePath;
                    const bool folder = entry->kind == SnapshotKind::directory;
                    if (!access) {
                        throw ManualTransferError::invalidPath(p);
                    } else if (access->removeValidated) {
                        auto removing = access->removeValidated(*entry);
                        co_await removing;
                    } else {
                        auto listing = access->list(parentOf(p));
                        const std::vector<FileSnapshot> siblings = co_await listing;
                        const FileSnapshot* current = findEntry(siblings, p);
                        if (!current)
                            throw ManualTransferError::changed(p);
                        if (!folder)
                            ensureSnapshotUnchanged(*entry, *current);
                        if (current->kind != entry->kind)
                            throw ManualTransferError::changed(p);
                        auto removing = access->remove(p, folder);
                        co_await removing;
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
                if (failure)
                    break;
                auto reporting =
                    report(event(ManualTransferEvent::ItemProgress{selected, ++removed, total}));
                co_await reporting;
            }
        }
        if (!failure) {
            qCDebug(manualLog).noquote() << "removed" << selected << "(" << removed << "item(s))";
            auto reporting = report(event(ManualTransferEvent::Succeeded{selected}));
            co_await reporting;
            continue;
        }
        if (isCancellation(failure))
            std::rethrow_exception(failure);
        throwIfStopRequested(stop);
        qCWarning(manualLog).noquote()
            << selected << "not removed after" << removed << "item(s):" << errorChainText(failure);
        const WordedText words =
            manualTransferFailureWords(failure, protocol, OperationContext::fileOperation);
        failures.insert(selected, words);
        auto reporting = report(ManualTransferEvent::failed(selected, words, language));
        co_await reporting;
        if (classifyTransportError(failure))
            std::rethrow_exception(failure);
    }
    if (!failures.isEmpty())
        throw ManualTransferError(failures);
}

} // namespace vistrel
