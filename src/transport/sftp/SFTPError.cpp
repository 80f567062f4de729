/*
 * Words each SFTP failure and translates it into the categories shared with other errors:
 * transport failure, credential evidence and file system failure. The stored code is an SFTP
 * status, a resolver result or a libssh code depending on the case, so the methods that read it
 * look at the case first. Cases with nothing to say in a category return nullopt, or the base
 * class's answer for credentials.
 */
#include "transport/sftp/SFTPError.h"

#include "core/LocalizableText.h"
#include "model/MessageFormat.h"
#include "transport/common/TransportCodes.h"

namespace vistrel {

// The table is static because the returned span only points into it. The assertion ties it to the
// enum at compile time.
std::span<const SFTPError::CaseText> SFTPError::texts() {
    static constexpr CaseText table[] = {
        {Case::status, QT_TRANSLATE_NOOP("Fr", "La requête SFTP a échoué (statut %d).")},
        {Case::connectionLost,
         QT_TRANSLATE_NOOP("Fr", "La connexion au serveur a été interrompue.")},
        {Case::malformedPacket,
         QT_TRANSLATE_NOOP("Fr", "Le serveur SFTP a envoyé une réponse non conforme.")},
        {Case::timedOut, QT_TRANSLATE_NOOP("Fr", "Le serveur n’a pas répondu à temps.")},
        {Case::loginRefused,
         QT_TRANSLATE_NOOP("Fr",
                           "L’identifiant ou le mot de passe SFTP a été refusé par le serveur.")},
        {Case::hostNotFound,
         QT_TRANSLATE_NOOP("Fr", "Le nom du serveur est introuvable. Vérifiez l’adresse saisie "
                                 "dans le profil.")},
        {Case::sshFailure, QT_TRANSLATE_NOOP("Fr", "La connexion SSH au serveur a échoué.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

// Only the text of `status` has a placeholder: code 3 ends it with "(statut 3)".
QString SFTPError::description() const {
    if (errorCase() == Case::status)
        return formatMessage(ErrorFamily::description(), m_code);
    return ErrorFamily::description();
}

// Gives only the fields the case fills in; the others hold zeros or empty strings that would
// mislead in a record.
std::optional<QString> SFTPError::debugPayload() const {
    switch (errorCase()) {
    case Case::status:
        return QStringLiteral("%1, message: %2, request: %3, path: %4")
            .arg(m_code)
            .arg(m_message)
            .arg(m_request)
            .arg(m_path);
    case Case::malformedPacket:
        return m_message;
    case Case::hostNotFound:
    case Case::sshFailure:
        return QString::number(m_code);
    case Case::connectionLost:
    case Case::timedOut:
    case Case::loginRefused:
        break;
    }
    return std::nullopt;
}

std::optional<TransportFailureKind> SFTPError::transportFailureKind() const {
    switch (errorCase()) {
    case Case::status:
        return transportFailureKindOfSftpStatus(m_code);
    case Case::connectionLost:
        return TransportFailureKind::connectionLost;
    case Case::timedOut:
        return TransportFailureKind::timedOut;
    case Case::hostNotFound:
        return TransportFailureKind::hostNotFound;
    // No transport kind for these; a refused login is told through credentialEvidence instead.
    case Case::malformedPacket:
    case Case::loginRefused:
    case Case::sshFailure:
        break;
    }
    return std::nullopt;
}

CredentialEvidence SFTPError::credentialEvidence(bool outermost) const {
    switch (errorCase()) {
    case Case::loginRefused:
        return CredentialEvidence::refused;
    case Case::status:
        // A status comes from a session that was logged in.
        return CredentialEvidence::notRefused;
    // A lost connection or a failed handshake, for instance, does not settle here whether the
    // credentials were accepted.
    default:
        return Error::credentialEvidence(outermost);
    }
}

std::optional<FileSystemFailure> SFTPError::fileSystemFailure() const {
    if (errorCase() != Case::status)
        return std::nullopt;
    // The server's message goes along because status 4 is SFTP's general failure, whose number
    // alone does not tell the cause.
    return fileSystemFailureOfSftpStatus(m_code, m_message);
}

} // namespace vistrel
