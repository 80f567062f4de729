/*
 * Keeps a digest text in a union, either as 32 raw bytes or as a QString, with m_isBytes telling
 * which member is alive. Text goes through bytesOf, which picks the bytes only when they would
 * spell the same text again, so a given text has just one form. Equality relies on that. A change
 * of form is a destroy() followed by placement new, and m_isBytes must match the live member
 * before either is read.
 */
#include "core/DigestText.h"

#include "core/Unicode.h"

#include <QHashFunctions>

#include <new>
#include <optional>
#include <utility>

namespace vistrel {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Returns -1 for a character that is no digit, so callers need only test the sign.
int lowerHexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

int lowerHexValue(QChar c) {
    return lowerHexValue(c.unicode());
}

int lowerHexValue(char c) {
    // Plain char may be signed: without the inner cast, byte 0xE9 could widen to 0xFFE9 instead of
    // 0x00E9.
    return lowerHexValue(char16_t(static_cast<unsigned char>(c)));
}

// The bytes a text of exactly 64 lower-case hexadecimal digits stands for; none for any
// other text, upper-case digits included, so that no text changes its spelling.
template <class Text>
std::optional<DigestText::Bytes> bytesOf(Text text) {
    DigestText::Bytes bytes;
    // This check also keeps the indexes below, which run up to 63, inside the text.
    if (text.size() != qsizetype(2 * bytes.size()))
        return std::nullopt;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = lowerHexValue(text[qsizetype(2 * i)]);
        const int low = lowerHexValue(text[qsizetype(2 * i + 1)]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit of a pair is the high half: "a7" gives 10 << 4 | 7, which is 167.
        bytes[i] = std::uint8_t(high << 4 | low);
    }
    return bytes;
}

} // namespace

DigestText::DigestText() noexcept
    : m_text()
    , m_isBytes(false) {}

DigestText::DigestText(const QString& text)
    : m_isBytes(false) {
    if (const std::optional<Bytes> bytes = bytesOf(QStringView(text))) {
        new (&m_bytes) Bytes(*bytes);
        m_isBytes = true;
    } else {
        new (&m_text) QString(text);
    }
}

DigestText DigestText::fromBytes(const Bytes& bytes) noexcept {
    DigestText digest;
    // The default constructor left an empty QString alive, which must end before the bytes take
    // its storage.
    digest.destroy();
    new (&digest.m_bytes) Bytes(bytes);
    digest.m_isBytes = true;
    return digest;
}

DigestText DigestText::fromUtf8(QByteArrayView text) {
    // Bytes of 0x80 and above are parts of longer characters and never digits.
    if (const std::optional<Bytes> bytes = bytesOf(text))
        return fromBytes(*bytes);
    return DigestText(QString::fromUtf8(text));
}

DigestText::DigestText(const DigestText& other)
    : m_isBytes(other.m_isBytes) {
    if (m_isBytes)
        new (&m_bytes) Bytes(other.m_bytes);
    else
        new (&m_text) QString(other.m_text);
}

DigestText::DigestText(DigestText&& other) noexcept
    : m_isBytes(other.m_isBytes) {
    // Bytes are simply copied. A moved-from text stays a live QString, so the source's m_isBytes
    // remains right for its destructor.
    if (m_isBytes)
        new (&m_bytes) Bytes(other.m_bytes);
    else
        new (&m_text) QString(std::move(other.m_text));
}

DigestText& DigestText::operator=(const DigestText& other) {
    if (this != &other) {
        // The copy is complete before the old value is given up.
        DigestText copy(other);
        *this = std::move(copy);
    }
    return *this;
}

DigestText& DigestText::operator=(DigestText&& other) noexcept {
    // Without this test, a self-move would destroy the text and then read it.
    if (this == &other)
        return *this;
    destroy();
    // destroy() leaves m_isBytes true whatever was held, so the new form is set before it is
    // tested.
    m_isBytes = other.m_isBytes;
    if (m_isBytes)
        new (&m_bytes) Bytes(other.m_bytes);
    else
        new (&m_text) QString(std::move(other.m_text));
    return *this;
}

DigestText::~DigestText() {
    destroy();
}

void DigestText::destroy() noexcept {
    if (!m_isBytes)
        m_text.~QString();
    // The bytes need no destruction; the union is re-made by whoever assigns next.
    m_isBytes = true;
}

QString DigestText::toString() const {
    char digits[64];
    if (!writeDigits(digits))
        return m_text;
    // The length is passed because writeDigits adds no terminating null.
    return QString::fromLatin1(digits, sizeof digits);
}

bool DigestText::writeDigits(char (&out)[64]) const {
    if (!m_isBytes)
        return false;
    char* at = out;
    for (const std::uint8_t byte : m_bytes) {
        *at++ = hexDigits[byte >> 4];
        *at++ = hexDigits[byte & 0xf];
    }
    return true;
}

bool operator==(const DigestText& a, const DigestText& b) {
    if (a.m_isBytes != b.m_isBytes)
        return false; // a text held as it came never reads as a digest's 64 digits
    return a.m_isBytes ? a.m_bytes == b.m_bytes : a.m_text == b.m_text;
}

bool operator==(const DigestText& a, QStringView b) {
    if (!a.m_isBytes)
        return QStringView(a.m_text) == b;
    // The same digest in upper-case digits compares unequal, since bytesOf refuses it.
    const std::optional<DigestText::Bytes> bytes = bytesOf(QStringView(b));
    return bytes && *bytes == a.m_bytes;
}

bool canonicallyEqual(const DigestText& a, const DigestText& b) {
    if (a.m_isBytes && b.m_isBytes)
        return a.m_bytes == b.m_bytes;
    // Unless both sides are bytes, both are spelled out and compared as Unicode text.
    return unicode::canonicallyEqual(a.toString(), b.toString());
}

size_t qHash(const DigestText& digest, size_t seed) {
    // Hashing the text gives a digest the hash of the equal QString. Passing the digest itself
    // would call this function again without end.
    return qHash(digest.toString(), seed);
}

} // namespace vistrel
