#pragma once

#include "model/RemoteProtocol.h"

#include <QString>

namespace vistrel {

// The state of the connection to the selected profile's destination.
class ConnectionState {
public:
    enum class Kind { needsHostKeyApproval, failed, disconnected, checking, trusted };

    // Implicit for the cases without a payload; the other two have their own makers.
    ConnectionState(Kind kind = Kind::disconnected)
        : m_kind(kind) {}
    // The server offered a host key the user has not trusted yet.
    static ConnectionState needsHostKeyApproval(QString fingerprint);
    static ConnectionState failed(QString message);

    Kind kind() const { return m_kind; }
    // Empty unless the state is `needsHostKeyApproval`.
    const QString& fingerprint() const;
    // Empty unless the state is `failed`.
    const QString& message() const;

    // The French label for a profile of this protocol (a key of the translation tables).
    QString title(RemoteProtocol protocol) const;

    friend bool operator==(const ConnectionState&, const ConnectionState&) = default;

private:
    Kind m_kind;
    QString m_text; // the fingerprint or the message, by case
};

} // namespace vistrel
