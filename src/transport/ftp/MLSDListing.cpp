#include "transport/ftp/MLSDListing.h"

#include "core/Unicode.h"
#include "model/EntryRefusal.h"
#include "transport/common/RemoteNameError.h"
#include "transport/ftp/FTPConnectionError.h"

#include <QDate>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTime>

#include <algorithm>
#include <limits>

namespace vistrel {
namespace {

// A line that names no item; the folder is the caller's to name.
[[noreturn]] void refuseUnreadableLine() {
    throw FTPConnectionError::unsupportedListing(FTPConnectionError::ListingFault::unreadableLine);
}

// The folder is the caller's to name.
[[noreturn]] void refuseEntry(QByteArrayView name, EntryRefusal reason) {
    throw RemoteNameError::refused(QString(), shownEntryName(name), reason);
}
[[noreturn]] void refuseEntry(const QString& name, EntryRefusal reason) {
    throw RemoteNameError::refused(QString(), shownEntryName(name), reason);
}

// The facts of one line that the listing uses; the others (perm, unique, ...) are ignored.
struct LineFacts {
    std::optional<QStringView> type;
    std::optional<QStringView> size;
    std::optional<QStringView> modify;
};

bool isLowerCaseASCII(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x80 && !(c.unicode() >= u'A' && c.unicode() <= u'Z');
    });
}

// Scratch space for one line's fact names, kept between lines so a long listing does not
// allocate for each: names already in lower-case ASCII are views into the line, the others
// are lower-cased copies (a view into a QString's data survives the QString's move).
struct FactNames {
    std::vector<QStringView> names;
    std::vector<QString> lowered;

    void clear() {
        names.clear();
        lowered.clear();
    }
    QStringView add(QStringView name) {
        if (isLowerCaseASCII(name)) {
            names.push_back(name);
        } else {
            lowered.push_back(unicode::lowercased(name.toString()));
            names.push_back(lowered.back());
        }
        return names.back();
    }
    bool hasRepeats() {
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) != names.end();
    }
};

// Every "key=value;" piece must have its key, and no key may come twice whatever its case, so
// a line cannot say two things about one item; nothing when it does not. A value may be empty
// (RFC 3659's grammar allows it, and ProFTPD lists a folder its account may not enter with
// "perm=;"): an empty type, size or time is judged as what it says of the item.
std::optional<LineFacts> readFacts(QStringView facts, FactNames& keys) {
    LineFacts result;
    keys.clear();
    qsizetype start = 0;
    while (start < facts.size()) {
        qsizetype end = facts.indexOf(u';', start);
        if (end < 0)
            end = facts.size();
        const QStringView piece = facts.sliced(start, end - start);
        start = end + 1;
        if (piece.isEmpty())
            continue;
        const qsizetype equals = piece.indexOf(u'=');
        if (equals <= 0)
            return std::nullopt;
        const QStringView key = keys.add(piece.first(equals));
        const QStringView value = piece.sliced(equals + 1);
        if (key == u"type")
            result.type = value;
        else if (key == u"size")
            result.size = value;
        else if (key == u"modify")
            result.modify = value;
    }
    if (keys.hasRepeats())
        return std::nullopt;
    return result;
}

std::optional<FTPEntryKind> entryKind(const QString& type) {
    if (type == u"dir")
        return FTPEntryKind::directory;
    if (type == u"file")
        return FTPEntryKind::file;
    // "os.unix=symlink" is how ProFTPD lists a link: refusing it would leave every site that
    // holds one unreadable, and a link is never followed whatever its spelling.
    if (type == u"os.unix=slink" || type == u"slink" || type.startsWith(u"os.unix=slink:") ||
        type == u"os.unix=symlink")
        return FTPEntryKind::symbolicLink;
    return std::nullopt;
}

// Only ASCII digits: a sign, a space or an exponent would let two servers mean different
// sizes by one text.
std::optional<qint64> entrySize(QStringView text) {
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    if (text.isEmpty())
        return std::nullopt;
    qint64 size = 0;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        const int digit = unit - u'0';
        if (size > (largest - digit) / 10)
            return std::nullopt;
        size = size * 10 + digit;
    }
    return size;
}

// A line that is not UTF-8 names its entry when only the name is at fault: the facts before
// the first space are plain text.
[[noreturn]] void refuseUndecodableLine(QByteArrayView line) {
    if (line.endsWith('\r'))
        line.chop(1);
    const qsizetype space = line.indexOf(' ');
    if (space > 0 && std::all_of(line.begin(), line.begin() + space, [](char byte) {
            return uchar(byte) >= 0x20 && uchar(byte) < 0x7F;
        }))
        refuseEntry(line.sliced(space + 1), EntryRefusal::notUTF8);
    refuseUnreadableLine();
}

int digitsValue(QStringView digits) {
    int value = 0;
    for (const QChar character : digits)
        value = value * 10 + (character.unicode() - u'0');
    return value;
}

// "yyyyMMddHHmmss" in UTC, taken from the first 14 characters as a reader sees them: a digit
// joined with a following mark is not a digit. Fractions and anything after the 14 are
// ignored; a value that does not hold a real date and time gives no time.
std::optional<Date> modificationTime(QStringView value) {
    constexpr qsizetype length = 14;
    if (value.size() < length)
        return std::nullopt;
    const QStringView stamp = value.first(length);
    if (!std::all_of(stamp.begin(), stamp.end(),
                     [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }))
        return std::nullopt;
    // Between two ASCII characters there is always a boundary (CR LF cannot occur here).
    if (value.size() > length && value[length].unicode() >= 0x80) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, value.data(), value.size());
        graphemes.setPosition(length);
        if (!graphemes.isAtBoundary())
            return std::nullopt;
    }
    const QDate date(digitsValue(stamp.sliced(0, 4)), digitsValue(stamp.sliced(4, 2)),
                     digitsValue(stamp.sliced(6, 2)));
    const int hour = digitsValue(stamp.sliced(8, 2));
    const int minute = digitsValue(stamp.sliced(10, 2));
    const int second = digitsValue(stamp.sliced(12, 2));
    if (!date.isValid() || !QTime::isValid(hour, minute, second))
        return std::nullopt;
    constexpr qint64 julianDayOf1970 = 2440588;
    const qint64 days = date.toJulianDay() - julianDayOf1970;
    const qint64 seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return Date::fromSecondsSince1970(static_cast<double>(seconds));
}

} // namespace

