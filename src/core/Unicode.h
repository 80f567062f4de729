#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Text rules shared by the whole program. Paths and names compare by Unicode canonical
// equivalence ("é" precomposed equals "e" + U+0301), so every map keyed by a path uses the
// NFC form as its key; limits count user-perceived characters (grapheme clusters).
namespace vistrel::unicode {

QString nfc(const QString& text);
bool canonicallyEqual(const QString& a, const QString& b);

// Orders by the code points of the NFC forms (not by UTF-16 units, which put U+E000..U+FFFF
// after the supplementary planes). Returns <0, 0 or >0.
int compareCanonicalCodePoints(const QString& a, const QString& b);
inline bool canonicalLess(const QString& a, const QString& b) {
    return compareCanonicalCodePoints(a, b) < 0;
}
// The same order for texts already in NFC form, such as the keys of a map keyed by path:
// neither is normalised again, which sorting 100,000 paths would otherwise do millions of times.
bool codePointLess(QStringView nfcA, QStringView nfcB);

qsizetype graphemeCount(const QString& text);
// The first `count` grapheme clusters of `text` (all of it when it holds fewer), so a cut never
// parts a surrogate pair, an emoji sequence or a letter from its accents.
QString leadingGraphemes(const QString& text, qsizetype count);

// The most scalars one grapheme cluster of a limited text may hold. A base letter with any
// number of marks is one cluster, so a limit in clusters alone lets one "character" be 300,000
// marks, which take seconds to lay out at every paint. The longest emoji sequences hold about
// a dozen scalars, and stream-safe text (UAX #15) puts at most 30 marks on one letter.
inline constexpr qsizetype maximumScalarsPerGrapheme = 32;

// Whether `text` holds at most `maximumGraphemes` grapheme clusters and none of more than
// `maximumScalarsPerGrapheme` scalars. Every limit on a name, a pattern or a typed text counts
// through it, so a limit always bounds the text's size too.
bool fitsGraphemeLimit(const QString& text, qsizetype maximumGraphemes);
// Whether one grapheme cluster of `text` holds more than `maximumScalarsPerGrapheme` scalars:
// the same bound for a text without a limit on its length.
bool holdsOverlongGrapheme(const QString& text);
// The first `count` grapheme clusters of `text`, each cut to `maximumScalarsPerGrapheme`
// scalars: a name made from a longer text (a file's name, a profile's) that fits the limit.
QString graphemesWithinLimit(const QString& text, qsizetype count);

// Full Unicode lower-casing, independent of the user's locale.
QString lowercased(const QString& text);

// White space and line breaks as the product trims them: general categories Zs, Zl and Zp,
// U+0009 to U+000D and U+0085.
bool isWhitespaceOrNewline(char32_t scalar);
QString trimmedWhitespaceAndNewlines(const QString& text);

// Line breaks that rule names and patterns may not hold: U+000A..U+000D, U+0085, U+2028, U+2029.
bool isLineBreak(char32_t scalar);
bool containsLineBreak(const QString& text);

// True at the first scalar of general category Cc or Cf; the empty text answers false.
bool containsControlCharacters(const QString& text);

// The first name whose UTF-8 bytes have not been seen before but which is canonically
// equivalent to an earlier name. Names with identical bytes are not twins.
std::optional<QString> firstCanonicalTwin(const QStringList& names);

// Removes combining marks after canonical decomposition ("Español" -> "Espanol").
QString strippingDiacritics(const QString& text);

// Ordering for people (file-manager order): numbers compared by value, case ignored,
// under the given locale.
class PeopleOrder {
public:
    explicit PeopleOrder(const QLocale& locale);
    int compare(const QString& a, const QString& b) const;
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }
    // The key that orders `text` as `compare` does: made once per name, it sorts a long
    // listing without collating each name again at every comparison.
    QCollatorSortKey sortKey(const QString& text) const { return m_collator.sortKey(text); }

private:
    QCollator m_collator;
};

// The system's locale for ordering names for people; English where the system's is the POSIX
// one, which collates byte by byte and would put "10" before "2".
QLocale systemOrderingLocale();

} // namespace vistrel::unicode
