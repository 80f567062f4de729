#pragma once

#include "core/Error.h"

#include <QString>
#include <QtGlobal>

#include <chrono>

namespace vistrel {

// The most a listing of one server folder may bring: FTP's reply (counted on the wire) and
// SFTP's entries (counted as they are held) alike.
inline constexpr qint64 remoteListingSizeLimit = 67'108'864;
// How long one folder's listing may take in all, however steadily its bytes arrive.
inline constexpr std::chrono::milliseconds remoteListingDeadline{120000};

enum class RemoteListingErrorCase { tooLarge, timedOut };

// A folder's listing the server never finishes within the bounds: `tooLarge`, past
// `remoteListingSizeLimit`; `timedOut`, past the listing's deadline. Nothing of the listing is
// used. Neither is a network failure that trying again would mend, so the family words its own
// message, naming the folder.
class RemoteListingError final : public ErrorFamily<RemoteListingError, RemoteListingErrorCase> {
public:
    static constexpr const char* familyName = "RemoteListingError";

    // `folder`: the scan's relative folder, or the server path where there is none.
    static RemoteListingError tooLarge(QString folder) {
        return RemoteListingError(Case::tooLarge, std::move(folder));
    }
    static RemoteListingError timedOut(QString folder) {
        return RemoteListingError(Case::timedOut, std::move(folder));
    }

    const QString& folder() const { return m_folder; }
    // The same error about the folder as the caller names it.
    RemoteListingError inFolder(QString folder) const {
        return RemoteListingError(errorCase(), std::move(folder));
    }

    QString description() const override;
    std::optional<QString> debugPayload() const { return m_folder; }
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

private:
    RemoteListingError(Case errorCase, QString folder)
        : ErrorFamily(errorCase)
        , m_folder(std::move(folder)) {}

    QString m_folder;
};

} // namespace vistrel
