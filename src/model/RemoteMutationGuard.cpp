/*
 * Chooses the destination files a scan has to hash, and refuses changes to items that cannot be
 * shown to be unchanged. remotePathsToVerify filters the scan's snapshots through
 * isVerificationCandidate and then isKnownToSourceOrManifest. For a change,
 * validateRemoteMutationPath checks the path and verifyRemoteUnchanged compares the earlier
 * snapshot with a new one; both refuse by throwing RemoteMutationError, which words its own
 * message. The two halves meet in the digest: a file snapshot that reaches the comparison without
 * one is refused.
 */
#include "model/RemoteMutationGuard.h"

#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "model/MessageFormat.h"

#include <QStringTokenizer>

#include <algorithm>
#include <vector>

namespace vistrel {

namespace {

// The tokenizer keeps empty pieces, so "a//b" is caught as well as "a/../b", while names such as
// "..a" pass. Both callers deal with the empty path themselves.
bool hasMalformedPiece(const QString& path) {
    for (QStringView piece : QStringTokenizer(path, u'/')) {
        if (piece.isEmpty() || piece == u"." || piece == u"..")
            return true;
    }
    return false;
}

// Where the policy has rules, they alone decide and the unlocked areas are not consulted here.
// Otherwise the prefixes of the path are tested against the protected areas, so an item is
// protected through a folder above it.
bool isProtected(const QString& path, const ProtectionPolicy& policy) {
    if (policy.rules())
        return !policy.matchingRules(path).empty();
    const auto& unlocked = policy.temporarilyUnlocked();
    for (const QString& prefix : ProtectionPolicy::pathPrefixes(path)) {
        for (ProtectedArea area : allProtectedAreas) {
            // Unlocking one area does not free a path that another, still locked area matches.
            if (!unlocked.contains(area) && areaMatches(area, prefix))
                return true;
        }
    }
    return false;
}

} // namespace

QString rawValue(RemoteConflict conflict) {
    return remoteConflictNames.nameOf(conflict);
}

std::optional<RemoteConflict> remoteConflictFromRawValue(const QString& raw) {
    return remoteConflictNames.parse(raw);
}

std::optional<QString> RemoteMutationError::userMessage(bool isLocal, AppLanguage language,
                                                        const TranslationTables& tables) const {
    QString format;
    // Only the first two cases word the message differently for a local folder; the other two
    // ignore isLocal. A new case needs a branch here, or its format stays empty.
    switch (errorCase()) {
    case Case::unresolvedConflict:
        format = isLocal
                     ? localizedText(Fr::text("Une modification dans le dossier local cible doit "
                                              "être arbitrée pour « %@ » avant le transfert."),
                                     language, tables)
                     : localizedText(Fr::text("Une modification distante doit être arbitrée pour "
                                              "« %@ » avant le transfert."),
                                     language, tables);
        break;
    case Case::changedAfterAnalysis:
        format = isLocal
                     ? localizedText(Fr::text("« %@ » a changé dans le dossier local cible depuis "
                                              "l’analyse. Aucune nouvelle modification n’a été "
                                              "appliquée à ce fichier. Relancez l’analyse."),
                                     language, tables)
                     : localizedText(Fr::text("« %@ » a changé sur le serveur depuis l’analyse. "
                                              "Aucune nouvelle modification n’a été appliquée à ce "
                                              "fichier. Relancez l’analyse."),
                                     language, tables);
        break;
    case Case::cannotVerify:
        format = localizedText(Fr::text("L’état de « %@ » ne peut pas être vérifié de façon "
                                        "fiable. L’opération a été bloquée. Relancez l’analyse."),
                               language, tables);
        break;
    case Case::replacementUnavailable:
        format = localizedText(Fr::text("Le serveur ne permet pas le remplacement sécurisé de "
                                        "« %@ ». Le fichier existant n’a pas été supprimé."),
                               language, tables);
        break;
    }
    // The path is filled in after the language is chosen, so a translation has to keep the %@
    // placeholder.
    return formatMessage(format, relativePath());
}

void validateRemoteMutationPath(const QString& relativePath) {
    const QString& path = relativePath;
    // The empty path skips the shape tests because it stands for the destination root; "/a", "a/"
    // and "a/./b" are refused.
    const bool malformed = !path.isEmpty() && (path.startsWith(u'/') || path.endsWith(u'/') ||
                                               hasMalformedPiece(path));
    if (malformed || unicode::containsControlCharacters(path) || isInternalItem(path))
        throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, path);
}

void verifyRemoteUnchanged(const std::optional<FileSnapshot>& expected,
                           const std::optional<FileSnapshot>& current,
                           const QString& relativePath) {
    // Absent both times means nothing changed, for example a new file whose place is still free.
    if (!expected && !current)
        return;
    // The item appeared or vanished in between. This test must also come before the next ones,
    // which dereference both snapshots.
    if (!expected || !current)
        throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, relativePath);
    // A folder, another kind of item or a missing digest on either side leaves nothing to compare,
    // so the change is refused rather than assumed harmless.
    if (expected->kind != SnapshotKind::regularFile || current->kind != SnapshotKind::regularFile ||
        !expected->sha256 || !current->sha256)
        throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, relativePath);
    // Sizes 10 and 12 differ at once; equal sizes still need equal digests. A file with only a new
    // date passes.
    if (expected->size != current->size || *expected->sha256 != *current->sha256)
        throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, relativePath);
}

bool isVerificationCandidate(const FileSnapshot& remote, const ProtectionPolicy& policy) {
    const QString& path = remote.relativePath;
    // Tests the shape more strictly than validateRemoteMutationPath: the empty path and any
    // backslash are out too. A failure here only leaves the file out of the hashing and throws
    // nothing.
    if (policy.hasInvalidRules() || path.isEmpty() || path.startsWith(u'/') ||
        path.endsWith(u'/') || path.contains(u'\\') || unicode::containsControlCharacters(path) ||
        hasMalformedPiece(path) || isInternalItemPath(path))
        return false;
    return remote.kind == SnapshotKind::regularFile && !isProtected(path, policy);
}

bool isKnownToSourceOrManifest(const QString& key, const SnapshotsByPath& localSnapshots,
                               const ManifestEntriesByPath& manifest) {
    const auto local = localSnapshots.constFind(key);
    // A local folder under the same key does not count, but a manifest entry is enough by itself,
    // even when the source no longer has the file.
    return (local != localSnapshots.cend() && local->kind == SnapshotKind::regularFile) ||
           manifest.contains(key);
}

QStringList remotePathsToVerify(const SnapshotsByPath& remoteSnapshots,
                                const SnapshotsByPath& localSnapshots,
                                const ManifestEntriesByPath& manifest,
                                const ProtectionPolicy& policy) {
    if (policy.hasInvalidRules())
        return {};
    // Iterators keep key and value together: sorting needs the NFC key, the result the
    // destination's spelling. They stay valid because the map is not changed here.
    std::vector<SnapshotsByPath::const_iterator> kept;
    for (auto it = remoteSnapshots.cbegin(); it != remoteSnapshots.cend(); ++it) {
        // The path and policy tests come first, so an item known to the source is still left out
        // when it is protected.
        if (!isVerificationCandidate(it.value(), policy))
            continue;
        if (isKnownToSourceOrManifest(it.key(), localSnapshots, manifest))
            kept.push_back(it);
    }
    // The keys are NFC forms already.
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return unicode::codePointLess(a.key(), b.key());
    });
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(kept.size()));
    for (const auto& it : kept)
        paths.append(it.value().relativePath);
    return paths;
}

} // namespace vistrel
