#pragma once

#include "core/Error.h"
#include "model/RemoteProtocol.h"

#include <QString>

namespace vistrel {

enum class UnavailableTransportErrorCase { notInThisVersion };

// A kind of destination this version of the program does not have: no transport was built
// for the profile's protocol. Nothing was tried, so no server, host or password is in doubt.
class UnavailableTransportError final
    : public ErrorFamily<UnavailableTransportError, UnavailableTransportErrorCase,
                         ErrorFamilyMessage::description> {
public:
    static constexpr const char* familyName = "UnavailableTransportError";
    static std::span<const CaseText> texts();

    UnavailableTransportError(Case errorCase, RemoteProtocol protocol)
        : ErrorFamily(errorCase)
        , m_protocol(protocol) {}

    // The protocol that was asked for.
    RemoteProtocol protocol() const { return m_protocol; }

    std::optional<QString> debugPayload() const { return rawValue(m_protocol); }
    // No server was reached, so none refused anything.
    CredentialEvidence credentialEvidence(bool) const override {
        return CredentialEvidence::notRefused;
    }

private:
    RemoteProtocol m_protocol;
};

} // namespace vistrel
