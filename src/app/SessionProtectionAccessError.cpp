/*
 * Supplies the French sentence for each reason why browsing is refused, marked for translation,
 * with a compile-time check on the table.
 */
#include "app/SessionProtectionAccessError.h"

#include "core/LocalizedText.h"

namespace vistrel {

std::span<const SessionProtectionAccessError::CaseText> SessionProtectionAccessError::texts() {
    // Static storage keeps the returned span valid after the function has returned.
    static constexpr CaseText table[] = {
        {Case::connectionRequired,
         QT_TRANSLATE_NOOP("Fr", "Testez la connexion au profil sélectionné avant de parcourir "
                                 "les fichiers distants.")},
        {Case::localTargetRequired,
         QT_TRANSLATE_NOOP("Fr", "Vérifiez d’abord le dossier local cible du profil sélectionné "
                                 "pour parcourir ses fichiers.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

} // namespace vistrel
