/*
 * Supplies the French text for each way that reading, writing or keeping a configuration archive
 * can fail. Rows are tied to their case by name, so their order here carries no meaning.
 */
#include "archives/ConfigurationArchiveError.h"

namespace vistrel {

std::span<const ConfigurationArchiveError::CaseText> ConfigurationArchiveError::texts() {
    // Static storage keeps the returned span valid after the function ends. The limits are spelled
    // out in the wording: 100 profiles and 500 protections repeat maximumArchiveProfileCount and
    // maximumArchiveRuleCount, and the 10 MB stands for maximumArchiveDocumentSize. Changing one
    // of these constants means changing its text here, and the translations that go with it.
    // QT_TRANSLATE_NOOP marks a text for extraction and leaves it untranslated, so the rows stay
    // French.
    static constexpr CaseText table[] = {
        {Case::invalidFormat,
         QT_TRANSLATE_NOOP("Fr", "Ce fichier n’est pas une archive de configuration Vistrel "
                                 "valide. Aucun profil n’a été importé.")},
        {Case::unsupportedVersion,
         QT_TRANSLATE_NOOP("Fr", "Cette archive utilise une version non prise en charge. Mettez "
                                 "Vistrel à jour avant de réessayer.")},
        {Case::tooLarge,
         QT_TRANSLATE_NOOP("Fr",
                           "L’archive dépasse la limite de 10 Mo. Aucun profil n’a été importé.")},
        {Case::profileLimit,
         QT_TRANSLATE_NOOP("Fr", "Une archive peut contenir au maximum 100 profils. Aucun profil "
                                 "n’a été importé.")},
        {Case::ruleLimit,
         QT_TRANSLATE_NOOP("Fr", "Un profil de l’archive contient plus de 500 protections. Aucun "
                                 "profil n’a été importé.")},
        {Case::invalidProfile,
         QT_TRANSLATE_NOOP("Fr", "Un profil contient un nom, une adresse, un port ou un chemin "
                                 "invalide. Aucun profil n’a été importé.")},
        {Case::invalidProtection,
         QT_TRANSLATE_NOOP("Fr", "Une protection de l’archive est invalide. Aucun profil n’a été "
                                 "importé.")},
        {Case::invalidSettings,
         QT_TRANSLATE_NOOP("Fr", "Les paramètres de l’archive sont invalides. Aucune "
                                 "modification n’a été appliquée.")},
        {Case::unreadable,
         QT_TRANSLATE_NOOP("Fr", "L’archive ne peut pas être lue. Vérifiez qu’elle est accessible "
                                 "et que vous avez le droit de la lire.")},
        {Case::unwritable,
         QT_TRANSLATE_NOOP("Fr", "L’archive n’a pas pu être enregistrée. Vérifiez les droits "
                                 "d’écriture et l’espace disponible dans le dossier choisi.")},
        {Case::backupAuthorizationExpired,
         QT_TRANSLATE_NOOP("Fr", "L’autorisation du dossier de sauvegarde a expiré. Sélectionnez "
                                 "ce dossier à nouveau.")},
        {Case::backupFolderUnavailable,
         QT_TRANSLATE_NOOP("Fr", "Le dossier de sauvegarde est indisponible. Vérifiez son accès "
                                 "ou choisissez un autre dossier.")},
        {Case::localProfileLibrary,
         QT_TRANSLATE_NOOP("Fr", "Ce fichier est la bibliothèque locale de profils. Sur "
                                 "l’ordinateur d’origine, utilisez Exporter dans Réglages > "
                                 "Données pour créer un fichier transférable.")},
    };
    // Checked while compiling: a case added to the enum needs its row here before the build
    // passes, so that no failure is left without a text.
    static_assert(listsEveryErrorCase(table));
    return table;
}

} // namespace vistrel
