#pragma once

#include "core/Error.h"

namespace vistrel {

// Failures of the encrypted profile library and of its key. Each case has one fixed text
// that promises what was kept, so the user knows no file was lost.
class ProfileStorageError final : public Error {
public:
    enum class Case {
        keyUnavailable,
        missingKey,
        invalidFormat,
        unsupportedVersion,
        tooLarge,
        unsafeLocation,
        changedDuringWrite,
    };

    explicit ProfileStorageError(Case errorCase, std::exception_ptr cause = nullptr)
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

QString rawValue(ProfileStorageError::Case errorCase);

} // namespace vistrel
