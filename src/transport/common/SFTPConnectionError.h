#pragma once

#include "core/Error.h"
#include "model/ServerAddress.h"

#include <QString>

namespace vistrel {

// A failure of an SSH connection that the user must act on: a server key to confirm or that
// changed, a listing the program cannot use, or a server address that must not reach the
// resolver. The connection
// test reads the host-key cases to offer the key for approval or to refuse the server.
class SFTPConnectionError final : public Error {
public:
    enum class Case {
        hostKeyApprovalRequired,
        hostKeyChanged,
        invalidRemoteEntry,
        invalidAddress,
    };

    // Thrown before any authentication, carrying the key the server showed.
    static SFTPConnectionError hostKeyApprovalRequired(QString fingerprint) {
        return SFTPConnectionError(Case::hostKeyApprovalRequired, std::move(fingerprint), {});
    }
    static SFTPConnectionError hostKeyChanged(QString expected, QString received) {
        return SFTPConnectionError(Case::hostKeyChanged, std::move(expected), std::move(received));
    }
    static SFTPConnectionError invalidRemoteEntry(QString detail) {
        return SFTPConnectionError(Case::invalidRemoteEntry, std::move(detail), {});
    }
    // The host or the port, as `serverAddressProblem` judges them, before anything is resolved.
    static SFTPConnectionError invalidAddress(ConnectionFieldProblem problem) {
        SFTPConnectionError error(Case::invalidAddress, problem.value, {});
        error.m_address = std::move(problem);
        return error;
    }

    Case errorCase() const { return m_case; }
    // The offered key for `hostKeyApprovalRequired`, the pinned one for `hostKeyChanged`.
    const QString& fingerprint() const { return m_first; }
    // The key the server showed instead of the pinned one (`hostKeyChanged`).
    const QString& receivedFingerprint() const { return m_second; }
    const QString& detail() const { return m_first; }
    // What `invalidAddress` refused and why.
    const ConnectionFieldProblem& addressProblem() const { return m_address; }

    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;

private:
    SFTPConnectionError(Case errorCase, QString first, QString second)
        : m_case(errorCase)
        , m_first(std::move(first))
        , m_second(std::move(second)) {}

    Case m_case;
    QString m_first;
    QString m_second;
    ConnectionFieldProblem m_address;
};

} // namespace vistrel
