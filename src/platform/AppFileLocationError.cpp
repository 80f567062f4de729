#include "platform/AppFileLocationError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString rawValue(AppFileLocationError::Case errorCase) {
    switch (errorCase) {
    case AppFileLocationError::Case::authorizationRequired:
        return QStringLiteral("authorizationRequired");
    case AppFileLocationError::Case::unavailable:
        return QStringLiteral("unavailable");
    case AppFileLocationError::Case::existingProfiles:
        return QStringLiteral("existingProfiles");
    case AppFileLocationError::Case::encryptionRequired:
        return QStringLiteral("encryptionRequired");
    case AppFileLocationError::Case::vanished:
        return QStringLiteral("vanished");
    case AppFileLocationError::Case::libraryMissing:
        return QStringLiteral("libraryMissing");
    }
    return {};
}

QString AppFileLocationError::description() const {
    switch (m_case) {
    case Case::authorizationRequired:
        return Fr::text("Dans Réglages > Données, cliquez sur Autoriser Documents/Vistrel… pour "
                        "accéder à Documents/Vistrel. Vos données existantes sont conservées.");
    case Case::unavailable:
        return Fr::text("Le dossier Vistrel n’est pas accessible. Choisissez un dossier disponible "
                        "et vérifiez que vous pouvez y enregistrer des fichiers.");
    case Case::existingProfiles:
        return Fr::text("Ce dossier contient déjà des profils différents. Choisissez un autre "
                        "emplacement pour conserver les deux bibliothèques sans les remplacer.");
    case Case::encryptionRequired:
        return Fr::text("Configurez le chiffrement dans Réglages > Données avant de créer un "
                        "fichier .vistrel.");
    case Case::vanished:
        return Fr::text("Le dossier Vistrel de l’application est introuvable et la synchronisation "
                        "WebDAV n’est pas activée. Choisissez où le recréer (Documents ou un autre "
                        "dossier) : vos options s’afficheront ensuite.");
    case Case::libraryMissing:
        return Fr::text("Aucun profil dans le dossier Vistrel choisi.");
    }
    return {};
}

QString AppFileLocationError::debugDescription() const {
    return QStringLiteral("AppFileLocationError.") + rawValue(m_case);
}

std::optional<QString> AppFileLocationError::userMessage(bool, AppLanguage language,
                                                         const TranslationTables& tables) const {
    return localizedText(description(), language, tables);
}

} // namespace vistrel
