#pragma once

#include "core/Error.h"

#include <QString>

namespace vistrel {

// The update check could not reach the maker's site: no network, a refused connection, a
// certificate that does not name the site, no answer in time. Kept apart from a refused
// answer, and never read as "no update".
class UpdateTransportError final : public Error {
public:
    enum class Case { timedOut, unreachable, secureConnectionFailed, interrupted };

    // `detail`: the network library's own wording, for the log only.
    UpdateTransportError(Case errorCase, QString detail)
        : m_case(errorCase)
        , m_detail(std::move(detail)) {}

    Case errorCase() const { return m_case; }
    QString description() const override;
    QString debugDescription() const override;
    std::optional<TransportFailureKind> transportFailureKind() const override;

private:
    Case m_case;
    QString m_detail;
};

} // namespace vistrel
