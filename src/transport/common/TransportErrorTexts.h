#pragma once

#include "core/LocalizedText.h"
#include "transport/common/TransportCodes.h"

#include <QString>

// The user texts of the error families of the transports. Each family takes its French
// description and its user message from here, so a text exists once.
namespace vistrel {

namespace SFTPConnectionErrorTexts {
QString hostKeyApprovalRequired(AppLanguage language,
                                const TranslationTables& tables = TranslationTables::bundled());
// The pinned fingerprint and the one the server showed.
QString hostKeyChanged(const QString& expected, const QString& received, AppLanguage language,
                       const TranslationTables& tables = TranslationTables::bundled());
QString invalidRemoteEntry(const QString& detail, AppLanguage language,
                           const TranslationTables& tables = TranslationTables::bundled());
// The server answered the opening of the remote root with an end-of-file status: it ended the
// SFTP session, as hosts do whose SSH server is not the one of their FTP host name.
QString
sessionClosedBeforeRootOpened(AppLanguage language,
                              const TranslationTables& tables = TranslationTables::bundled());
} // namespace SFTPConnectionErrorTexts

namespace FTPConnectionErrorTexts {
QString invalidProtocol(AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());
// The server answered MLSD as a command it does not know.
QString unsupportedListing(AppLanguage language,
                           const TranslationTables& tables = TranslationTables::bundled());
// A line of the listing of `folder` that names no item, or whose facts are not text.
QString unreadableListing(const QString& folder, AppLanguage language,
                          const TranslationTables& tables = TranslationTables::bundled());
// The server's certificate, refused under libcurl's code 60, by what refused it.
QString certificateRefused(CertificateRefusal refusal, AppLanguage language,
                           const TranslationTables& tables = TranslationTables::bundled());
// The description of a failed FTP command, by libcurl result code: a host not found (6), a
// refused connection (7), no answer in time (28), a certificate not valid for the host (60),
// refused TLS (64), a refused login (67) or any other, whose code it names.
QString commandFailed(int curlCode, AppLanguage language,
                      const TranslationTables& tables = TranslationTables::bundled());
} // namespace FTPConnectionErrorTexts

// The listing of `folder` on a server passed `limitBytes` (a whole number of mebibytes), so the
// folder cannot be compared.
QString listingTooLarge(const QString& folder, qint64 limitBytes, AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());

// What the user reads of a failed FTP command, by libcurl result code, where no network
// failure class speaks first: the description, except that the TLS failures other than a
// certificate for another host (35, 83, 90, 91) have a text of their own.
QString ftpCommandFailureMessage(int curlCode, AppLanguage language,
                                 const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
