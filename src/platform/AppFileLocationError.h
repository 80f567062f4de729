#pragma once

#include "core/Error.h"

namespace vistrel {

enum class AppFileLocationErrorCase {
    authorizationRequired,
    unavailable,
    existingProfiles,
    encryptionRequired,
    vanished,
    libraryMissing,
};

// Problems with the folders that hold the application's files, each with its fixed text.
class AppFileLocationError final
    : public ErrorFamily<AppFileLocationError, AppFileLocationErrorCase,
                         ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "AppFileLocationError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;

    // Each case says what happened to the folder: the system's or the stall watch's error
    // under it (a watchdog's speaks of a target folder) is kept for the record only.
    bool answersForItsCauses() const override { return true; }
};

inline QString rawValue(AppFileLocationError::Case errorCase) {
    return AppFileLocationError::caseName(errorCase);
}

} // namespace vistrel
