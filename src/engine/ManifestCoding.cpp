#include "engine/ManifestCoding.h"

#include "core/Date.h"
#include "core/Json.h"
#include "core/Unicode.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace vistrel {

namespace {

const QString kLocalSHA256 = QStringLiteral("localSHA256");
const QString kRelativePath = QStringLiteral("relativePath");
const QString kRemoteModifiedAt = QStringLiteral("remoteModifiedAt");
const QString kRemoteSize = QStringLiteral("remoteSize");
const QString kVerifiedAt = QStringLiteral("verifiedAt");

// Years 1 to 9999, the range whose text is four digits; other dates go through Date.
constexpr double kFirstFormattedSecond = -62135596800.0; // 0001-01-01T00:00:00Z
constexpr double kLastFormattedSecond = 253402300799.0;  // 9999-12-31T23:59:59Z

// Days since 1970-01-01 in the proleptic Gregorian calendar, and back.
constexpr qint64 daysFromCivil(qint64 year, unsigned month, unsigned day) {
    year -= month <= 2;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + qint64(dayOfEra) - 719468;
}

struct CivilDate {
    qint64 year;
    unsigned month;
    unsigned day;
};

constexpr CivilDate civilFromDays(qint64 days) {
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {qint64(yearOfEra) + era * 400 + (month <= 2), month,
            dayOfYear - (153 * shiftedMonth + 2) / 5 + 1};
}

// Builds the file text directly, as QJsonDocument::toJson(Indented) writes a QJsonObject of
// the entries: the member objects of a QJsonObject cost a sorted insertion each, which made
// large manifests quadratic.
class ManifestWriter {
public:
    explicit ManifestWriter(qsizetype expected) {
        m_data.resize(std::max<qsizetype>(expected, 64));
    }
    // Hands the text on to `sink` a part at a time instead of holding all of it.
    explicit ManifestWriter(const FilePartSink& sink)
        : m_sink(&sink) {
        m_data.resize(partSize + 4096);
    }

    // Between two members: a full part goes to the sink.
    void passOnFullPart() {
        if (m_sink && m_size >= partSize)
            passOn();
    }

    // The rest, to the sink.
    void finish() {
        if (m_sink && m_size > 0)
            passOn();
    }

    template <std::size_t N>
    void literal(const char (&text)[N]) {
        append(text, N - 1);
    }

    void append(const char* text, qsizetype size) {
        reserve(size);
        std::memcpy(m_data.data() + m_size, text, std::size_t(size));
        m_size += size;
    }

    // QJsonDocument's escaping: the two JSON specials and the C0 controls escaped (the short
    // forms where JSON has them, lower-case hexadecimal otherwise), DEL and '/' as they are,
    // everything else as UTF-8 except unpaired surrogates, which are escaped.
    void escaped(QStringView text) {
        reserve(text.size() * 6);
        char* out = m_data.data() + m_size;
        static constexpr char hex[] = "0123456789abcdef";
        const char16_t* in = text.utf16();
        const char16_t* const end = in + text.size();
        while (in != end) {
            const char16_t unit = *in++;
            if (unit < 0x80) {
                if (unit >= 0x20 && unit != u'"' && unit != u'\\') {
                    *out++ = char(unit);
                    continue;
                }
                *out++ = '\\';
                switch (unit) {
                case u'"':
                    *out++ = '"';
                    break;
                case u'\\':
                    *out++ = '\\';
                    break;
                case u'\b':
                    *out++ = 'b';
                    break;
                case u'\f':
                    *out++ = 'f';
                    break;
                case u'\n':
                    *out++ = 'n';
                    break;
                case u'\r':
                    *out++ = 'r';
                    break;
                case u'\t':
                    *out++ = 't';
                    break;
                default:
                    *out++ = 'u';
                    *out++ = '0';
                    *out++ = '0';
                    *out++ = hex[unit >> 4];
                    *out++ = hex[unit & 0xf];
                }
            } else if (unit < 0x800) {
                *out++ = char(0xc0 | (unit >> 6));
                *out++ = char(0x80 | (unit & 0x3f));
            } else if (QChar::isHighSurrogate(unit) && in != end && QChar::isLowSurrogate(*in)) {
                const char32_t scalar = QChar::surrogateToUcs4(unit, *in++);
                *out++ = char(0xf0 | (scalar >> 18));
                *out++ = char(0x80 | ((scalar >> 12) & 0x3f));
                *out++ = char(0x80 | ((scalar >> 6) & 0x3f));
                *out++ = char(0x80 | (scalar & 0x3f));
            } else if (QChar::isSurrogate(unit)) {
                *out++ = '\\';
                *out++ = 'u';
                for (int shift = 12; shift >= 0; shift -= 4)
                    *out++ = hex[(unit >> shift) & 0xf];
            } else {
                *out++ = char(0xe0 | (unit >> 12));
                *out++ = char(0x80 | ((unit >> 6) & 0x3f));
                *out++ = char(0x80 | (unit & 0x3f));
            }
        }
        m_size = out - m_data.data();
    }

