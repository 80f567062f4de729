#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

// The one bridge to the Secret Service (libsecret). GLib stays in the .cpp file: its
// headers use `signals` as a name, which Qt's keywords would break.
namespace vistrel::secretservice {

// An item is identified by the attributes "service" and "account" only, so items written by
// other tools (secret-tool) with the same attributes are found too.
struct ItemIdentity {
    QString service;
    QString account;
};

// A failure of the Secret Service, classified by what the caller must tell the user.
class Failure final : public std::exception {
public:
    enum class Kind {
        locked,      // the keyring is locked and the caller did not allow a prompt
        dismissed,   // the user dismissed the unlock prompt
        denied,      // the service refused access
        unavailable, // no session bus, or nothing provides the Secret Service on it
        failed,      // anything else
    };

    Failure(Kind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
        , m_what(m_message.toUtf8()) {}

    Kind kind() const { return m_kind; }
    // The service's own words, for the error chain; never shown as a message of ours.
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_message;
    QByteArray m_what;
};

// Called on the calling thread as every operation below starts, before it reaches libsecret.
// The application installs none; tests install one to check which threads reach the keyring.
using CallObserver = void (*)();
void setCallObserver(CallObserver observer);

// Whether an item exists. Reads attributes only, which the service gives even while the
// keyring is locked, so this never prompts.
bool itemExists(const ItemIdentity& identity);

// The secret of the item, or nothing when there is none. When several items match (written
// by other clients), the oldest wins, then the lowest object path, so every reader picks the
// same one. A locked item throws `locked` unless `allowInteraction`, in which case the user
// is asked to unlock it.
std::optional<QByteArray> readSecret(const ItemIdentity& identity, bool allowInteraction);

// Stores the secret in the default collection, replacing an item of the same identity. A
// locked collection throws `locked` unless `allowInteraction`.
// `contentType` tells other keyring tools how to show the secret ("text/plain" for a
// password).
void storeSecret(const ItemIdentity& identity, const QString& label, const QByteArray& secret,
                 const QByteArray& contentType, bool allowInteraction);

// Removes every item of the identity; none is not an error. Never prompts.
void deleteSecrets(const ItemIdentity& identity);

} // namespace vistrel::secretservice
