#include "core/Unicode.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace vistrel::unicode {

namespace {

// Walks the Unicode scalars of UTF-16 text; an unpaired surrogate counts as one scalar.
class Scalars {
public:
    explicit Scalars(QStringView text, qsizetype position = 0)
        : m_text(text)
        , m_position(position) {}
    qsizetype index() const { return m_position; }
    bool hasNext() const { return m_position < m_text.size(); }
    bool hasPrevious() const { return m_position > 0; }
    char32_t next() {
        const QChar first = m_text[m_position++];
        if (first.isHighSurrogate() && m_position < m_text.size() &&
            m_text[m_position].isLowSurrogate())
            return QChar::surrogateToUcs4(first, m_text[m_position++]);
        return first.unicode();
    }
    char32_t previous() {
        const QChar last = m_text[--m_position];
        if (last.isLowSurrogate() && m_position > 0 && m_text[m_position - 1].isHighSurrogate())
            return QChar::surrogateToUcs4(m_text[--m_position], last);
        return last.unicode();
    }

private:
    QStringView m_text;
    qsizetype m_position;
};

} // namespace

QString nfc(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

bool canonicallyEqual(const QString& a, const QString& b) {
    return a == b || nfc(a) == nfc(b);
}

int compareCanonicalCodePoints(const QString& a, const QString& b) {
    const QString left = nfc(a);
    const QString right = nfc(b);
    Scalars l(left);
    Scalars r(right);
    while (l.hasNext() && r.hasNext()) {
        const char32_t x = l.next();
        const char32_t y = r.next();
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (l.hasNext())
        return 1;
    if (r.hasNext())
        return -1;
    return 0;
}

namespace {

// The order of UTF-16 units is the order of code points except that surrogates (the
// supplementary planes) must rise above U+E000..U+FFFF.
int codePointRank(char16_t unit) {
    if (unit < 0xD800)
        return unit;
    return unit >= 0xE000 ? unit - 0x800 : unit + 0x2000;
}

} // namespace

bool codePointLess(QStringView nfcA, QStringView nfcB) {
    const qsizetype common = std::min(nfcA.size(), nfcB.size());
    const QChar* left = nfcA.data();
    const QChar* right = nfcB.data();
    for (qsizetype i = 0; i < common; ++i) {
        if (left[i] != right[i])
            return codePointRank(left[i].unicode()) < codePointRank(right[i].unicode());
    }
    return nfcA.size() < nfcB.size();
}

namespace {

// Where a text may be cut for the finder without changing its boundaries: before an ASCII
// letter that follows an ASCII character. A boundary lies there, and the letter's script does
// not come from its neighbours, as that of a mark or a sign does: the finder weighs the
// scripts around a spacing mark, so a piece starting elsewhere could count differently.
bool cutsBefore(char16_t previous, char16_t next) {
    const char16_t letter = next | 0x20;
    return previous < 0x80 && letter >= u'a' && letter <= u'z';
}

// How many clusters a text holds and how many scalars its longest one holds.
struct ClusterMeasure {
    qsizetype count = 0;
    qsizetype widest = 0;
};

// The scalars of a cluster of `size` units: a surrogate pair is one.
qsizetype scalarsIn(const char16_t* cluster, qsizetype size) {
    qsizetype pairs = 0;
    for (qsizetype at = 1; at < size; ++at)
        pairs += QChar::isLowSurrogate(cluster[at]) && QChar::isHighSurrogate(cluster[at - 1]);
    return size - pairs;
}

// Read through a plain pointer: the loops below see every character of a pasted text, and an
// unoptimised build would call a function for each.
ClusterMeasure clustersIn(const char16_t* piece, qsizetype size) {
    // Below U+0300 no character joins a neighbour (no mark, joiner, prepended sign, Hangul jamo
    // or regional indicator is there): one cluster each, but for CR LF.
    qsizetype joined = 0;
    qsizetype plain = 0;
    for (; plain < size && piece[plain] < 0x300; ++plain)
        joined += plain > 0 && piece[plain] == u'\n' && piece[plain - 1] == u'\r';
    if (plain == size)
        return {size - joined, joined > 0 ? 2 : qsizetype(size > 0)};
    // The finder's attributes, a byte a character and one more, on the stack for a short piece.
    unsigned char attributes[256];
    const bool fits = size < qsizetype(sizeof attributes);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, reinterpret_cast<const QChar*>(piece),
                               size, fits ? attributes : nullptr,
                               fits ? qsizetype(sizeof attributes) : 0);
    ClusterMeasure measure;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        ++measure.count;
        // Scalars are counted only where the units alone could pass the bound.
        const qsizetype units = end - start;
        if (units > measure.widest)
            measure.widest = std::max(measure.widest, units > maximumScalarsPerGrapheme
                                                          ? scalarsIn(piece + start, units)
                                                          : units);
        start = end;
    }
    return measure;
}

// The finder reads a whole text before its first boundary, 60 to 90 ms for a pasted 5 MB: the
// text is measured in pieces cut where that changes nothing, most of them without it.
ClusterMeasure measureClusters(const QString& text) {
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    ClusterMeasure measure;
    const auto add = [&measure](ClusterMeasure piece) {
        measure.count += piece.count;
        measure.widest = std::max(measure.widest, piece.widest);
    };
    qsizetype start = 0;
    for (qsizetype at = 1; at < size; ++at) {
        if (!cutsBefore(units[at - 1], units[at]))
            continue;
        add(clustersIn(units + start, at - start));
        start = at;
    }
    if (start < size)
        add(clustersIn(units + start, size - start));
    return measure;
}

} // namespace

