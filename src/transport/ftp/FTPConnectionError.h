#pragma once

#include "core/Error.h"

#include <QString>

namespace vistrel {

// The FTP transport's own failures: a path or credential that must not be sent, a failed
// libcurl request (its result code kept, so the message layer classifies it by number), a
// protocol the FTP engine does not serve, and a listing that cannot be trusted.
class FTPConnectionError final : public Error {
public:
    enum class Case { invalidPath, commandFailed, invalidProtocol, unsupportedListing };

    // `text` names what was refused: the remote path, "hôte, port ou chemin distant" or
    // "identifiant".
    static FTPConnectionError invalidPath(QString text) {
        return FTPConnectionError(Case::invalidPath, std::move(text), 0);
    }
    // `detail` is libcurl's message, kept for diagnosis only: the description never shows it.
    // `serverReply` is the server's last reply code, 0 when none came.
    static FTPConnectionError commandFailed(int curlCode, QString detail, long serverReply = 0) {
        return FTPConnectionError(Case::commandFailed, std::move(detail), curlCode, serverReply);
    }
    static FTPConnectionError invalidProtocol() {
        return FTPConnectionError(Case::invalidProtocol, {}, 0);
    }
    static FTPConnectionError unsupportedListing() {
        return FTPConnectionError(Case::unsupportedListing, {}, 0);
    }

    Case errorCase() const { return m_case; }
    // The refused text of `invalidPath`.
    const QString& text() const { return m_text; }
    // The libcurl result code of `commandFailed`, 0 otherwise.
    int code() const { return m_code; }
    // libcurl's message of `commandFailed`.
    const QString& detail() const { return m_text; }
    // The server's last reply code of `commandFailed`, 0 when none came.
    long serverReply() const { return m_reply; }

    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
    std::optional<TransportFailureKind> transportFailureKind() const override;
    CredentialEvidence credentialEvidence(bool outermost) const override;
    std::optional<FileSystemFailure> fileSystemFailure() const override;

private:
    FTPConnectionError(Case errorCase, QString text, int code, long reply = 0)
        : m_case(errorCase)
        , m_text(std::move(text))
        , m_code(code)
        , m_reply(reply) {}

    Case m_case;
    QString m_text;
    int m_code;
    long m_reply;
};

} // namespace vistrel
