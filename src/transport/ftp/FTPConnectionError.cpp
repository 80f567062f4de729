/*
 * Turns one FTP failure into the forms its callers need: a sentence for the user, a technical
 * detail string and classifications for code that reacts to the failure. Almost every method
 * branches on the error's case first, because the case decides which stored fields mean something:
 * the curl code, reply and verify result for a failed command, the field problem for a refused
 * path, the fault for a listing. Certificate refusals are split off from other failed commands
 * wherever text is built, since the verify result explains them better than the curl code.
 */
#include "transport/ftp/FTPConnectionError.h"

#include "model/EntryRefusal.h"
#include "transport/common/TransportCodes.h"
#include "transport/common/TransportErrorTexts.h"

namespace vistrel {

namespace {

QString ftpListingFaultName(FTPConnectionError::ListingFault fault) {
    switch (fault) {
    case FTPConnectionError::ListingFault::commandRefused:
        return QStringLiteral("commandRefused");
    case FTPConnectionError::ListingFault::unreadableLine:
        return QStringLiteral("unreadableLine");
    }
    // Reached only by a value outside the enumerators; with no `default`, a compiler can warn when
    // a new fault lacks a name.
    return {};
}

QString ftpErrorFieldName(ConnectionFieldProblem::Field field) {
    switch (field) {
    case ConnectionFieldProblem::Field::host:
        return QStringLiteral("host");
    case ConnectionFieldProblem::Field::port:
        return QStringLiteral("port");
    case ConnectionFieldProblem::Field::credentials:
        return QStringLiteral("credentials");
    case ConnectionFieldProblem::Field::remotePath:
        return QStringLiteral("remote path");
    }
    return {};
}

} // namespace

FTPConnectionError FTPConnectionError::invalidPath(const QString& path) {
    // A path every check passes (none reaches here so) is still refused, by its own name.
    return invalidField(remotePathProblem(path).value_or(
        ConnectionFieldProblem{ConnectionFieldProblem::Field::remotePath,
                               ConnectionFieldProblem::Kind::refusedCharacters,
                               path,
                               {},
                               {}}));
}

QString FTPConnectionError::message(AppLanguage language, const TranslationTables& tables) const {
    switch (errorCase()) {
    case Case::invalidPath:
        return connectionFieldProblemText(m_field, language, tables);
    case Case::commandFailed:
        if (m_code == curlResult::peerFailedVerification)
            return FTPConnectionErrorTexts::certificateRefused(
                certificateRefusalOfVerifyResult(m_verifyResult), language, tables);
        return FTPConnectionErrorTexts::commandFailed(m_code, language, tables);
    case Case::invalidProtocol:
        return FTPConnectionErrorTexts::invalidProtocol(language, tables);
    case Case::unsupportedListing:
        switch (m_listingFault) {
        // The folder in `m_text` is left out of this wording and appears only in `debugPayload`.
        case ListingFault::commandRefused:
            break;
        case ListingFault::unreadableLine:
            return FTPConnectionErrorTexts::unreadableListing(m_text, language, tables);
        }
        return FTPConnectionErrorTexts::unsupportedListing(language, tables);
    }
    return {};
}

QString FTPConnectionError::description() const {
    // Language and tables are fixed, so the text does not vary with the language a caller would
    // pass to `message`.
    return message(AppLanguage::french, TranslationTables::bundled());
}

std::optional<QString> FTPConnectionError::debugPayload() const {
    switch (errorCase()) {
    case Case::invalidPath:
        // Both values go in through one `arg` call, so a path containing "%1" or "%2" is not
        // expanded again.
        return QStringLiteral("%1: %2").arg(ftpErrorFieldName(m_field.field),
                                            shownEntryName(m_text));
    case Case::commandFailed:
        if (m_code == curlResult::peerFailedVerification)
            return QStringLiteral("code: %1, reply: %2, verify result: %3, detail: %4")
                .arg(m_code)
                .arg(m_reply)
                .arg(m_verifyResult)
                .arg(m_text);
        // `m_text` must stay the last `arg`: chained calls rescan the result, so a "%2" inside a
        // detail inserted earlier would be replaced by the next value. Code 9 with reply 550 gives
        // "code: 9, reply: 550, detail: …".
        return QStringLiteral("code: %1, reply: %2, detail: %3")
            .arg(m_code)
            .arg(m_reply)
            .arg(m_text);
    case Case::invalidProtocol:
        break;
    case Case::unsupportedListing:
        return QStringLiteral("%1, folder: %2").arg(ftpListingFaultName(m_listingFault), m_text);
    }
    return std::nullopt;
}

std::optional<QString> FTPConnectionError::userMessage(bool, AppLanguage language,
                                                       const TranslationTables& tables) const {
    // Certificate refusals skip this branch and reach `message`, which words them by verify
    // result.
    if (errorCase() == Case::commandFailed && m_code != curlResult::peerFailedVerification)
        return ftpCommandFailureMessage(m_code, language, tables);
    return message(language, tables);
}

std::optional<TransportFailureKind> FTPConnectionError::transportFailureKind() const {
    if (errorCase() != Case::commandFailed)
        return std::nullopt;
    return transportFailureKindOfCurlResult(m_code);
}

std::optional<FileSystemFailure> FTPConnectionError::fileSystemFailure() const {
    // Classified by the server's reply, not the curl code that `transportFailureKind` reads.
    if (errorCase() != Case::commandFailed)
        return std::nullopt;
    return fileSystemFailureOfFtpReply(m_reply);
}

CredentialEvidence FTPConnectionError::credentialEvidence(bool outermost) const {
    // `outermost` matters only to the base class; a failed command is judged by its curl code
    // alone.
    if (errorCase() == Case::commandFailed)
        return credentialEvidenceOfCurlResult(m_code);
    return Error::credentialEvidence(outermost);
}

} // namespace vistrel
