#include "archives/ConfigurationArchiveError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString rawValue(ConfigurationArchiveError::Case errorCase) {
    using Case = ConfigurationArchiveError::Case;
    switch (errorCase) {
    case Case::invalidFormat:
        return QStringLiteral("invalidFormat");
    case Case::unsupportedVersion:
        return QStringLiteral("unsupportedVersion");
    case Case::tooLarge:
        return QStringLiteral("tooLarge");
    case Case::profileLimit:
        return QStringLiteral("profileLimit");
    case Case::ruleLimit:
        return QStringLiteral("ruleLimit");
    case Case::invalidProfile:
        return QStringLiteral("invalidProfile");
    case Case::invalidProtection:
        return QStringLiteral("invalidProtection");
    case Case::invalidSettings:
        return QStringLiteral("invalidSettings");
    case Case::unreadable:
        return QStringLiteral("unreadable");
    case Case::unwritable:
        return QStringLiteral("unwritable");
    case Case::backupAuthorizationExpired:
        return QStringLiteral("backupAuthorizationExpired");
    case Case::backupFolderUnavailable:
        return QStringLiteral("backupFolderUnavailable");
    case Case::localProfileLibrary:
        return QStringLiteral("localProfileLibrary");
    }
    return {};
}

QString ConfigurationArchiveError::description() const {
    switch (m_case) {
    case Case::invalidFormat:
        return Fr::text("Ce fichier n’est pas une archive de configuration Vistrel valide. Aucun "
                        "profil n’a été importé.");
    case Case::unsupportedVersion:
        return Fr::text("Cette archive utilise une version non prise en charge. Mettez Vistrel à "
                        "jour avant de réessayer.");
    case Case::tooLarge:
        return Fr::text("L’archive dépasse la limite de 10 Mo. Aucun profil n’a été importé.");
    case Case::profileLimit:
        return Fr::text("Une archive peut contenir au maximum 100 profils. Aucun profil n’a été "
                        "importé.");
    case Case::ruleLimit:
        return Fr::text("Un profil de l’archive contient plus de 500 protections. Aucun profil "
                        "n’a été importé.");
    case Case::invalidProfile:
        return Fr::text("Un profil contient un nom, une adresse, un port ou un chemin invalide. "
                        "Aucun profil n’a été importé.");
    case Case::invalidProtection:
        return Fr::text("Une protection de l’archive est invalide. Aucun profil n’a été importé.");
    case Case::invalidSettings:
        return Fr::text("Les paramètres de l’archive sont invalides. Aucune modification n’a été "
                        "appliquée.");
    case Case::unreadable:
        return Fr::text("L’archive ne peut pas être lue. Vérifiez qu’elle est accessible et que "
                        "vous avez le droit de la lire.");
    case Case::unwritable:
        return Fr::text("L’archive n’a pas pu être enregistrée. Vérifiez les droits d’écriture et "
                        "l’espace disponible dans le dossier choisi.");
    case Case::backupAuthorizationExpired:
        return Fr::text("L’autorisation du dossier de sauvegarde a expiré. Sélectionnez ce "
                        "dossier à nouveau.");
    case Case::backupFolderUnavailable:
        return Fr::text("Le dossier de sauvegarde est indisponible. Vérifiez son accès ou "
                        "choisissez un autre dossier.");
    case Case::localProfileLibrary:
        return Fr::text("Ce fichier est la bibliothèque locale de profils. Sur l’ordinateur "
                        "d’origine, utilisez Exporter dans Réglages > Données pour créer un "
                        "fichier transférable.");
    }
    return {};
}

QString ConfigurationArchiveError::debugDescription() const {
    return QStringLiteral("ConfigurationArchiveError.") + rawValue(m_case);
}

std::optional<QString>
ConfigurationArchiveError::userMessage(bool, AppLanguage language,
                                       const TranslationTables& tables) const {
    return message(language, tables);
}

QString ConfigurationArchiveError::message(AppLanguage language,
                                           const TranslationTables& tables) const {
    return localizedText(description(), language, tables);
}

} // namespace vistrel
