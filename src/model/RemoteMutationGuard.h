#pragma once

#include "core/ValueNames.h"
#include "model/DestinationItemError.h"
#include "model/FileSnapshot.h"
#include "model/ManifestEntry.h"
#include "rules/ProtectionPolicy.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The checks that keep a destination from being changed on stale or unsafe information: the
// destination may have changed since the analysis that planned the change.
namespace vistrel {

// Set by the planner on a change whose destination file someone else changed or removed since
// the last verified transfer.
enum class RemoteConflict { modifiedSinceLastTransfer, deletedSinceLastTransfer };

inline constexpr auto remoteConflictNames =
    valueNames<RemoteConflict>({u"modifiedSinceLastTransfer", u"deletedSinceLastTransfer"});
inline constexpr auto allRemoteConflicts = remoteConflictNames.values();

QString rawValue(RemoteConflict conflict);
std::optional<RemoteConflict> remoteConflictFromRawValue(const QString& raw);

enum class RemoteMutationErrorCase {
    unresolvedConflict,
    changedAfterAnalysis,
    cannotVerify,
    replacementUnavailable
};

// A refused change of one destination item. The description is the French text for a server;
// the user message also has the wording for a local target folder.
class RemoteMutationError final
    : public DestinationItemError<RemoteMutationError, RemoteMutationErrorCase> {
public:
    static constexpr const char* familyName = "RemoteMutationError";

    using DestinationItemError::DestinationItemError;

    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
};

// Throws `cannotVerify` for a path that is malformed, holds a control character or names one
// of the program's own items. The empty path (the destination root) passes.
void validateRemoteMutationPath(const QString& relativePath);

// Compares the item seen at analysis time with the same item read again just before it is
// replaced or deleted. Only regular files with a digest can be compared, by size and digest: a
// modification date says nothing about the content. Throws `changedAfterAnalysis` or
// `cannotVerify`.
void verifyRemoteUnchanged(const std::optional<FileSnapshot>& expected,
                           const std::optional<FileSnapshot>& current, const QString& relativePath);

// Whether a scan may have to hash this destination item: a well-formed, unprotected regular
// file, under rules that are valid.
bool isVerificationCandidate(const FileSnapshot& remote, const ProtectionPolicy& policy);
// Whether a candidate, by the NFC form of its path, is a regular file in the source or was
// left by a verified transfer: the candidates a scan hashes.
bool isKnownToSourceOrManifest(const QString& key, const SnapshotsByPath& localSnapshots,
                               const ManifestEntriesByPath& manifest);

// The destination files whose content a scan must hash, in ascending code-point order of
// their NFC forms: well-formed, unprotected regular files that either exist as a regular file
// in the source or were left by a verified transfer. Every map is keyed by the NFC form of the
// path; the result holds the destination's own spellings. Nothing when the policy's rules are
// invalid.
QStringList remotePathsToVerify(const SnapshotsByPath& remoteSnapshots,
                                const SnapshotsByPath& localSnapshots,
                                const ManifestEntriesByPath& manifest,
                                const ProtectionPolicy& policy);

} // namespace vistrel