    void integer(qint64 value) {
        reserve(20);
        char* const out = m_data.data() + m_size;
        m_size += std::to_chars(out, out + 20, value).ptr - out;
    }

    // Date::iso8601's text; JSON needs no escape in it.
    void date(const Date& date) {
        const double seconds = std::floor(date.secondsSince1970());
        if (!(seconds >= kFirstFormattedSecond && seconds <= kLastFormattedSecond)) {
            escaped(date.iso8601());
            return;
        }
        const auto whole = static_cast<qint64>(seconds);
        const qint64 days = (whole >= 0 ? whole : whole - 86399) / 86400;
        const auto ofDay = static_cast<unsigned>(whole - days * 86400);
        const CivilDate civil = civilFromDays(days);
        char text[] = "0000-00-00T00:00:00Z";
        const auto digits = [&text](int at, unsigned value, int count) {
            for (int i = count - 1; i >= 0; --i, value /= 10)
                text[at + i] = char('0' + value % 10);
        };
        digits(0, unsigned(civil.year), 4);
        digits(5, civil.month, 2);
        digits(8, civil.day, 2);
        digits(11, ofDay / 3600, 2);
        digits(14, ofDay / 60 % 60, 2);
        digits(17, ofDay % 60, 2);
        append(text, 20);
    }

    QByteArray take() {
        m_data.resize(m_size);
        return std::move(m_data);
    }

private:
    static constexpr qsizetype partSize = 1 << 20;

    void reserve(qsizetype more) {
        if (m_size + more > m_data.size())
            m_data.resize(std::max(m_data.size() * 2, m_size + more));
    }

    void passOn() {
        (*m_sink)(QByteArrayView(m_data.constData(), m_size));
        m_size = 0;
    }

    const FilePartSink* m_sink = nullptr;
    QByteArray m_data;
    qsizetype m_size = 0;
};

// Today's dates are written "YYYY-MM-DDTHH:MM:SSZ"; that form is read here without the
// general reader. Anything else gives nothing and goes to Date::fromIso8601.
std::optional<Date> quickIso8601(const char* text, qsizetype size) {
    if (size != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    bool digits = true;
    const auto number = [&](int at, int count) {
        unsigned value = 0;
        for (int i = at; i < at + count; ++i) {
            digits = digits && text[i] >= '0' && text[i] <= '9';
            value = value * 10 + unsigned(text[i] - '0');
        }
        return value;
    };
    const unsigned year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const unsigned hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!digits || year == 0 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    static constexpr unsigned monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > monthDays[month - 1] + (month == 2 && leap))
        return std::nullopt;
    const qint64 seconds =
        daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return Date::fromSecondsSince1970(static_cast<double>(seconds));
}

// Reads manifests that stay within plain JSON: any whitespace between tokens, members in any
// order, escaped strings, integers. On anything else (a byte-order mark, a duplicate path or
// member, an unknown member, a raw control character, a fraction or exponent, a value of the
// wrong type, truncation) it gives nothing and leaves the verdict, acceptance or the exact
// error, to the complete parser.
class QuickManifestReader {
public:
    explicit QuickManifestReader(const QByteArray& data)
        : m_at(data.constData())
        , m_end(data.constData() + data.size())
        , m_size(data.size()) {}

