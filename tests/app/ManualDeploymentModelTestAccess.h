#pragma once

#include "app/ManualDeploymentModel.h"

#include <utility>

namespace vistrel {

namespace detail {
template <class Setter>
struct ManualSetterValue;
template <class Value>
struct ManualSetterValue<void (ManualDeploymentModel::*)(Value)> {
    using type = Value;
};
} // namespace detail

// The manual model's state set directly, as its own operations would have left it, so a test
// can start from the state it examines. Everything else changes the model through its
// commands; this is the one way around them and lives only in the tests.
struct ManualDeploymentModelTestAccess {
    explicit ManualDeploymentModelTestAccess(ManualDeploymentModel& model)
        : m_model(model) {}

#define VISTREL_MANUAL_TEST_SETTER(Name)                                                           \
    void set##Name(                                                                                \
        detail::ManualSetterValue<decltype(&ManualDeploymentModel::set##Name)>::type value) {      \
        m_model.set##Name(std::move(value));                                                       \
    }
    VISTREL_MANUAL_TEST_SETTER(ComparingEditingID)
    VISTREL_MANUAL_TEST_SETTER(EditingSessions)
    VISTREL_MANUAL_TEST_SETTER(ExecutableOpeningRequest)
    VISTREL_MANUAL_TEST_SETTER(IsBusy)
    VISTREL_MANUAL_TEST_SETTER(IsInspectingDeletion)
    VISTREL_MANUAL_TEST_SETTER(IsLoadingLocal)
    VISTREL_MANUAL_TEST_SETTER(IsLoadingRemote)
    VISTREL_MANUAL_TEST_SETTER(IsOpeningFile)
    VISTREL_MANUAL_TEST_SETTER(ListedSides)
    VISTREL_MANUAL_TEST_SETTER(LocalDirectory)
    VISTREL_MANUAL_TEST_SETTER(LocalEntries)
    VISTREL_MANUAL_TEST_SETTER(LocalExcludedCount)
    VISTREL_MANUAL_TEST_SETTER(LocalSkippedEntries)
    VISTREL_MANUAL_TEST_SETTER(PendingDeletion)
    VISTREL_MANUAL_TEST_SETTER(PendingTransfer)
    VISTREL_MANUAL_TEST_SETTER(RemoteDirectory)
    VISTREL_MANUAL_TEST_SETTER(RemoteEntries)
    VISTREL_MANUAL_TEST_SETTER(RemoteExcludedCount)
    VISTREL_MANUAL_TEST_SETTER(RemoteSkippedEntries)
    VISTREL_MANUAL_TEST_SETTER(RevealedExcludedSides)
    VISTREL_MANUAL_TEST_SETTER(Rows)
#undef VISTREL_MANUAL_TEST_SETTER

    // The panes' error as a text as it stands, or as words worded in the model's language.
    void setErrorMessage(std::optional<QString> value) {
        m_model.setErrorMessage(std::move(value));
    }
    void setErrorMessage(WordedText words) {
        m_model.setErrorMessage(std::move(words));
    }

private:
    ManualDeploymentModel& m_model;
};

} // namespace vistrel
