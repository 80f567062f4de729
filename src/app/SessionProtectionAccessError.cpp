#include "app/SessionProtectionAccessError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString SessionProtectionAccessError::description() const {
    switch (m_case) {
    case Case::connectionRequired:
        return Fr::text("Testez la connexion au profil sélectionné avant de parcourir les "
                        "fichiers distants.");
    case Case::localTargetRequired:
        return Fr::text("Vérifiez d’abord le dossier local cible du profil sélectionné pour "
                        "parcourir ses fichiers.");
    }
    return {};
}

std::optional<QString>
SessionProtectionAccessError::userMessage(bool, AppLanguage language,
                                          const TranslationTables& tables) const {
    return localizedText(description(), language, tables);
}

} // namespace vistrel
