#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace vistrel {

// A content digest as the text the system compares, stores and shows: 64 lower-case
// hexadecimal digits. A text that reads that way (every digest the system makes) is held as
// its 32 bytes in place, not as a text of its own on the heap: an analysis of 100,000 files
// holds several digests per file, and as texts they were the largest part of its memory.
// Any other text, as an older or damaged file may hold, is kept as it came, so what was read
// is written back and compared as before. Converts to and from QString, so it stands where a
// digest text stood.
class DigestText {
public:
    using Bytes = std::array<std::uint8_t, 32>;

    // The empty text.
    DigestText() noexcept;
    DigestText(const QString& text); // NOLINT(google-explicit-constructor)
    static DigestText fromBytes(const Bytes& bytes) noexcept;
    // From UTF-8 text, without a text in between when it is a digest's 64 digits.
    static DigestText fromUtf8(QByteArrayView text);

    DigestText(const DigestText& other);
    DigestText(DigestText&& other) noexcept;
    DigestText& operator=(const DigestText& other);
    DigestText& operator=(DigestText&& other) noexcept;
    ~DigestText();

    QString toString() const;
    // The 64 digits into `out` when held as bytes; false, writing nothing, otherwise.
    bool writeDigits(char (&out)[64]) const;
    operator QString() const { return toString(); } // NOLINT(google-explicit-constructor)
    bool isEmpty() const { return !m_isBytes && m_text.isEmpty(); }

    friend bool operator==(const DigestText& a, const DigestText& b);
    friend bool operator==(const DigestText& a, QStringView b);
    friend bool operator==(const DigestText& a, const QString& b) { return a == QStringView(b); }
    // As the other texts of a snapshot or a manifest entry compare: by canonical equivalence,
    // which for the digests the system makes is equality of their bytes.
    friend bool canonicallyEqual(const DigestText& a, const DigestText& b);

private:
    void destroy() noexcept;

    union {
        Bytes m_bytes;
        QString m_text;
    };
    bool m_isBytes;
};

bool canonicallyEqual(const DigestText& a, const DigestText& b);

// Equal for equal texts, whichever way each is held.
size_t qHash(const DigestText& digest, size_t seed = 0);

} // namespace vistrel
