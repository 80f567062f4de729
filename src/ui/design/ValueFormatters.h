#pragma once

#include "engine/DeploymentTexts.h"

#include <QLocale>
#include <QString>

namespace vistrel {

// A byte count as screens show sizes: powers of 1000, in kilobytes without decimals,
// megabytes with one or gigabytes with two (never bytes, never beyond gigabytes), rounded
// half away from zero, numbers in the locale's form, "Ko/Mo/Go" for French, "KB/MB/GB"
// otherwise; zero is "Zéro Ko" or "Zero KB". Screens pass QLocale::system(), as the
// platform's own formatter would use. (formatElapsedTime, for durations, comes with this
// header.)
QString formatByteCount(qint64 bytes, const QLocale& locale);
// The same style with every unit from bytes to petabytes: "1 octet", "999 octets", then
// "1 Ko" up to "1,00 Po" (terabytes and petabytes with two decimals, "To/Po" or "TB/PB");
// zero still reads "Zéro Ko" or "Zero KB".
QString formatByteCountAllUnits(qint64 bytes, const QLocale& locale);

} // namespace vistrel