std::vector<FTPEntry> parseMLSDListing(const QByteArray& reply) {
    // Stateless: a sequence cut short by the end of a line is an error, not held back for
    // the next piece. An initial byte-order mark stays in the text, where it fails as a
    // format character instead of vanishing.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
    const QByteArrayView bytes(reply);
    std::vector<FTPEntry> entries;
    QSet<QString> seenNames;
    FactNames keys;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView piece = bytes.sliced(start, end - start);
        start = end + 1;
        // Decoded before anything else, so bytes that are not UTF-8 fail even on a skipped
        // line.
        QString line = decoder.decode(piece);
        if (decoder.hasError())
            refuseUndecodableLine(piece);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;

        const qsizetype space = line.indexOf(u' ');
        if (space < 0)
            refuseUnreadableLine();
        const QStringView facts = QStringView(line).first(space);
        QString name = line.sliced(space + 1);
        if (unicode::containsControlCharacters(name))
            refuseEntry(name, EntryRefusal::controlCharacter);
        if (name.isEmpty())
            refuseEntry(name, EntryRefusal::emptyName);
        std::optional<LineFacts> read;
        if (facts.endsWith(u';') && !unicode::containsControlCharacters(facts.toString()))
            read = readFacts(facts, keys);
        if (!read)
            refuseEntry(name, EntryRefusal::unreadableDescription);
        const LineFacts& known = *read;
        const QString type = known.type ? unicode::lowercased(known.type->toString()) : QString();
        if (type == u"cdir" || type == u"pdir")
            continue;

        if (name == u"." || name == u"..")
            refuseEntry(name, EntryRefusal::dotName);
        if (name.contains(u'/'))
            refuseEntry(name, EntryRefusal::slash);
        if (seenNames.contains(name))
            refuseEntry(name, EntryRefusal::duplicate);
        seenNames.insert(name);

        const std::optional<FTPEntryKind> kind = entryKind(type);
        if (!kind)
            refuseEntry(name, EntryRefusal::unsupportedType);
        FTPEntry entry;
        entry.kind = *kind;
        if (known.size) {
            const std::optional<qint64> size = entrySize(*known.size);
            if (!size)
                refuseEntry(name, EntryRefusal::invalidSize);
            entry.size = *size;
        } else if (entry.kind == FTPEntryKind::file) {
            refuseEntry(name, EntryRefusal::invalidSize);
        }
        if (known.modify)
            entry.modifiedAt = modificationTime(*known.modify);
        entry.name = std::move(name);
        entries.push_back(std::move(entry));
    }

    // Two names can be twins only when one of them changes under NFC; most listings hold none.
    const bool mayHoldTwins = std::any_of(entries.begin(), entries.end(), [](const FTPEntry& e) {
        return unicode::nfc(e.name) != e.name;
    });
    if (mayHoldTwins) {
        QStringList names;
        names.reserve(qsizetype(entries.size()));
        for (const FTPEntry& entry : entries)
            names.append(entry.name);
        if (const std::optional<QString> twin = unicode::firstCanonicalTwin(names))
            throw RemoteNameError::twin(QString(), *twin);
    }
    return entries;
}

MLSTAnswer readMLSTReply(const QByteArray& replyLines, const QString& name) {
    QList<QByteArray> lines = replyLines.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // The request's last reply is the command's: "250-..." lines up to "250 ...", or one line.
    const auto isFinal = [](const QByteArray& line, const char* code) {
        return line.size() >= 4 && line.startsWith(code) && line[3] == ' ';
    };
    if (lines.isEmpty())
        return {};
    if (isFinal(lines.back(), "550"))
        return {MLSTAnswer::Kind::absent, {}};
    if (!isFinal(lines.back(), "250"))
        return {};
    qsizetype first = lines.size() - 2;
    while (first >= 0 && !lines[first].startsWith("250-"))
        --first;
    if (first < 0)
        return {};
    // RFC 3659: exactly one fact line, which starts with a space, then the facts, a space and
    // the pathname.
    std::optional<QByteArray> factLine;
    for (qsizetype index = first + 1; index < lines.size() - 1; ++index) {
        if (!lines[index].startsWith(' '))
            continue;
        if (factLine)
            return {};
        factLine = lines[index].mid(1);
    }
    if (!factLine)
        return {};
    const qsizetype space = factLine->indexOf(' ');
    if (space < 0)
        return {};
    const QByteArray pathname = factLine->mid(space + 1);
    const QByteArray expected = name.toUtf8();
    if (expected.isEmpty() || !pathname.endsWith(expected) ||
        (pathname.size() > expected.size() &&
         pathname[pathname.size() - expected.size() - 1] != '/'))
        return {};
    try {
        std::vector<FTPEntry> entries = parseMLSDListing(factLine->left(space + 1) + expected);
        if (entries.size() != 1)
            return {};
        return {MLSTAnswer::Kind::found, std::move(entries.front())};
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace vistrel
