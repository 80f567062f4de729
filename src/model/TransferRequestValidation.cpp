/*
 * Narrows a transfer request to its pending changes, then runs three passes over them: paths,
 * conflicts, protections. Separate loops make a bad path anywhere win over a conflict earlier in
 * the list.
 */
#include "model/TransferRequestValidation.h"

#include "model/RemoteMutationGuard.h"

namespace vistrel {

ChangeSelection validateTransferRequest(ChangeSelection changes, const ProtectionPolicy& protection,
                                        const StillProtectedError& stillProtected) {
    ChangeSelection pending = std::move(changes);
    // Filtering first means that a change left out of the transfer can't block it.
    pending.keepIf(&isPending);
    for (const SyncChange& change : pending) {
        // The root itself passes the path check, but no change may address it.
        if (change.relativePath.isEmpty())
            throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, QString());
        validateRemoteMutationPath(change.relativePath);
    }
    for (const SyncChange& change : pending) {
        if (change.remoteConflict)
            throw RemoteMutationError(RemoteMutationError::Case::unresolvedConflict,
                                      change.relativePath);
    }
    for (const SyncChange& change : pending) {
        // `stillProtected` is called only for a refused path and must return a non-null exception,
        // as std::rethrow_exception requires.
        if (!protection.allowsChange(change.relativePath))
            std::rethrow_exception(stillProtected(change.relativePath));
    }
    return pending;
}

} // namespace vistrel
