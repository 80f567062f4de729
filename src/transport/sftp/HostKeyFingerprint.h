#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vistrel {

// The fingerprint by which a host key is shown and pinned, as `ssh-keygen -l` writes it:
// "SHA256:" and the unpadded Base64 of the SHA-256 of the key blob. `openSshKey` is the
// OpenSSH text form (type, blob in Base64, maybe a comment); a text whose second word is not
// strict Base64, or that has no second word, is hashed as its UTF-8 bytes. Never fails.
QString hostKeyFingerprint(const QString& openSshKey);

// Standard Base64 with its padding, nothing else: no white space, no character outside the
// alphabet, no data after the padding, no stray bits in the last character. Qt's decoder
// skips what it does not know, which would let two texts name one key.
std::optional<QByteArray> decodeStrictBase64(const QByteArray& text);

} // namespace vistrel
