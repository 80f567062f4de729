#pragma once

#include "core/LocalizedText.h"

#include <QString>

#include <optional>

namespace vistrel {

// A text the product words in the code for each language (the notification texts), beside
// the tables: French is the key and the French text; English comes from the English table
// with the inline English as its default, so the table may reword it; any other language
// uses its inline text, or, where the code leaves it out, its table's entry (English again
// when the table has none).
struct InlineTranslations {
    QString french;
    QString english;
    std::optional<QString> portuguese;
    std::optional<QString> spanish;
    std::optional<QString> italian;
    std::optional<QString> dutch;

    QString in(AppLanguage language,
               const TranslationTables& tables = TranslationTables::bundled()) const;
};

} // namespace vistrel
