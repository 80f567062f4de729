#pragma once

#include "core/Error.h"

#include <QString>

namespace vistrel {

enum class UpdateTransportErrorCase { timedOut, unreachable, secureConnectionFailed, interrupted };

// The update check could not reach the maker's site: no network, a refused connection, a
// certificate that does not name the site, no answer in time. Kept apart from a refused
// answer, and never read as "no update".
class UpdateTransportError final
    : public ErrorFamily<UpdateTransportError, UpdateTransportErrorCase> {
public:
    static constexpr const char* familyName = "UpdateTransportError";
    static std::span<const CaseText> texts();

    // `detail`: the network library's own wording, for the log only.
    UpdateTransportError(Case errorCase, QString detail)
        : ErrorFamily(errorCase)
        , m_detail(std::move(detail)) {}

    std::optional<QString> debugPayload() const { return m_detail; }
    std::optional<TransportFailureKind> transportFailureKind() const override;

private:
    QString m_detail;
};

} // namespace vistrel
