#include "engine/ManifestStoreError.h"

#include "model/MessageFormat.h"

namespace vistrel {

QString rawValue(ManifestStoreError::Case errorCase) {
    switch (errorCase) {
    case ManifestStoreError::Case::unreadable:
        return QStringLiteral("unreadable");
    case ManifestStoreError::Case::damaged:
        return QStringLiteral("damaged");
    case ManifestStoreError::Case::damagedNotMoved:
        return QStringLiteral("damagedNotMoved");
    }
    return {};
}

QString ManifestStoreError::description() const {
    return message(AppLanguage::french);
}

QString ManifestStoreError::debugDescription() const {
    return QStringLiteral("ManifestStoreError.") + rawValue(m_case) + QStringLiteral("(") + m_path +
           QStringLiteral(")");
}

QString ManifestStoreError::message(AppLanguage language, const TranslationTables& tables) const {
    switch (m_case) {
    case Case::unreadable:
        return formatMessage(
            localizedText(
                Fr::text("Impossible de lire la liste des fichiers déjà transférés vers cette "
                         "destination (« %@ »). Elle a été laissée telle quelle. Vérifiez le "
                         "disque et les autorisations du fichier, puis relancez l’analyse."),
                language, tables),
            m_path);
    case Case::damaged:
        return formatMessage(
            localizedText(
                Fr::text("La liste des fichiers déjà transférés vers cette destination était "
                         "endommagée. Elle a été mise de côté sous « %@ ». La prochaine analyse "
                         "repartira d’une liste vide : elle ne proposera aucune suppression et "
                         "ne signalera pas les fichiers modifiés sur la destination depuis le "
                         "dernier transfert."),
                language, tables),
            m_path);
    case Case::damagedNotMoved:
        break;
    }
    return formatMessage(
        localizedText(Fr::text("La liste des fichiers déjà transférés vers cette destination "
                               "(« %@ ») est endommagée et n’a pas pu être mise de côté. "
                               "Déplacez ce fichier, puis relancez l’analyse."),
                      language, tables),
        m_path);
}

} // namespace vistrel
