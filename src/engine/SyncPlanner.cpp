#include "engine/SyncPlanner.h"

#include "core/LocalizedText.h"
#include "core/MemoryUse.h"
#include "core/Unicode.h"
#include "engine/EngineLog.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace vistrel {

namespace {

// A path of either map: the entries of 100,000 files live beside both maps and the plan.
struct PathEntry {
    // The key held by one of the maps.
    const QString* path;
    const FileSnapshot* local;
    const FileSnapshot* remote;
};

// A path of the plan once the maps it came from are gone: its NFC key, and where its
// snapshots lie in each side's list.
struct PlannerSidedPath {
    QString path;
    qsizetype local = -1;
    qsizetype remote = -1;
};

// How many changes are made between two returns of the memory the sides' snapshots left.
constexpr std::size_t plannerReleaseEvery = 16384;

// A text of its own, not a share of one made on another thread.
QString plannerOwnText(const QString& text) {
    return QString(text.constData(), text.size());
}

// Every path of either map, in code-point order of the NFC keys.
std::vector<PathEntry> plannerSortedEntries(const SnapshotsByPath& local,
                                            const SnapshotsByPath& remote) {
    qsizetype remoteOnly = 0;
    for (auto it = remote.cbegin(); it != remote.cend(); ++it)
        remoteOnly += local.contains(it.key()) ? 0 : 1;
    std::vector<PathEntry> entries;
    entries.reserve(static_cast<std::size_t>(local.size() + remoteOnly));
    for (auto it = local.cbegin(); it != local.cend(); ++it) {
        const auto match = remote.constFind(it.key());
        entries.push_back(
            {&it.key(), &it.value(), match == remote.cend() ? nullptr : &match.value()});
    }
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        if (!local.contains(it.key()))
            entries.push_back({&it.key(), nullptr, &it.value()});
    }
    std::sort(entries.begin(), entries.end(), [](const PathEntry& a, const PathEntry& b) {
        // Both are keys, normalised once when the maps were filled.
        return unicode::codePointLess(*a.path, *b.path);
    });
    return entries;
}

// What the transfer will skip (identical, protected, the destination's own) is named here,
// once per analysis; the transport names what it placed.
void logPlannedChanges(const std::vector<SyncChange>& changes) {
    if (!engineLog().isDebugEnabled())
        return;
    for (const SyncChange& change : changes)
        qCDebug(engineLog).noquote() << "planned" << rawValue(change.action) << change.relativePath
                                     << change.reason.value_or(QString());
}

constexpr double dateTolerance = 2.0;

bool hasKind(const FileSnapshot* snapshot, SnapshotKind kind) {
    return snapshot && snapshot->kind == kind;
}

ChangeAction compareContents(const FileSnapshot& local, const FileSnapshot& remote) {
    if (local.sha256) {
        if (remote.sha256 && *remote.sha256 == *local.sha256)
            return ChangeAction::identical;
        return ChangeAction::modify;
    }
    if (remote.sha256)
        return ChangeAction::modify;
    if (local.size == remote.size && local.modifiedAt && remote.modifiedAt &&
        std::abs(local.modifiedAt->secondsSince(*remote.modifiedAt)) <= dateTolerance)
        return ChangeAction::identical;
    return ChangeAction::modify;
}

QString protectionReason(const QString& path, const ProtectionPolicy& policy,
                         const std::set<ProtectedArea>& areas) {
    QStringList names;
    if (policy.rules()) {
        for (const ProtectionRule& rule : policy.matchingRules(path))
            names.append(rule.name);
    } else {
        names = SyncPlanner::legacyAreaNames(areas);
    }
    std::stable_sort(names.begin(), names.end(), unicode::canonicalLess);
    return Fr::text("Protection active : ") + names.join(QStringLiteral(", "));
}

// The nearest proper ancestor of the path whose container key was reported unscanned.
std::optional<QString> unscannedAncestor(const QString& ownKey,
                                         const UnscannedContainers& containers) {
    qsizetype slash = ownKey.lastIndexOf(u'/');
    while (slash > 0) {
        QString ancestor = ownKey.left(slash);
        if (containers.contains(ancestor))
            return ancestor;
        slash = ownKey.lastIndexOf(u'/', slash - 1);
    }
    return std::nullopt;
}

} // namespace

QString containerKey(const QString& nfcPath, bool namesIgnoreCase) {
    return namesIgnoreCase ? nfcPath.toCaseFolded() : nfcPath;
}

QString resolveServerPath(const QString& path, const ServerFolderSpellings& serverFolderSpellings) {
    const QStringList components = path.split(u'/');
    QString result;
    QString canonical; // the NFC form of `result`, the key of the spellings
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString component = unicode::nfc(components.at(i));
        if (!result.isEmpty()) {
            result.append(u'/');
            canonical.append(u'/');
        }
        result.append(component);
        canonical.append(component);
        if (i + 1 < components.size()) {
            const auto spelling = serverFolderSpellings.constFind(canonical);
            if (spelling != serverFolderSpellings.cend())
                result = spelling.value();
        }
    }
    return result;
}

