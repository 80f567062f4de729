/*
 * Finds the folder a run reads from a profile, and words the two ways that can fail. The blocking
 * lookup holds the rules; the coroutine runs that same lookup on the local runner and turns a
 * stall there into this namespace's own error.
 */
#include "app/SourceBookmark.h"

#include "core/LocalizedText.h"
#include "local/files/LocalIO.h"
#include "model/LocalDestinationError.h"

#include <QDir>

namespace vistrel::SourceBookmark {

std::span<const BookmarkError::CaseText> BookmarkError::texts() {
    static constexpr CaseText table[] = {
        {Case::stale,
         QT_TRANSLATE_NOOP("Fr",
                           "L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau.")},
        {Case::unresponsive,
         QT_TRANSLATE_NOOP("Fr", "Le dossier local source ne répond pas : le disque ou le partage "
                                 "qui le contient est bloqué ou déconnecté. Vérifiez-le, puis "
                                 "réessayez.")},
    };
    // Static storage keeps the returned span valid after the call, and constexpr lets this check
    // run at build time.
    static_assert(listsEveryErrorCase(table));
    return table;
}

QString sourceFolder(const SyncProfile& profile, const FolderBookmarks& bookmarks) {
    // Without a bookmark, a relative path is taken from the process's working directory: "photos"
    // under /home/u gives /home/u/photos. Whether the folder exists is not checked.
    if (!profile.sourceBookmark)
        return QDir(profile.sourcePath).absolutePath();
    const ResolvedFolderBookmark resolved = bookmarks.resolve(*profile.sourceBookmark);
    if (resolved.isStale())
        throw BookmarkError(BookmarkError::Case::stale);
    return resolved.path;
}

QCoro::Task<QString> resolveSourceFolder(LocalIO& io, SyncProfile profile,
                                         std::shared_ptr<const FolderBookmarks> bookmarks,
                                         std::stop_token stop) {
    // The closure owns the profile and shares the bookmarks, since a blocked lookup can outlast
    // the wait for it.
    auto resolve = [profile = std::move(profile), bookmarks = std::move(bookmarks)](LocalWork&) {
        return sourceFolder(profile, *bookmarks);
    };
    // A stale bookmark's error belongs to another family, so it passes this handler unchanged.
    try {
        co_return co_await io.run(localStallTimeout, std::move(resolve), std::move(stop));
    } catch (const LocalDestinationError& error) {
        // The body throws no error of this family: this is the watchdog's verdict.
        if (error.errorCase() != LocalDestinationError::Case::volumeUnavailable)
            throw;
        throw BookmarkError(BookmarkError::Case::unresponsive, std::current_exception());
    }
}

} // namespace vistrel::SourceBookmark
