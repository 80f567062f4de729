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

// A password that is refused, missing or wrong, and containers that cannot be made or opened.
// A wrong password and a damaged container cannot be told apart (the tag covers both).
class ConfigurationArchiveEncryptionError final : public Error {
public:
    enum class Case {
        passwordRequired,
        passwordTooShort,
        passwordMismatch,
        keyUnavailable,
        incorrectPasswordOrDamagedArchive,
        unsupportedEncryption,
        encryptionFailed,
    };

    explicit ConfigurationArchiveEncryptionError(Case errorCase, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_case(errorCase) {}

    Case errorCase() const { return m_case; }
    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

private:
    Case m_case;
};

QString rawValue(ConfigurationArchiveEncryptionError::Case errorCase);

} // namespace vistrel
