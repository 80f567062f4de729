/*
 * Seals an archive document under a password and opens it again. Both ways turn the password's
 * UTF-8 bytes and the container's salt into a key through the given derivation, and pass the
 * 40-byte header to AES-GCM as additional data, so a changed header makes opening fail. encrypt
 * builds the header before it derives and seals; decrypt checks the header's fields before it
 * derives and opens. Password bytes and keys are held in WipedBytes.
 */
#include "archives/ArchiveEncryption.h"

#include "archives/ConfigurationArchive.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "core/AesGcm.h"
#include "core/Unicode.h"

#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace vistrel::archiveEncryption {

namespace {

using Case = ConfigurationArchiveEncryptionError::Case;

// Bytes that are overwritten with zeros when released, whatever path leaves the scope.
class WipedBytes {
public:
    explicit WipedBytes(QByteArray bytes)
        : m_bytes(std::move(bytes)) {}
    // data() detaches when another QByteArray shares the buffer, so the wipe clears this object's
    // own buffer and leaves the other holder's bytes intact. OPENSSL_cleanse is used because a
    // plain memset before release may be optimised away.
    ~WipedBytes() {
        if (!m_bytes.isEmpty())
            OPENSSL_cleanse(m_bytes.data(), static_cast<std::size_t>(m_bytes.size()));
    }
    WipedBytes(const WipedBytes&) = delete;
    WipedBytes& operator=(const WipedBytes&) = delete;
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QByteArray deriveKey(const QByteArray& password, const QByteArray& salt, quint32 rounds) {
    QByteArray key(aesGcmKeyLength, '\0');
    // OpenSSL takes the count as an int. The range test comes first and short-circuits, so a
    // larger count never reaches the cast.
    if (rounds > static_cast<quint32>(std::numeric_limits<int>::max()) ||
        PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          static_cast<int>(salt.size()), static_cast<int>(rounds), EVP_sha256(),
                          static_cast<int>(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        OPENSSL_cleanse(key.data(), static_cast<std::size_t>(key.size()));
        throw ConfigurationArchiveEncryptionError(Case::encryptionFailed);
    }
    return key;
}

void validatePassword(const QString& password, const QString& confirmation) {
    const WipedBytes bytes(password.toUtf8());
    // Length is counted in characters for the minimum and in UTF-8 bytes for the maximum. Twelve
    // spaces reach the minimum but trim to nothing, so they are refused too.
    if (unicode::graphemeCount(password) < 12 || bytes.bytes().size() > maximumPasswordBytes ||
        unicode::trimmedWhitespaceAndNewlines(password).isEmpty())
        throw ConfigurationArchiveEncryptionError(Case::passwordTooShort);
    if (password != confirmation)
        throw ConfigurationArchiveEncryptionError(Case::passwordMismatch);
}

QByteArray encrypt(const QByteArray& plainDocument, const QString& password,
                   const ArchiveKeyDerivation& derive) {
    if (plainDocument.size() > maximumArchiveDocumentSize)
        throw ConfigurationArchiveError(ConfigurationArchiveError::Case::tooLarge);
    // Passed as its own confirmation, the password can fail here for its content but not for a
    // mismatch.
    validatePassword(password, password);
    const WipedBytes passwordBytes(password.toUtf8());
    const auto salt = secureRandomBytes(saltLength);
    const auto nonce = secureRandomBytes(aesGcmNonceLength);
    if (!salt || !nonce)
        throw ConfigurationArchiveEncryptionError(Case::encryptionFailed);
    // The layout is 18 magic bytes, 2 version bytes, 4 for the count and 16 of salt: 40 in all,
    // equal to headerLength. decrypt reads the same fields at offsets 18, 19, 20 and 24.
    QByteArray header = magic;
    header.append('\x01').append('\x01');
    char rounds[4];
    qToBigEndian(writtenIterations, rounds);
    header.append(rounds, 4).append(*salt);
    const WipedBytes key(derive(passwordBytes.bytes(), *salt, writtenIterations));
    const auto box = aesGcmSeal(plainDocument, key.bytes(), *nonce, header);
    if (!box)
        throw ConfigurationArchiveEncryptionError(Case::encryptionFailed);
    return header + *box;
}

QByteArray decrypt(const QByteArray& container, const std::optional<QString>& password,
                   const ArchiveKeyDerivation& derive) {
    using ArchiveCase = ConfigurationArchiveError::Case;
    if (container.size() > maximumEncryptedSize)
        throw ConfigurationArchiveError(ArchiveCase::tooLarge);
    // The minimum is 40 + 12 + 16 = 68 bytes, which keeps the fixed offsets and slices below in
    // range.
    if (!container.startsWith(magic) || container.size() < minimumContainerSize)
        throw ConfigurationArchiveError(ArchiveCase::invalidFormat);
    if (container.at(18) != 1 || container.at(19) != 1)
        throw ConfigurationArchiveEncryptionError(Case::unsupportedEncryption);
    const auto rounds = qFromBigEndian<quint32>(container.constData() + 20);
    // The count comes from the container and sets how long the derivation runs, so it is bounded
    // before any key is made.
    if (rounds < writtenIterations || rounds > maximumIterations)
        throw ConfigurationArchiveEncryptionError(Case::unsupportedEncryption);
    if (!password)
        throw ConfigurationArchiveEncryptionError(Case::passwordRequired);
    const WipedBytes passwordBytes(password->toUtf8());
    // encrypt accepts no such password, so the answer is known without a derivation.
    if (passwordBytes.bytes().isEmpty() || passwordBytes.bytes().size() > maximumPasswordBytes)
        throw ConfigurationArchiveEncryptionError(Case::incorrectPasswordOrDamagedArchive);
    const WipedBytes key(derive(passwordBytes.bytes(), container.sliced(24, saltLength), rounds));
    auto plain =
        aesGcmOpen(container.sliced(headerLength), key.bytes(), container.first(headerLength));
    // A failed GCM tag does not tell a wrong password from altered bytes, hence the one shared
    // error.
    if (!plain)
        throw ConfigurationArchiveEncryptionError(Case::incorrectPasswordOrDamagedArchive);
    return *plain;
}

} // namespace vistrel::archiveEncryption
