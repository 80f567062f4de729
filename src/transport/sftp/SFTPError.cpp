#include "transport/sftp/SFTPError.h"

#include "core/LocalizableText.h"
#include "model/MessageFormat.h"
#include "transport/common/TransportCodes.h"

namespace vistrel {

QString SFTPError::description() const {
    switch (m_case) {
    case Case::status:
        return formatMessage(Fr::text("La requête SFTP a échoué (statut %d)."), m_code);
    case Case::connectionLost:
        return Fr::text("La connexion au serveur a été interrompue.");
    case Case::malformedPacket:
        return Fr::text("Le serveur SFTP a envoyé une réponse non conforme.");
    case Case::timedOut:
        return Fr::text("Le serveur n’a pas répondu à temps.");
    case Case::loginRefused:
        return Fr::text("L’identifiant ou le mot de passe SFTP a été refusé par le serveur.");
    case Case::hostNotFound:
        return Fr::text("Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le "
                        "profil.");
    case Case::sshFailure:
        return Fr::text("La connexion SSH au serveur a échoué.");
    }
    return {};
}

QString SFTPError::debugDescription() const {
    switch (m_case) {
    case Case::status:
        return QStringLiteral("SFTPError.status(%1, message: %2, request: %3, path: %4)")
            .arg(m_code)
            .arg(m_message)
            .arg(m_request)
            .arg(m_path);
    case Case::connectionLost:
        return QStringLiteral("SFTPError.connectionLost");
    case Case::malformedPacket:
        return QStringLiteral("SFTPError.malformedPacket(%1)").arg(m_message);
    case Case::timedOut:
        return QStringLiteral("SFTPError.timedOut");
    case Case::loginRefused:
        return QStringLiteral("SFTPError.loginRefused");
    case Case::hostNotFound:
        return QStringLiteral("SFTPError.hostNotFound(%1)").arg(m_code);
    case Case::sshFailure:
        return QStringLiteral("SFTPError.sshFailure(%1)").arg(m_code);
    }
    return {};
}

std::optional<TransportFailureKind> SFTPError::transportFailureKind() const {
    switch (m_case) {
    case Case::status:
        return transportFailureKindOfSftpStatus(m_code);
    case Case::connectionLost:
        return TransportFailureKind::connectionLost;
    case Case::timedOut:
        return TransportFailureKind::timedOut;
    case Case::hostNotFound:
        return TransportFailureKind::hostNotFound;
    case Case::malformedPacket:
    case Case::loginRefused:
    case Case::sshFailure:
        break;
    }
    return std::nullopt;
}

CredentialEvidence SFTPError::credentialEvidence(bool outermost) const {
    switch (m_case) {
    case Case::loginRefused:
        return CredentialEvidence::refused;
    case Case::status:
        // A status comes from a session that was logged in.
        return CredentialEvidence::notRefused;
    default:
        return Error::credentialEvidence(outermost);
    }
}

std::optional<FileSystemFailure> SFTPError::fileSystemFailure() const {
    if (m_case != Case::status)
        return std::nullopt;
    return fileSystemFailureOfSftpStatus(m_code, m_message);
}

} // namespace vistrel
