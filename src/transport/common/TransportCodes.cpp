#include "transport/common/TransportCodes.h"

namespace vistrel {

std::optional<TransportFailureKind> transportFailureKindOfCurlResult(int curlCode) {
    switch (curlCode) {
    case curlResult::couldNotResolveHost:
        return TransportFailureKind::hostNotFound;
    case curlResult::couldNotConnect:
        return TransportFailureKind::connectionRefused;
    case curlResult::partialFile:
    case curlResult::gotNothing:
    case curlResult::sendError:
    case curlResult::receiveError:
        return TransportFailureKind::connectionLost;
    case curlResult::operationTimedOut:
        return TransportFailureKind::timedOut;
    default:
        return std::nullopt;
    }
}

CredentialEvidence credentialEvidenceOfCurlResult(int curlCode) {
    return curlCode == curlResult::loginDenied ? CredentialEvidence::refused
                                               : CredentialEvidence::notRefused;
}

std::optional<FileSystemFailure> fileSystemFailureOfFtpReply(long reply) {
    constexpr long fileUnavailable = 550;
    if (reply == fileUnavailable)
        return FileSystemFailure::notFound;
    return std::nullopt;
}

std::optional<TransportFailureKind> transportFailureKindOfSftpStatus(int status) {
    if (status == sftpStatus::noConnection || status == sftpStatus::connectionLost)
        return TransportFailureKind::connectionLost;
    return std::nullopt;
}

std::optional<FileSystemFailure> fileSystemFailureOfSftpStatus(int status,
                                                               const QString& serverMessage) {
    switch (status) {
    case sftpStatus::noSuchFile:
        return FileSystemFailure::notFound;
    case sftpStatus::permissionDenied:
        return FileSystemFailure::accessDenied;
    case sftpStatus::failure:
        // Version 3 has no status for a full disk: a server that says so (ProFTPD's mod_sftp
        // sends the system's words, "No space left on device") does it only in the message of
        // a plain failure, so the SFTP server's reply text is all there is to go by.
        if (serverMessage.contains(u"no space left", Qt::CaseInsensitive))
            return FileSystemFailure::noSpace;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace vistrel
