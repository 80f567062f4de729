/*
 * Chooses one wording by language: the switch returns, points at an inline member or leaves the
 * pointer null, and the table lookup serves what remains.
 */
#include "core/InlineTranslations.h"

namespace vistrel {

QString InlineTranslations::in(AppLanguage language, const TranslationTables& tables) const {
    const std::optional<QString>* inlineText = nullptr;
    switch (language) {
    case AppLanguage::french:
        return french;
    case AppLanguage::english:
        break;
    case AppLanguage::portuguese:
        inlineText = &portuguese;
        break;
    case AppLanguage::spanish:
        inlineText = &spanish;
        break;
    case AppLanguage::italian:
        inlineText = &italian;
        break;
    case AppLanguage::dutch:
        inlineText = &dutch;
        break;
    }
    // The pointer is null for English and the optional may hold nothing; an inline text that is
    // present but empty still wins.
    if (inlineText && *inlineText)
        return **inlineText;
    return tables.lookUp(language, french).value_or(english);
}

} // namespace vistrel
