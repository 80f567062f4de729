/*
 * Turns the bookmarks stored in a profile into the folders of one operation. `resolve` settles the
 * target first, then the source through `optionalSource`, then the application folder, and throws
 * at the first one that fails, so a problem with the target hides the others.
 */
#include "local/LocalTarget.h"

#include "model/LocalDestinationError.h"
#include "model/SyncProfile.h"

namespace vistrel {

namespace {

using Case = LocalDestinationError::Case;

// Gives nothing instead of throwing, since only the caller knows whether a source is required.
// `sourcePath` serves only profiles without a source bookmark.
std::optional<QString> optionalSource(const SyncProfile& profile,
                                      const BookmarkResolver& resolveBookmark) {
    if (profile.sourceBookmark) {
        const auto resolved = resolveBookmark(*profile.sourceBookmark, false);
        if (!resolved || resolved->isStale)
            return std::nullopt;
        return resolved->path;
    }
    if (profile.sourcePath.isEmpty())
        return std::nullopt;
    return profile.sourcePath;
}

} // namespace

LocalTarget LocalTarget::resolve(const SyncProfile& profile, bool requiresSource,
                                 const BookmarkResolver& resolveBookmark,
                                 const std::optional<QByteArray>& appFilesRootBookmark) {
    if (!profile.targetBookmark)
        throw LocalDestinationError(Case::targetNotChosen);
    const auto target = resolveBookmark(*profile.targetBookmark, false);
    if (!target)
        throw LocalDestinationError(Case::volumeUnavailable);
    if (target->isStale)
        throw LocalDestinationError(Case::targetAuthorizationExpired);

    // A required source must resolve: with a bookmark, through it only (its path is not
    // tried as a way round a stale one).
    const std::optional<QString> source = optionalSource(profile, resolveBookmark);
    if (requiresSource && !source)
        throw LocalDestinationError(Case::sourceUnavailable);

    // Needed by every operation, whatever `requiresSource` says. A missing, unresolved or stale
    // bookmark and a relative path all end in the same error.
    std::optional<QString> appFiles;
    if (appFilesRootBookmark) {
        const auto resolved = resolveBookmark(*appFilesRootBookmark, true);
        if (resolved && !resolved->isStale && resolved->path.startsWith(u'/'))
            appFiles = resolved->path;
    }
    if (!appFiles)
        throw LocalDestinationError(Case::appFilesUnavailable);

    // `source` may be empty here when it was not required; `LocalSession` then leaves out its
    // source tests.
    return LocalTarget{target->path, profile.targetVolume, source, appFiles};
}

} // namespace vistrel
