/*
 * Supplies the French texts that tell the user what to do before a manual deployment can continue,
 * one for each error case. They hold no placeholder, so nothing has to be filled in here.
 */
#include "model/ManualDeploymentError.h"

namespace vistrel {

std::span<const ManualDeploymentError::CaseText> ManualDeploymentError::texts() {
    // QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged, so the table
    // holds the French source texts, not translations.
    static constexpr CaseText table[] = {
        {Case::sourceRequired,
         QT_TRANSLATE_NOOP("Fr", "Choisissez un dossier local autorisé avant de continuer.")},
        {Case::invalidName,
         QT_TRANSLATE_NOOP(
             "Fr", "Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.")},
        {Case::invalidItemName,
         QT_TRANSLATE_NOOP("Fr", "Saisissez un nom sans barre oblique ni caractère de contrôle, "
                                 "autre que « . » ou « .. ».")},
        {Case::staleSelection,
         QT_TRANSLATE_NOOP("Fr", "Le profil ou le dossier a changé. Actualisez puis sélectionnez "
                                 "à nouveau les éléments.")},
        {Case::operationFailed,
         QT_TRANSLATE_NOOP(
             "Fr", "L’opération n’a pas pu être terminée. Consultez la liste des transferts.")},
        {Case::localSourceRequired,
         QT_TRANSLATE_NOOP("Fr", "Choisissez le dossier local source dans Profils › Dossiers "
                                 "avant de continuer.")},
    };
    // A new enum case needs its row above, or this assertion fails.
    static_assert(listsEveryErrorCase(table));
    return table;
}

} // namespace vistrel
