#pragma once

#include "core/Error.h"

#include <QString>

#include <optional>

// What the result codes of the transport libraries and the status codes of servers stand for,
// so that each transport's error family answers the message layer from the code it keeps.
namespace vistrel {

// The libcurl results (CURLcode) the FTP family reasons about, by number, so that the shared
// pieces need no libcurl header.
namespace curlResult {
inline constexpr int couldNotResolveHost = 6;          // CURLE_COULDNT_RESOLVE_HOST
inline constexpr int couldNotConnect = 7;              // CURLE_COULDNT_CONNECT
inline constexpr int partialFile = 18;                 // CURLE_PARTIAL_FILE
inline constexpr int operationTimedOut = 28;           // CURLE_OPERATION_TIMEDOUT
inline constexpr int sslConnectError = 35;             // CURLE_SSL_CONNECT_ERROR
inline constexpr int gotNothing = 52;                  // CURLE_GOT_NOTHING
inline constexpr int sendError = 55;                   // CURLE_SEND_ERROR
inline constexpr int receiveError = 56;                // CURLE_RECV_ERROR
inline constexpr int peerFailedVerification = 60;      // CURLE_PEER_FAILED_VERIFICATION
inline constexpr int useSslFailed = 64;                // CURLE_USE_SSL_FAILED
inline constexpr int loginDenied = 67;                 // CURLE_LOGIN_DENIED
inline constexpr int sslIssuerError = 83;              // CURLE_SSL_ISSUER_ERROR
inline constexpr int sslPinnedPublicKeyMismatch = 90;  // CURLE_SSL_PINNEDPUBKEYNOTMATCH
inline constexpr int sslInvalidCertificateStatus = 91; // CURLE_SSL_INVALIDCERTSTATUS
} // namespace curlResult

// What refused the server's certificate under libcurl's code 60 (CURLE_PEER_FAILED_VERIFICATION),
// from OpenSSL's verification result (CURLINFO_SSL_VERIFYRESULT, an X509_V_ERR_* number): an
// issuer this computer does not trust (a self-signed certificate, an unknown or private
// authority), a certificate out of its dates, a certificate for another name, or anything else.
// libcurl checks the name itself once the chain is trusted, before it reads the result, so a
// name it refuses leaves the result unset (1) or OK (0).
enum class CertificateRefusal { wrongName, untrustedIssuer, outOfDate, other };
CertificateRefusal certificateRefusalOfVerifyResult(long verifyResult);

// The network-level failure a failed libcurl command stands for: host not resolved, could not
// connect, a partial file, nothing received, a send or receive error, timed out. A refused
// login is none of them.
std::optional<TransportFailureKind> transportFailureKindOfCurlResult(int curlCode);
// A refused login settles that the server refused the credentials; any other failed command
// settles that it did not.
CredentialEvidence credentialEvidenceOfCurlResult(int curlCode);
// What an FTP server's final reply to a failed command says of the item it named: 550, the
// file or folder is not there (or not to be had).
std::optional<FileSystemFailure> fileSystemFailureOfFtpReply(long reply);

// The status codes of SFTP version 3 replies (draft-ietf-secsh-filexfer-02, section 7).
namespace sftpStatus {
inline constexpr int endOfFile = 1;
inline constexpr int noSuchFile = 2;
inline constexpr int permissionDenied = 3;
inline constexpr int failure = 4;
inline constexpr int badMessage = 5;
inline constexpr int noConnection = 6;
inline constexpr int connectionLost = 7;
inline constexpr int operationUnsupported = 8;
} // namespace sftpStatus

// No connection or a lost one; the other statuses are replies of a server still there.
std::optional<TransportFailureKind> transportFailureKindOfSftpStatus(int status);
// A missing item and denied access by their status; a full disk by the server's words.
std::optional<FileSystemFailure> fileSystemFailureOfSftpStatus(int status,
                                                               const QString& serverMessage);

} // namespace vistrel
