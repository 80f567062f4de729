#include "model/MakerSiteError.h"

#include "model/MessageFormat.h"

namespace vistrel {

QString MakerSiteError::description() const {
    switch (m_case) {
    case Case::invalidOrigin:
        return formatMessage(Fr::text("L’adresse du site de l’éditeur « %@ » n’est pas valable : "
                                      "indiquez une origine https (schéma, hôte et port "
                                      "éventuel), sans chemin, requête, fragment ni "
                                      "identifiants."),
                             m_value);
    case Case::unreadableCertificates:
        break;
    }
    return formatMessage(Fr::text("Le fichier de certificats d’autorité du site de l’éditeur "
                                  "« %@ » ne peut pas être lu."),
                         m_value);
}

QString MakerSiteError::debugDescription() const {
    const QString name = m_case == Case::invalidOrigin ? QStringLiteral("invalidOrigin")
                                                       : QStringLiteral("unreadableCertificates");
    return QStringLiteral("MakerSiteError.") + name + QStringLiteral("(") + m_value +
           QStringLiteral(")");
}

} // namespace vistrel
