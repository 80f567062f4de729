#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

// Makes a 32-byte key from a password's UTF-8 bytes, a salt and an iteration count; throws
// ConfigurationArchiveEncryptionError::encryptionFailed. Callers that open many containers
// with one password pass a memoising one (as a version save does).
using ArchiveKeyDerivation =
    std::function<QByteArray(const QByteArray& password, const QByteArray& salt, quint32 rounds)>;

// The encrypted archive container: the 18-byte magic "Vistrel-Encrypted\n", the bytes 1 and 1,
// the PBKDF2-HMAC-SHA256 iteration count (big-endian u32), a 16-byte salt (bytes 0-39 are the
// header and the GCM additional data), then the AES-256-GCM box (nonce, ciphertext, tag).
// Stateless; safe on any thread. Each encrypt and decrypt derives a key (≈0.15 s): never on
// the main thread.
namespace archiveEncryption {

inline const QByteArray magic = QByteArrayLiteral("Vistrel-Encrypted\n");
inline constexpr qsizetype headerLength = 18 + 22;
inline constexpr qsizetype saltLength = 16;
inline constexpr qsizetype minimumContainerSize = headerLength + 12 + 16;
inline constexpr qsizetype maximumEncryptedSize = headerLength + 10'485'760 + 12 + 16;
inline constexpr quint32 writtenIterations = 600'000;
inline constexpr quint32 maximumIterations = 1'200'000;
inline constexpr qsizetype maximumPasswordBytes = 4096;

// PBKDF2-HMAC-SHA256 through OpenSSL into 32 bytes; the caller wipes the key.
QByteArray deriveKey(const QByteArray& password, const QByteArray& salt, quint32 rounds);

// Throws passwordTooShort (under 12 characters, over 4,096 bytes, or only white space) or
// passwordMismatch.
void validatePassword(const QString& password, const QString& confirmation);

// Throws ConfigurationArchiveError::tooLarge over 10 MiB, else the encryption errors; never
// gives back the plain document.
QByteArray encrypt(const QByteArray& plainDocument, const QString& password,
                   const ArchiveKeyDerivation& derive = deriveKey);

// The plain document. The header is checked before any key is derived: size and magic give
// ConfigurationArchiveError (tooLarge, invalidFormat), version bytes and an iteration count
// outside 600,000…1,200,000 unsupportedEncryption.
QByteArray decrypt(const QByteArray& container, const std::optional<QString>& password,
                   const ArchiveKeyDerivation& derive = deriveKey);

} // namespace archiveEncryption

} // namespace vistrel
