/*
 * Supplies the base error's default answers, its cached what() text, and the errors for
 * cancellation and failed system calls. The defaults claim nothing, so a family overrides only the
 * questions it can answer. what() is built from the virtual description() on first request and
 * kept under a lock. SystemError classifies itself by its errno value, never by its text.
 */
#include "core/Error.h"

#include "core/LocalizedText.h"

#include <cerrno>
#include <cstring>

namespace vistrel {

std::optional<QString> Error::userMessage(bool, AppLanguage, const TranslationTables&) const {
    return std::nullopt;
}

std::optional<TransportFailureKind> Error::transportFailureKind() const {
    return std::nullopt;
}

CredentialEvidence Error::credentialEvidence(bool) const {
    return CredentialEvidence::passedOver;
}

std::optional<FileSystemFailure> Error::fileSystemFailure() const {
    return std::nullopt;
}

std::vector<std::exception_ptr> Error::underlyingErrors() const {
    std::vector<std::exception_ptr> errors;
    // A missing cause adds no null entry; the list then starts with the further errors.
    if (m_cause)
        errors.push_back(m_cause);
    errors.insert(errors.end(), m_moreUnderlying.begin(), m_moreUnderlying.end());
    return errors;
}

// Written by hand because a mutex cannot be assigned. The other error's cached text is not taken
// over.
Error& Error::operator=(const Error& other) {
    if (this == &other)
        return *this;
    m_cause = other.m_cause;
    m_moreUnderlying = other.m_moreUnderlying;
    const std::lock_guard lock(m_whatLock);
    m_what.reset();
    return *this;
}

const char* Error::what() const noexcept {
    try {
        const std::lock_guard lock(m_whatLock);
        if (!m_what)
            m_what = description().toUtf8();
        // The pointer leads into m_what, so it holds until this error is assigned to or destroyed.
        return m_what->constData();
    } catch (...) {
        // Building the text can throw, and an exception leaving a noexcept function would end the
        // program.
        return "vistrel::Error";
    }
}

QString localizedErrorText(const QString& french, AppLanguage language,
                           const TranslationTables& tables) {
    return localizedText(french, language, tables);
}

QString errorFamilyDebugText(const char* family, std::string_view caseName,
                             const std::optional<QString>& payload) {
    QString text = QString::fromLatin1(family) + u'.' +
                   QString::fromLatin1(caseName.data(), static_cast<qsizetype>(caseName.size()));
    // A payload that is present but empty still adds "()". Family "Store", case "full" and payload
    // "3" give "Store.full(3)".
    if (payload)
        text += u'(' + *payload + u')';
    return text;
}

QString CancellationError::description() const {
    return QStringLiteral("L’opération a été annulée.");
}

QString SystemError::description() const {
    // The system words its reason in the process locale, hence the local 8-bit decoding.
    const QString reason = QString::fromLocal8Bit(std::strerror(m_errorNumber));
    if (m_operation.isEmpty())
        return reason;
    return m_operation + QStringLiteral(" : ") + reason;
}

QString SystemError::debugDescription() const {
    // The description goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("SystemError(errno %1: %2)").arg(m_errorNumber).arg(description());
}

std::optional<TransportFailureKind> SystemError::transportFailureKind() const {
    // By symbolic name, so the kinds hold whatever numbers the platform gives them.
    switch (m_errorNumber) {
    case EPIPE:
    case ECONNABORTED:
    case ECONNRESET:
    case ENOTCONN:
        return TransportFailureKind::connectionLost;
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return TransportFailureKind::networkUnavailable;
    case ETIMEDOUT:
        return TransportFailureKind::timedOut;
    case ECONNREFUSED:
        return TransportFailureKind::connectionRefused;
    // Errors about files, such as ENOSPC, end here; fileSystemFailure() answers for those.
    default:
        return std::nullopt;
    }
}

std::optional<FileSystemFailure> SystemError::fileSystemFailure() const {
    switch (m_errorNumber) {
    case EACCES:
    case EPERM:
        return FileSystemFailure::accessDenied;
    case ENOSPC:
        return FileSystemFailure::noSpace;
    case ENOENT:
        return FileSystemFailure::notFound;
    default:
        return std::nullopt;
    }
}

} // namespace vistrel
