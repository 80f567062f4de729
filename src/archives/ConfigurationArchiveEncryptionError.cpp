/*
 * Holds the French texts of archive encryption and finds them by key, for labels and errors alike.
 * The position of a text in the table is the numeric value of its key, and an error case reaches
 * its text by adding its own number to that of the first error key. The French text is in turn
 * what the translation lookup starts from. A change to either enum must therefore be matched in
 * the other and in the table.
 */
#include "archives/ConfigurationArchiveEncryptionError.h"

#include "core/LocalizedText.h"

#include <array>

namespace vistrel {

namespace {

// In the order of ArchiveEncryptionTextKey; the error cases follow the fifteen labels.
const std::array<const char*, 22> frenchTexts{
    QT_TRANSLATE_NOOP("Fr", "Chiffrement des exports"),
    QT_TRANSLATE_NOOP("Fr", "Choisir un mot de passe…"),
    QT_TRANSLATE_NOOP("Fr", "Changer le mot de passe…"),
    QT_TRANSLATE_NOOP("Fr", "Mot de passe des archives"),
    QT_TRANSLATE_NOOP("Fr", "Confirmer le mot de passe"),
    QT_TRANSLATE_NOOP("Fr", "Activer le chiffrement"),
    QT_TRANSLATE_NOOP("Fr", "Enregistrer le mot de passe"),
    QT_TRANSLATE_NOOP("Fr", "Déverrouiller l’archive"),
    QT_TRANSLATE_NOOP("Fr", "Importer une archive chiffrée"),
    QT_TRANSLATE_NOOP("Fr",
                      "Conservez ce mot de passe dans votre gestionnaire de mots de passe. Il "
                      "sera nécessaire sur un autre ordinateur et après une réinitialisation. "
                      "Sans lui, ces archives ne pourront pas être récupérées."),
    QT_TRANSLATE_NOOP("Fr", "Au moins 12 caractères. Le trousseau du bureau mémorise ce mot de "
                            "passe dédié pour les exports et les sauvegardes automatiques."),
    QT_TRANSLATE_NOOP("Fr",
                      "Le changement s’applique aux prochaines archives. Les anciennes copies "
                      "restent protégées par leur ancien mot de passe, ou restent en clair. Les "
                      "copies devenues illisibles avec le nouveau mot de passe sont conservées."),
    QT_TRANSLATE_NOOP("Fr", "Chiffrement activé pour les prochains exports et sauvegardes. Les "
                            "mots de passe de connexion restent exclus."),
    QT_TRANSLATE_NOOP("Fr", "Choisissez un mot de passe avant d’exporter ou de conserver des "
                            "configurations. Tous les nouveaux fichiers exportés seront chiffrés."),
    QT_TRANSLATE_NOOP("Fr",
                      "Les archives comprennent les profils, leurs protections et les réglages "
                      "portables de l’application. Les mots de passe de connexion, dossiers "
                      "locaux, autorisations et empreintes SSH sont exclus."),
    QT_TRANSLATE_NOOP("Fr", "Saisissez le mot de passe de cette archive."),
    QT_TRANSLATE_NOOP("Fr", "Choisissez un mot de passe d’au moins 12 caractères (4 096 octets "
                            "maximum)."),
    QT_TRANSLATE_NOOP("Fr", "Les deux mots de passe ne correspondent pas."),
    QT_TRANSLATE_NOOP("Fr",
                      "Le mot de passe des archives est indisponible dans le trousseau du bureau. "
                      "Configurez-le à nouveau dans Réglages > Données. Aucun fichier en clair "
                      "n’a été créé."),
    QT_TRANSLATE_NOOP("Fr", "Le mot de passe est incorrect ou l’archive a été endommagée. Aucun "
                            "profil n’a été importé."),
    QT_TRANSLATE_NOOP("Fr", "Le format de chiffrement de cette archive n’est pas pris en charge "
                            "ou ses paramètres sont invalides."),
    QT_TRANSLATE_NOOP("Fr", "Le chiffrement de l’archive a échoué. Aucun fichier en clair n’a été "
                            "créé."),
};

// Fifteen labels take positions 0 to 14, so this is 15. The error case keyUnavailable is number 3
// in its own enum and lands on 18, the position of the key with the same name.
constexpr int firstErrorText = static_cast<int>(ArchiveEncryptionTextKey::passwordRequired);

} // namespace

QString archiveEncryptionFrenchText(ArchiveEncryptionTextKey key) {
    // at() throws std::out_of_range for a key beyond the table. The array size is fixed at 22, so
    // a missing entry would still compile and leave a null pointer at the end, while an extra one
    // would not compile.
    return QString::fromUtf8(frenchTexts.at(static_cast<std::size_t>(key)));
}

// The French wording itself is the lookup key, so rewording an entry in the table also means
// updating the translations filed under the old wording.
QString archiveEncryptionText(AppLanguage language, ArchiveEncryptionTextKey key,
                              const TranslationTables& tables) {
    return localizedText(archiveEncryptionFrenchText(key), language, tables);
}

QString ConfigurationArchiveEncryptionError::description() const {
    // The cast holds as long as the seven error cases stand in the same order as the last seven
    // keys. Reordering one enum alone would still compile but show the text of another error.
    return archiveEncryptionFrenchText(
        static_cast<ArchiveEncryptionTextKey>(firstErrorText + static_cast<int>(errorCase())));
}

} // namespace vistrel
