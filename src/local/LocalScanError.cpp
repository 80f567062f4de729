#include "local/LocalScanError.h"

#include "model/MessageFormat.h"

namespace vistrel {

QString LocalScanError::description() const {
    return message(AppLanguage::french);
}

QString LocalScanError::message(AppLanguage language, const TranslationTables& tables) const {
    switch (m_case) {
    case Case::cannotEnumerate:
        return formatMessage(localizedText(Fr::text("Impossible d’analyser le dossier « %@ »."),
                                           QStringLiteral("The “%@” folder could not be scanned."),
                                           language, tables),
                             m_path);
    case Case::iCloudFileUnavailable:
        return formatMessage(
            localizedText(Fr::text("Le fichier iCloud « %@ » n’est pas encore disponible "
                                   "localement. Réessayez après son téléchargement."),
                          QStringLiteral("The iCloud file “%@” is not yet available locally. "
                                         "Try again after it has downloaded."),
                          language, tables),
            m_path);
    case Case::twinNames:
        return formatMessage(
            localizedText(Fr::text("Le dossier local source « %@ » contient deux fois « %@ », "
                                   "avec des accents codés différemment. Supprimez la version "
                                   "inutile, puis relancez l’analyse."),
                          QStringLiteral("The “%@” local source folder contains “%@” twice, "
                                         "with accents encoded differently. Delete the unneeded "
                                         "version, then run the analysis again."),
                          language, tables),
            QStringList{m_path, m_name});
    case Case::unreadableName:
        break;
    }
    return formatMessage(
        localizedText(Fr::text("Le nom de « %@ » dans le dossier local source n’est pas un texte "
                               "UTF-8 valide. Renommez l’élément, puis relancez l’analyse."),
                      QStringLiteral("The name of “%@” in the local source folder is not valid "
                                     "UTF-8 text. Rename the item, then run the analysis again."),
                      language, tables),
        m_path);
}

} // namespace vistrel
