#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentTexts.h"

#include <QString>

class QWidget;

namespace vistrel {

// The one way screens write a byte count, in the interface language: powers of 1000, in
// kilobytes without decimals, megabytes with one or gigabytes with two (never bytes, never
// beyond gigabytes), rounded half away from zero, the number as that language's locale writes
// it, the unit its table's ("Ko/Mo/Go" in French, "KB/MB/GB" in English); zero is "Zéro Ko".
// A count that is not zero never reads as zero: a file of a few bytes is "1 Ko".
// (formatElapsedTime, for durations, comes with this header.)
QString formatByteCount(qint64 bytes, AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());
// The same style with every unit from bytes to petabytes: "1 octet", "999 octets", then
// "1 Ko" up to "1,00 Po" (terabytes and petabytes with two decimals); zero still reads
// "Zéro Ko".
QString formatByteCountAllUnits(qint64 bytes, AppLanguage language,
                                const TranslationTables& tables = TranslationTables::bundled());

// Both in the language and tables of `widget`'s window (DesignEnvironment.h): a delegate passes
// its view. French without a widget.
QString formatByteCount(qint64 bytes, const QWidget* widget);
QString formatByteCountAllUnits(qint64 bytes, const QWidget* widget);

} // namespace vistrel