    // Reads through `read` into a window of its own. An entry starts with at least
    // `lookAhead` bytes of the text in the window, or the rest of it; a longer entry is not
    // read here.
    QuickManifestReader(const ManifestPartReader& read, qsizetype sizeHint)
        : m_read(&read)
        , m_window(windowSize, Qt::Uninitialized)
        , m_inputEnded(false)
        , m_size(sizeHint) {
        m_at = m_end = m_window.constData();
        fillAhead();
    }

    std::optional<ManifestEntriesByPath> read() {
        ManifestEntriesByPath manifest;
        // Entries the encoder writes take about 250 bytes; growing the hash costs more.
        manifest.reserve(m_size / 256);
        if (!token('{'))
            return std::nullopt;
        if (!token('}')) {
            do {
                // Only between entries: the key's text is read again at the entry's path.
                fillAhead();
                ManifestEntry entry;
                if (!token('"') || !string(m_key, &m_keyText) || !token(':') || !member(entry))
                    return std::nullopt;
                QString canonical = unicode::nfc(m_key);
                // Which of two equivalent paths wins is the complete parser's order.
                if (manifest.contains(canonical))
                    return std::nullopt;
                manifest.insert(std::move(canonical), std::move(entry));
            } while (token(','));
            if (!token('}'))
                return std::nullopt;
        }
        for (;;) {
            skipSpace();
            if (m_at != m_end)
                return std::nullopt;
            if (m_inputEnded)
                return manifest;
            fillAhead();
        }
    }

private:
    static constexpr qsizetype windowSize = 1024 * 1024;
    static constexpr qsizetype lookAhead = 256 * 1024;

    // Moves what is left of the window to its front and fills the rest from the input.
    void fillAhead() {
        if (m_inputEnded || m_end - m_at >= lookAhead)
            return;
        char* const front = m_window.data();
        const qsizetype kept = m_end - m_at;
        std::memmove(front, m_at, std::size_t(kept));
        qsizetype filled = kept;
        while (filled < windowSize) {
            const qsizetype count = (*m_read)(front + filled, windowSize - filled);
            if (count == 0) {
                m_inputEnded = true;
                break;
            }
            filled += count;
        }
        m_at = front;
        m_end = front + filled;
    }

    static bool isHexDigit(unsigned char c) {
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
    }

    // JSON's four whitespace bytes, no others.
    void skipSpace() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool token(char expected) {
        skipSpace();
        if (m_at == m_end || *m_at != expected)
            return false;
        ++m_at;
        return true;
    }

