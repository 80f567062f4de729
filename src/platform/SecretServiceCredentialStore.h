#pragma once

#include "platform/CredentialStore.h"

namespace vistrel {

// The one service under which every connection password is kept, whatever the protocol.
inline constexpr char16_t connectionPasswordService[] = u"be.dunmere.Vistrel.sftp";

// Passwords in the desktop keyring through the Secret Service, as items with the attributes
// "service" and "account". There is no fallback: when the service cannot be reached the
// operation fails, and nothing is ever written elsewhere.
class SecretServiceCredentialStore final : public CredentialStore {
public:
    explicit SecretServiceCredentialStore(
        QString service = QString::fromUtf16(connectionPasswordService));

    bool hasPassword(const QString& account) override;
    std::optional<QString> password(const QString& account, bool allowInteraction) override;
    // May ask the user to unlock the keyring.
    void savePassword(const QString& password, const QString& account) override;
    // Never asks the user: a locked item is reported, not unlocked.
    void deletePassword(const QString& account) override;

private:
    QString m_service;
};

} // namespace vistrel
