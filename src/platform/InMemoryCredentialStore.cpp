#include "platform/InMemoryCredentialStore.h"

#include "platform/KeychainError.h"

#include <QStringDecoder>

namespace vistrel {

std::optional<QByteArray> passwordBytes(const QString& password) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(password);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QString> passwordFromBytes(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool InMemoryCredentialStore::hasPassword(const QString& account) {
    const std::lock_guard guard(m_mutex);
    return m_items.contains(account);
}

std::optional<QString> InMemoryCredentialStore::password(const QString& account, bool) {
    const std::lock_guard guard(m_mutex);
    const auto found = m_items.constFind(account);
    if (found == m_items.constEnd())
        return std::nullopt;
    auto text = passwordFromBytes(*found);
    if (!text)
        throw KeychainError::invalidData();
    return text;
}

void InMemoryCredentialStore::savePassword(const QString& password, const QString& account) {
    auto bytes = passwordBytes(password);
    if (!bytes)
        throw KeychainError::invalidData();
    const std::lock_guard guard(m_mutex);
    m_items.insert(account, *bytes);
}

void InMemoryCredentialStore::deletePassword(const QString& account) {
    const std::lock_guard guard(m_mutex);
    m_items.remove(account);
}

} // namespace vistrel