    // The body of a string whose opening quote was read: its bytes up to the closing quote,
    // which is consumed, and whether it holds escapes. Only well-formed UTF-8 passes.
    bool rawString(const char*& begin, const char*& end, bool& escapes) {
        begin = m_at;
        escapes = false;
        const auto* at = reinterpret_cast<const unsigned char*>(m_at);
        const auto* const stop = reinterpret_cast<const unsigned char*>(m_end);
        const auto continuation = [&](int count, unsigned char low, unsigned char high) {
            if (stop - at < count + 1 || at[1] < low || at[1] > high)
                return false;
            for (int i = 2; i <= count; ++i) {
                if ((at[i] & 0xc0) != 0x80)
                    return false;
            }
            at += count + 1;
            return true;
        };
        while (at != stop) {
            const unsigned char byte = *at;
            if (byte == '"') {
                end = reinterpret_cast<const char*>(at);
                m_at = end + 1;
                return true;
            }
            if (byte < 0x20)
                return false;
            if (byte < 0x80) {
                if (byte == '\\') {
                    escapes = true;
                    if (stop - at < 2)
                        return false;
                    if (at[1] == 'u') {
                        if (stop - at < 6 || !std::all_of(at + 2, at + 6, isHexDigit))
                            return false;
                        at += 6;
                        continue;
                    }
                    if (!std::strchr("\"\\/bfnrt", at[1]) || at[1] == 0)
                        return false;
                    at += 2;
                    continue;
                }
                ++at;
                continue;
            }
            bool valid;
            if (byte >= 0xc2 && byte <= 0xdf)
                valid = continuation(1, 0x80, 0xbf);
            else if (byte == 0xe0)
                valid = continuation(2, 0xa0, 0xbf);
            else if (byte == 0xed)
                valid = continuation(2, 0x80, 0x9f);
            else if (byte >= 0xe1 && byte <= 0xef)
                valid = continuation(2, 0x80, 0xbf);
            else if (byte == 0xf0)
                valid = continuation(3, 0x90, 0xbf);
            else if (byte >= 0xf1 && byte <= 0xf3)
                valid = continuation(3, 0x80, 0xbf);
            else if (byte == 0xf4)
                valid = continuation(3, 0x80, 0x8f);
            else
                valid = false;
            if (!valid)
                return false;
        }
        return false;
    }

    // As QJsonDocument decodes it: every \u escape is one UTF-16 unit, paired or not.
    static QString unescaped(const char* begin, const char* end) {
        QString text;
        text.reserve(end - begin);
        while (begin != end) {
            const char* run = begin;
            while (begin != end && *begin != '\\')
                ++begin;
            if (begin != run)
                text += QString::fromUtf8(run, begin - run);
            if (begin == end)
                break;
            const char escape = begin[1];
            begin += 2;
            switch (escape) {
            case 'b':
                text += u'\b';
                break;
            case 'f':
                text += u'\f';
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u': {
                char16_t unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const char c = *begin++;
                    unit = char16_t(unit * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10));
                }
                text += QChar(unit);
                break;
            }
            default:
                text += QLatin1Char(escape);
            }
        }
        return text;
    }

    bool string(QString& text, QByteArrayView* raw = nullptr) {
        const char *begin, *end;
        bool escapes;
        if (!rawString(begin, end, escapes))
            return false;
        text = escapes ? unescaped(begin, end) : QString::fromUtf8(begin, end - begin);
        if (raw)
            *raw = QByteArrayView(begin, end);
        return true;
    }

    bool digest(DigestText& digest) {
        const char *begin, *end;
        bool escapes;
        if (!rawString(begin, end, escapes))
            return false;
        digest = escapes ? DigestText(unescaped(begin, end))
                         : DigestText::fromUtf8(QByteArrayView(begin, end));
        return true;
    }

    // The path is most often written as its key was: share the key's text.
    bool pathString(QString& text) {
        const char *begin, *end;
        bool escapes;
        if (!rawString(begin, end, escapes))
            return false;
        if (QByteArrayView(begin, end) == m_keyText)
            text = m_key;
        else
            text = escapes ? unescaped(begin, end) : QString::fromUtf8(begin, end - begin);
        return true;
    }

    bool date(Date& date) {
        const char *begin, *end;
        bool escapes;
        if (!token('"') || !rawString(begin, end, escapes))
            return false;
        std::optional<Date> parsed;
        if (!escapes)
            parsed = quickIso8601(begin, end - begin);
        if (!parsed)
            parsed = Date::fromIso8601(escapes ? unescaped(begin, end)
                                               : QString::fromUtf8(begin, end - begin));
        if (!parsed)
            return false;
        date = *parsed;
        return true;
    }

    // Integer text that fits in 64 bits: QJsonDocument keeps it exact.
    bool integer(qint64& value) {
        skipSpace();
        const char* at = m_at;
        const bool negative = at != m_end && *at == '-';
        if (negative)
            ++at;
        const char* const digits = at;
        quint64 magnitude = 0;
        while (at != m_end && *at >= '0' && *at <= '9' && at - digits < 19)
            magnitude = magnitude * 10 + quint64(*at++ - '0');
        const qsizetype count = at - digits;
        if (count == 0 || (count > 1 && *digits == '0') || at == m_end ||
            (*at >= '0' && *at <= '9') || *at == '.' || *at == 'e' || *at == 'E' ||
            magnitude > quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0))
            return false;
        value = negative ? qint64(0 - magnitude) : qint64(magnitude);
        m_at = at;
        return true;
    }

    bool member(ManifestEntry& entry) {
        enum : unsigned { sha = 1, path = 2, size = 4, modified = 8, verified = 16 };
        if (!token('{'))
            return false;
        unsigned seen = 0;
        do {
            const char *begin, *end;
            bool escapes;
            if (!token('"') || !rawString(begin, end, escapes) || escapes || !token(':'))
                return false;
            const std::string_view name(begin, std::size_t(end - begin));
            unsigned field;
            bool read;
            if (name == "localSHA256") {
                field = sha;
                read = token('"') && digest(entry.localSHA256);
            } else if (name == "relativePath") {
                field = path;
                read = token('"') && pathString(entry.relativePath);
            } else if (name == "remoteSize") {
                field = size;
                read = integer(entry.remoteSize);
            } else if (name == "verifiedAt") {
                field = verified;
                read = date(entry.verifiedAt);
            } else if (name == "remoteModifiedAt") {
                field = modified;
                skipSpace();
                if (m_end - m_at >= 4 && std::memcmp(m_at, "null", 4) == 0) {
                    m_at += 4;
                    read = true;
                } else {
                    Date date;
                    read = this->date(date);
                    entry.remoteModifiedAt = date;
                }
            } else {
                return false;
            }
            if (!read || (seen & field))
                return false;
            seen |= field;
        } while (token(','));
        return token('}') && (seen | modified) == (sha | path | size | modified | verified);
    }

    const char* m_at;
    const char* m_end;
    const ManifestPartReader* m_read = nullptr;
    QByteArray m_window;
    // True from the start when the whole text was given, or once `m_read` answered 0.
    bool m_inputEnded = true;
    qsizetype m_size;
    QString m_key;
    QByteArrayView m_keyText;
};

