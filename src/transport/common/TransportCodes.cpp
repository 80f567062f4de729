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

CertificateRefusal certificateRefusalOfVerifyResult(long verifyResult) {
    // X509_V_ERR_* of OpenSSL 3, by number so the shared pieces need no OpenSSL header.
    switch (verifyResult) {
    case 0:
    case 1:  // libcurl's own "not verified yet"
    case 62: // X509_V_ERR_HOSTNAME_MISMATCH
    case 64: // X509_V_ERR_IP_ADDRESS_MISMATCH
        return CertificateRefusal::wrongName;
    case 2:  // X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT
    case 18: // X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT
    case 19: // X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN
    case 20: // X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY
    case 21: // X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE
    case 27: // X509_V_ERR_CERT_UNTRUSTED
        return CertificateRefusal::untrustedIssuer;
    case 9:  // X509_V_ERR_CERT_NOT_YET_VALID
    case 10: // X509_V_ERR_CERT_HAS_EXPIRED
        return CertificateRefusal::outOfDate;
    default:
        return CertificateRefusal::other;
    }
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