QStringList SyncPlanner::legacyAreaNames(const std::set<ProtectedArea>& areas) {
    QStringList names;
    for (ProtectedArea area : areas)
        names.append(displayName(area));
    return names;
}

UnscannedContainers SyncPlanner::unscannedContainers(const SnapshotsByPath& remote,
                                                     const ProtectionPolicy& policy,
                                                     PlanDestination destination) {
    const bool isLocalTarget = destination.isLocalTarget;
    UnscannedContainers containers;
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        const FileSnapshot& snapshot = it.value();
        bool blockedByLinkOrMount = false;
        if (snapshot.kind == SnapshotKind::directory) {
            // A local target's scan enters every folder that may change or holds an item
            // freed for the session; one it reports unentered must be a link or a mount.
            blockedByLinkOrMount =
                isLocalTarget && policy.allowsTransportChange(snapshot.relativePath);
        } else if (snapshot.kind == SnapshotKind::symbolicLink && isLocalTarget) {
            blockedByLinkOrMount = true;
        } else {
            continue;
        }
        containers.insert(containerKey(it.key(), destination.namesIgnoreCase),
                          blockedByLinkOrMount);
    }
    return containers;
}

std::vector<SyncChange> SyncPlanner::plan(const PlanInputs& inputs) const {
    const std::vector<PathEntry> entries = plannerSortedEntries(inputs.local, inputs.remote);
    const UnscannedContainers containers =
        unscannedContainers(inputs.remote, inputs.policy, inputs.destination);
    const PlanChangeContext context{inputs.policy, inputs.destination, containers, inputs.manifest,
                                    inputs.serverFolderSpellings};
    std::vector<SyncChange> changes;
    changes.reserve(entries.size());
    for (const PathEntry& entry : entries) {
        changes.push_back(planChange(*entry.path, entry.local, entry.remote, context));
    }
    logPlannedChanges(changes);
    return changes;
}

std::vector<SyncChange> SyncPlanner::planTaking(PlanTakingInputs inputs) const {
    SnapshotsByPath& local = inputs.local;
    SnapshotsByPath& remote = inputs.remote;
    ManifestEntriesByPath& manifest = inputs.manifest;
    const ProtectionPolicy& policy = inputs.policy;
    const ServerFolderSpellings& serverFolderSpellings = inputs.serverFolderSpellings;
    const PlanDestination destination = inputs.destination;
    const UnscannedContainers containers = unscannedContainers(remote, policy, destination);
    const PlanChangeContext context{policy, destination, containers, manifest,
                                    serverFolderSpellings};
    std::vector<PlannerSidedPath> paths;
    // Taken from the front as the changes are made, a few snapshots to a block, so that the
    // plan grows into the room they leave.
    std::deque<FileSnapshot> localSide;
    std::deque<FileSnapshot> remoteSide;
    {
        const std::vector<PathEntry> entries = plannerSortedEntries(local, remote);
        paths.reserve(entries.size());
        for (const PathEntry& entry : entries) {
            PlannerSidedPath sided{plannerOwnText(*entry.path)};
            if (entry.local) {
                FileSnapshot snapshot = *entry.local;
                snapshot.relativePath = snapshot.relativePath == sided.path
                                            ? sided.path
                                            : plannerOwnText(snapshot.relativePath);
                sided.local = qsizetype(localSide.size());
                localSide.push_back(std::move(snapshot));
            }
            paths.push_back(std::move(sided));
        }
        // The entries still point into the destination's map, never again into this one.
        local = {};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].remote)
                continue;
            PlannerSidedPath& sided = paths[i];
            FileSnapshot snapshot = *entries[i].remote;
            // Mostly spelled as the source spells it.
            const QString& spelling =
                sided.local >= 0 ? localSide[std::size_t(sided.local)].relativePath : sided.path;
            snapshot.relativePath = snapshot.relativePath == spelling
                                        ? spelling
                                        : plannerOwnText(snapshot.relativePath);
            sided.remote = qsizetype(remoteSide.size());
            remoteSide.push_back(std::move(snapshot));
        }
    }
    remote = {};
    // A shared manifest would be copied whole by the first change; it then keeps its texts.
    if (manifest.isDetached()) {
        for (const PlannerSidedPath& sided : paths) {
            const auto entry = manifest.find(sided.path);
            if (entry == manifest.end())
                continue;
            const QString& spelling =
                sided.local >= 0 ? localSide[std::size_t(sided.local)].relativePath : sided.path;
            if (entry->relativePath == spelling)
                entry->relativePath = spelling;
            // An equal text hashes and compares as the key did, so the table stays as it was.
            if (entry.key() == sided.path)
                const_cast<QString&>(entry.key()) = sided.path;
        }
    }
    releaseFreedMemory();

    std::vector<SyncChange> changes;
    changes.reserve(paths.size());
    for (const PlannerSidedPath& sided : paths) {
        // Each side's snapshots lie in plan order: the next one is always at the front.
        const FileSnapshot* own = sided.local >= 0 ? &localSide.front() : nullptr;
        const FileSnapshot* theirs = sided.remote >= 0 ? &remoteSide.front() : nullptr;
        changes.push_back(planChange(sided.path, own, theirs, context));
        if (own)
            localSide.pop_front();
        if (theirs)
            remoteSide.pop_front();
        if (changes.size() % plannerReleaseEvery == 0)
            releaseFreedMemory();
    }
    logPlannedChanges(changes);
    return changes;
}

