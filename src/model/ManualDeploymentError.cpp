#include "model/ManualDeploymentError.h"

namespace vistrel {

QString ManualDeploymentError::description() const {
    switch (m_case) {
    case Case::sourceRequired:
        return Fr::text("Choisissez un dossier local autorisé avant de continuer.");
    case Case::invalidName:
        return Fr::text("Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.");
    case Case::invalidItemName:
        return Fr::text("Saisissez un nom sans barre oblique ni caractère de contrôle, autre que "
                        "« . » ou « .. ».");
    case Case::staleSelection:
        return Fr::text("Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau "
                        "les éléments.");
    case Case::operationFailed:
        return Fr::text("L’opération n’a pas pu être terminée. Consultez la liste des transferts.");
    case Case::localSourceRequired:
        return Fr::text("Choisissez le dossier local source dans Profils › Dossiers avant de "
                        "continuer.");
    }
    return {};
}

std::optional<QString> ManualDeploymentError::userMessage(bool, AppLanguage language,
                                                          const TranslationTables& tables) const {
    return localizedText(description(), language, tables);
}

} // namespace vistrel
