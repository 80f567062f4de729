#pragma once

#include "core/Error.h"

namespace vistrel {

enum class KeychainErrorCase { status, invalidData };

// A failure of the secure password store. The status codes are those the rest of the
// program reasons about (not found, interaction not allowed, ...); the Secret Service's own
// error stays underneath as the cause.
class KeychainError final : public ErrorFamily<KeychainError, KeychainErrorCase> {
public:
    static constexpr const char* familyName = "KeychainError";

    static constexpr int interactionNotAllowedStatus = -25308;
    static constexpr int authorizationFailedStatus = -25293;
    static constexpr int userCancelledStatus = -128;
    static constexpr int itemNotFoundStatus = -25300;
    static constexpr int serviceUnavailableStatus = -25291;
    static constexpr int internalFailureStatus = -2070;

    static KeychainError status(int code, std::exception_ptr cause = nullptr) {
        return KeychainError(Case::status, code, std::move(cause));
    }
    static KeychainError invalidData() { return KeychainError(Case::invalidData, 0, nullptr); }

    // Meaningful for `status` only.
    int statusCode() const { return m_status; }
    QString description() const override;
    std::optional<QString> debugPayload() const;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
    // A failure of the local password store: no server refused anything, whatever the
    // keyring's own message under it says.
    CredentialEvidence credentialEvidence(bool) const override {
        return CredentialEvidence::notRefused;
    }

private:
    KeychainError(Case errorCase, int status, std::exception_ptr cause)
        : ErrorFamily(errorCase, std::move(cause))
        , m_status(status) {}

    int m_status;
};

} // namespace vistrel
