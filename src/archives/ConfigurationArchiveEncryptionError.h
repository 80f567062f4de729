#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

namespace vistrel {

// The texts of archive encryption: the labels and notices of the encryption section and its
// password sheets, then the texts of the seven error cases.
enum class ArchiveEncryptionTextKey {
    exportEncryption,
    choosePassword,
    changePassword,
    archivePassword,
    confirmPassword,
    enableEncryption,
    savePassword,
    unlockArchive,
    importEncryptedArchive,
    keepPasswordNotice,
    passwordHint,
    passwordChangeNotice,
    encryptionEnabledNotice,
    encryptionRequiredNotice,
    archiveContentsNotice,
    passwordRequired,
    passwordTooShort,
    passwordMismatch,
    keyUnavailable,
    incorrectPasswordOrDamagedArchive,
    unsupportedEncryption,
    encryptionFailed,
};

// The French text of `key`, the key of the translation tables.
QString archiveEncryptionFrenchText(ArchiveEncryptionTextKey key);
QString archiveEncryptionText(AppLanguage language, ArchiveEncryptionTextKey key,
                              const TranslationTables& tables = TranslationTables::bundled());

enum class ConfigurationArchiveEncryptionErrorCase {
    passwordRequired,
    passwordTooShort,
    passwordMismatch,
    keyUnavailable,
    incorrectPasswordOrDamagedArchive,
    unsupportedEncryption,
    encryptionFailed,
};

// A password that is refused, missing or wrong, and containers that cannot be made or opened.
// A wrong password and a damaged container cannot be told apart (the tag covers both).
class ConfigurationArchiveEncryptionError final
    : public ErrorFamily<ConfigurationArchiveEncryptionError,
                         ConfigurationArchiveEncryptionErrorCase, ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "ConfigurationArchiveEncryptionError";

    using ErrorFamily::ErrorFamily;

    // The case's text among the encryption texts.
    QString description() const override;
};

inline QString rawValue(ConfigurationArchiveEncryptionError::Case errorCase) {
    return ConfigurationArchiveEncryptionError::caseName(errorCase);
}

} // namespace vistrel
