#include "transport/ftp/FTPConnectionError.h"

#include "transport/common/TransportCodes.h"
#include "transport/common/TransportErrorTexts.h"

namespace vistrel {

QString FTPConnectionError::description() const {
    const AppLanguage french = AppLanguage::french;
    switch (m_case) {
    case Case::invalidPath:
        return FTPConnectionErrorTexts::invalidPath(m_text, french);
    case Case::commandFailed:
        return FTPConnectionErrorTexts::commandFailed(m_code, french);
    case Case::invalidProtocol:
        return FTPConnectionErrorTexts::invalidProtocol(french);
    case Case::unsupportedListing:
        return FTPConnectionErrorTexts::unsupportedListing(french);
    }
    return {};
}

QString FTPConnectionError::debugDescription() const {
    switch (m_case) {
    case Case::invalidPath:
        return QStringLiteral("FTPConnectionError.invalidPath(%1)").arg(m_text);
    case Case::commandFailed:
        return QStringLiteral("FTPConnectionError.commandFailed(code: %1, reply: %2, detail: %3)")
            .arg(m_code)
            .arg(m_reply)
            .arg(m_text);
    case Case::invalidProtocol:
        return QStringLiteral("FTPConnectionError.invalidProtocol");
    case Case::unsupportedListing:
        return QStringLiteral("FTPConnectionError.unsupportedListing");
    }
    return {};
}

std::optional<QString> FTPConnectionError::userMessage(bool, AppLanguage language,
                                                       const TranslationTables& tables) const {
    switch (m_case) {
    case Case::invalidPath:
        return FTPConnectionErrorTexts::invalidPath(m_text, language, tables);
    case Case::commandFailed:
        return ftpCommandFailureMessage(m_code, language, tables);
    case Case::invalidProtocol:
        return FTPConnectionErrorTexts::invalidProtocol(language, tables);
    case Case::unsupportedListing:
        return FTPConnectionErrorTexts::unsupportedListing(language, tables);
    }
    return std::nullopt;
}

std::optional<TransportFailureKind> FTPConnectionError::transportFailureKind() const {
    if (m_case != Case::commandFailed)
        return std::nullopt;
    return transportFailureKindOfCurlResult(m_code);
}

std::optional<FileSystemFailure> FTPConnectionError::fileSystemFailure() const {
    if (m_case != Case::commandFailed)
        return std::nullopt;
    return fileSystemFailureOfFtpReply(m_reply);
}

CredentialEvidence FTPConnectionError::credentialEvidence(bool outermost) const {
    if (m_case == Case::commandFailed)
        return credentialEvidenceOfCurlResult(m_code);
    return Error::credentialEvidence(outermost);
}

} // namespace vistrel
