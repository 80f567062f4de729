#pragma once

#include "core/LocalizedText.h"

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
// No saved password in the desktop keyring (the Secret Service).
QString noPassword(AppLanguage language,
                   const TranslationTables& tables = TranslationTables::bundled());
// The server answered the opening of the remote root with an end-of-file status: it ended the
// SFTP session, as hosts do whose SSH server is not the one of their FTP host name.
QString
sessionClosedBeforeRootOpened(AppLanguage language,
                              const TranslationTables& tables = TranslationTables::bundled());
} // namespace SFTPConnectionErrorTexts

namespace FTPConnectionErrorTexts {
QString invalidPath(const QString& path, AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled());
QString invalidProtocol(AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());
QString unsupportedListing(AppLanguage language,
                           const TranslationTables& tables = TranslationTables::bundled());
// The description of a failed FTP command, by libcurl result code: a host not found (6), a
// refused connection (7), no answer in time (28), a certificate not valid for the host (60),
// refused TLS (64), a refused login (67) or any other, whose code it names.
QString commandFailed(int curlCode, AppLanguage language,
                      const TranslationTables& tables = TranslationTables::bundled());
} // namespace FTPConnectionErrorTexts

// What the user reads of a failed FTP command, by libcurl result code, where no network
// failure class speaks first: the description, except that the TLS failures other than a
// certificate for another host (35, 83, 90, 91) have a text of their own.
QString ftpCommandFailureMessage(int curlCode, AppLanguage language,
                                 const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
