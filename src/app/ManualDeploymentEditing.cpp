// Remote-editing sessions: their copy records, the once-a-second watch of each copy, recorded
// saves, the pause of sessions opened with another profile value, the recovery of copies an
// abnormal end left behind, and the clean-up at quit.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/LocalizedText.h"
#include "editing/RemoteEditingService.h"
#include "model/ErrorChain.h"
#include "model/MessageFormat.h"

#include <QSet>

namespace vistrel {

namespace {

// Unreadable polls in a row before the session is paused.
constexpr int unreadablePollLimit = 3;

} // namespace

// Returns a copy, which stays valid while the list is replaced; a change to it has no effect on
// the model and has to go through updateEditingSession.
std::optional<RemoteEditingSession> ManualDeploymentModel::editingSession(const QUuid& id) const {
    for (const RemoteEditingSession& session : m_editingSessions)
        if (session.id == id)
            return session;
    return std::nullopt;
}

// Conflicts are left out here but counted in unsentEditingSessions. With one edited copy, one
// conflict and one untouched copy, this is true because of the first alone, while the count there
// is 2.
bool ManualDeploymentModel::hasUnsentEditingChanges() const {
    return std::any_of(m_editingSessions.begin(), m_editingSessions.end(),
                       [](const RemoteEditingSession& session) {
                           return session.hasUnsentChanges() &&
                                  session.state != RemoteEditingSession::State::conflict;
                       });
}

int ManualDeploymentModel::unsentEditingSessions() const {
    // A conflict counts even when its copy is still the baseline: the server's version was
    // never looked at, and quitting would drop the question.
    return int(std::count_if(m_editingSessions.begin(), m_editingSessions.end(),
                             [](const RemoteEditingSession& session) {
                                 return session.hasUnsentChanges() ||
                                        session.state == RemoteEditingSession::State::conflict;
                             }));
}

// Fixes, for each session, the content its copy may have when it is removed: the local content for
// sessions counted in the quit prompt, the baseline for the others. endEditingSessionsForQuit
// passes the value to the removal, so a copy that has changed since stays.
RemoteEditingQuitDigests ManualDeploymentModel::editingDigestsAtQuitPrompt() const {
    RemoteEditingQuitDigests digests;
    for (const RemoteEditingSession& session : m_editingSessions) {
        const bool counted =
            session.hasUnsentChanges() || session.state == RemoteEditingSession::State::conflict;
        std::optional<QString> digest = session.baselineDigest;
        if (counted)
            digest = session.localSnapshot.sha256;
        digests.insert(session.id, std::move(digest));
    }
    return digests;
}

bool ManualDeploymentModel::readsAutomaticSending() const {
    return m_appModel && m_appModel->fileOpeningPreferences().automaticallyUploadEdits();
}

// The signal goes out only on a real change. The removal happens inside the condition itself and
// reports whether the id was there; the insertion follows separately.
void ManualDeploymentModel::setFinishing(const QUuid& id, bool finishing) {
    const bool changed =
        finishing ? !m_finishingEditingIDs.contains(id) : m_finishingEditingIDs.remove(id);
    if (finishing && changed)
        m_finishingEditingIDs.insert(id);
    if (changed)
        Q_EMIT finishingEditingIDsChanged();
}

void ManualDeploymentModel::revealEditingCopy(const QUuid& id) {
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (session && m_fileLauncher)
        m_fileLauncher->reveal(session->localURL);
}

// Merges three sources, the later ones winning for the same path: records not yet recovered,
// records of finished sessions whose removal isn't settled, and live sessions. If an unrecovered
// record and a live session both name a/x, only the session's record, with its baseline, is
// stored.
void ManualDeploymentModel::persistEditingCopyRecords() {
    if (!m_appModel)
        return;
    std::vector<RemoteEditingCopyRecord> records = m_unrecoveredCopyRecords;
    std::vector<RemoteEditingCopyRecord> held = m_finishedCopyRecords;
    for (const RemoteEditingCopyRecord& record : copyRecordsOfSessions(m_editingSessions))
        held.push_back(record);
    for (const RemoteEditingCopyRecord& record : held) {
        std::erase_if(records, [&](const RemoteEditingCopyRecord& r) {
            return r.relativePath == record.relativePath;
        });
        records.push_back(record);
    }
    FileOpeningPreferences& preferences = m_appModel->fileOpeningPreferences();
    if (records != preferences.remoteEditingCopies())
        preferences.setRemoteEditingCopies(records);
}

// Works on a copy of the list and hands it to the setter, so the change reaches the model through
// setEditingSessions. For an unknown id the change isn't called, which lets callers skip that test
// after a wait.
void ManualDeploymentModel::updateEditingSession(
    const QUuid& id, const std::function<void(RemoteEditingSession&)>& change) {
    std::vector<RemoteEditingSession> sessions = m_editingSessions;
    const auto found = std::find_if(sessions.begin(), sessions.end(),
                                    [&](const RemoteEditingSession& s) { return s.id == id; });
    if (found == sessions.end())
        return;
    change(*found);
    setEditingSessions(std::move(sessions));
}

// False means either that the session is gone or that its state doesn't accept the event; callers
// such as startSending stop there, with nothing changed.
bool ManualDeploymentModel::applyEditingEvent(const QUuid& id, const RemoteEditingEvent& event) {
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (!session)
        return false;
    std::optional<RemoteEditingSession> next = transitioned(*session, event);
    if (!next)
        return false;
    updateEditingSession(id, [&](RemoteEditingSession& held) { held = std::move(*next); });
    return true;
}

std::optional<WordedText> ManualDeploymentModel::profileChangedEditingMessage() const {
    if (!m_appModel)
        return std::nullopt;
    return WordedText::key(Fr::text("Le profil a changé. Votre fichier reste sur cet ordinateur. "
                                    "Revenez au profil d’origine pour l’envoyer."));
}

void ManualDeploymentModel::pauseEditingSessionsOfOtherProfiles(const SyncProfile& profile) {
    const std::optional<WordedText> message = profileChangedEditingMessage();
    // The loop runs over a copy, because updateEditingSession replaces the list it would otherwise
    // be walking.
    for (const RemoteEditingSession& session : std::vector(m_editingSessions)) {
        // Any edit counts, not only a switch: the copy would reach another place or account.
        if (session.profile == profile)
            continue;
        if (m_comparingEditingID == session.id && m_editingComparisonTask)
            m_editingComparisonTask->cancel();
        // Without this, the mark would survive the pause and recordEditingSave could try to send
        // the copy at a later save.
        setFinishing(session.id, false);
        if (session.state == RemoteEditingSession::State::sending) {
            // The upload may already be past its last check and land on the server: the
            // sending run records its result (a success's new baseline) and pauses after.
            if (m_operationTask)
                m_operationTask->cancel();
            continue;
        }
        updateEditingSession(session.id, [&](RemoteEditingSession& held) {
            held.state = RemoteEditingSession::State::paused;
            held.message = message;
        });
    }
}

void ManualDeploymentModel::stopEditingWatches() {
    for (const std::shared_ptr<TaskHandle>& watch : std::as_const(m_editingWatchTasks))
        watch->cancel();
    m_editingWatchTasks.clear();
}

// Replaces a watch already running for the id, so a session has at most one. The new watch starts
// from the session's present snapshot and therefore looks for changes after it.
void ManualDeploymentModel::startWatchingEditingSession(const QUuid& id) {
    if (const std::shared_ptr<TaskHandle> running = m_editingWatchTasks.take(id))
        running->cancel();
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (!session || !m_appModel)
        return;
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, id,
                 initial = session->localSnapshot](std::stop_token stop) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto watching = self->watchEditingSession(id, initial, stop);
        co_await watching;
    };
    m_editingWatchTasks.insert(id, TaskHandle::start(std::move(body)));
}