// The complete route: QJsonDocument decides, and its message names the fault.
ManifestEntriesByPath decodeThroughDocument(const QByteArray& data) {
    const JsonReader root = JsonReader::parseObject(data, QStringLiteral("manifest"));
    const QJsonObject& object = root.object();
    ManifestEntriesByPath manifest;
    manifest.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        if (value.isNull())
            root.fail(key, QStringLiteral("null value"));
        if (!value.isObject())
            root.fail(key, QStringLiteral("expected an object"));
        const JsonReader reader(value.toObject(), root.path() + u'.' + key);
        reader.number(kRemoteSize);
        // Read exactly: a size beyond 2^53 would otherwise lose its last digits, and one near
        // 2^63 round up out of range, refusing a file the encoder wrote.
        const QJsonValue size = reader.object().value(kRemoteSize);
        const qint64 remoteSize = size.toInteger(0);
        if (remoteSize == 0 && size.toInteger(1) != 0)
            reader.fail(kRemoteSize, QStringLiteral("expected an integer"));
        manifest.insert(unicode::nfc(key),
                        ManifestEntry{reader.string(kRelativePath), reader.string(kLocalSHA256),
                                      remoteSize,
                                      reader.optionalDate(kRemoteModifiedAt, DateForm::iso8601),
                                      reader.date(kVerifiedAt, DateForm::iso8601)});
    }
    return manifest;
}

} // namespace

namespace {

// The stored entries in the file's order: QJsonObject's member order, which is QString's, by
// UTF-16 units, a prefix first. Equal paths keep the manifest's iteration order.
std::vector<const ManifestEntry*>
manifestEntriesInFileOrder(const ManifestEntriesByPath& manifest) {
    std::vector<const ManifestEntry*> entries;
    entries.reserve(std::size_t(manifest.size()));
    for (const ManifestEntry& entry : manifest)
        entries.push_back(&entry);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ManifestEntry* a, const ManifestEntry* b) {
                         return a->relativePath < b->relativePath;
                     });
    return entries;
}

