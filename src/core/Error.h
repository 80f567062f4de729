#pragma once

#include "core/AppLanguage.h"
#include "core/ValueNames.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace vistrel {

// How a failure at the network level shows itself to the user; also what tells a lost
// connection apart from other failures.
enum class TransportFailureKind {
    networkUnavailable,
    connectionLost,
    connectionRefused,
    timedOut,
    hostNotFound,
    serverUnreachable,
};

// What an error tells the check of refused credentials as it walks an error chain.
enum class CredentialEvidence {
    // It says nothing about credentials; the errors it wraps may.
    passedOver,
    // The server refused the credentials; the walk ends.
    refused,
    // The credentials were not refused; the walk ends.
    notRefused,
};

// A failure of a file or folder that the user can act on the same way on any destination.
enum class FileSystemFailure {
    accessDenied,
    noSpace,
    notFound,
};

class TranslationTables;

// Base of every error that crosses a library boundary. The description is the text the
// user may read, in French: French is the key language, and screens translate it through
// the localized-text lookup. Underlying errors (a cause, and for a failure of several items
// the failures of each) stay inside, so the message layer can look through the whole chain.
//
// Each error family answers for itself what the message layer asks of it (its user message,
// whether it is a network failure, whether credentials were refused, whether a file or folder
// failed), from its own codes, so that families defined in the transports and services need no
// central table that knows them all, and no text is ever parsed back into a code.
class Error : public std::exception {
public:
    explicit Error(std::exception_ptr cause = nullptr)
        : m_cause(std::move(cause)) {}
    // Exceptions are copied when thrown and rethrown; the cached text is rebuilt on demand.
    Error(const Error& other)
        : std::exception(other)
        , m_cause(other.m_cause)
        , m_moreUnderlying(other.m_moreUnderlying) {}
    // The assigned error may describe itself otherwise: the text is dropped, never kept stale.
    Error& operator=(const Error& other);

    virtual QString description() const = 0;
    // The technical form (type, case and payload) that message rules may match text
    // against; the description unless a family says more.
    virtual QString debugDescription() const { return description(); }

    // The text the user reads for this error, in `language`, or nothing when the family has
    // no message of its own. `isLocal`: the destination is a local target folder.
    virtual std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                               const TranslationTables& tables) const;
    // The network-level failure this error stands for, judged by its code, if any.
    virtual std::optional<TransportFailureKind> transportFailureKind() const;
    // What the error says about refused credentials; `outermost`: it heads the chain, where
    // a failure of a local store settles that no server refused anything. Nothing, unless
    // the family says otherwise.
    virtual CredentialEvidence credentialEvidence(bool outermost) const;
    // The file or folder failure this error stands for, judged by its code, if any.
    virtual std::optional<FileSystemFailure> fileSystemFailure() const;
    // Whether the family's answers about the network and the credentials stand for the errors
    // it wraps as well: those are kept for the record (and found by `findInChain`) but not
    // asked. For a family whose case alone says what happened, whatever the system reported
    // underneath.
    virtual bool answersForItsCauses() const { return false; }

    std::exception_ptr cause() const { return m_cause; }
    // The cause first, then the other underlying errors in their order.
    std::vector<std::exception_ptr> underlyingErrors() const;
    void setMoreUnderlying(std::vector<std::exception_ptr> errors) {
        m_moreUnderlying = std::move(errors);
    }

    const char* what() const noexcept override;

private:
    std::exception_ptr m_cause;
    std::vector<std::exception_ptr> m_moreUnderlying;
    mutable std::mutex m_whatLock;
    mutable std::optional<QByteArray> m_what;
};

// `french` looked up for `language`: the message of a family whose description is the user's.
QString localizedErrorText(const QString& french, AppLanguage language,
                           const TranslationTables& tables);
// "<family>.<case>", then the payload in brackets where there is one: the technical form of
// every family.
QString errorFamilyDebugText(const char* family, std::string_view caseName,
                             const std::optional<QString>& payload);

// The names of a family's cases, by value from 0: the enumerators' own, so that the log and
// stored records can never spell a case otherwise than the code does.
template <class CaseType>
inline constexpr const auto& errorCaseNames = enumeratorNames<CaseType>;

// How many cases a family has: its enumerators, numbered from 0 without a gap.
template <class CaseType>
inline constexpr std::size_t errorCaseCount = enumeratorCount<CaseType>;

// The fixed French text of one case, marked `QT_TRANSLATE_NOOP("Fr", …)` so that it is a key
// of the translation tables like any `Fr::text`.
template <class CaseType>
struct ErrorCaseText {
    CaseType errorCase;
    const char* french;
};

