#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"
#include "model/ErrorChain.h"

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vistrel::testing {

// One of the program's own errors with nothing to say but its words, which are never read.
class OwnError final : public Error {
public:
    explicit OwnError(QString text, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_text(std::move(text)) {}
    QString description() const override { return m_text; }

private:
    QString m_text;
};

// A family of a transport, answering the message layer as its codes would: what it is told,
// and nothing else. Its description reads like every kind of failure, so a test shows that
// only the answers count.
class FamilyFailure final : public Error {
public:
    struct Answers {
        std::optional<TransportFailureKind> kind;
        CredentialEvidence evidence = CredentialEvidence::passedOver;
        std::optional<FileSystemFailure> fileSystem;
        std::optional<QString> message;
    };

    explicit FamilyFailure(Answers answers, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_answers(std::move(answers)) {}
    QString description() const override {
        return QStringLiteral("Connection refused, timed out, authentication failed, permission "
                              "denied, no space left");
    }
    // Families that answer differently are different errors to the chain's walk.
    QString debugDescription() const override {
        return QStringLiteral("FamilyFailure(%1, %2, %3, %4)")
            .arg(m_answers.kind ? int(*m_answers.kind) : -1)
            .arg(int(m_answers.evidence))
            .arg(m_answers.fileSystem ? int(*m_answers.fileSystem) : -1)
            .arg(m_answers.message.value_or(QString()));
    }
    std::optional<QString> userMessage(bool, AppLanguage, const TranslationTables&) const override {
        return m_answers.message;
    }
    std::optional<TransportFailureKind> transportFailureKind() const override {
        return m_answers.kind;
    }
    CredentialEvidence credentialEvidence(bool) const override { return m_answers.evidence; }
    std::optional<FileSystemFailure> fileSystemFailure() const override {
        return m_answers.fileSystem;
    }

private:
    Answers m_answers;
};

// A failure of a local store (the password store, the manifest): at the head of a chain it
// settles that no server refused anything; further in it says nothing.
class StoreFailure final : public Error {
public:
    explicit StoreFailure(QString text, std::exception_ptr cause = nullptr)
        : Error(std::move(cause))
        , m_text(std::move(text)) {}
    QString description() const override { return m_text; }
    CredentialEvidence credentialEvidence(bool outermost) const override {
        return outermost ? CredentialEvidence::notRefused : CredentialEvidence::passedOver;
    }

private:
    QString m_text;
};

inline std::exception_ptr refusedLogin(std::exception_ptr cause = nullptr) {
    return std::make_exception_ptr(
        FamilyFailure({.evidence = CredentialEvidence::refused}, std::move(cause)));
}
inline std::exception_ptr networkFailure(TransportFailureKind kind,
                                         std::exception_ptr cause = nullptr) {
    return std::make_exception_ptr(FamilyFailure({.kind = kind}, std::move(cause)));
}

template <class E, class... Args>
std::exception_ptr errorPtr(Args&&... args) {
    return std::make_exception_ptr(E(std::forward<Args>(args)...));
}

// Wraps `inner` in `depth` foreign errors named "level 1" (outermost) to "level <depth>".
inline std::exception_ptr nested(int depth, std::exception_ptr inner = nullptr) {
    std::exception_ptr error = std::move(inner);
    for (int level = depth; level >= 1; --level)
        error = errorPtr<ForeignError>(QStringLiteral("level %1").arg(level), error);
    return error;
}

inline QString descriptionOf(const std::exception_ptr& error) {
    const std::exception* object = exceptionObject(error);
    return object ? QString::fromUtf8(object->what()) : QString();
}

// A message in the six languages, in the order of allAppLanguages, as the bundled tables word it.
struct Texts {
    QString french, english, portuguese, spanish, italian, dutch;

    const QString& in(AppLanguage language) const {
        switch (language) {
        case AppLanguage::french:
            return french;
        case AppLanguage::english:
            return english;
        case AppLanguage::portuguese:
            return portuguese;
        case AppLanguage::spanish:
            return spanish;
        case AppLanguage::italian:
            return italian;
        case AppLanguage::dutch:
            break;
        }
        return dutch;
    }
};

// A message in the six languages, from UTF-8 literals.
inline Texts inAllLanguages(const char* french, const char* english, const char* portuguese,
                            const char* spanish, const char* italian, const char* dutch) {
    return {QString::fromUtf8(french),  QString::fromUtf8(english), QString::fromUtf8(portuguese),
            QString::fromUtf8(spanish), QString::fromUtf8(italian), QString::fromUtf8(dutch)};
}

inline void expectInEveryLanguage(const std::function<QString(AppLanguage)>& text,
                                  const Texts& expected, const char* what) {
    for (AppLanguage language : allAppLanguages)
        EXPECT_EQ(text(language), expected.in(language))
            << what << ' ' << qPrintable(rawValue(language));
}

} // namespace vistrel::testing
