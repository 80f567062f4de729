/*
 * Turns a scan failure into the sentence shown to the user. `texts` supplies one French format per
 * listed case, and `message` has the format localized before it puts the error's path, and for
 * twins the name, in place of each "%@".
 */
#include "local/LocalScanError.h"

#include "model/MessageFormat.h"

namespace vistrel {

std::span<const LocalScanError::CaseText> LocalScanError::texts() {
    // Static storage keeps the returned span valid after the call, and `constexpr` lets the
    // assertion below read the table at compile time.
    static constexpr CaseText table[] = {
        {Case::cannotEnumerate,
         QT_TRANSLATE_NOOP("Fr", "Impossible d’analyser le dossier « %@ ».")},
        {Case::iCloudFileUnavailable,
         QT_TRANSLATE_NOOP("Fr", "Le fichier iCloud « %@ » n’est pas encore disponible "
                                 "localement. Réessayez après son téléchargement.")},
        {Case::twinNames,
         QT_TRANSLATE_NOOP("Fr", "Le dossier local source « %@ » contient deux fois « %@ », avec "
                                 "des accents codés différemment. Supprimez la version inutile, "
                                 "puis relancez l’analyse.")},
        {Case::unreadableName,
         QT_TRANSLATE_NOOP("Fr", "Le nom de « %@ » dans le dossier local source n’est pas un "
                                 "texte UTF-8 valide. Renommez l’élément, puis relancez "
                                 "l’analyse.")},
        {Case::cannotReadFile,
         QT_TRANSLATE_NOOP("Fr", "Impossible de lire le fichier « %@ » du dossier local source.")},
        {Case::unreadableTargetName,
         QT_TRANSLATE_NOOP("Fr", "Le nom de « %@ » dans le dossier local cible n’est pas un texte "
                                 "UTF-8 valide. Renommez ou déplacez l’élément, puis relancez "
                                 "l’analyse.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

QString LocalScanError::message(AppLanguage language, const TranslationTables& tables) const {
    // The qualified call is needed: this class's own `description` calls `message`, so a plain
    // call would recurse without end.
    const QString format = localizedText(ErrorFamily::description(), language, tables);
    // The only format with two placeholders; the folder fills the first, the name the second.
    if (errorCase() == Case::twinNames)
        return formatMessage(format, QStringList{m_path, m_name});
    return formatMessage(format, m_path);
}

} // namespace vistrel
