/*
 * Fills the placeholders of the localized format in one pass from left to right, without
 * rescanning inserted values.
 */
#include "core/LocalizableText.h"

namespace vistrel {

QString LocalizableText::in(AppLanguage language, const TranslationTables& tables) const {
    const QString format = localizedText(french, language, tables);
    QString text;
    text.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // Only one digit is read: "%12" gives the first value followed by "2". "%0", a digit
        // beyond the values and a final "%" stay as written.
        const qsizetype digit = i + 1 < format.size() ? format.at(i + 1).digitValue() : -1;
        if (c == u'%' && digit >= 1 && digit <= values.size()) {
            text += values.at(digit - 1);
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace vistrel
