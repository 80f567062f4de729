#pragma once

#include "core/Error.h"

namespace vistrel {

// Browsing a profile's files by hand needs a checked destination first.
class SessionProtectionAccessError final : public Error {
public:
    enum class Case { connectionRequired, localTargetRequired };

    explicit SessionProtectionAccessError(Case errorCase)
        : m_case(errorCase) {}

    Case errorCase() const { return m_case; }
    QString description() const override;

private:
    Case m_case;
};

} // namespace vistrel
