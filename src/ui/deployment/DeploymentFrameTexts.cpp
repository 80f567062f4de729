/*
 * Words the progress figures by handing them to the shared formatters.
 */
#include "ui/deployment/DeploymentFrameTexts.h"

#include "core/LocalizedText.h"
#include "ui/design/LocaleFormatting.h"
#include "ui/design/ValueFormatters.h"

namespace vistrel {

QString progressPercentText(double fraction, const QLocale& locale) {
    return formatPercent(fraction, locale);
}

QString transferSpeedText(std::optional<qint64> bytesPerSecond, AppLanguage language,
                          const TranslationTables& tables) {
    // Only a missing rate gives the placeholder; a rate of zero is formatted like any other.
    if (!bytesPerSecond)
        return localizedText(Fr::text("- Mo/s"), language, tables);
    return formatByteCount(*bytesPerSecond, language, tables) + QStringLiteral("/s");
}

} // namespace vistrel
