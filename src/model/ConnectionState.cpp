/*
 * Builds the connection states that carry a text and reads them back by kind. Both makers store
 * their text in the one field `m_text`; the accessors hand it out only when `m_kind` matches, so a
 * fingerprint is never returned as an error message. `title` depends on the kind and the protocol
 * alone.
 */
#include "model/ConnectionState.h"

#include "core/LocalizedText.h"

namespace vistrel {

namespace {

// The accessors return references: a temporary empty string would dangle, the static stays valid
// after they return.
const QString& noText() {
    static const QString empty;
    return empty;
}

} // namespace

ConnectionState ConnectionState::needsHostKeyApproval(QString fingerprint) {
    ConnectionState state(Kind::needsHostKeyApproval);
    state.m_text = std::move(fingerprint);
    return state;
}

ConnectionState ConnectionState::failed(QString message) {
    ConnectionState state(Kind::failed);
    state.m_text = std::move(message);
    return state;
}

const QString& ConnectionState::fingerprint() const {
    return m_kind == Kind::needsHostKeyApproval ? m_text : noText();
}

const QString& ConnectionState::message() const {
    return m_kind == Kind::failed ? m_text : noText();
}

QString ConnectionState::title(RemoteProtocol protocol) const {
    const bool local = protocol == RemoteProtocol::local;
    switch (m_kind) {
    case Kind::needsHostKeyApproval:
        return Fr::text("Identité du serveur à confirmer");
    case Kind::failed:
        return local ? Fr::text("Dossier cible introuvable") : Fr::text("Connexion impossible");
    case Kind::disconnected:
        return local ? Fr::text("Dossier cible non vérifié") : Fr::text("Non connecté");
    case Kind::checking:
        return Fr::text("Vérification…");
    case Kind::trusted:
        if (local)
            return Fr::text("Dossier cible prêt");
        // `trusted` does not imply encryption: a plain FTP connection reaches it too, and the
        // title must say so.
        return isEncrypted(protocol) ? Fr::text("Connexion sécurisée")
                                     : Fr::text("Connexion FTP non chiffrée");
    }
    return {};
}

} // namespace vistrel
