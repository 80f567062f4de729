#pragma once

#include "platform/ProfileLibraryMagic.h"

#include <QByteArray>

namespace vistrel {

// The bytes of "profiles.vistrel": a 25-byte header (magic, four format bytes, plaintext
// length as big-endian u32) followed by the AES-256-GCM box (12-byte nonce, ciphertext,
// 16-byte tag) whose additional authenticated data is the header. Errors are
// ProfileStorageError; nothing here touches the file system.
inline const QByteArray profileLibraryFormatVersion = QByteArrayLiteral("\x01\x01\x00\x00");
inline constexpr qsizetype profileLibraryHeaderLength = 17 + 8;
inline constexpr qsizetype profileLibraryNonceLength = 12;
inline constexpr qsizetype profileLibraryTagLength = 16;
inline constexpr qsizetype profileLibraryMaximumSize = 10'485'760;
inline constexpr qsizetype profileLibraryPlaintextLimit =
    profileLibraryMaximumSize - profileLibraryHeaderLength - profileLibraryNonceLength -
    profileLibraryTagLength;
inline constexpr qsizetype profileLibraryKeyLength = 32;

// The whole file for `plaintext`, under a fresh random nonce.
QByteArray sealProfileLibrary(const QByteArray& plaintext, const QByteArray& key);
// The plaintext of a file; checks size, key, magic, version and length before decrypting.
QByteArray openProfileLibrary(const QByteArray& file, const QByteArray& key);
// 32 bytes from the system's secure random generator.
QByteArray makeProfileLibraryKey();

} // namespace vistrel
