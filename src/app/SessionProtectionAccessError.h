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
    // The French description looked up for `language`: it says what to do, whatever the
    // operation that was refused.
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

private:
    Case m_case;
};

} // namespace vistrel
