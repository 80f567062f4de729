#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

#include <array>
#include <optional>

namespace vistrel {

// Tells the user what to do before the manual deployment can go on.
class ManualDeploymentError final : public Error {
public:
    enum class Case {
        sourceRequired,
        invalidName,
        invalidItemName,
        // The profile or the folder changed after the items were selected.
        staleSelection,
        // The details are in the transfer queue.
        operationFailed,
        localSourceRequired,
    };

    explicit ManualDeploymentError(Case errorCase)
        : m_case(errorCase) {}

    Case errorCase() const { return m_case; }
    QString description() const override;
    // The French description looked up for `language`.
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

    friend bool operator==(const ManualDeploymentError& a, const ManualDeploymentError& b) {
        return a.m_case == b.m_case;
    }

private:
    Case m_case;
};

} // namespace vistrel
