/*
 * Pairs file uploads with the pending file deletions that stand in their way. Deletions are
 * indexed by NFC path; an upload then looks up its parent folders in that index and scans the
 * sorted keys for entries below its own path. The result holds copies of the changes and is keyed
 * by the upload's path as spelled, not by its NFC form.
 */
#include "transport/common/KindReplacements.h"

#include "core/Unicode.h"

#include <algorithm>

namespace vistrel {

QHash<QString, KindReplacement> kindReplacements(const ChangeSelection& pending) {
    QHash<QString, const SyncChange*> deletions;
    for (const SyncChange& change : pending)
        if (change.action == ChangeAction::delete_ && change.remote &&
            change.remote->kind == SnapshotKind::regularFile)
            deletions.insert(unicode::nfc(change.relativePath), &change);
    QHash<QString, KindReplacement> replacements;
    if (deletions.isEmpty())
        return replacements;
    // Sorted, the deletions below a folder "dir" are one run from "dir/" on.
    QStringList sorted = deletions.keys();
    std::sort(sorted.begin(), sorted.end());

    for (const SyncChange& upload : pending) {
        if ((upload.action != ChangeAction::add && upload.action != ChangeAction::modify) ||
            !upload.local || upload.local->kind != SnapshotKind::regularFile)
            continue;
        const QString path = unicode::nfc(upload.relativePath);
        KindReplacement replacement;
        // For "a/b/c.html" this looks up "a", then "a/b", but not the file's own path.
        for (qsizetype slash = path.indexOf(u'/'); slash > 0; slash = path.indexOf(u'/', slash + 1))
            if (const auto found = deletions.constFind(path.left(slash)); found != deletions.cend())
                replacement.deletions.push_back(**found);
        // Counted before the inner deletions are appended, so it also marks where they begin.
        replacement.ancestorFiles = qsizetype(replacement.deletions.size());

        // The slash keeps "dir.txt" and "dir2" out of the run for "dir".
        const QString prefix = path + u'/';
        std::vector<SyncChange> inside;
        for (auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), prefix);
             it != sorted.cend() && it->startsWith(prefix); ++it)
            inside.push_back(*deletions.value(*it));
        // Depth is the slash count: "dir/a/b" (2) goes before "dir/c" (1).
        std::stable_sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) {
            return a.relativePath.count(u'/') > b.relativePath.count(u'/');
        });
        replacement.deletions.insert(replacement.deletions.end(), inside.begin(), inside.end());
        if (!replacement.deletions.empty())
            replacements.insert(upload.relativePath, std::move(replacement));
    }
    return replacements;
}

} // namespace vistrel
