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
} // namespace SFTPConnectionErrorTexts

namespace FTPConnectionErrorTexts {
QString invalidPath(const QString& path, AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled());
QString invalidProtocol(AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());
QString unsupportedListing(AppLanguage language,
                           const TranslationTables& tables = TranslationTables::bundled());
} // namespace FTPConnectionErrorTexts

// The text of a failed FTP command, by libcurl result code (`commandFailed` of the FTP
// family): a refused certificate (60), refused TLS (64), refused login (67) or any other.
QString ftpCommandFailureMessage(int curlCode, AppLanguage language,
                                 const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
