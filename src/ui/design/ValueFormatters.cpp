#include "ui/design/ValueFormatters.h"

#include <array>
#include <cmath>

namespace vistrel {

QString formatByteCount(qint64 bytes, const QLocale& locale) {
    const bool french = locale.language() == QLocale::French;
    if (bytes == 0)
        return french ? QStringLiteral("Zéro Ko") : QStringLiteral("Zero KB");
    struct Unit {
        double size;
        int decimals;
        const char* french;
        const char* other;
    };
    static constexpr std::array<Unit, 3> units{{
        {1e3, 0, "Ko", "KB"},
        {1e6, 1, "Mo", "MB"},
        {1e9, 2, "Go", "GB"},
    }};
    const double magnitude = std::abs(double(bytes));
    std::size_t index = magnitude >= 1e9 ? 2 : magnitude >= 1e6 ? 1 : 0;
    double shown = 0;
    for (;; ++index) {
        const Unit& unit = units[index];
        const double factor = std::pow(10.0, unit.decimals);
        // std::round rounds halves away from zero.
        shown = std::round(double(bytes) / unit.size * factor) / factor;
        // 999,999 bytes are 1,000 KB once rounded: say 1 MB instead.
        if (index + 1 == units.size() || std::abs(shown) < 1000)
            break;
    }
    const Unit& unit = units[index];
    if (shown == 0)
        shown = 0; // no "-0"
    return locale.toString(shown, 'f', unit.decimals) + QLatin1Char(' ') +
           QLatin1String(french ? unit.french : unit.other);
}

} // namespace vistrel
