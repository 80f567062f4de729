#pragma once

#include "model/LocalVolumeIdentity.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

struct SyncProfile;

// What a stored folder bookmark names now.
struct ResolvedBookmark {
    QString path;
    // The path now names another object than the one chosen.
    bool isStale = false;
};

// Turns bookmark bytes into a folder; nothing when they cannot be resolved. The bookmark
// format belongs to the platform layer, which the composition root hands in here.
// `allowsMounting`: the application folder may wake a volume, a target or source may not.
using BookmarkResolver =
    std::function<std::optional<ResolvedBookmark>(const QByteArray& bookmark, bool allowsMounting)>;

// The folders one operation on a local target works with, resolved from the profile.
struct LocalTarget {
    QString path;
    // The profile's stored identity of the target's volume, unchanged.
    std::optional<LocalVolumeIdentity> volume;
    std::optional<QString> sourceFolder;
    std::optional<QString> appFilesFolder;

    // Throws `LocalDestinationError`: `targetNotChosen`, `volumeUnavailable`,
    // `targetAuthorizationExpired`, `sourceUnavailable` (only when `requiresSource`),
    // `appFilesUnavailable`. `appFilesRootBookmark` is the stored bookmark of the
    // application folder, if any.
    static LocalTarget resolve(const SyncProfile& profile, bool requiresSource,
                               const BookmarkResolver& resolveBookmark,
                               const std::optional<QByteArray>& appFilesRootBookmark);
};

} // namespace vistrel
