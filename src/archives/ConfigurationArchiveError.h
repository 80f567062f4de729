/*
 * Gives the archive code one exception type whose case tells what went wrong, with a French text
 * per case that can be translated for a chosen language.
 */
#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

namespace vistrel {

enum class ConfigurationArchiveErrorCase {
    invalidFormat,
    unsupportedVersion,
    tooLarge,
    profileLimit,
    // Thrown for protection rules, including when the built-ins push a list of custom ones past
    // the limit; too many exclusion rules give invalidProfile.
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

// Every failure of reading, writing or keeping configuration archives, each with its text.
class ConfigurationArchiveError final
    : public ErrorFamily<ConfigurationArchiveError, ConfigurationArchiveErrorCase,
                         ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "ConfigurationArchiveError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;

    // The text shown for `language`.
    QString message(AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled()) const {
        return localizedText(description(), language, tables);
    }
};

inline QString rawValue(ConfigurationArchiveError::Case errorCase) {
    return ConfigurationArchiveError::caseName(errorCase);
}

} // namespace vistrel
