/*
 * Turns a signed byte count into a localized text such as "1,5 Mo" for French. Both public styles
 * share one routine and differ in the slice of the unit table they hand it. That routine picks a
 * unit from the magnitude, rounds, moves up a unit if rounding reached 1000, then puts the number
 * into the translated unit text. The widget overloads look up the language and tables first and
 * forward to the others.
 */
#include "ui/design/ValueFormatters.h"

#include "ui/design/DesignEnvironment.h"

#include <array>
#include <cmath>
#include <span>

namespace vistrel {

namespace {

struct ByteUnit {
    double size;
    int decimals;
    const char* key; // the count with its unit
};

// The count of a single byte has a key of its own: "1 octet", "1 byte".
const char* const oneByteKey = QT_TRANSLATE_NOOP("Fr", "%1 octet");

constexpr std::array<ByteUnit, 6> allByteUnits{{
    {1, 0, QT_TRANSLATE_NOOP("Fr", "%1 octets")},
    {1e3, 0, QT_TRANSLATE_NOOP("Fr", "%1 Ko")},
    {1e6, 1, QT_TRANSLATE_NOOP("Fr", "%1 Mo")},
    {1e9, 2, QT_TRANSLATE_NOOP("Fr", "%1 Go")},
    {1e12, 2, QT_TRANSLATE_NOOP("Fr", "%1 To")},
    {1e15, 2, QT_TRANSLATE_NOOP("Fr", "%1 Po")},
}};

QString formatByteCountIn(qint64 bytes, AppLanguage language, const TranslationTables& tables,
                          std::span<const ByteUnit> units) {
    if (bytes == 0)
        return localizedText(Fr::text("Zéro Ko"), language, tables);
    // Converted to double before taking the absolute value, since the lowest qint64 has no
    // positive counterpart in its own type.
    const double magnitude = std::abs(double(bytes));
    std::size_t index = 0;
    while (index + 1 < units.size() && magnitude >= units[index + 1].size)
        ++index;
    double shown = 0;
    // Rounding can carry into the next unit, which the search above cannot foresee: 999,999,999
    // bytes start in Mo, round to 1000.0, and go round again as 1.00 Go. The last unit has no
    // successor, so it keeps any number, however large.
    for (;; ++index) {
        const ByteUnit& unit = units[index];
        const double factor = std::pow(10.0, unit.decimals);
        // std::round rounds halves away from zero.
        shown = std::round(double(bytes) / unit.size * factor) / factor;
        // 999,999 bytes are 1,000 KB once rounded: say 1 MB instead.
        if (index + 1 == units.size() || std::abs(shown) < 1000)
            break;
    }
    // A few bytes in a unit that starts at a kilobyte are still not nothing.
    if (shown == 0)
        shown = bytes > 0 ? 1 : -1;
    const ByteUnit& unit = units[index];
    const char* key = unit.size == 1 && magnitude == 1 ? oneByteKey : unit.key;
    return localizedText(QString::fromUtf8(key), language, tables)
        .arg(localeFor(language).toString(shown, 'f', unit.decimals));
}

} // namespace

QString formatByteCount(qint64 bytes, AppLanguage language, const TranslationTables& tables) {
    // Skips the byte entry and keeps Ko, Mo and Go, so 5e12 bytes stay in Go with the number 5000.
    return formatByteCountIn(bytes, language, tables, std::span(allByteUnits).subspan(1, 3));
}

QString formatByteCountAllUnits(qint64 bytes, AppLanguage language,
                                const TranslationTables& tables) {
    return formatByteCountIn(bytes, language, tables, allByteUnits);
}

QString formatByteCount(qint64 bytes, const QWidget* widget) {
    if (widget == nullptr)
        return formatByteCount(bytes, AppLanguage::french);
    return formatByteCount(bytes, environmentLanguage(widget), environmentTables(widget));
}

QString formatByteCountAllUnits(qint64 bytes, const QWidget* widget) {
    if (widget == nullptr)
        return formatByteCountAllUnits(bytes, AppLanguage::french);
    return formatByteCountAllUnits(bytes, environmentLanguage(widget), environmentTables(widget));
}

} // namespace vistrel