// Runs until it is stopped, the model goes or the session leaves the list. Each round waits one
// second, reads the copy and passes what it saw to the detector, or to the recovery branch if the
// copy had been unreadable.
QCoro::Task<void> ManualDeploymentModel::watchEditingSession(QUuid id, FileSnapshot initial,
                                                             std::stop_token stop) {
    QPointer<ManualDeploymentModel> self(this);
    const std::shared_ptr<RemoteEditingService> service = m_editingService;
    const std::shared_ptr<Clock> clock = m_appModel->clock();
    // The quick check compares with the last poll's snapshot; the detector with the last
    // accepted save.
    FileSnapshot last = initial;
    RemoteEditingSaveDetector detector(initial);
    std::optional<FileSnapshot> pending;
    bool recovering = false;
    int failures = 0;
    while (!stop.stop_requested()) {
        // The sleep throws when the watch is cancelled; that is the normal way out, so nothing is
        // reported.
        try {
            auto waiting = clock->sleep(1, stop);
            co_await waiting;
        } catch (...) {
            co_return;
        }
        if (!self)
            co_return;
        const std::optional<RemoteEditingSession> session = self->editingSession(id);
        if (!session)
            co_return;
        std::optional<FileSnapshot> seen;
        try {
            auto checking = service->checkLocalCopy(session->localURL, last, stop);
            seen = co_await checking;
        } catch (...) {
            if (isCancellation(std::current_exception()) || stop.stop_requested())
                co_return;
        }
        if (!self)
            co_return;
        if (!seen) {
            // Two failed reads in a row are forgiven, the third pauses the session through the
            // event, and a good read sets the count back to 0. During a sending the event is
            // withheld, but the count keeps growing, so a failed read after the sending applies
            // it.
            if (++failures >= unreadablePollLimit) {
                const std::optional<RemoteEditingSession> current = self->editingSession(id);
                if (current && current->state != RemoteEditingSession::State::sending) {
                    self->setFinishing(id, false);
                    self->applyEditingEvent(id, {RemoteEditingEvent::CopyUnreadable{}});
                }
                recovering = true;
            }
            continue;
        }
        last = *seen;
        failures = 0;
        if (!recovering) {
            if (detector.observe(*seen))
                self->recordEditingSave(*seen, id);
        } else if (pending && *pending == *seen) {
            // Back after being unreadable: two equal reads, and whatever the copy now holds is
            // recorded, since the detector's last state may predate the gap.
            pending.reset();
            self->recordEditingSave(*seen, id);
            detector = RemoteEditingSaveDetector(*seen);
            recovering = false;
        } else {
            // After a gap, the reads A, B, B give: A is noted, B differs and replaces it, the
            // second B matches and is recorded. A copy seen in the middle of being written is thus
            // not recorded on its first read.
            pending = *seen;
        }
    }
}

