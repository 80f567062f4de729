#pragma once

#include "platform/CredentialStore.h"

#include <QHash>

#include <mutex>

namespace vistrel {

// A credential store held in memory, for tests and for sessions that must leave the user's
// keyring alone. Accounts compare exactly, as the Secret Service compares attributes.
class InMemoryCredentialStore final : public CredentialStore {
public:
    bool hasPassword(const QString& account) override;
    std::optional<QString> password(const QString& account, bool allowInteraction) override;
    void savePassword(const QString& password, const QString& account) override;
    void deletePassword(const QString& account) override;

private:
    std::mutex m_mutex;
    QHash<QString, QByteArray> m_items;
};

// The UTF-8 form of a password, or nothing when the text cannot be encoded without loss
// (an unpaired surrogate).
std::optional<QByteArray> passwordBytes(const QString& password);
// The password held in stored bytes, or nothing when they are not valid UTF-8.
std::optional<QString> passwordFromBytes(const QByteArray& bytes);

} // namespace vistrel
