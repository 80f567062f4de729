/*
 * Seals and opens the profile library entirely in memory. Sealing builds the header first and
 * authenticates it along with the ciphertext, so a changed version or length also makes opening
 * fail. Opening runs the cheap checks first and decrypts last, so each kind of unusable input gets
 * its own error case where one can be told.
 */
#include "app/ProfileLibraryFormat.h"

#include "core/AesGcm.h"
#include "platform/ProfileStorageError.h"

#include <QtEndian>

namespace vistrel {

namespace {

using Case = ProfileStorageError::Case;

QByteArray headerFor(quint32 plaintextLength) {
    QByteArray header = profileLibraryMagic + profileLibraryFormatVersion;
    char length[4];
    qToBigEndian(plaintextLength, length);
    header.append(length, 4);
    return header;
}

} // namespace

QByteArray sealProfileLibrary(const QByteArray& plaintext, const QByteArray& key) {
    if (key.size() != profileLibraryKeyLength)
        throw ProfileStorageError(Case::keyUnavailable);
    // The limit of 10,485,707 bytes also guarantees that the length fits the header's 32-bit
    // field.
    if (plaintext.size() > profileLibraryPlaintextLimit)
        throw ProfileStorageError(Case::tooLarge);
    const QByteArray header = headerFor(static_cast<quint32>(plaintext.size()));
    const auto nonce = secureRandomBytes(profileLibraryNonceLength);
    if (!nonce)
        throw ProfileStorageError(Case::keyUnavailable);
    const auto box = aesGcmSeal(plaintext, key, *nonce, header);
    if (!box)
        throw ProfileStorageError(Case::invalidFormat);
    return header + *box;
}

QByteArray openProfileLibrary(const QByteArray& file, const QByteArray& key) {
    constexpr qsizetype minimumSize =
        profileLibraryHeaderLength + profileLibraryNonceLength + profileLibraryTagLength;
    if (file.size() > profileLibraryMaximumSize)
        throw ProfileStorageError(Case::tooLarge);
    if (key.size() != profileLibraryKeyLength)
        throw ProfileStorageError(Case::keyUnavailable);
    // The minimum size must be established before the reads below, which index into the header.
    if (!file.startsWith(profileLibraryMagic) || file.size() < minimumSize)
        throw ProfileStorageError(Case::invalidFormat);
    if (file.sliced(profileLibraryMagic.size(), 4) != profileLibraryFormatVersion)
        throw ProfileStorageError(Case::unsupportedVersion);
    // The minimum is 25 + 12 + 16 = 53 bytes, so a stated length of 100 requires a file of exactly
    // 153. Trailing bytes are refused as well as missing ones.
    const auto length = qFromBigEndian<quint32>(file.constData() + profileLibraryMagic.size() + 4);
    if (length > static_cast<quint64>(profileLibraryPlaintextLimit) ||
        minimumSize + static_cast<qsizetype>(length) != file.size())
        throw ProfileStorageError(Case::invalidFormat);
    // A wrong key and altered content both fail authentication and cannot be told apart here.
    const auto plaintext = aesGcmOpen(file.sliced(profileLibraryHeaderLength), key,
                                      file.first(profileLibraryHeaderLength));
    if (!plaintext)
        throw ProfileStorageError(Case::invalidFormat);
    return *plaintext;
}

QByteArray makeProfileLibraryKey() {
    auto key = secureRandomBytes(profileLibraryKeyLength);
    if (!key)
        throw ProfileStorageError(Case::keyUnavailable);
    return *key;
}

} // namespace vistrel