// Records the save and, if the session is then modified, sends it when automatic sending is on or
// the user asked to finish. The session is read again after the event, which has replaced it; a
// save that leaves another state is only recorded.
void ManualDeploymentModel::recordEditingSave(const FileSnapshot& snapshot, const QUuid& id) {
    if (!m_appModel)
        return;
    if (!applyEditingEvent(
            id, {RemoteEditingEvent::SaveAccepted{snapshot, m_appModel->clock()->now()}}))
        return;
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (session && session->state == RemoteEditingSession::State::modified &&
        session->hasUnsentChanges() &&
        (readsAutomaticSending() || m_finishingEditingIDs.contains(id)))
        sendEditingSession(id, false);
}

// Goes through the records left by an earlier run: the service removes or keeps each copy, and the
// user is told of those kept. It does nothing without records or while another recovery runs.
QCoro::Task<void> ManualDeploymentModel::recoverEditingCopies() {
    if (m_unrecoveredCopyRecords.empty() || m_isRecoveringEditingWorkspace || !m_appModel)
        co_return;
    QPointer<ManualDeploymentModel> self(this);
    QString workspace;
    try {
        auto finding = m_appModel->editingWorkspace();
        workspace = co_await finding;
    } catch (...) {
        // The records stay for a run that finds the workspace.
        co_return;
    }
    // Tested again after the wait: two calls can both pass the first test before either raises the
    // flag.
    if (!self || !m_appModel || m_isRecoveringEditingWorkspace)
        co_return;
    const std::shared_ptr<RemoteEditingService> service = m_editingService;
    m_isRecoveringEditingWorkspace = true;
    QSet<QString> held;
    for (const RemoteEditingCopyRecord& record : copyRecordsOfSessions(m_editingSessions))
        held.insert(record.relativePath);
    QStringList kept;
    std::vector<RemoteEditingCopyRecord> unremoved;
    std::exception_ptr removalFailure;
    for (const RemoteEditingCopyRecord& record : std::vector(m_unrecoveredCopyRecords)) {
        // A live session owns this copy, so it isn't a leftover. Its record goes from the
        // unrecovered list but is saved again from the session by persistEditingCopyRecords.
        if (held.contains(record.relativePath))
            continue;
        // The service validates the path below the workspace: a record naming anything
        // outside, or not a path at all, fails here and is dropped. A copy the system refuses
        // to remove keeps its record for the next start.
        try {
            auto recovering =
                service->recoverCopies(record.relativePath, record.baselineDigest, workspace);
            const std::optional<bool> result = co_await recovering;
            if (result && *result)
                kept.append(record.relativePath);
        } catch (const SystemError&) {
            unremoved.push_back(record);
            removalFailure = std::current_exception();
        } catch (...) {
        }
        if (!self)
            co_return;
    }
    // Only the records whose removal the system refused remain; saving at once takes the settled
    // ones out of the preferences, so the next start doesn't try them again.
    m_unrecoveredCopyRecords = unremoved;
    persistEditingCopyRecords();
    // One kept copy is named, several are counted, for example 3. A refused removal is mentioned
    // only when no copy was kept.
    if (kept.size() == 1)
        setErrorMessage(WordedText::key(
            Fr::text("Vistrel ne s’est pas fermé normalement. Une copie modifiée et non envoyée a "
                     "été conservée dans l’Espace de travail : %@."),
            {kept.front()}));
    else if (kept.size() > 1)
        setErrorMessage(WordedText::of(
            [count = int(kept.size())](AppLanguage language, const TranslationTables& tables) {
                return formatMessage(
                    localizedText(Fr::text("Vistrel ne s’est pas fermé normalement. %d copies "
                                           "modifiées et non envoyées ont été conservées dans "
                                           "l’Espace de travail."),
                                  language, tables),
                    count);
            }));
    else if (!unremoved.empty())
        setErrorMessage(unremovedCopyMessage(unremoved.front().relativePath, removalFailure));
    m_isRecoveringEditingWorkspace = false;
}