SyncChange SyncPlanner::planChange(const QString& path, const FileSnapshot* local,
                                   const FileSnapshot* remote,
                                   const PlanChangeContext& context) const {
    const ProtectionPolicy& policy = context.policy;
    const bool isLocalTarget = context.destination.isLocalTarget;
    const bool namesIgnoreCase = context.destination.namesIgnoreCase;
    const UnscannedContainers& unscannedContainers = context.unscannedContainers;
    const ManifestEntriesByPath& manifest = context.manifest;
    SyncChange change;
    change.relativePath = local ? local->relativePath : remote->relativePath;
    if (local)
        change.local = *local;
    if (remote)
        change.remote = *remote;
    // A file deployed before reads the same on both sides: the plan then holds its path and
    // its digest once, not once per scan.
    if (local && remote) {
        if (change.remote->relativePath == change.local->relativePath)
            change.remote->relativePath = change.local->relativePath;
        if (change.remote->sha256 && change.local->sha256 &&
            *change.remote->sha256 == *change.local->sha256)
            change.remote->sha256 = change.local->sha256;
    }
    const QString& spelling = change.relativePath;

    if (hasKind(local, SnapshotKind::symbolicLink) || hasKind(remote, SnapshotKind::symbolicLink)) {
        change.action = ChangeAction::protected_;
        change.protectionAreas = policy.protectionAreas(spelling);
        change.reason =
            isLocalTarget
                ? Fr::text("Les liens symboliques ne sont jamais copiés automatiquement.")
                : Fr::text("Les liens symboliques ne sont jamais publiés automatiquement.");
        return change;
    }

    if (!policy.allowsChange(spelling)) {
        change.action = ChangeAction::protected_;
        change.protectionAreas = policy.protectionAreas(spelling);
        change.reason = protectionReason(spelling, policy, change.protectionAreas);
        return change;
    }

    // Most analyses report no unscanned container, and then no path pays for the walk.
    if (!unscannedContainers.isEmpty()) {
        const QString ownKey = containerKey(path, namesIgnoreCase);
        std::optional<QString> key = unscannedAncestor(ownKey, unscannedContainers);
        if (!key &&
            (hasKind(local, SnapshotKind::directory) || hasKind(remote, SnapshotKind::directory)))
            key = ownKey;
        if (key) {
            change.action = ChangeAction::protected_;
            change.reason =
                unscannedContainers.value(*key, false)
                    ? Fr::text("Sous un lien symbolique ou un disque monté dans le dossier local "
                               "cible : jamais copié.")
                    : Fr::text("Ce dossier a été ignoré pendant l’analyse. Lancez une nouvelle "
                               "analyse après avoir modifié les protections.");
            return change;
        }
    }

    if (local && remote) {
        change.action = compareContents(*local, *remote);
    } else if (local) {
        change.action = ChangeAction::add;
        QString serverPath = resolveServerPath(spelling, context.serverFolderSpellings);
        // Mostly the path itself, which the change already holds.
        change.serverPath = serverPath == spelling ? spelling : std::move(serverPath);
    } else if (manifest.contains(path)) {
        change.action = ChangeAction::delete_;
    } else {
        change.action = ChangeAction::unmanagedRemote;
        change.reason = isLocalTarget
                            ? Fr::text("Fichier présent uniquement dans le dossier local cible et "
                                       "jamais géré par Vistrel.")
                            : Fr::text("Fichier présent uniquement sur le serveur et jamais géré "
                                       "par Vistrel.");
        return change;
    }
    if (!isMutation(change.action))
        return change;

    // A managed file counts as untouched on the destination only when its digest there is the
    // one the last verified transfer sent; anything else waits for the user's decision.
    const auto entry = manifest.constFind(path);
    if (entry == manifest.cend()) {
        change.isSelected = true;
    } else if (!remote) {
        change.remoteConflict = RemoteConflict::deletedSinceLastTransfer;
    } else if (remote->sha256 && *remote->sha256 == entry->localSHA256) {
        change.isSelected = true;
    } else {
        change.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    }
    return change;
}

} // namespace vistrel
