#pragma once

#include "model/ChangeSelection.h"
#include "rules/ProtectionPolicy.h"

#include <QString>

#include <exception>
#include <functional>
#include <vector>

namespace vistrel {

// Builds the error a transport throws for a path its protections still refuse; each transport
// words it its own way.
using StillProtectedError = std::function<std::exception_ptr(const QString& relativePath)>;

// The checks every transport runs on a whole transfer request before it touches the
// destination. Keeps the selected additions, modifications and deletions in their order, then
// checks all of them for one rule before the next rule: every path must be non-empty and pass
// `validateRemoteMutationPath` (`RemoteMutationError::cannotVerify`), no change may still carry
// a remote conflict (`unresolvedConflict`), and the protections must allow every path (the
// transport's own error). The first refusal is thrown; otherwise the kept changes are returned.
// Filters positions only: the plan behind the selection is shared, never copied.
ChangeSelection validateTransferRequest(ChangeSelection changes, const ProtectionPolicy& protection,
                                        const StillProtectedError& stillProtected);

} // namespace vistrel
