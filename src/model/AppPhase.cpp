/*
 * Supplies the French label of each application phase and tells which phases count as running.
 * Both switches name every kind and have no `default`, so compiler switch warnings can point out a
 * newly added kind.
 */
#include "model/AppPhase.h"

#include "core/LocalizedText.h"

namespace vistrel {

AppPhase AppPhase::failed(QString message) {
    // The constructor leaves the message empty, so it is set afterwards. It takes part in `==`:
    // two failures with different texts are unequal, and neither equals a bare `Kind::failed`.
    AppPhase phase(Kind::failed);
    phase.m_message = std::move(message);
    return phase;
}

QString AppPhase::title() const {
    switch (m_kind) {
    case Kind::failed:
        return Fr::text("Échec");
    case Kind::ready:
        return Fr::text("Prêt");
    case Kind::testingConnection:
        return Fr::text("Test de connexion");
    case Kind::analyzing:
        return Fr::text("Analyse en cours");
    case Kind::awaitingConfirmation:
        return Fr::text("Plan à confirmer");
    case Kind::transferring:
        return Fr::text("Synchronisation en cours");
    case Kind::stopping:
        return Fr::text("Arrêt en cours");
    case Kind::completed:
        return Fr::text("Synchronisation terminée");
    case Kind::partialFailure:
        return Fr::text("Synchronisation partielle");
    case Kind::cancelled:
        return Fr::text("Transfert arrêté");
    }
    return {};
}

bool AppPhase::isBusy() const {
    switch (m_kind) {
    case Kind::testingConnection:
    case Kind::analyzing:
    case Kind::transferring:
    case Kind::stopping:
        return true;
    case Kind::failed:
    case Kind::ready:
    // Waiting for an answer does not block other operations.
    case Kind::awaitingConfirmation:
    case Kind::completed:
    case Kind::partialFailure:
    case Kind::cancelled:
        return false;
    }
    return false;
}

} // namespace vistrel
