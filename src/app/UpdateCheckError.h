#pragma once

#include "core/Error.h"

namespace vistrel {

enum class UpdateCheckErrorCase { unexpectedResponse };

// The maker's site gave an answer the update check refuses: not HTTPS, another host, a status
// other than 200 or 404 (a redirection among them), a body too long or not the version
// document, an invalid version, a version with 404. One case and no finer reason, as for the
// user all of these mean the same: the check failed and nothing is known.
class UpdateCheckError final : public ErrorFamily<UpdateCheckError, UpdateCheckErrorCase> {
public:
    static constexpr const char* familyName = "UpdateCheckError";
    static std::span<const CaseText> texts();

    UpdateCheckError()
        : ErrorFamily(Case::unexpectedResponse) {}
};

} // namespace vistrel
