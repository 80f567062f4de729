#pragma once

#include "core/Error.h"
#include "core/LocalizedText.h"
#include "model/OperationContext.h"

#include <QString>

namespace vistrel {

enum class LocalDestinationErrorCase {
    // The folder may not be used; the payload is the reason.
    unsafeTarget,
    // A protected item was left unchanged; the payload is its path.
    stillProtected,
    // The old version of an item could be kept nowhere, so the item was neither replaced
    // nor deleted; the payload is its path.
    notMovedToSafety,
    // The disk or share cannot be reached, or the target is no longer the same folder.
    volumeUnavailable,
    targetNotChosen,
    targetAuthorizationExpired,
    sourceUnavailable,
    appFilesUnavailable,
};

// A failure of the local target folder: resolving it, checking that it may be used, or
// changing it. What the user can act on is the case: the error underneath stays as the cause
// for the record only, so a lost share's time-out or an item's failed copy never turns a case
// that concerns one item into a lost connection.
class LocalDestinationError final
    : public ErrorFamily<LocalDestinationError, LocalDestinationErrorCase> {
public:
    static constexpr const char* familyName = "LocalDestinationError";

    // Why a target folder may not be used, in the order of the user texts.
    enum class UnsafeTarget {
        symbolicLink,
        source,
        insideSource,
        containsSource,
        appFiles,
        containsAppFiles,
        trash,
        cloudStorage,
        unverifiable,
        systemFolder,
    };

    // `payload`: for `unsafeTarget` the French reason, a text of its own in the translation
    // tables (the %1 of "Ce dossier local cible ne peut pas être utilisé : %1");
    // for `stillProtected` and `notMovedToSafety` the item path; empty otherwise.
    explicit LocalDestinationError(Case errorCase, QString payload = {},
                                   std::exception_ptr cause = nullptr)
        : ErrorFamily(errorCase, std::move(cause))
        , m_payload(std::move(payload)) {}

    // The payload is the reason's French text.
    static LocalDestinationError unsafeTarget(UnsafeTarget reason);
    // The French reason that completes "Ce dossier local cible ne peut pas être utilisé : %1".
    static QString unsafeTargetReasonText(UnsafeTarget reason);

    const QString& payload() const { return m_payload; }
    std::optional<UnsafeTarget> unsafeTargetReason() const { return m_reason; }

    // The user text; only a transfer changes it (the disk may have gone away part-way).
    QString message(OperationContext context, AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled()) const;
    QString description() const override;
    std::optional<QString> debugPayload() const {
        return m_payload.isEmpty() ? std::nullopt : std::optional(m_payload);
    }
    std::optional<TransportFailureKind> transportFailureKind() const override;
    // At the head of a chain, a failure of the local folder settles that no server refused
    // the credentials.
    CredentialEvidence credentialEvidence(bool outermost) const override {
        return outermost ? CredentialEvidence::notRefused : CredentialEvidence::passedOver;
    }
    bool answersForItsCauses() const override { return true; }

    friend bool operator==(const LocalDestinationError& a, const LocalDestinationError& b) {
        return a.errorCase() == b.errorCase() && a.m_payload == b.m_payload;
    }

private:
    QString text(bool duringTransfer, AppLanguage language, const TranslationTables& tables) const;

    QString m_payload;
    std::optional<UnsafeTarget> m_reason;
};

} // namespace vistrel
