#pragma once

#include "core/Error.h"
#include "model/SyncProfile.h"
#include "platform/FolderBookmarks.h"

namespace vistrel::SourceBookmark {

// The bookmark of a profile's local folder no longer names that folder.
class BookmarkError final : public Error {
public:
    enum class Case { stale };
    explicit BookmarkError(Case errorCase = Case::stale)
        : m_case(errorCase) {}
    Case errorCase() const { return m_case; }
    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

private:
    Case m_case;
};

// The source folder a run reads: the bookmarked folder when the profile has a bookmark (a
// bookmark that no longer names the folder it was made for throws BookmarkError rather than
// send another folder's files), else the profile's path made absolute.
QString sourceFolder(const SyncProfile& profile, const FolderBookmarks& bookmarks);

} // namespace vistrel::SourceBookmark