// Removes the copies whose content is still what the quit prompt counted on. The watches are
// stopped first, so that polling doesn't record saves while copies are removed. A session that is
// sending is passed over: its copy is in use.
QCoro::Task<void>
ManualDeploymentModel::endEditingSessionsForQuit(RemoteEditingQuitDigests digests) {
    QPointer<ManualDeploymentModel> self(this);
    const std::shared_ptr<RemoteEditingService> service = m_editingService;
    stopEditingWatches();
    QSet<QUuid> removed;
    for (const RemoteEditingSession& session : std::vector(m_editingSessions)) {
        if (session.state == RemoteEditingSession::State::sending)
            continue;
        // A save noticed after the prompt (two equal polls, then the wait for running work)
        // was never counted: its copy no longer holds the digest and stays, with its record.
        const std::optional<QString> expected = digests.contains(session.id)
                                                    ? digests.value(session.id)
                                                    : std::optional(session.baselineDigest);
        // A copy that can't be removed doesn't stop the others; its session stays in the list, and
        // so does the record taken from it.
        try {
            auto removing = service->removeLocalCopy(session.localURL, session.scopeRoot, expected);
            if (co_await removing)
                removed.insert(session.id);
        } catch (...) {
        }
        if (!self)
            co_return;
    }
    if (removed.isEmpty())
        co_return;
    // Taken from the current list, not the loop's copy, so changes made during the removals are
    // kept.
    std::vector<RemoteEditingSession> sessions = m_editingSessions;
    std::erase_if(sessions, [&](const RemoteEditingSession& session) {
        return removed.contains(session.id);
    });
    setEditingSessions(std::move(sessions));
}

} // namespace vistrel