void writeManifestMember(const ManifestEntry& entry, bool first, ManifestWriter& out) {
    if (!first)
        out.literal(",\n");
    out.literal("    \"");
    out.escaped(entry.relativePath);
    out.literal("\": {\n        \"localSHA256\": \"");
    if (char digits[64]; entry.localSHA256.writeDigits(digits))
        out.append(digits, sizeof digits);
    else
        out.escaped(entry.localSHA256.toString());
    out.literal("\",\n        \"relativePath\": \"");
    out.escaped(entry.relativePath);
    if (entry.remoteModifiedAt) {
        out.literal("\",\n        \"remoteModifiedAt\": \"");
        out.date(*entry.remoteModifiedAt);
    }
    out.literal("\",\n        \"remoteSize\": ");
    out.integer(entry.remoteSize);
    out.literal(",\n        \"verifiedAt\": \"");
    out.date(entry.verifiedAt);
    out.literal("\"\n    }");
    out.passOnFullPart();
}

// The stored entries and the added ones, each already in the file's order, merged as one
// table holding both would be written; an added entry stands after a stored one of the same
// path, as the one inserted last.
void writeManifest(const ManifestEntriesByPath& stored, const ManifestAddedEntries& added,
                   ManifestWriter& out) {
    const std::vector<const ManifestEntry*> entries = manifestEntriesInFileOrder(stored);
    std::size_t nextAdded = 0;
    const auto takeAdded = [&]() -> std::optional<ManifestEntry> {
        if (nextAdded >= added.count)
            return std::nullopt;
        return added.entryAt(nextAdded++);
    };
    std::optional<ManifestEntry> pending = takeAdded();
    bool first = true;
    const auto write = [&](const ManifestEntry& entry) {
        writeManifestMember(entry, first, out);
        first = false;
    };
    // The added entries before `bound` (all of them without one), the last of equal paths.
    const auto writeAddedBefore = [&](const QString* bound) {
        while (pending && (!bound || pending->relativePath < *bound)) {
            std::optional<ManifestEntry> following = takeAdded();
            if (!following || following->relativePath != pending->relativePath)
                write(*pending);
            pending = std::move(following);
        }
    };
    out.literal("{\n");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ManifestEntry& entry = *entries[i];
        // One member per path in a QJsonObject, holding the entry inserted last.
        if (i + 1 < entries.size() && entries[i + 1]->relativePath == entry.relativePath)
            continue;
        writeAddedBefore(&entry.relativePath);
        if (pending && pending->relativePath == entry.relativePath)
            continue;
        write(entry);
    }
    writeAddedBefore(nullptr);
    if (!first)
        out.literal("\n");
    out.literal("}\n");
    out.finish();
}

} // namespace

QByteArray encodeManifest(const ManifestEntriesByPath& manifest) {
    ManifestWriter out(manifest.size() * 320 + 4);
    writeManifest(manifest, {}, out);
    return out.take();
}

void encodeManifest(const ManifestEntriesByPath& manifest, const FilePartSink& write) {
    encodeManifest(manifest, {}, write);
}

void encodeManifest(const ManifestEntriesByPath& stored, const ManifestAddedEntries& added,
                    const FilePartSink& write) {
    ManifestWriter out(write);
    writeManifest(stored, added, out);
}

std::optional<ManifestEntriesByPath> decodeManifestInParts(const ManifestPartReader& read,
                                                           qsizetype sizeHint) {
    return QuickManifestReader(read, sizeHint).read();
}

ManifestEntriesByPath decodeManifest(const QByteArray& data) {
    if (std::optional<ManifestEntriesByPath> manifest = QuickManifestReader(data).read())
        return std::move(*manifest);
    return decodeThroughDocument(data);
}

} // namespace vistrel
