#pragma once

#include "core/Json.h"
#include "model/ChangeAction.h"
#include "model/FileSnapshot.h"
#include "model/RemoteMutationGuard.h"
#include "rules/ProtectedArea.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// One entry of a plan. Within a plan the relative paths are distinct, so the path is the
// change's identity.
// The small members lie together: a plan holds one change per file of the tree.
struct SyncChange {
    QString relativePath;
    ChangeAction action = ChangeAction::identical;
    bool isSelected = false;
    // The legacy areas behind the protection of this path; empty for most changes.
    ProtectedAreaSet protectionAreas;
    std::optional<RemoteConflict> remoteConflict;
    std::optional<FileSnapshot> local;
    std::optional<FileSnapshot> remote;
    std::optional<QString> reason;
    // Where an addition goes: existing parent folders as the destination spells them, the
    // rest in NFC form. Without it the transports address the NFC form of the path.
    std::optional<QString> serverPath;

    const QString& id() const { return relativePath; }

    // Application order: every deletion comes after everything else, so a transfer that stops
    // early has removed nothing before the new content is in place; each group by path, in
    // code-point order of the NFC forms. Canonically equal paths are neither before nor after.
    static bool appliesBefore(const SyncChange& a, const SyncChange& b);

    // The enclosing file decides how the snapshots' dates are written.
    QJsonObject toJson(DateForm form = DateForm::referenceSeconds) const;
    static SyncChange fromJson(const JsonReader& reader,
                               DateForm form = DateForm::referenceSeconds);

    friend bool operator==(const SyncChange& a, const SyncChange& b);
};

size_t qHash(const SyncChange& change, size_t seed = 0);

// Whether the next transfer carries the change out: a selected addition, modification or
// deletion.
bool isPending(const SyncChange& change);
// What the next transfer carries out: the selected additions, modifications and deletions,
// in plan order.
std::vector<SyncChange> selectedPendingChanges(const std::vector<SyncChange>& plan);
// How many changes `selectedPendingChanges` would return, without copying them.
qsizetype countSelectedPendingChanges(const std::vector<SyncChange>& plan);
qsizetype countSelectedAdditions(const std::vector<SyncChange>& plan);
qsizetype countSelectedModifications(const std::vector<SyncChange>& plan);
qsizetype countSelectedDeletions(const std::vector<SyncChange>& plan);
// The local sizes of the selected additions and modifications; a change without a local
// snapshot counts 0.
qint64 selectedUploadBytes(const std::vector<SyncChange>& plan);

// Over the whole plan, selected or not.
qsizetype countAdditions(const std::vector<SyncChange>& plan);
qsizetype countModifications(const std::vector<SyncChange>& plan);
qsizetype countDeletions(const std::vector<SyncChange>& plan);
// The items shown and left alone: `protected` and `unmanagedRemote`.
qsizetype countProtected(const std::vector<SyncChange>& plan);

} // namespace vistrel
