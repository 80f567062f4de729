#include "app/UpdateTransportError.h"

#include "core/LocalizedText.h"

namespace vistrel {

QString UpdateTransportError::description() const {
    switch (m_case) {
    case Case::timedOut:
        return Fr::text("Le site de Vistrel n’a pas répondu à temps à la recherche de mises à "
                        "jour.");
    case Case::secureConnectionFailed:
        return Fr::text("La connexion sécurisée au site de Vistrel a échoué : son certificat "
                        "n’a pas pu être vérifié.");
    case Case::interrupted:
        return Fr::text("La connexion au site de Vistrel a été interrompue pendant la "
                        "recherche de mises à jour.");
    case Case::unreachable:
        break;
    }
    return Fr::text("Le site de Vistrel est injoignable. Vérifiez votre connexion Internet.");
}

QString UpdateTransportError::debugDescription() const {
    static const char* const names[] = {"timedOut", "unreachable", "secureConnectionFailed",
                                        "interrupted"};
    return QStringLiteral("UpdateTransportError.") +
           QString::fromLatin1(names[static_cast<int>(m_case)]) + QStringLiteral("(") + m_detail +
           QStringLiteral(")");
}

std::optional<TransportFailureKind> UpdateTransportError::transportFailureKind() const {
    switch (m_case) {
    case Case::timedOut:
        return TransportFailureKind::timedOut;
    case Case::interrupted:
        return TransportFailureKind::connectionLost;
    case Case::unreachable:
    case Case::secureConnectionFailed:
        break;
    }
    return TransportFailureKind::serverUnreachable;
}

} // namespace vistrel
