#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

namespace vistrel {

// Every failure of reading, writing or keeping configuration archives, each with its text.
class ConfigurationArchiveError final : public Error {
public:
    enum class Case {
        invalidFormat,
        unsupportedVersion,
        tooLarge,
        profileLimit,
        ruleLimit,
        invalidProfile,
        invalidProtection,
        invalidSettings,
        unreadable,
        unwritable,
        backupAuthorizationExpired,
        backupFolderUnavailable,
        localProfileLibrary,
    };

    explicit ConfigurationArchiveError(Case errorCase, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_case(errorCase) {}

    Case errorCase() const { return m_case; }
    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
    // The text shown for `language`.
    QString message(AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled()) const;

private:
    Case m_case;
};

QString rawValue(ConfigurationArchiveError::Case errorCase);

} // namespace vistrel
