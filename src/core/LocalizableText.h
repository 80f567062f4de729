#pragma once

#include "core/LocalizedText.h"

#include <QString>
#include <QStringList>

namespace vistrel {

// A text worded where the interface language is not known (a transport reporting its
// progress from a worker thread): the French key and the values of its %1, %2… placeholders.
// Whoever shows it puts the values into the text of the chosen language, so each language
// orders its own sentence.
struct LocalizableText {
    // Implicit, so a plain key reads as a text without values.
    LocalizableText(QString frenchKey, QStringList placeholderValues = {})
        : french(std::move(frenchKey))
        , values(std::move(placeholderValues)) {}

    QString french;
    QStringList values;

    // The table's text for `language` with the values put in, each once: a value that itself
    // contains "%1" stays as it is.
    QString in(AppLanguage language,
               const TranslationTables& tables = TranslationTables::bundled()) const;

    friend bool operator==(const LocalizableText&, const LocalizableText&) = default;
};

} // namespace vistrel
