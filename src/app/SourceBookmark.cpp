#include "app/SourceBookmark.h"

#include "core/LocalizedText.h"

namespace vistrel::SourceBookmark {

QString BookmarkError::description() const {
    return Fr::text("L’autorisation du dossier local a expiré. Sélectionnez-le à nouveau.");
}

QString BookmarkError::debugDescription() const {
    return QStringLiteral("SourceBookmark.BookmarkError.stale");
}

std::optional<QString> BookmarkError::userMessage(bool, AppLanguage language,
                                                  const TranslationTables& tables) const {
    return localizedText(description(), std::nullopt, language, tables);
}

} // namespace vistrel::SourceBookmark