// Whether a family's table of texts gives every case once, in the order of the cases; each
// family checks its own with a `static_assert`, in place of a switch the compiler checks.
template <class CaseType, std::size_t count>
constexpr bool listsEveryErrorCase(const ErrorCaseText<CaseType> (&texts)[count]) {
    if (count != errorCaseCount<CaseType>)
        return false;
    for (std::size_t index = 0; index < count; ++index) {
        if (static_cast<std::size_t>(texts[index].errorCase) != index)
            return false;
    }
    return true;
}

// What a family tells the message layer of itself.
enum class ErrorFamilyMessage {
    // Nothing: its text is for the record, and the errors it wraps or its caller word it.
    none,
    // Its description, in the user's language.
    description,
};

// Base of a typed error family: one case among `CaseType`, and a cause. `Family` names itself
// for the log (`Family::familyName`), may add what it carries to the technical form
// (`debugPayload`), and where each case always says the same gives the texts of its cases
// (`Family::texts()`, checked with `listsEveryErrorCase`); a family whose text depends on
// what it carries words its own `description`, and one with neither describes itself by its
// technical form.
template <class Family, class CaseType, ErrorFamilyMessage message = ErrorFamilyMessage::none>
class ErrorFamily : public Error {
public:
    using Case = CaseType;
    using CaseText = ErrorCaseText<CaseType>;

    explicit ErrorFamily(Case errorCase, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_case(errorCase) {}

    Case errorCase() const { return m_case; }
    // The case's name in the log and in stored records.
    static QString caseName(Case errorCase) {
        const std::string_view name = nameOf(errorCase);
        return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }

    QString description() const override {
        if constexpr (requires { Family::texts(); }) {
            const auto texts = Family::texts();
            const auto index = static_cast<std::size_t>(m_case);
            return index < texts.size() ? QString::fromUtf8(texts[index].french) : QString();
        } else {
            return debugDescription();
        }
    }
    QString debugDescription() const override {
        return errorFamilyDebugText(Family::familyName, nameOf(m_case),
                                    static_cast<const Family&>(*this).debugPayload());
    }
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override {
        if constexpr (message == ErrorFamilyMessage::description)
            return localizedErrorText(description(), language, tables);
        else
            return Error::userMessage(isLocal, language, tables);
    }
    // What the error carries besides its case, in the technical form; a family that carries
    // something hides this with its own.
    std::optional<QString> debugPayload() const { return std::nullopt; }

private:
    static std::string_view nameOf(Case errorCase) {
        const auto index = static_cast<std::size_t>(errorCase);
        return index < errorCaseNames<Case>.size() ? errorCaseNames<Case>[index]
                                                   : std::string_view();
    }

    Case m_case;
};

// The operation was stopped through its stop token.
class CancellationError final : public Error {
public:
    CancellationError() = default;
    QString description() const override;
};

// A failed system call, kept with its errno value.
class SystemError final : public Error {
public:
    SystemError(int errorNumber, QString operation = {}, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_errorNumber(errorNumber)
        , m_operation(std::move(operation)) {}

    int errorNumber() const { return m_errorNumber; }
    const QString& operation() const { return m_operation; }
    QString description() const override;
    QString debugDescription() const override;
    std::optional<TransportFailureKind> transportFailureKind() const override;
    std::optional<FileSystemFailure> fileSystemFailure() const override;

private:
    int m_errorNumber;
    QString m_operation;
};

// A failure that another library reported only in its own words (the Secret Service's
// D-Bus message, Qt's text for a failed move to the Trash). The words are kept for the record
// and never matched: what the program decides rests on the family that wraps it.
class ForeignError final : public Error {
public:
    explicit ForeignError(QString text, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_text(std::move(text)) {}

    QString description() const override { return m_text; }

private:
    QString m_text;
};

// The first exception of type E in the chain that starts at `error` (the error itself,
// then its cause, the cause's cause, ...), or null. The pointer stays valid while the
// exception object that heads the chain is alive.
template <class E>
const E* findInChain(std::exception_ptr error);

template <class E>
const E* findInChain(const std::exception& error) {
    if (const auto* match = dynamic_cast<const E*>(&error))
        return match;
    if (const auto* ours = dynamic_cast<const Error*>(&error))
        return findInChain<E>(ours->cause());
    return nullptr;
}

template <class E>
const E* findInChain(std::exception_ptr error) {
    if (!error)
        return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return findInChain<E>(caught);
    } catch (...) {
        return nullptr;
    }
}

} // namespace vistrel
