#pragma once

#include "core/Error.h"

#include <QString>

#include <cstdint>

namespace vistrel {

enum class SFTPErrorCase {
    status,
    connectionLost,
    malformedPacket,
    timedOut,
    loginRefused,
    hostNotFound,
    sshFailure,
};

// A failure of an SFTP session: a request the server answered with a status other than OK
// (its status, its message, the request and the path kept), or the session's own end (a
// lost channel, a packet that breaks the protocol, a server silent past the idle limit, a
// refused login, a host name that resolves nowhere, an SSH handshake that failed). Every
// judgement rests on these codes; libssh's English text is kept for the record only.
class SFTPError final : public ErrorFamily<SFTPError, SFTPErrorCase> {
public:
    static constexpr const char* familyName = "SFTPError";
    static std::span<const CaseText> texts();

    // `request`: the SFTP packet type of the request (SSH_FXP_OPEN…); `path`: what it named.
    static SFTPError status(int status, QString serverMessage, std::uint8_t request, QString path) {
        return SFTPError(Case::status, status, std::move(serverMessage), request, std::move(path));
    }
    static SFTPError connectionLost(std::exception_ptr cause = nullptr) {
        return SFTPError(Case::connectionLost, 0, {}, 0, {}, std::move(cause));
    }
    // `detail` says what broke the protocol, for the record.
    static SFTPError malformedPacket(QString detail) {
        return SFTPError(Case::malformedPacket, 0, std::move(detail), 0, {});
    }
    static SFTPError timedOut() { return SFTPError(Case::timedOut, 0, {}, 0, {}); }
    static SFTPError loginRefused() { return SFTPError(Case::loginRefused, 0, {}, 0, {}); }
    // `code`: getaddrinfo's result.
    static SFTPError hostNotFound(int code) {
        return SFTPError(Case::hostNotFound, code, {}, 0, {});
    }
    // `code`: libssh's error code; the cause keeps its words.
    static SFTPError sshFailure(int code, std::exception_ptr cause) {
        return SFTPError(Case::sshFailure, code, {}, 0, {}, std::move(cause));
    }

    // The SFTP status of `status`; getaddrinfo's or libssh's code of the cases that keep one.
    int code() const { return m_code; }
    // The server's message of `status`; what was malformed for `malformedPacket`.
    const QString& message() const { return m_message; }
    std::uint8_t request() const { return m_request; }
    const QString& path() const { return m_path; }

    QString description() const override;
    std::optional<QString> debugPayload() const;
    std::optional<TransportFailureKind> transportFailureKind() const override;
    CredentialEvidence credentialEvidence(bool outermost) const override;
    std::optional<FileSystemFailure> fileSystemFailure() const override;

private:
    SFTPError(Case errorCase, int code, QString message, std::uint8_t request, QString path,
              std::exception_ptr cause = nullptr)
        : ErrorFamily(errorCase, std::move(cause))
        , m_code(code)
        , m_message(std::move(message))
        , m_request(request)
        , m_path(std::move(path)) {}

    int m_code;
    QString m_message;
    std::uint8_t m_request;
    QString m_path;
};

} // namespace vistrel
