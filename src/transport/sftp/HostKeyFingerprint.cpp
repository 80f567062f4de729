/*
 * Computes the SHA-256 fingerprint of an OpenSSH public key, using its own strict Base64 decoder.
 * hostKeyFingerprint() decodes the second word and hashes the blob; when the decoder refuses, the
 * whole text is hashed instead, so both paths end in the same output form.
 */
#include "transport/sftp/HostKeyFingerprint.h"

#include "core/Sha256.h"

#include <QStringList>

namespace vistrel {

namespace {

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

// Empty text decodes to an empty array, not to nullopt.
std::optional<QByteArray> decodeStrictBase64(const QByteArray& text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    if (text.endsWith("=="))
        padding = 2;
    else if (text.endsWith('='))
        padding = 1;
    QByteArray bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (qsizetype start = 0; start < text.size(); start += 4) {
        const bool last = start + 4 == text.size();
        // Only the last group may be short. A "=" anywhere earlier counts as a digit, gets -1 from
        // base64Value() and is refused.
        const qsizetype digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (qsizetype i = 0; i < 4; ++i) {
            int value = 0;
            if (i < digits) {
                value = base64Value(text[start + i]);
                if (value < 0)
                    return std::nullopt;
            }
            // Padding adds zero bits: "TQ==" gives 19 and 16, so the group is 0x4D0000 and yields
            // the byte 0x4D. "TR==" gives 0x4D1000, whose low bits are not zero, and is refused.
            group = (group << 6) | std::uint32_t(value);
        }
        // Bits below the last whole byte must be zero, or two texts would give one blob.
        if ((digits == 3 && (group & 0xff) != 0) || (digits == 2 && (group & 0xffff) != 0))
            return std::nullopt;
        bytes.append(char(group >> 16));
        if (digits > 2)
            bytes.append(char(group >> 8));
        if (digits > 3)
            bytes.append(char(group));
    }
    return bytes;
}

QString hostKeyFingerprint(const QString& openSshKey) {
    const QStringList pieces = openSshKey.split(u' ', Qt::SkipEmptyParts);
    std::optional<QByteArray> data;
    if (pieces.size() >= 2)
        data = decodeStrictBase64(pieces[1].toUtf8());
    if (!data)
        data = openSshKey.toUtf8();
    const QByteArray digest = QByteArray::fromHex(Sha256::hex(*data).toLatin1());
    QByteArray encoded = digest.toBase64();
    // A 32-byte digest encodes to 44 characters, the last of them "=".
    encoded.replace("=", "");
    return QStringLiteral("SHA256:") + QString::fromLatin1(encoded);
}

} // namespace vistrel
