#pragma once

#include "core/LocalizedText.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vistrel {

// A message kept to be shown later, able to word itself in whichever language is chosen by
// then: a key with the values of its "%@" (filled by formatMessage), a wording of its own (an
// error's message, which the code that knows the error words), or words that are the same in
// every language (a server's reply). What the model stores as a message, so that a message
// set in one language follows a change of language instead of staying in it.
class WordedText {
public:
    using Wording = std::function<QString(AppLanguage, const TranslationTables&)>;

    // The key, its "%@" filled in order with `values`.
    static WordedText key(const QString& french, QStringList values = {});
    static WordedText verbatim(QString words);
    // `wording` is kept and called for each language the text is asked in.
    static WordedText of(Wording wording);

    QString in(AppLanguage language,
               const TranslationTables& tables = TranslationTables::bundled()) const;
    // The text in the keys' language, which also tells two texts apart.
    const QString& french() const { return m_french; }

    friend bool operator==(const WordedText& a, const WordedText& b) {
        return a.m_french == b.m_french;
    }

private:
    explicit WordedText(Wording wording);

    std::shared_ptr<const Wording> m_wording;
    QString m_french;
};

} // namespace vistrel
