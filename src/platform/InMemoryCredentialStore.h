#pragma once

#include "platform/CredentialStore.h"

#include <QHash>

#include <mutex>

namespace vistrel {

// A credential store held in memory, for tests and for sessions that must leave the user's
// keyring alone. Accounts compare exactly, as the Secret Service compares attributes. Nothing
// blocks, so every operation has ended when its task is returned.
class InMemoryCredentialStore final : public CredentialStore {
public:
    QCoro::Task<bool> hasPassword(QString account) override;
    QCoro::Task<std::optional<QString>> password(QString account, bool allowInteraction) override;
    QCoro::Task<void> savePassword(QString password, QString account) override;
    QCoro::Task<void> deletePassword(QString account) override;

private:
    std::mutex m_mutex;
    QHash<QString, QByteArray> m_items;
};

// The UTF-8 form of a password, or nothing when the text cannot be encoded without loss
// (an unpaired surrogate).
std::optional<QByteArray> passwordBytes(const QString& password);
// The password held in stored bytes, or nothing when they are not valid UTF-8.
std::optional<QString> passwordFromBytes(const QByteArray& bytes);
// The password of an item read from a store (nothing when there is no item); bytes that are
// not valid UTF-8 throw KeychainError::invalidData.
std::optional<QString> passwordOfItem(const std::optional<QByteArray>& bytes);

} // namespace vistrel
