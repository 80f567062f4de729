/*
 * Words the update card's line and chooses how many tab titles fit, from the arguments alone.
 */
#include "ui/settings/SettingsTexts.h"

#include "core/LocalizedText.h"
#include "ui/design/LocaleFormatting.h"

namespace vistrel {

QString updateStatusLine(const std::optional<Date>& lastCheck,
                         const std::optional<QString>& newerVersion, Date now, AppLanguage language,
                         const QTimeZone& zone, const TranslationTables& tables) {
    if (!lastCheck)
        return localizedText(Fr::text("Jamais vérifié"), language, tables);
    const QString when =
        formatRelativeDate(*lastCheck, now, language, RelativeDateStyle::named, zone);
    // Translated first, filled in second: the tables are searched with the "%@" still in the text.
    const QString checked = localizedText(Fr::text("Dernière vérification : %@"), language, tables)
                                .replace(QStringLiteral("%@"), when);
    const QString outcome = newerVersion
                                ? localizedText(Fr::text("Version %@ disponible"), language, tables)
                                      .replace(QStringLiteral("%@"), *newerVersion)
                                : localizedText(Fr::text("Vistrel est à jour"), language, tables);
    return checked + QStringLiteral(" \u00B7 ") + outcome;
}

// With a screen of 800, 800 - 2 * 24 leaves 752; rows of 900, 600 and 200 then give selectedTitle,
// as 900 is too wide and 600 fits. A row of exactly 752 still fits.
TabTitles fittingTabTitles(const std::array<int, 3>& rowWidths, int screenWidth) {
    const int offered = screenWidth - 2 * tabBarMargin;
    for (const TabTitles titles : {TabTitles::allTitles, TabTitles::selectedTitle}) {
        // The enumerator is the index, so TabTitles and the widths must keep the same order.
        if (rowWidths[std::size_t(titles)] <= offered)
            return titles;
    }
    return TabTitles::iconsOnly;
}

} // namespace vistrel
