#include "model/MessageFormat.h"

namespace vistrel {

QString formatMessage(const QString& format, const QStringList& values) {
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    qsizetype from = 0;
    while (next < values.size()) {
        const qsizetype at = format.indexOf(u"%@", from);
        if (at < 0)
            break;
        result += QStringView(format).sliced(from, at - from);
        result += values.at(next++);
        from = at + 2;
    }
    result += QStringView(format).sliced(from);
    return result;
}

QString formatMessage(const QString& format, int number) {
    QString result = format;
    return result.replace(QStringLiteral("%d"), QString::number(number));
}

QString localizedText(const InlineTranslationsWithDutch& texts, AppLanguage language,
                      const TranslationTables& tables) {
    switch (language) {
    case AppLanguage::french:
        return texts.french;
    case AppLanguage::portuguese:
        return texts.portuguese;
    case AppLanguage::spanish:
        return texts.spanish;
    case AppLanguage::italian:
        return texts.italian;
    case AppLanguage::dutch:
        return texts.dutch;
    case AppLanguage::english:
        break;
    }
    return localizedText(texts.french, texts.english, language, tables);
}

} // namespace vistrel
