#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"

#include <array>
#include <optional>

namespace vistrel {

enum class ManualDeploymentErrorCase {
    sourceRequired,
    invalidName,
    invalidItemName,
    // The profile or the folder changed after the items were selected.
    staleSelection,
    // The details are in the transfer queue.
    operationFailed,
    localSourceRequired,
};

// Tells the user what to do before the manual deployment can go on.
class ManualDeploymentError final
    : public ErrorFamily<ManualDeploymentError, ManualDeploymentErrorCase,
                         ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "ManualDeploymentError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;

    friend bool operator==(const ManualDeploymentError& a, const ManualDeploymentError& b) {
        return a.errorCase() == b.errorCase();
    }
};

} // namespace vistrel
