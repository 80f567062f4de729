#pragma once

#include "core/Error.h"
#include "model/ServerAddress.h"

#include <QString>

namespace vistrel {

enum class FTPConnectionErrorCase {
    invalidPath,
    commandFailed,
    invalidProtocol,
    unsupportedListing
};

// The FTP transport's own failures: a path or credential that must not be sent, a failed
// libcurl request (its result code kept, so the message layer classifies it by number), a
// protocol the FTP engine does not serve, and a listing that cannot be trusted.
class FTPConnectionError final : public ErrorFamily<FTPConnectionError, FTPConnectionErrorCase> {
public:
    static constexpr const char* familyName = "FTPConnectionError";

    // Why a listing cannot be used: the server does not know MLSD, or one of its lines names
    // no item. A listing past its size limit is `RemoteListingError::tooLarge`, as on SFTP.
    enum class ListingFault { commandRefused, unreadableLine };

    // A remote path that must not be sent, as `remotePathProblem` judges it.
    static FTPConnectionError invalidPath(const QString& path);
    // A field of the profile that must not be sent: the host, the port, the credentials or
    // the remote path; `text()` is the field's value (empty for the credentials).
    static FTPConnectionError invalidField(ConnectionFieldProblem problem) {
        QString value = problem.value;
        FTPConnectionError error(Case::invalidPath, std::move(value), 0);
        error.m_field = std::move(problem);
        return error;
    }
    // `detail` is libcurl's message, kept for diagnosis only: the description never shows it.
    // `serverReply` is the server's last reply code, 0 when none came.
    // `certificateVerifyResult` is OpenSSL's verification result (CURLINFO_SSL_VERIFYRESULT)
    // of a refused certificate (code 60), which says what refused it.
    static FTPConnectionError commandFailed(int curlCode, QString detail, long serverReply = 0,
                                            long certificateVerifyResult = 0) {
        FTPConnectionError error(Case::commandFailed, std::move(detail), curlCode, serverReply);
        error.m_verifyResult = certificateVerifyResult;
        return error;
    }
    static FTPConnectionError invalidProtocol() {
        return FTPConnectionError(Case::invalidProtocol, {}, 0);
    }
    // `folder`: the listed folder, which a reader that knows only the reply's bytes leaves
    // empty for its caller to fill in (`inFolder`).
    static FTPConnectionError unsupportedListing(ListingFault fault = ListingFault::commandRefused,
                                                 QString folder = {}) {
        FTPConnectionError error(Case::unsupportedListing, std::move(folder), 0);
        error.m_listingFault = fault;
        return error;
    }

    // The refused value of `invalidPath`; the folder of `unsupportedListing`.
    const QString& text() const { return m_text; }
    // What `invalidPath` refused and why.
    const ConnectionFieldProblem& fieldProblem() const { return m_field; }
    // The libcurl result code of `commandFailed`, 0 otherwise.
    int code() const { return m_code; }
    // libcurl's message of `commandFailed`.
    const QString& detail() const { return m_text; }
    // The server's last reply code of `commandFailed`, 0 when none came.
    long serverReply() const { return m_reply; }
    long certificateVerifyResult() const { return m_verifyResult; }
    ListingFault listingFault() const { return m_listingFault; }
    // The same `unsupportedListing` about the folder as the user knows it.
    FTPConnectionError inFolder(QString folder) const {
        FTPConnectionError error = *this;
        error.m_text = std::move(folder);
        return error;
    }

    QString description() const override;
    std::optional<QString> debugPayload() const;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
    std::optional<TransportFailureKind> transportFailureKind() const override;
    CredentialEvidence credentialEvidence(bool outermost) const override;
    std::optional<FileSystemFailure> fileSystemFailure() const override;

private:
    FTPConnectionError(Case errorCase, QString text, int code, long reply = 0)
        : ErrorFamily(errorCase)
        , m_text(std::move(text))
        , m_code(code)
        , m_reply(reply) {}

    QString message(AppLanguage language, const TranslationTables& tables) const;

    QString m_text;
    int m_code;
    long m_reply;
    long m_verifyResult = 0;
    ListingFault m_listingFault = ListingFault::commandRefused;
    ConnectionFieldProblem m_field;
};

} // namespace vistrel
