/*
 * Words the error in the language asked for; description reuses that path with French and the
 * bundled tables.
 */
#include "model/MissingPasswordError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString MissingPasswordError::description() const {
    // Dereferenced without a check because userMessage below returns a text for every language.
    // Its first argument is ignored.
    return *userMessage(false, AppLanguage::french, TranslationTables::bundled());
}

QString MissingPasswordError::debugDescription() const {
    return QStringLiteral("MissingPasswordError");
}

std::optional<QString> MissingPasswordError::userMessage(bool, AppLanguage language,
                                                         const TranslationTables& tables) const {
    return localizedText(
        Fr::text("Aucun mot de passe n’est disponible dans le trousseau du bureau."), language,
        tables);
}

} // namespace vistrel
