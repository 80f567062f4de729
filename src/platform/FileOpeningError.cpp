/*
 * Supplies the fixed user-facing text for each file-opening failure, as a table with static
 * storage, so the returned span stays valid.
 */
#include "platform/FileOpeningError.h"

#include "core/LocalizedText.h"

namespace vistrel {

std::span<const FileOpeningError::CaseText> FileOpeningError::texts() {
    static constexpr CaseText table[] = {
        {Case::noAvailableName,
         QT_TRANSLATE_NOOP(
             "Fr", "Impossible de choisir un nom disponible dans le dossier de téléchargement.")},
        {Case::noDefaultApplication,
         QT_TRANSLATE_NOOP("Fr", "Aucune application par défaut ne peut ouvrir ce fichier. "
                                 "Utilisez « Ouvrir avec » pour choisir une application.")},
    };
    // Checked at compile time: a new error case needs its row in the table.
    static_assert(listsEveryErrorCase(table));
    return table;
}

} // namespace vistrel
