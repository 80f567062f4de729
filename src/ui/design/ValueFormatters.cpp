#include "ui/design/ValueFormatters.h"

#include <array>
#include <cmath>
#include <span>

namespace vistrel {

namespace {

struct ByteUnit {
    double size;
    int decimals;
    const char* french;
    const char* other;
};

constexpr std::array<ByteUnit, 6> allByteUnits{{
    {1, 0, "octets", "bytes"},
    {1e3, 0, "Ko", "KB"},
    {1e6, 1, "Mo", "MB"},
    {1e9, 2, "Go", "GB"},
    {1e12, 2, "To", "TB"},
    {1e15, 2, "Po", "PB"},
}};

QString formatByteCountIn(qint64 bytes, const QLocale& locale, std::span<const ByteUnit> units) {
    const bool french = locale.language() == QLocale::French;
    if (bytes == 0)
        return french ? QStringLiteral("Zéro Ko") : QStringLiteral("Zero KB");
    const double magnitude = std::abs(double(bytes));
    std::size_t index = 0;
    while (index + 1 < units.size() && magnitude >= units[index + 1].size)
        ++index;
    double shown = 0;
    for (;; ++index) {
        const ByteUnit& unit = units[index];
        const double factor = std::pow(10.0, unit.decimals);
        // std::round rounds halves away from zero.
        shown = std::round(double(bytes) / unit.size * factor) / factor;
        // 999,999 bytes are 1,000 KB once rounded: say 1 MB instead.
        if (index + 1 == units.size() || std::abs(shown) < 1000)
            break;
    }
    const ByteUnit& unit = units[index];
    if (shown == 0)
        shown = 0; // no "-0"
    QLatin1String name(french ? unit.french : unit.other);
    if (unit.size == 1 && magnitude == 1)
        name.chop(1); // "1 octet", "1 byte"
    return locale.toString(shown, 'f', unit.decimals) + QLatin1Char(' ') + name;
}

} // namespace

QString formatByteCount(qint64 bytes, const QLocale& locale) {
    return formatByteCountIn(bytes, locale, std::span(allByteUnits).subspan(1, 3));
}

QString formatByteCountAllUnits(qint64 bytes, const QLocale& locale) {
    return formatByteCountIn(bytes, locale, allByteUnits);
}

} // namespace vistrel
