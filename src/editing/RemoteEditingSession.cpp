/*
 * Holds the rules of an editing session: its state changes, the detection of finished saves, the
 * sorting of send failures and the JSON form of copy records. `transitioned` hands an event to the
 * function for it, which changes its own copy of the session and returns it, or returns nothing
 * when the event does not fit the current state. The baseline digest links these parts: it stands
 * for the server's version that a send expects, and moves on after a successful send or a chosen
 * replacement. The session functions do no network work; `copyRecordsOfSessions` consults the disk
 * to resolve a folder.
 */
#include "editing/RemoteEditingSession.h"

#include "core/LocalizedText.h"
#include "core/RelativePath.h"
#include "core/ValueNames.h"
#include "model/ManualTransferError.h"
#include "model/RemoteMutationGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel {

namespace {

// One JSON string literal, escaped as the JSON writer escapes it.
QByteArray jsonString(const QString& text) {
    // A JSON document holds an array or an object at its top, so the text is wrapped in an array
    // and the brackets are cut off: a"b becomes ["a\"b"], then "a\"b". The compact form matters,
    // as it adds no white space around the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Two absent digests count as equal.
bool sameDigest(const std::optional<QString>& a, const std::optional<QString>& b) {
    return a == b;
}

} // namespace

std::span<const RemoteEditingError::CaseText> RemoteEditingError::texts() {
    // Static because the returned span points into the table. The macro only marks the French
    // texts for translation and leaves them unchanged here.
    static constexpr CaseText table[] = {
        {Case::tooManySessions,
         QT_TRANSLATE_NOOP("Fr", "Vous suivez déjà 10 fichiers. Terminez le suivi d’un fichier "
                                 "avant d’en ouvrir un autre.")},
        {Case::conflict,
         QT_TRANSLATE_NOOP("Fr", "Le fichier du serveur a changé depuis son ouverture. Votre "
                                 "copie locale est conservée. Comparez les versions avant de "
                                 "choisir celle à envoyer.")},
        {Case::changedLocally,
         QT_TRANSLATE_NOOP("Fr", "Le fichier est encore en cours d’enregistrement. Attendez un "
                                 "instant puis réessayez.")},
        {Case::incompleteTransfer,
         QT_TRANSLATE_NOOP("Fr", "Le transfert n’a pas pu être confirmé. Votre copie locale est "
                                 "conservée ; vérifiez la connexion puis réessayez.")},
        {Case::comparisonUnavailable,
         QT_TRANSLATE_NOOP("Fr", "La comparaison intégrée est disponible pour les fichiers texte "
                                 "de moins de 1 Mo. Votre copie locale est conservée.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

// One record gives [{"relativePath":"a.txt","baselineDigest":"…"}] and an empty list gives []. A
// QJsonObject would sort its keys and put `baselineDigest` first.
QByteArray encodeCopyRecords(const std::vector<RemoteEditingCopyRecord>& records) {
    // Written by hand so the members keep their declared order.
    QByteArray out = "[";
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"relativePath\":" + jsonString(records[i].relativePath) +
               ",\"baselineDigest\":" + jsonString(records[i].baselineDigest) + '}';
    }
    out += ']';
    return out;
}

// All or nothing: a single malformed element rejects the whole list, so a caller never gets part
// of it. An empty array is a valid empty list, distinct from nullopt; extra members are ignored.
std::optional<std::vector<RemoteEditingCopyRecord>> decodeCopyRecords(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    std::vector<RemoteEditingCopyRecord> records;
    for (const QJsonValue& value : document.array()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue path = object.value(QStringLiteral("relativePath"));
        const QJsonValue digest = object.value(QStringLiteral("baselineDigest"));
        // A missing member reads as an undefined value, which is not a string, so it is refused
        // like one of the wrong type.
        if (!path.isString() || !digest.isString())
            return std::nullopt;
        records.push_back({path.toString(), digest.toString()});
    }
    return records;
}

RemoteEditingSession RemoteEditingSession::opened(QUuid id, SyncProfile profile, QString path,
                                                  QString localURL, QString scopeRoot,
                                                  std::optional<QString> application,
                                                  const FileSnapshot& copy) {
    RemoteEditingSession session;
    session.id = id;
    session.profile = std::move(profile);
    session.path = std::move(path);
    session.localURL = std::move(localURL);
    session.scopeRoot = std::move(scopeRoot);
    session.application = std::move(application);
    // The copy just downloaded is the server's version, so its digest is the first baseline and
    // the session starts without unsent changes.
    session.baselineDigest = copy.sha256.value_or(QString());
    session.localSnapshot = copy;
    session.state = State::editing;
    return session;
}

// A copy without a digest counts as unsent, so content that is not known is never reported as
// already sent.
bool RemoteEditingSession::hasUnsentChanges() const {
    return !localSnapshot.sha256 || *localSnapshot.sha256 != baselineDigest;
}

constexpr auto remoteEditingStateNames = valueNames<RemoteEditingSession::State>(
    {u"editing", u"modified", u"sending", u"sent", u"conflict", u"paused"});

QString rawValue(RemoteEditingSession::State state) {
    return remoteEditingStateNames.nameOf(state);
}

// Turns each session's local path into one relative to its scope root. A session whose copy lies
// outside that root, or whose relative path is not valid, gets no record.
std::vector<RemoteEditingCopyRecord>
copyRecordsOfSessions(const std::vector<RemoteEditingSession>& sessions) {
    std::vector<RemoteEditingCopyRecord> records;
    for (const RemoteEditingSession& session : sessions) {
        const QString copy = QDir::cleanPath(session.localURL);
        // The canonical path has its links resolved and is empty when the folder does not exist;
        // the cleaned path then serves instead. The copy's path is only cleaned, so it must
        // already be written with the resolved root to match.
        QString root = QFileInfo(session.scopeRoot).canonicalFilePath();
        if (root.isEmpty())
            root = QDir::cleanPath(session.scopeRoot);
        // The final slash keeps the root "/w/Site" from matching "/w/Site2/a.txt"; the root "/"
        // already ends with one.
        const QString prefix = root == u"/" ? root : root + u'/';
        if (!copy.startsWith(prefix))
            continue;
        const QString relative = copy.mid(prefix.size());
        if (!isValidRelativePath(relative, false))
            continue;
        records.push_back({relative, session.baselineDigest});
    }
    return records;
}

// Accepts a new snapshot only when two observations in a row agree, so a file still being written
// is not taken as saved. With A accepted, seeing B, C, C gives false, false, true: C replaces B as
// the candidate, then is confirmed.
bool RemoteEditingSaveDetector::observe(const FileSnapshot& snapshot) {
    // Back to the accepted snapshot: the candidate is dropped, so seeing it again later needs two
    // fresh observations.
    if (snapshot == accepted) {
        candidate.reset();
        return false;
    }
    if (candidate && *candidate == snapshot) {
        candidate.reset();
        // Has to be worked out before `accepted` is overwritten. A file that was touched but kept
        // its content is accepted with its new snapshot, yet reported as no change.
        const bool changed = !sameDigest(snapshot.sha256, accepted.sha256);
        accepted = snapshot;
        return changed;
    }
    candidate = snapshot;
    return false;
}

// Walks from the outermost error down its causes until one settles the kind, so a conflict wrapped
// in a general transfer error is still found. A null error, or a chain that ends undecided, gives
// `other`.
SendFailureKind classifySendFailure(const std::exception_ptr& error) {
    std::exception_ptr current = error;
    while (current) {
        try {
            std::rethrow_exception(current);
        } catch (const RemoteEditingError& failure) {
            if (failure.errorCase() == RemoteEditingError::Case::conflict)
                return SendFailureKind::conflict;
            // An editing error settles the matter without a look at its cause: `changedLocally`,
            // for example, is `other` and leads to a pause, not to a conflict.
            return SendFailureKind::other;
        } catch (const ManualTransferError& failure) {
            if (failure.errorCase() == ManualTransferError::Case::changed)
                return SendFailureKind::conflict;
            current = failure.cause();
        } catch (const RemoteMutationError& failure) {
            if (failure.errorCase() == RemoteMutationError::Case::unresolvedConflict ||
                failure.errorCase() == RemoteMutationError::Case::changedAfterAnalysis)
                return SendFailureKind::conflict;
            current = failure.cause();
        } catch (const CancellationError&) {
            return SendFailureKind::cancelled;
        } catch (const Error& failure) {
            // Handlers are tried in order, so this general one has to stay below the specific
            // ones.
            current = failure.cause();
        } catch (...) {
            return SendFailureKind::other;
        }
    }
    return SendFailureKind::other;
}

namespace {

using State = RemoteEditingSession::State;

// The snapshot is recorded in every state, but `sending` and `conflict` are kept: the first is
// settled by the result of the send, which `afterSuccess` weighs against this snapshot, the second
// by the user's choice.
std::optional<RemoteEditingSession> afterSave(RemoteEditingSession session,
                                              const RemoteEditingEvent::SaveAccepted& save) {
    session.localSnapshot = save.snapshot;
    if (session.state == State::sending || session.state == State::conflict)
        return session;
    // Saving the baseline content again, after an undo for instance, brings the session back to
    // `editing` with nothing to send.
    const bool differs = !save.snapshot.sha256 || *save.snapshot.sha256 != session.baselineDigest;
    session.state = differs ? State::modified : State::editing;
    session.message.reset();
    // Only new content counts as a save the user made; a touch that kept it does not.
    if (differs)
        session.lastSavedAt = save.at;
    return session;
}

// A send starts from `modified` or `paused`, or from `conflict` when the user replaces a version
// they have compared. The baseline then becomes that version's digest, so the check in
// `sendInFolder` still stops the send if the server's file has changed again since.
std::optional<RemoteEditingSession> afterSendStarted(RemoteEditingSession session,
                                                     const RemoteEditingEvent::SendStarted& start) {
    switch (session.state) {
    case State::modified:
    case State::paused:
        break;
    case State::conflict:
        // Replacing expects exactly the compared version on the server.
        if (!start.replacing || !session.comparison)
            return std::nullopt;
        session.baselineDigest = session.comparison->remoteDigest;
        break;
    case State::editing:
    case State::sending:
    case State::sent:
        return std::nullopt;
    }
    session.state = State::sending;
    session.message.reset();
    // A comparison serves for one replacement: a further conflict needs a new one before the
    // server's file can be replaced.
    session.comparison.reset();
    return session;
}

std::optional<RemoteEditingSession> afterSuccess(RemoteEditingSession session,
                                                 const RemoteEditingEvent::SendSucceeded& done) {
    if (session.state != State::sending)
        return std::nullopt;
    // A snapshot taken after the send, when there is one, takes precedence over the one recorded
    // earlier.
    if (done.freshSnapshot)
        session.localSnapshot = *done.freshSnapshot;
    session.baselineDigest = done.sentDigest;
    // If A was sent while the editor saved B, the local digest is B and the session becomes
    // `modified`, so the newer save is still seen as unsent.
    session.state = session.localSnapshot.sha256 == std::optional(done.sentDigest)
                        ? State::sent
                        : State::modified;
    session.lastSentAt = done.at;
    return session;
}

// Conflicts and stops are accepted only while sending; a result that arrives in another state is
// ignored by returning nothing.
std::optional<RemoteEditingSession> afterFailure(RemoteEditingSession session,
                                                 const RemoteEditingEvent::SendFailed& failure) {
    switch (classifySendFailure(failure.error)) {
    case SendFailureKind::conflict:
        if (session.state != State::sending)
            return std::nullopt;
        session.state = State::conflict;
        // The language is a parameter of the function, so the wording is made for the language
        // asked for instead of being fixed at the time of the failure.
        session.message = WordedText::of([](AppLanguage shownIn, const TranslationTables& tables) {
            return RemoteEditingError(RemoteEditingError::Case::conflict)
                .userMessage(false, shownIn, tables)
                .value_or(QString());
        });
        return session;
    case SendFailureKind::cancelled:
        if (session.state != State::sending)
            return std::nullopt;
        // Paused rather than modified keeps the message with the session, and `afterSendStarted`
        // accepts this state for a new attempt.
        session.state = State::paused;
        session.message =
            WordedText::key(Fr::text("L’envoi a été arrêté. Votre copie locale est conservée."));
        return session;
    case SendFailureKind::other:
        // A failure before the upload started may find the session still `modified`.
        if (session.state != State::sending && session.state != State::modified)
            return std::nullopt;
        session.state = State::paused;
        session.message = failure.message;
        return session;
    }
    return std::nullopt;
}

} // namespace

// The given session is never altered, so when nothing is returned the caller still holds its valid
// previous state.
std::optional<RemoteEditingSession> transitioned(const RemoteEditingSession& session,
                                                 const RemoteEditingEvent& event) {
    if (const auto* save = std::get_if<RemoteEditingEvent::SaveAccepted>(&event.payload))
        return afterSave(session, *save);
    if (const auto* start = std::get_if<RemoteEditingEvent::SendStarted>(&event.payload))
        return afterSendStarted(session, *start);
    if (const auto* done = std::get_if<RemoteEditingEvent::SendSucceeded>(&event.payload))
        return afterSuccess(session, *done);
    if (const auto* failure = std::get_if<RemoteEditingEvent::SendFailed>(&event.payload))
        return afterFailure(session, *failure);
    // Reached by the remaining payload, a local file that can no longer be read. A running send
    // ignores it, because the upload reads the staged copy and its own result will set the next
    // state.
    if (session.state == State::sending)
        return std::nullopt;
    RemoteEditingSession paused = session;
    paused.state = State::paused;
    paused.message = WordedText::key(
        Fr::text("Le fichier local n’est plus accessible. Vérifiez qu’il existe encore et que "
                 "Vistrel est autorisé à le lire. Aucun nouvel envoi automatique n’est effectué."));
    return paused;
}

} // namespace vistrel
