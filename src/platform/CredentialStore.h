#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// Passwords kept in the user's secure store, one per account string chosen by the caller.
// Every operation throws KeychainError; a missing item is never an error.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Never asks the user anything, even when the store is locked.
    virtual bool hasPassword(const QString& account) = 0;
    // Nothing when no item exists. `allowInteraction`: the store may ask the user to unlock
    // it; without it a locked store fails with the "interaction not allowed" status.
    virtual std::optional<QString> password(const QString& account, bool allowInteraction) = 0;
    // Creates the item or replaces its password in place.
    virtual void savePassword(const QString& password, const QString& account) = 0;
    // Removes the item when there is one.
    virtual void deletePassword(const QString& account) = 0;
};

} // namespace vistrel
