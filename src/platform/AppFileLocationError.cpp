/*
 * Pairs each case of the folder errors with its fixed French sentence. The table is built at
 * compile time and lives for the whole program, so the span returned from it stays valid and costs
 * no copy.
 */
#include "platform/AppFileLocationError.h"

#include "core/LocalizedText.h"

namespace vistrel {

std::span<const AppFileLocationError::CaseText> AppFileLocationError::texts() {
    // QT_TRANSLATE_NOOP only marks a sentence for the translation tools under the "Fr" context and
    // leaves the French literal in place; translation has to happen later, where the language is
    // known. Adjacent literals form one sentence, so editing a piece changes the whole key.
    static constexpr CaseText table[] = {
        {Case::authorizationRequired,
         QT_TRANSLATE_NOOP("Fr", "Dans Réglages > Données, cliquez sur Autoriser "
                                 "Documents/Vistrel… pour accéder à Documents/Vistrel. Vos données "
                                 "existantes sont conservées.")},
        {Case::unavailable,
         QT_TRANSLATE_NOOP("Fr", "Le dossier Vistrel n’est pas accessible. Choisissez un dossier "
                                 "disponible et vérifiez que vous pouvez y enregistrer des "
                                 "fichiers.")},
        {Case::existingProfiles,
         QT_TRANSLATE_NOOP("Fr", "Ce dossier contient déjà des profils différents. Choisissez un "
                                 "autre emplacement pour conserver les deux bibliothèques sans les "
                                 "remplacer.")},
        {Case::encryptionRequired,
         QT_TRANSLATE_NOOP("Fr", "Configurez le chiffrement dans Réglages > Données avant de "
                                 "créer un fichier .vistrel.")},
        {Case::vanished,
         QT_TRANSLATE_NOOP("Fr", "Le dossier Vistrel de l’application est introuvable et la "
                                 "synchronisation WebDAV n’est pas activée. Choisissez où le "
                                 "recréer (Documents ou un autre dossier) : vos options "
                                 "s’afficheront ensuite.")},
        {Case::libraryMissing,
         QT_TRANSLATE_NOOP("Fr", "Aucun profil dans le dossier Vistrel choisi.")},
    };
    // A new case of the enum needs its row here, or the build stops instead of leaving an error
    // without a text.
    static_assert(listsEveryErrorCase(table));
    return table;
}

} // namespace vistrel
