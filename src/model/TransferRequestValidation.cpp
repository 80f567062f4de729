#include "model/TransferRequestValidation.h"

#include "model/RemoteMutationGuard.h"

namespace vistrel {

std::vector<SyncChange> validateTransferRequest(std::vector<SyncChange> changes,
                                                const ProtectionPolicy& protection,
                                                const StillProtectedError& stillProtected) {
    // Filtered in place: a copy would hold every change twice for the whole transfer.
    std::vector<SyncChange> pending = std::move(changes);
    std::erase_if(pending, [](const SyncChange& change) {
        return !change.isSelected || !isMutation(change.action);
    });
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
        if (!protection.allowsChange(change.relativePath))
            std::rethrow_exception(stillProtected(change.relativePath));
    }
    return pending;
}

} // namespace vistrel
