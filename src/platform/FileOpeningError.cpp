#include "platform/FileOpeningError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString FileOpeningError::description() const {
    switch (m_case) {
    case Case::noAvailableName:
        return Fr::text(
            "Impossible de choisir un nom disponible dans le dossier de téléchargement.");
    case Case::noDefaultApplication:
        return Fr::text("Aucune application par défaut ne peut ouvrir ce fichier. Utilisez "
                        "« Ouvrir avec » pour choisir une application.");
    }
    return {};
}

QString FileOpeningError::debugDescription() const {
    switch (m_case) {
    case Case::noAvailableName:
        return QStringLiteral("FileOpeningError.noAvailableName");
    case Case::noDefaultApplication:
        return QStringLiteral("FileOpeningError.noDefaultApplication");
    }
    return {};
}

std::optional<QString> FileOpeningError::userMessage(bool, AppLanguage language,
                                                     const TranslationTables& tables) const {
    return localizedText(description(), language, tables);
}

} // namespace vistrel
