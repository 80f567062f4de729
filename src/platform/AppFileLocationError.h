#pragma once

#include "core/Error.h"

namespace vistrel {

// Problems with the folders that hold the application's files, each with its fixed text.
class AppFileLocationError final : public Error {
public:
    enum class Case {
        authorizationRequired,
        unavailable,
        existingProfiles,
        encryptionRequired,
        vanished,
        libraryMissing,
    };

    explicit AppFileLocationError(Case errorCase, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_case(errorCase) {}

    Case errorCase() const { return m_case; }
    QString description() const override;
    // "AppFileLocationError." and the case name, the form written to the log.
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
    // Each case says what happened to the folder: the system's or the stall watch's error
    // under it (a watchdog's speaks of a target folder) is kept for the record only.
    bool answersForItsCauses() const override { return true; }

private:
    Case m_case;
};

QString rawValue(AppFileLocationError::Case errorCase);

} // namespace vistrel
