/*
 * Guards paths, names and snapshots by throwing on the first rule broken, so callers go on only
 * when a check returns. Path checks build on validateRelativePath, and comparisons of spelling use
 * Unicode canonical forms.
 */
#include "model/PathSafety.h"

#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "model/ManualDeploymentError.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"

#include <QSet>

#include <algorithm>

namespace vistrel {

void validateRelativePath(const QString& path, bool allowsEmpty) {
    if (!isValidRelativePath(path, allowsEmpty))
        throw ManualTransferError::invalidPath(path);
}

QStringList normalizedSelection(const QStringList& paths) {
    // The whole list is checked before any work, so one bad path refuses the selection even if it
    // would have been dropped as a duplicate.
    for (const QString& path : paths)
        validateRelativePath(path);

    // Keyed by the NFC form; the first spelling met stays.
    QSet<QString> seen;
    std::vector<std::pair<QString, QString>> unique; // NFC form, spelling
    for (const QString& path : paths) {
        const QString key = unicode::nfc(path);
        if (!seen.contains(key)) {
            seen.insert(key);
            unique.emplace_back(key, path);
        }
    }
    // Sorting does not put a folder right before its contents: "a", "a.txt", "a/b" is the order,
    // since "." precedes "/". That is why the loop below looks up prefixes instead of comparing
    // neighbours.
    std::sort(unique.begin(), unique.end(), [](const auto& a, const auto& b) {
        return unicode::compareCanonicalCodePoints(a.first, b.first) < 0;
    });

    // A path is dropped when one of its folder prefixes was selected too. "/" cannot take part
    // in a composition, so the prefixes of an NFC form are themselves NFC forms.
    QStringList kept;
    for (const auto& [key, spelling] : unique) {
        // For "a/b/c" the lookups are "a", then "a/b". With "a" selected, both "a/b" and "a/b/c"
        // are dropped.
        bool inside = false;
        for (qsizetype slash = key.indexOf(u'/'); slash >= 0 && !inside;
             slash = key.indexOf(u'/', slash + 1))
            inside = seen.contains(key.first(slash));
        if (!inside)
            kept.append(spelling);
    }
    return kept;
}

QString validateItemName(const QString& name) {
    // Trimmed before the tests, so " .. " is refused as "..". The limit counts bytes: 128
    // precomposed "é" take 256 and are refused.
    const QString trimmed = unicode::trimmedWhitespaceAndNewlines(name);
    if (trimmed.isEmpty() || trimmed == u"." || trimmed == u".." || trimmed.contains(u'/') ||
        trimmed.contains(u'\\') || trimmed.toUtf8().size() > 255 ||
        unicode::containsControlCharacters(trimmed))
        throw ManualDeploymentError(ManualDeploymentError::Case::invalidItemName);
    return trimmed;
}

void ensureSnapshotUnchanged(const FileSnapshot& expected, const FileSnapshot& current) {
    // An expected digest with none in the current snapshot counts as a change.
    const bool unchanged = expected.kind == current.kind && expected.size == current.size &&
                           expected.modifiedAt == current.modifiedAt &&
                           (!expected.sha256 || expected.sha256 == current.sha256);
    if (!unchanged)
        throw ManualTransferError::changed(expected.relativePath);
}

bool isDigestText(const QString& text) {
    // Upper-case digits are refused, as digests are compared as exact text.
    return text.size() == 64 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

void validateVerifiableTarget(const QString& path, const std::optional<FileSnapshot>& expected) {
    validateRelativePath(path);
    if (isInternalItemPath(path))
        throw ManualTransferError::protectedPath(path);
    // Without a snapshot, only the path rules apply.
    if (!expected)
        return;
    const bool recognisable = unicode::canonicallyEqual(expected->relativePath, path) &&
                              expected->kind == SnapshotKind::regularFile && expected->size >= 0 &&
                              expected->sha256 && isDigestText(*expected->sha256);
    if (!recognisable)
        throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, path);
}

} // namespace vistrel