qsizetype graphemeCount(const QString& text) {
    return measureClusters(text).count;
}

bool fitsGraphemeLimit(const QString& text, qsizetype maximumGraphemes) {
    // Longer than the limit allows even at two units a scalar: not worth measuring.
    if (maximumGraphemes < 0 || text.size() / (2 * maximumScalarsPerGrapheme) > maximumGraphemes)
        return false;
    const ClusterMeasure measure = measureClusters(text);
    return measure.count <= maximumGraphemes && measure.widest <= maximumScalarsPerGrapheme;
}

bool holdsOverlongGrapheme(const QString& text) {
    return measureClusters(text).widest > maximumScalarsPerGrapheme;
}

QString graphemesWithinLimit(const QString& text, qsizetype count) {
    if (fitsGraphemeLimit(text, count))
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    QString result;
    qsizetype start = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const qsizetype end = finder.toNextBoundary();
        if (end == -1)
            break;
        // A cluster cut after its first scalars keeps its letter and the marks nearest it.
        const QStringView cluster = QStringView(text).sliced(start, end - start);
        Scalars scalars(cluster);
        for (qsizetype kept = 0; kept < maximumScalarsPerGrapheme && scalars.hasNext(); ++kept)
            scalars.next();
        result.append(cluster.first(scalars.index()));
        start = end;
    }
    return result;
}

QString leadingGraphemes(const QString& text, qsizetype count) {
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    qsizetype end = 0;
    while (taken < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            return text;
        end = next;
        ++taken;
    }
    return text.left(end);
}

QString lowercased(const QString& text) {
    return text.toLower();
}

bool isWhitespaceOrNewline(char32_t scalar) {
    if ((scalar >= 0x09 && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x20)
        return true;
    if (scalar < 0x80)
        return false;
    switch (QChar::category(scalar)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString trimmedWhitespaceAndNewlines(const QString& text) {
    const QStringView view(text);
    qsizetype begin = 0;
    qsizetype end = view.size();
    while (begin < end) {
        Scalars it(view, begin);
        const char32_t scalar = it.next();
        if (!isWhitespaceOrNewline(scalar))
            break;
        begin = it.index();
    }
    while (end > begin) {
        Scalars it(view, end);
        const char32_t scalar = it.previous();
        if (!isWhitespaceOrNewline(scalar))
            break;
        end = it.index();
    }
    if (begin == 0 && end == view.size())
        return text;
    return view.sliced(begin, end - begin).toString();
}

bool isLineBreak(char32_t scalar) {
    return (scalar >= 0x0A && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x2028 ||
           scalar == 0x2029;
}

bool containsLineBreak(const QString& text) {
    Scalars it(text);
    while (it.hasNext()) {
        if (isLineBreak(it.next()))
            return true;
    }
    return false;
}

bool containsControlCharacters(const QString& text) {
    Scalars it(text);
    while (it.hasNext()) {
        const auto category = QChar::category(it.next());
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return true;
    }
    return false;
}

std::optional<QString> firstCanonicalTwin(const QStringList& names) {
    // Each canonical form with the one spelling met for it so far: a listing of 100,000 names
    // looks each up once, in one table made at its full size.
    QHash<QString, QString> spellingOf;
    spellingOf.reserve(names.size());
    for (const QString& name : names) {
        QString key = nfc(name);
        const auto seen = spellingOf.constFind(key);
        if (seen == spellingOf.constEnd()) {
            spellingOf.insert(std::move(key), name);
            continue;
        }
        // QString holds UTF-16, which maps one to one onto UTF-8, so equal QStrings are
        // equal bytes: the same name again is no twin.
        if (*seen != name)
            return name;
    }
    return std::nullopt;
}

QString strippingDiacritics(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    Scalars it(decomposed);
    while (it.hasNext()) {
        const char32_t scalar = it.next();
        if (QChar::category(scalar) == QChar::Mark_NonSpacing)
            continue;
        if (QChar::requiresSurrogates(scalar)) {
            result.append(QChar(QChar::highSurrogate(scalar)));
            result.append(QChar(QChar::lowSurrogate(scalar)));
        } else {
            result.append(QChar(static_cast<char16_t>(scalar)));
        }
    }
    return result.normalized(QString::NormalizationForm_C);
}

PeopleOrder::PeopleOrder(const QLocale& locale)
    : m_collator(locale) {
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int PeopleOrder::compare(const QString& a, const QString& b) const {
    return m_collator.compare(a, b);
}

QLocale systemOrderingLocale() {
    return QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
}

} // namespace vistrel::unicode
