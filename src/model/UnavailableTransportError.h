#pragma once

#include "core/Error.h"
#include "model/RemoteProtocol.h"

#include <QString>

namespace vistrel {

// A kind of destination this version of the program does not have: no transport was built
// for the profile's protocol. Nothing was tried, so no server, host or password is in doubt.
class UnavailableTransportError final : public Error {
public:
    enum class Case { notInThisVersion };

    UnavailableTransportError(Case errorCase, RemoteProtocol protocol)
        : m_case(errorCase)
        , m_protocol(protocol) {}

    Case errorCase() const { return m_case; }
    // The protocol that was asked for.
    RemoteProtocol protocol() const { return m_protocol; }

    QString description() const override;
    QString debugDescription() const override;
    std::optional<QString> userMessage(bool isLocal, AppLanguage language,
                                       const TranslationTables& tables) const override;
    // No server was reached, so none refused anything.
    CredentialEvidence credentialEvidence(bool) const override {
        return CredentialEvidence::notRefused;
    }

private:
    Case m_case;
    RemoteProtocol m_protocol;
};

} // namespace vistrel
