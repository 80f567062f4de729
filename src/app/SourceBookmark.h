#pragma once

#include "core/Error.h"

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

} // namespace vistrel::SourceBookmark
