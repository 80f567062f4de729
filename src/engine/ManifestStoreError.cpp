/*
 * Holds the French source sentence for each way a manifest can fail to load, and builds the
 * message from it in the requested language with the error's path filled in.
 */
#include "engine/ManifestStoreError.h"

#include "model/MessageFormat.h"

namespace vistrel {

std::span<const ManifestStoreError::CaseText> ManifestStoreError::texts() {
    // Static, because the returned span only points at this table. QT_TRANSLATE_NOOP leaves the
    // literals in French; translation waits until `message`, which supplies one argument, so each
    // text holds exactly one "%@".
    static constexpr CaseText table[] = {
        {Case::unreadable,
         QT_TRANSLATE_NOOP("Fr", "Impossible de lire la liste des fichiers déjà transférés vers "
                                 "cette destination (« %@ »). Elle a été laissée telle quelle. "
                                 "Vérifiez le disque et les autorisations du fichier, puis "
                                 "relancez l’analyse.")},
        {Case::damaged,
         QT_TRANSLATE_NOOP("Fr", "La liste des fichiers déjà transférés vers cette destination "
                                 "était endommagée. Elle a été mise de côté sous « %@ ». La "
                                 "prochaine analyse repartira d’une liste vide : elle ne proposera "
                                 "aucune suppression et ne signalera pas les fichiers modifiés sur "
                                 "la destination depuis le dernier transfert.")},
        {Case::damagedNotMoved,
         QT_TRANSLATE_NOOP("Fr", "La liste des fichiers déjà transférés vers cette destination "
                                 "(« %@ ») est endommagée et n’a pas pu être mise de côté. "
                                 "Déplacez ce fichier, puis relancez l’analyse.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

QString ManifestStoreError::message(AppLanguage language, const TranslationTables& tables) const {
    // The base class is named explicitly: this class's own `description()` calls `message`, so an
    // unqualified call would recurse without end.
    return formatMessage(localizedText(ErrorFamily::description(), language, tables), m_path);
}

} // namespace vistrel
