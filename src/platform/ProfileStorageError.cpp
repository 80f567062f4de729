/*
 * Holds the table that pairs each ProfileStorageError case with its French message.
 * QT_TRANSLATE_NOOP only marks a text for extraction and leaves the literal as it is, so the table
 * yields the French source, not a translation. That source is also the key a translation is found
 * by: rewording a sentence here separates it from its existing translations.
 */
#include "platform/ProfileStorageError.h"

#include "core/LocalizedText.h"

namespace vistrel {

std::span<const ProfileStorageError::CaseText> ProfileStorageError::texts() {
    // The returned span points into this table, so it must be static: an automatic array would be
    // gone when the function returns. Being constexpr, it can also be checked during compilation.
    static constexpr CaseText table[] = {
        {Case::keyUnavailable,
         QT_TRANSLATE_NOOP("Fr", "Vistrel ne peut pas accéder à la clé de chiffrement des profils "
                                 "dans le trousseau du bureau. Cliquez sur « Autoriser l’accès aux "
                                 "profils… » pour autoriser le trousseau du bureau à utiliser "
                                 "cette clé. Vos fichiers sont conservés.")},
        {Case::missingKey,
         QT_TRANSLATE_NOOP("Fr", "La clé de cette bibliothèque de profils est absente du trousseau "
                                 "du bureau de cet ordinateur. Ouvrez cette bibliothèque sur son "
                                 "ordinateur d’origine pour exporter vos profils. Aucune nouvelle "
                                 "clé ne remplace l’ancienne. Vos données sont conservées.")},
        {Case::invalidFormat,
         QT_TRANSLATE_NOOP("Fr", "Le fichier de profils ne peut pas être déchiffré. Il est "
                                 "peut-être endommagé ou associé à un autre ordinateur. Le fichier "
                                 "d’origine est conservé.")},
        {Case::unsupportedVersion,
         QT_TRANSLATE_NOOP("Fr", "Ce fichier de profils utilise un format de chiffrement plus "
                                 "récent. Mettez Vistrel à jour pour l’ouvrir. Le fichier est "
                                 "conservé.")},
        {Case::tooLarge,
         QT_TRANSLATE_NOOP("Fr", "Le fichier de profils dépasse la taille maximale de 10 Mo. Il "
                                 "n’a pas été modifié.")},
        {Case::unsafeLocation,
         QT_TRANSLATE_NOOP("Fr", "Le fichier ou le dossier des profils est un lien ou n’est pas un "
                                 "fichier normal. Choisissez un dossier de profils local pour "
                                 "éviter de modifier un autre emplacement.")},
        {Case::changedDuringWrite,
         QT_TRANSLATE_NOOP("Fr", "Le fichier de profils a changé pendant l’enregistrement. "
                                 "Vistrel n’a pas pu confirmer que la copie enregistrée est "
                                 "intacte. Fermez les autres copies de Vistrel puis réessayez.")},
    };
    // Checked at compile time, so a table that fails it does not build. A case added to the enum
    // needs its row here, with a text that stays true about what was kept.
    static_assert(listsEveryErrorCase(table));
    return table;
}

} // namespace vistrel
