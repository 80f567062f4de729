/*
 * Keeps passwords as UTF-8 bytes in a hash behind one mutex, and holds the conversions between
 * text and bytes that the Secret Service store uses too. Saving encodes before it takes the lock,
 * so text that cannot be encoded throws and leaves the old entry in place; reading copies the
 * bytes under the lock and decodes them after it.
 */
#include "platform/InMemoryCredentialStore.h"

#include "platform/KeychainError.h"

#include <QStringDecoder>

namespace vistrel {

std::optional<QByteArray> passwordBytes(const QString& password) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    // The encoder works lazily: the conversion to QByteArray runs it, so hasError means something
    // only after this line. With `auto` here it would be asked too early.
    QByteArray bytes = encoder.encode(password);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QString> passwordFromBytes(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error, instead of holding it back for a
    // next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> passwordOfItem(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return std::nullopt;
    auto text = passwordFromBytes(*bytes);
    if (!text)
        throw KeychainError::invalidData();
    return text;
}

QCoro::Task<bool> InMemoryCredentialStore::hasPassword(QString account) {
    const std::lock_guard guard(m_mutex);
    co_return m_items.contains(account);
}

QCoro::Task<std::optional<QString>> InMemoryCredentialStore::password(QString account, bool) {
    std::optional<QByteArray> bytes;
    {
        const std::lock_guard guard(m_mutex);
        const auto found = m_items.constFind(account);
        if (found != m_items.constEnd())
            bytes = *found;
    }
    co_return passwordOfItem(bytes);
}

QCoro::Task<void> InMemoryCredentialStore::savePassword(QString password, QString account) {
    auto bytes = passwordBytes(password);
    if (!bytes)
        throw KeychainError::invalidData();
    const std::lock_guard guard(m_mutex);
    m_items.insert(account, *bytes);
    co_return;
}

QCoro::Task<void> InMemoryCredentialStore::deletePassword(QString account) {
    const std::lock_guard guard(m_mutex);
    m_items.remove(account);
    co_return;
}

} // namespace vistrel
