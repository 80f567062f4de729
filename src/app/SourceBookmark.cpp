#include "app/SourceBookmark.h"

#include "core/LocalizedText.h"

#include <QDir>

namespace vistrel::SourceBookmark {

QString BookmarkError::description() const {
    return Fr::text("L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau.");
}

QString BookmarkError::debugDescription() const {
    return QStringLiteral("SourceBookmark.BookmarkError.stale");
}

std::optional<QString> BookmarkError::userMessage(bool, AppLanguage language,
                                                  const TranslationTables& tables) const {
    return localizedText(description(), language, tables);
}

QString sourceFolder(const SyncProfile& profile, const FolderBookmarks& bookmarks) {
    if (!profile.sourceBookmark)
        return QDir(profile.sourcePath).absolutePath();
    const ResolvedFolderBookmark resolved = bookmarks.resolve(*profile.sourceBookmark);
    if (resolved.isStale())
        throw BookmarkError(BookmarkError::Case::stale);
    return resolved.path;
}

} // namespace vistrel::SourceBookmark
