#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vistrel {

// Passwords kept in the user's secure store, one per account string chosen by the caller.
// Every operation is awaited: the store may wait for the desktop keyring, and for the user
// when it asks to unlock, so its blocking work never runs on the awaiting thread. Operations
// asked for from one thread take effect in the order they were asked for (a save, then a
// removal of the same item, leaves no item). Every operation throws KeychainError; a missing
// item is never an error.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Never asks the user anything, even when the store is locked.
    virtual QCoro::Task<bool> hasPassword(QString account) = 0;
    // Nothing when no item exists. `allowInteraction`: the store may ask the user to unlock
    // it; without it a locked store fails with the "interaction not allowed" status.
    virtual QCoro::Task<std::optional<QString>> password(QString account,
                                                         bool allowInteraction) = 0;
    // Creates the item or replaces its password in place.
    virtual QCoro::Task<void> savePassword(QString password, QString account) = 0;
    // Removes the item when there is one.
    virtual QCoro::Task<void> deletePassword(QString account) = 0;
};

} // namespace vistrel
