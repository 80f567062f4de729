#pragma once

#include "core/Error.h"
#include "model/SyncProfile.h"
#include "platform/FolderBookmarks.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <stop_token>

namespace vistrel {
class LocalIO;
}

namespace vistrel::SourceBookmark {

enum class BookmarkErrorCase {
    stale,
    // The look at the folder did not return within the stall limit (a network share or a
    // disk that stopped answering). The watchdog's error stays as the cause, for the
    // record only: it speaks of a target folder.
    unresponsive,
};

// The bookmark of a profile's local folder no longer names that folder, or could not be
// looked at.
class BookmarkError final
    : public ErrorFamily<BookmarkError, BookmarkErrorCase, ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "SourceBookmark.BookmarkError";
    static std::span<const CaseText> texts();

    explicit BookmarkError(Case errorCase = Case::stale, std::exception_ptr cause = nullptr)
        : ErrorFamily(errorCase, std::move(cause)) {}
    bool answersForItsCauses() const override { return true; }
};

// The source folder a run reads: the bookmarked folder when the profile has a bookmark (a
// bookmark that no longer names the folder it was made for throws BookmarkError rather than
// send another folder's files), else the profile's path made absolute. Blocks: for workers.
QString sourceFolder(const SyncProfile& profile, const FolderBookmarks& bookmarks);

// `sourceFolder` on the stall-watched local runner: a source on a share that stopped answering
// fails with BookmarkError::unresponsive once the stall limit has passed, and the awaiting
// thread runs on meanwhile.
QCoro::Task<QString> resolveSourceFolder(LocalIO& io, SyncProfile profile,
                                         std::shared_ptr<const FolderBookmarks> bookmarks,
                                         std::stop_token stop = {});

} // namespace vistrel::SourceBookmark
