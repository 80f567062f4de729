/*
 * Keeps a message as a function that words it on demand, whether it came from a key, fixed words
 * or a caller's own wording. The factories all end in the private constructor, which also computes
 * the French text used for comparison.
 */
#include "model/WordedText.h"

#include "model/MessageFormat.h"

namespace vistrel {

// `m_wording` must stay declared before `m_french`, whose initializer calls it. An empty function
// would therefore throw here, not at the first display.
WordedText::WordedText(Wording wording)
    : m_wording(std::make_shared<const Wording>(std::move(wording)))
    , m_french((*m_wording)(AppLanguage::french, TranslationTables::bundled())) {}

WordedText WordedText::key(const QString& french, QStringList values) {
    // Without values the translated text skips formatMessage, so it is returned exactly as looked
    // up.
    if (values.isEmpty())
        return WordedText([french](AppLanguage language, const TranslationTables& tables) {
            return localizedText(french, language, tables);
        });
    return WordedText([french, values = std::move(values)](AppLanguage language,
                                                           const TranslationTables& tables) {
        return formatMessage(localizedText(french, language, tables), values);
    });
}

WordedText WordedText::verbatim(QString words) {
    return WordedText(
        [words = std::move(words)](AppLanguage, const TranslationTables&) { return words; });
}

WordedText WordedText::of(Wording wording) {
    return WordedText(std::move(wording));
}

QString WordedText::in(AppLanguage language, const TranslationTables& tables) const {
    return (*m_wording)(language, tables);
}

} // namespace vistrel
