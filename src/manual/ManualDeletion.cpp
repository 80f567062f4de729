#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "local/LocalDirectory.h"
#include "local/LocalFilePrimitives.h"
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
#include <unistd.h>

namespace vistrel {

using namespace manualpaths;

namespace {

// A local folder's entries with the digests of its files: the plan must notice a file whose
// contents changed after the confirmation.
std::vector<FileSnapshot> inspectLocalFolder(const QString& path, const QString& root,
                                             std::stop_token stop) {
    return listLocalDirectory(path, root, false, true, std::move(stop));
}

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
        auto reading = selectedItem(side, selected, sourceRoot, access, true, stop);
        queue.push_back(co_await reading);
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
                auto work = [q, sourceRoot, stop] {
                    return inspectLocalFolder(q, sourceRoot, stop);
                };
                children = co_await m_pool.run(std::move(work));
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

QCoro::Task<void> ManualTransferService::deleteRemoteItems(
    ManualRemoteAccess& access, ManualDeletionPlan plan, ManualDeletionMode mode,
    QString sourceRoot, ProtectionPolicy protection, SyncProfile profile, AppLanguage language,
    ManualTransferEventHandler report, std::stop_token stop) {
    auto deleting = deleteItems(std::move(plan), mode, std::move(sourceRoot), std::move(protection),
                                &access, destinationExclusions(profile), language,
                                profile.connectionProtocol, std::move(report), std::move(stop));
    co_await deleting;
}

QCoro::Task<void>
ManualTransferService::deleteItems(ManualDeletionPlan plan, ManualDeletionMode mode,
                                   QString sourceRoot, ProtectionPolicy protection,
                                   ManualRemoteAccess* access, ExclusionPolicy exclusions,
                                   AppLanguage language, RemoteProtocol protocol,
                                   ManualTransferEventHandler report, std::stop_token stop) {
    auto inspecting =
        inspectDeletion(plan.side, plan.paths, sourceRoot, protection, access, exclusions, stop);
    const ManualDeletionPlan fresh = co_await inspecting;
    if (!sameTexts(fresh.paths, plan.paths) ||
        !sameTexts(fresh.protectedPaths, plan.protectedPaths) ||
        !sameTexts(fresh.mandatoryPreservedPaths, plan.mandatoryPreservedPaths) ||
        !sameTexts(fresh.excludedPreservedPaths, plan.excludedPreservedPaths) ||
        !sameEntries(fresh.entries, plan.entries))
        throw ManualTransferError::changed(plan.paths.isEmpty() ? QString() : plan.paths.first());

    QSet<QString> baseKept;
    for (const QStringList* list : {&plan.mandatoryPreservedPaths, &plan.excludedPreservedPaths})
        for (const QString& path : *list)
            baseKept.insert(unicode::nfc(path));
    QSet<QString> protectedSet;
    for (const QString& path : std::as_const(plan.protectedPaths))
        protectedSet.insert(unicode::nfc(path));
    if (mode == ManualDeletionMode::keepProtected)
        baseKept.unite(protectedSet);
    QSet<QString> fullKept = baseKept;
    for (const QString& path : std::as_const(baseKept))
        for (QString parent = parentOf(path); !parent.isEmpty(); parent = parentOf(parent))
            fullKept.insert(parent);

    QHash<QString, QString> failures;
    for (const QString& selected : std::as_const(plan.paths)) {
        throwIfStopRequested(stop);
        std::vector<FileSnapshot> removable;
        int keptCount = 0;
        bool isDirectory = false;
        bool first = true;
        for (const FileSnapshot& entry : plan.entries) {
            if (!insideOrEqual(entry.relativePath, selected))
                continue;
            if (first)
                isDirectory = entry.kind == SnapshotKind::directory;
            first = false;
            const QString key = unicode::nfc(entry.relativePath);
            if (baseKept.contains(key))
                ++keptCount;
            if (!fullKept.contains(key))
                removable.push_back(entry);
        }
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
            auto reporting =
                report(event(ManualTransferEvent::Skipped{selected, keptCount, total == 0}));
            co_await reporting;
        }
        if (removable.empty())
            continue;

        std::exception_ptr failure;
        int removed = 0;
        for (auto entry = removable.rbegin(); entry != removable.rend(); ++entry) {
            try {
                throwIfStopRequested(stop);
                const QString& p = entry->relativePath;
                const bool skipsProtection = mode == ManualDeletionMode::includeProtected &&
                                             protectedSet.contains(unicode::nfc(p));
                if (!skipsProtection) {
                    validateRelativePath(p);
                    if (isInternalItemPath(p) || !protection.allowsChange(p))
                        throw ManualTransferError::protectedPath(p);
                }
                if (isInternalItemPath(p))
                    throw ManualTransferError::protectedPath(p);
                const bool folder = entry->kind == SnapshotKind::directory;
                if (plan.side == ManualPaneSide::local) {
                    auto removing = [expected = *entry, sourceRoot, stop] {
                        removeLocalItemIfUnchanged(expected, sourceRoot, stop);
                    };
                    co_await m_pool.run(std::move(removing));
                } else if (!access) {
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
        if (!failure) {
            auto reporting = report(event(ManualTransferEvent::Succeeded{selected}));
            co_await reporting;
            continue;
        }
        if (isCancellation(failure))
            std::rethrow_exception(failure);
        throwIfStopRequested(stop);
        const QString message = manualTransferFailureMessage(failure, language, protocol,
                                                             OperationContext::fileOperation);
        failures.insert(selected, message);
        auto reporting = report(event(ManualTransferEvent::Failed{selected, message}));
        co_await reporting;
        if (classifyTransportError(failure))
            std::rethrow_exception(failure);
    }
    if (!failures.isEmpty())
        throw ManualTransferError(failures);
}

} // namespace vistrel
