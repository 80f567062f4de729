#pragma once

#include "core/Error.h"

namespace vistrel {

enum class ProfileStorageErrorCase {
    keyUnavailable,
    missingKey,
    invalidFormat,
    unsupportedVersion,
    tooLarge,
    unsafeLocation,
    changedDuringWrite,
};

// Failures of the encrypted profile library and of its key. Each case has one fixed text
// that promises what was kept, so the user knows no file was lost.
class ProfileStorageError final : public ErrorFamily<ProfileStorageError, ProfileStorageErrorCase,
                                                     ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "ProfileStorageError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;
};

inline QString rawValue(ProfileStorageError::Case errorCase) {
    return ProfileStorageError::caseName(errorCase);
}

} // namespace vistrel
