#pragma once

#include <QByteArray>

#include <optional>

namespace vistrel {

// AES-256-GCM with a 12-byte nonce and a 16-byte tag, in the combined form the encrypted
// files store: nonce, ciphertext, tag. The additional data is authenticated, not stored.
inline constexpr qsizetype aesGcmKeyLength = 32;
inline constexpr qsizetype aesGcmNonceLength = 12;
inline constexpr qsizetype aesGcmTagLength = 16;

// The combined box; nothing when the cipher fails or the key or nonce has the wrong length.
std::optional<QByteArray> aesGcmSeal(const QByteArray& plaintext, const QByteArray& key,
                                     const QByteArray& nonce, const QByteArray& additionalData);
// The plaintext; nothing for a box too short to hold nonce and tag, a wrong key, or any
// changed byte of the box or of the additional data.
std::optional<QByteArray> aesGcmOpen(const QByteArray& box, const QByteArray& key,
                                     const QByteArray& additionalData);
// `length` bytes from the system's secure random generator; nothing when it fails.
std::optional<QByteArray> secureRandomBytes(qsizetype length);

} // namespace vistrel
