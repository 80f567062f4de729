#include "app/ProfileLibraryFormat.h"

#include "platform/ProfileStorageError.h"

#include <QtEndian>

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vistrel {

namespace {

using Case = ProfileStorageError::Case;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const auto* bytesOf(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}
auto* bytesOf(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

QByteArray headerFor(quint32 plaintextLength) {
    QByteArray header = profileLibraryMagic + profileLibraryFormatVersion;
    char length[4];
    qToBigEndian(plaintextLength, length);
    header.append(length, 4);
    return header;
}

// The nonce, ciphertext and tag; nothing when the cipher fails.
std::optional<QByteArray> sealBox(const QByteArray& plaintext, const QByteArray& key,
                                  const QByteArray& nonce, const QByteArray& header) {
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    QByteArray tag(profileLibraryTagLength, Qt::Uninitialized);
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, profileLibraryNonceLength,
                            nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, bytesOf(header),
                          static_cast<int>(header.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), bytesOf(ciphertext), &length, bytesOf(plaintext),
                          static_cast<int>(plaintext.size())) != 1 ||
        length != plaintext.size() ||
        EVP_EncryptFinal_ex(context.get(), bytesOf(ciphertext) + length, &length) != 1 ||
        length != 0 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, profileLibraryTagLength,
                            tag.data()) != 1)
        return std::nullopt;
    return nonce + ciphertext + tag;
}

std::optional<QByteArray> openBox(const QByteArray& box, const QByteArray& key,
                                  const QByteArray& header) {
    const QByteArray nonce = box.first(profileLibraryNonceLength);
    const QByteArray tag = box.last(profileLibraryTagLength);
    const QByteArray ciphertext =
        box.sliced(profileLibraryNonceLength,
                   box.size() - profileLibraryNonceLength - profileLibraryTagLength);
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    QByteArray plaintext(ciphertext.size(), Qt::Uninitialized);
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, profileLibraryNonceLength,
                            nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytesOf(header),
                          static_cast<int>(header.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), bytesOf(plaintext), &length, bytesOf(ciphertext),
                          static_cast<int>(ciphertext.size())) != 1 ||
        length != ciphertext.size() ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, profileLibraryTagLength,
                            const_cast<char*>(tag.constData())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), bytesOf(plaintext) + length, &length) != 1)
        return std::nullopt;
    return plaintext;
}

} // namespace

QByteArray sealProfileLibrary(const QByteArray& plaintext, const QByteArray& key) {
    if (key.size() != profileLibraryKeyLength)
        throw ProfileStorageError(Case::keyUnavailable);
    if (plaintext.size() > profileLibraryPlaintextLimit)
        throw ProfileStorageError(Case::tooLarge);
    const QByteArray header = headerFor(static_cast<quint32>(plaintext.size()));
    QByteArray nonce(profileLibraryNonceLength, Qt::Uninitialized);
    if (RAND_bytes(bytesOf(nonce), static_cast<int>(nonce.size())) != 1)
        throw ProfileStorageError(Case::keyUnavailable);
    const auto box = sealBox(plaintext, key, nonce, header);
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
    if (!file.startsWith(profileLibraryMagic) || file.size() < minimumSize)
        throw ProfileStorageError(Case::invalidFormat);
    if (file.sliced(profileLibraryMagic.size(), 4) != profileLibraryFormatVersion)
        throw ProfileStorageError(Case::unsupportedVersion);
    const auto length = qFromBigEndian<quint32>(file.constData() + profileLibraryMagic.size() + 4);
    if (length > static_cast<quint64>(profileLibraryPlaintextLimit) ||
        minimumSize + static_cast<qsizetype>(length) != file.size())
        throw ProfileStorageError(Case::invalidFormat);
    const auto plaintext = openBox(file.sliced(profileLibraryHeaderLength), key,
                                   file.first(profileLibraryHeaderLength));
    if (!plaintext)
        throw ProfileStorageError(Case::invalidFormat);
    return *plaintext;
}

QByteArray makeProfileLibraryKey() {
    QByteArray key(profileLibraryKeyLength, Qt::Uninitialized);
    if (RAND_bytes(bytesOf(key), static_cast<int>(key.size())) != 1)
        throw ProfileStorageError(Case::keyUnavailable);
    return key;
}

} // namespace vistrel
