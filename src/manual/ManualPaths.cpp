/*
 * Splits, joins and compares "/"-separated relative paths, and builds the policies that decide
 * what a manual operation may touch. Comparisons treat canonically equivalent spellings as one
 * name, while joins and cuts keep the spelling they are given. Paths are not validated here.
 */
#include "manual/ManualPaths.h"

#include "core/Unicode.h"
#include "rules/ProtectedArea.h"

#include <QTextBoundaryFinder>

namespace vistrel::manualpaths {

QString parentOf(const QString& path) {
    QStringList pieces = path.split(u'/', Qt::SkipEmptyParts);
    // An empty path or "/" leaves no pieces, and removeLast() must not run on an empty list.
    if (!pieces.isEmpty())
        pieces.removeLast();
    return pieces.join(u'/');
}

QString childOf(const QString& parent, const QString& name) {
    return parent.isEmpty() ? name : parent + u'/' + name;
}

QString lastComponentOf(const QString& path) {
    return path.section(u'/', -1, -1, QString::SectionSkipEmpty);
}

bool liesDirectlyIn(const QString& entry, const QString& folder) {
    return unicode::canonicallyEqual(parentOf(entry), folder);
}

// The result points into `entries`, so it is valid only while that vector lives unchanged; null
// when nothing matches.
const FileSnapshot* findEntry(const std::vector<FileSnapshot>& entries, const QString& path) {
    for (const FileSnapshot& entry : entries)
        if (unicode::canonicallyEqual(entry.relativePath, path))
            return &entry;
    return nullptr;
}

const FileSnapshot* findEntryPreferringExact(const std::vector<FileSnapshot>& entries,
                                             const QString& path) {
    // A full exact pass comes first: a listing can hold both spellings of a name, and the
    // equivalent one may stand earlier.
    for (const FileSnapshot& entry : entries)
        if (entry.relativePath == path)
            return &entry;
    return findEntry(entries, path);
}

QString dropLeadingCharacters(const QString& path, const QString& prefix) {
    qsizetype remaining = unicode::graphemeCount(prefix);
    if (remaining == 0)
        return path;
    // Counts graphemes, not code units, as a decomposed "é" takes two units and a composed one
    // takes one. "docs/a.txt" without "docs" gives "/a.txt", its slash kept for appending to a
    // destination.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, path);
    while (remaining > 0 && boundaries.toNextBoundary() >= 0)
        --remaining;
    const qsizetype position = boundaries.position();
    // The position is -1 once the finder runs past the end, when `path` has fewer characters than
    // `prefix`.
    return position < 0 ? QString() : path.mid(position);
}

ExclusionPolicy destinationExclusions(const SyncProfile& profile) {
    return profile.showsRemoteExcludedItems ? ExclusionPolicy()
                                            : ExclusionPolicy(profile.exclusionRules);
}

ProtectionPolicy unrestrictedProtection() {
    // An empty rule list rather than the legacy areas all unlocked: both allow every valid path
    // outside the program's items, but the areas would be matched against every prefix of
    // every path for nothing, thousands of times on the caller's thread in a large transfer.
    return ProtectionPolicy(
        std::vector<ProtectionRule>{},
        std::set<ProtectedArea>(allProtectedAreas.begin(), allProtectedAreas.end()));
}

bool holdsUnlockedItem(const ProtectionPolicy& protection, const QString& folder) {
    // The closing slash keeps "ab/c" from counting as inside "a", and leaves out the folder
    // itself.
    const QString prefix = unicode::nfc(folder) + u'/';
    for (const SessionPathProtectionOverride& item : protection.sessionPathOverrides())
        if (!item.isProtected && unicode::nfc(item.relativePath).startsWith(prefix))
            return true;
    return false;
}

} // namespace vistrel::manualpaths
