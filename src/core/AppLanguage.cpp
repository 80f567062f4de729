/*
 * Keeps each language's stored text, locale and own name in one table, and finds a language from
 * stored text by scanning that same table, so both directions agree.
 */
#include "core/AppLanguage.h"

namespace vistrel {

namespace {

struct LanguageRow {
    const char16_t* raw;
    const char16_t* locale;
    const char16_t* nativeName;
};

// The enum value is the index, so rows must stay in the declaration order of AppLanguage, and a
// new language needs its row at the matching position.
const LanguageRow& row(AppLanguage language) {
    static const LanguageRow rows[] = {
        {u"french", u"fr_FR", u"Français"},      {u"english", u"en_US", u"English"},
        {u"portuguese", u"pt_PT", u"Português"}, {u"spanish", u"es_ES", u"Español"},
        {u"italian", u"it_IT", u"Italiano"},     {u"dutch", u"nl_BE", u"Nederlands"},
    };
    return rows[static_cast<int>(language)];
}

} // namespace

QString rawValue(AppLanguage language) {
    return QString::fromUtf16(row(language).raw);
}

std::optional<AppLanguage> appLanguageFromRawValue(const QString& raw) {
    for (AppLanguage language : allAppLanguages) {
        if (rawValue(language) == raw)
            return language;
    }
    return std::nullopt;
}

AppLanguage appLanguageFromStoredValue(const std::optional<QString>& stored) {
    // Separate from the fallback below because an absent value cannot be dereferenced.
    if (!stored)
        return AppLanguage::french;
    return appLanguageFromRawValue(*stored).value_or(AppLanguage::french);
}

QString localeIdentifier(AppLanguage language) {
    return QString::fromUtf16(row(language).locale);
}

QString languageCode(AppLanguage language) {
    // Keeps what precedes the underscore: "nl_BE" gives "nl".
    return localeIdentifier(language).section(u'_', 0, 0);
}

QString nativeName(AppLanguage language) {
    return QString::fromUtf16(row(language).nativeName);
}

} // namespace vistrel
