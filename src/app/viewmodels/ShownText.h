#pragma once

#include "core/LocalizableText.h"

#include <QString>
#include <QStringList>

namespace vistrel {

// A text a view model hands its screen: a key (with the values of its placeholders) that the
// screen words in its window's language, or words the model already chose (a status line, a
// path, a message), shown as they are and never looked up.
struct ShownText {
    static ShownText key(QString french, QStringList values = {}) {
        ShownText text;
        text.words = std::move(french);
        text.values = std::move(values);
        return text;
    }
    static ShownText verbatim(QString shown) {
        ShownText text;
        text.words = std::move(shown);
        text.isVerbatim = true;
        return text;
    }

    // The key, or the words themselves.
    QString words;
    QStringList values;
    bool isVerbatim = false;

    QString in(AppLanguage language,
               const TranslationTables& tables = TranslationTables::bundled()) const {
        if (isVerbatim)
            return words;
        return LocalizableText(words, values).in(language, tables);
    }

    friend bool operator==(const ShownText&, const ShownText&) = default;
};

} // namespace vistrel
