/*
 * Works out what the editing card offers, using only the arguments given, with no state kept
 * between calls. For one file, rowControls() turns its facts into the controls to show; the text
 * functions return keys, which the caller still has to translate and fill in. For the whole list,
 * one function decides on the common button and two others pick the ids it acts on.
 */
#include "app/viewmodels/RemoteEditingCardRules.h"

#include "core/LocalizedText.h"

#include <algorithm>

namespace vistrel::editingCard {

namespace {

using State = RemoteEditingSession::State;

Control enabledUnless(bool disabled) {
    return disabled ? Control::disabled : Control::enabled;
}

} // namespace

bool isChanged(const RemoteEditingSession& session) {
    return session.hasUnsentChanges();
}

// Starts from the defaults, where most controls are absent, and sets only those that apply. A
// modified file with automatic sending off, while the model is busy and the file is not finishing,
// gets send disabled, sendAndFinish enabled and finish absent.
RowControls rowControls(const RowFacts& facts) {
    RowControls controls;
    const bool sending = facts.state == State::sending;
    controls.progress = facts.comparingThis || (facts.finishing && !sending);
    controls.reopen = enabledUnless(facts.openingFile);
    controls.menuEnabled = !sending;
    controls.menuFinishesAtOnce = !facts.changed && facts.state != State::conflict;
    // A conflict returns early, so send, finish and sendAndFinish stay absent. sendMine appears
    // only once a comparison exists.
    if (facts.state == State::conflict) {
        controls.compare = enabledUnless(facts.busy);
        if (facts.hasComparison)
            controls.sendMine = enabledUnless(facts.busy);
        return controls;
    }
    // With automatic sending on, a manual send is offered only for a paused file.
    if (facts.changed && !sending && (facts.state == State::paused || !facts.automaticSending))
        controls.send = enabledUnless(facts.busy || facts.finishing);
    // Outside a conflict exactly one of the two finishing controls is present, chosen by whether
    // there are unsent changes.
    if (facts.changed)
        controls.sendAndFinish = enabledUnless(sending || facts.finishing);
    else
        controls.finish = enabledUnless(sending);
    return controls;
}

QString descriptionKey(RemoteEditingSession::State state, bool hasTime) {
    switch (state) {
    case State::editing:
        return Fr::text("Ouvert dans l’éditeur · aucune modification");
    case State::modified:
        return hasTime ? Fr::text("Enregistré à %@ · non envoyé")
                       : Fr::text("Modification enregistrée · non envoyée");
    case State::sending:
        return Fr::text("Vérification et envoi…");
    case State::sent:
        return hasTime ? Fr::text("Envoyé et vérifié à %@") : Fr::text("Modification envoyée");
    case State::conflict:
        return Fr::text("Le fichier du serveur a changé");
    case State::paused:
        return Fr::text("Envoi suspendu");
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new state has no text.
    return {};
}

QString badgeLabel(RemoteEditingSession::State state) {
    switch (state) {
    case State::editing:
        return Fr::text("En édition");
    case State::modified:
        return Fr::text("Modifié · à envoyer");
    case State::sending:
        return Fr::text("Envoi…");
    case State::sent:
        return Fr::text("Envoyé");
    case State::conflict:
        return Fr::text("Conflit");
    case State::paused:
        return Fr::text("En pause");
    }
    return {};
}

QString countKey(qsizetype sessions) {
    return sessions == 1 ? Fr::text("1 fichier suivi") : Fr::text("%lld fichiers suivis");
}

Control finishAllControl(const std::vector<RemoteEditingSession>& sessions) {
    if (sessions.size() < 2)
        return Control::absent;
    // all_of() is true for an empty list, but the size test has already returned in that case.
    const bool allSending =
        std::all_of(sessions.begin(), sessions.end(),
                    [](const RemoteEditingSession& s) { return s.state == State::sending; });
    return enabledUnless(allSending);
}

// Returns ids rather than references, so the caller can remove sessions while walking the result.
// For files that are sending, in conflict and modified, this picks the last two, while
// sentAndFinished() picks the first and the last.
QList<QUuid> finishedWithoutSending(const std::vector<RemoteEditingSession>& sessions) {
    QList<QUuid> ids;
    for (const RemoteEditingSession& session : sessions) {
        if (session.state != State::sending)
            ids.append(session.id);
    }
    return ids;
}

QList<QUuid> sentAndFinished(const std::vector<RemoteEditingSession>& sessions) {
    QList<QUuid> ids;
    for (const RemoteEditingSession& session : sessions) {
        if (session.state != State::conflict)
            ids.append(session.id);
    }
    return ids;
}

} // namespace vistrel::editingCard
