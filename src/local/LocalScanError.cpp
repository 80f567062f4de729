#include "local/LocalScanError.h"

#include "model/MessageFormat.h"

namespace vistrel {

QString LocalScanError::description() const {
    return message(AppLanguage::french);
}

QString LocalScanError::message(AppLanguage language, const TranslationTables& tables) const {
    switch (m_case) {
    case Case::cannotEnumerate:
        return formatMessage(
            localizedText(Fr::text("Impossible d’analyser le dossier « %@ »."), language, tables),
            m_path);
    case Case::iCloudFileUnavailable:
        return formatMessage(
            localizedText(Fr::text("Le fichier iCloud « %@ » n’est pas encore disponible "
                                   "localement. Réessayez après son téléchargement."),
                          language, tables),
            m_path);
    case Case::twinNames:
        return formatMessage(
            localizedText(Fr::text("Le dossier local source « %@ » contient deux fois « %@ », "
                                   "avec des accents codés différemment. Supprimez la version "
                                   "inutile, puis relancez l’analyse."),
                          language, tables),
            QStringList{m_path, m_name});
    case Case::cannotReadFile:
        return formatMessage(
            localizedText(Fr::text("Impossible de lire le fichier « %@ » du dossier local source."),
                          language, tables),
            m_path);
    case Case::unreadableTargetName:
        return formatMessage(
            localizedText(Fr::text("Le nom de « %@ » dans le dossier local cible n’est pas un "
                                   "texte UTF-8 valide. Renommez ou déplacez l’élément, puis "
                                   "relancez l’analyse."),
                          language, tables),
            m_path);
    case Case::unreadableName:
        break;
    }
    return formatMessage(
        localizedText(Fr::text("Le nom de « %@ » dans le dossier local source n’est pas un texte "
                               "UTF-8 valide. Renommez l’élément, puis relancez l’analyse."),
                      language, tables),
        m_path);
}

} // namespace vistrel
