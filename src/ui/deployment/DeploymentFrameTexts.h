#pragma once

#include "core/AppLanguage.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace vistrel {

class TranslationTables;

// The figures of the progress card: the percentage worded for the system's locale, as the
// platform words progress, the speed in the interface language (kept apart from the card: the
// locale's formatters and the glyphs' headers do not meet in one file).

// "42 %", the fraction held to 0…1.
QString progressPercentText(double fraction, const QLocale& locale);
// "1,5 Mo/s" from whole bytes a second, in the sizes of `language`; "- Mo/s" without a rate.
QString transferSpeedText(std::optional<qint64> bytesPerSecond, AppLanguage language,
                          const TranslationTables& tables);

} // namespace vistrel
