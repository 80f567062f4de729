#include "platform/ProfileStorageError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString rawValue(ProfileStorageError::Case errorCase) {
    switch (errorCase) {
    case ProfileStorageError::Case::keyUnavailable:
        return QStringLiteral("keyUnavailable");
    case ProfileStorageError::Case::missingKey:
        return QStringLiteral("missingKey");
    case ProfileStorageError::Case::invalidFormat:
        return QStringLiteral("invalidFormat");
    case ProfileStorageError::Case::unsupportedVersion:
        return QStringLiteral("unsupportedVersion");
    case ProfileStorageError::Case::tooLarge:
        return QStringLiteral("tooLarge");
    case ProfileStorageError::Case::unsafeLocation:
        return QStringLiteral("unsafeLocation");
    case ProfileStorageError::Case::changedDuringWrite:
        return QStringLiteral("changedDuringWrite");
    }
    return {};
}

QString ProfileStorageError::description() const {
    switch (m_case) {
    case Case::keyUnavailable:
        return Fr::text("Vistrel ne peut pas accéder à la clé de chiffrement des profils dans le "
                        "trousseau du bureau. Cliquez sur « Autoriser l’accès aux profils… » pour "
                        "autoriser le trousseau du bureau à utiliser cette clé. Vos fichiers sont "
                        "conservés.");
    case Case::missingKey:
        return Fr::text("La clé de cette bibliothèque de profils est absente du trousseau du "
                        "bureau de cet ordinateur. Ouvrez cette bibliothèque sur son ordinateur "
                        "d’origine pour exporter vos profils. Aucune nouvelle clé ne remplace "
                        "l’ancienne. Vos données sont conservées.");
    case Case::invalidFormat:
        return Fr::text("Le fichier de profils ne peut pas être déchiffré. Il est peut-être "
                        "endommagé ou associé à un autre ordinateur. Le fichier d’origine est "
                        "conservé.");
    case Case::unsupportedVersion:
        return Fr::text("Ce fichier de profils utilise un format de chiffrement plus récent. "
                        "Mettez Vistrel à jour pour l’ouvrir. Le fichier est conservé.");
    case Case::tooLarge:
        return Fr::text(
            "Le fichier de profils dépasse la taille maximale de 10 Mo. Il n’a pas été modifié.");
    case Case::unsafeLocation:
        return Fr::text("Le fichier ou le dossier des profils est un lien ou n’est pas un fichier "
                        "normal. Choisissez un dossier de profils local pour éviter de modifier un "
                        "autre emplacement.");
    case Case::changedDuringWrite:
        return Fr::text("Le fichier de profils a changé pendant l’enregistrement. Vistrel n’a pas "
                        "pu confirmer que la copie enregistrée est intacte. Fermez les autres "
                        "copies de Vistrel puis réessayez.");
    }
    return {};
}

QString ProfileStorageError::debugDescription() const {
    return QStringLiteral("ProfileStorageError.") + rawValue(m_case);
}

std::optional<QString> ProfileStorageError::userMessage(bool, AppLanguage language,
                                                        const TranslationTables& tables) const {
    return localizedText(description(), language, tables);
}

} // namespace vistrel
