/*
 * Encrypts and decrypts byte arrays through OpenSSL's EVP interface. Sealing joins nonce,
 * ciphertext and tag into one box, and opening cuts that box apart by the same fixed lengths, so
 * the two must change together. Each runs its cipher calls as one chain in a fixed order, and a
 * failing step gives nothing instead of partial output. No state is kept between calls; the caller
 * supplies the nonce, which must not repeat under the same key.
 */
#include "core/AesGcm.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vistrel {

namespace {

// Frees the context on the early returns too; unique_ptr skips the call when EVP_CIPHER_CTX_new
// gave null.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const auto* bytesOf(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}
// The non-const data() detaches first, so OpenSSL writing here cannot alter another QByteArray
// that shares the buffer.
auto* bytesOf(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

} // namespace

std::optional<QByteArray> aesGcmSeal(const QByteArray& plaintext, const QByteArray& key,
                                     const QByteArray& nonce, const QByteArray& additionalData) {
    // OpenSSL gets bare pointers without lengths for key and nonce, so a shorter array would be
    // read past its end.
    if (key.size() != aesGcmKeyLength || nonce.size() != aesGcmNonceLength)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // GCM adds no padding: the ciphertext is exactly as long as the plaintext.
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    QByteArray tag(aesGcmTagLength, Qt::Uninitialized);
    // The nonce length must be set before the nonce itself is given. A null output marks the
    // additional data, which has to go in before the plaintext, and the tag exists only after the
    // final step.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, aesGcmNonceLength, nullptr) !=
            1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, bytesOf(additionalData),
                          static_cast<int>(additionalData.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), bytesOf(ciphertext), &length, bytesOf(plaintext),
                          static_cast<int>(plaintext.size())) != 1 ||
        length != plaintext.size() ||
        EVP_EncryptFinal_ex(context.get(), bytesOf(ciphertext) + length, &length) != 1 ||
        length != 0 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, aesGcmTagLength, tag.data()) != 1)
        return std::nullopt;
    // 100 bytes of plaintext give a box of 12 + 100 + 16 = 128 bytes.
    return QByteArray(nonce).append(ciphertext).append(tag);
}

std::optional<QByteArray> aesGcmOpen(const QByteArray& box, const QByteArray& key,
                                     const QByteArray& additionalData) {
    // The smallest box is 28 bytes and holds an empty plaintext; anything shorter would make the
    // slice below negative.
    if (key.size() != aesGcmKeyLength || box.size() < aesGcmNonceLength + aesGcmTagLength)
        return std::nullopt;
    const QByteArray nonce = box.first(aesGcmNonceLength);
    const QByteArray tag = box.last(aesGcmTagLength);
    const QByteArray ciphertext =
        box.sliced(aesGcmNonceLength, box.size() - aesGcmNonceLength - aesGcmTagLength);
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    QByteArray plaintext(ciphertext.size(), Qt::Uninitialized);
    // The tag is compared in the final step, so it must be set before that. Until then the
    // decrypted bytes are unverified, which is why they are returned only after the whole chain
    // succeeds.
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, aesGcmNonceLength, nullptr) !=
            1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytesOf(additionalData),
                          static_cast<int>(additionalData.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), bytesOf(plaintext), &length, bytesOf(ciphertext),
                          static_cast<int>(ciphertext.size())) != 1 ||
        length != ciphertext.size() ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, aesGcmTagLength,
                            const_cast<char*>(tag.constData())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), bytesOf(plaintext) + length, &length) != 1)
        return std::nullopt;
    return plaintext;
}

std::optional<QByteArray> secureRandomBytes(qsizetype length) {
    QByteArray bytes(length, Qt::Uninitialized);
    if (RAND_bytes(bytesOf(bytes), static_cast<int>(bytes.size())) != 1)
        return std::nullopt;
    return bytes;
}

} // namespace vistrel
