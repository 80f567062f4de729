#pragma once

namespace vistrel {

// The texts of the manual deletion's confirmation, worded by the manual deployment model in
// the language a sheet asks for.
enum class ManualDeletionPromptKey {
    checking,
    protectedFound,
    protectedExplanation,
    choiceNote,
    internalKept,
    internalExplanation,
    excludedKept,
    excludedExplanation,
    deleteExceptProtected,
    deleteProtectedToo,
};

} // namespace vistrel
