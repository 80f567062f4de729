#pragma once

#include "core/Error.h"

namespace vistrel {

enum class SessionProtectionAccessErrorCase { connectionRequired, localTargetRequired };

// Browsing a profile's files by hand needs a checked destination first. The message is the
// French description looked up for the user's language: it says what to do, whatever the
// operation that was refused.
class SessionProtectionAccessError final
    : public ErrorFamily<SessionProtectionAccessError, SessionProtectionAccessErrorCase,
                         ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "SessionProtectionAccessError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;
};

} // namespace vistrel
