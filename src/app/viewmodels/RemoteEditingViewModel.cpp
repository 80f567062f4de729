/*
 * Projects the manual deployment model's tracked files into a State for the card and passes the
 * card's commands back to that model. The binding calls project() for a fresh State, and
 * State::facts() then reduces one session to the values the card rules need. Commands that act on
 * a file look its id up in the live model rather than in the State, which may be older. Finishing
 * all files takes its ids first, runs the single-file command on each and then has the model
 * process its pending work.
 */
#include "app/viewmodels/RemoteEditingViewModel.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"

namespace vistrel {

editingCard::RowFacts
RemoteEditingViewModel::State::facts(const RemoteEditingSession& session) const {
    editingCard::RowFacts facts;
    facts.state = session.state;
    facts.changed = editingCard::isChanged(session);
    facts.automaticSending = automaticSending;
    // Busy is shared by all rows: while file A is compared, the row of file B is busy too, though
    // its comparingThis stays false.
    facts.busy = isBusy || isOpeningFile || isComparing;
    facts.openingFile = isOpeningFile;
    facts.finishing = finishingIDs.contains(session.id);
    facts.hasComparison = session.comparison.has_value();
    // An empty optional equals no id, so this is false for every row when nothing is being
    // compared.
    facts.comparingThis = comparingID == session.id;
    return facts;
}

// The binding's function reads m_model and m_manual, so both must be initialised before it; keep
// m_binding declared after them.
RemoteEditingViewModel::RemoteEditingViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_manual(model.manualDeployment())
    , m_binding(*this, [this] { return project(m_model, m_manual); }) {
    m_binding.watch(&model, &AppModel::appLanguageChanged,
                    &AppModel::fileOpeningPreferencesChanged);
    // A field added to State and project() needs its change signal watched here or above, or the
    // card can keep showing an old value.
    m_binding.watch(&m_manual, &ManualDeploymentModel::editingSessionsChanged,
                    &ManualDeploymentModel::comparingEditingIDChanged,
                    &ManualDeploymentModel::isBusyChanged,
                    &ManualDeploymentModel::isOpeningFileChanged,
                    &ManualDeploymentModel::finishingEditingIDsChanged,
                    &ManualDeploymentModel::automaticSendingEnabledChanged);
}

RemoteEditingViewModel::~RemoteEditingViewModel() = default;

RemoteEditingViewModel::State RemoteEditingViewModel::project(const AppModel& model,
                                                              const ManualDeploymentModel& manual) {
    State state;
    state.sessions = manual.editingSessions();
    state.comparingID = manual.comparingEditingID();
    state.isBusy = manual.isBusy();
    state.isOpeningFile = manual.isOpeningFile();
    state.isComparing = manual.isComparing();
    state.finishingIDs = manual.finishingEditingIDs();
    state.automaticSending = manual.automaticSendingEnabled();
    state.language = model.appLanguage();
    return state;
}

// Asks the model itself, so a click on a row whose session has just gone is dropped by the
// commands that check it.
bool RemoteEditingViewModel::isTracked(const QUuid& id) const {
    return m_manual.editingSession(id).has_value();
}

void RemoteEditingViewModel::send(const QUuid& id, bool replacesComparedVersion) {
    if (isTracked(id))
        m_manual.sendEditingSession(id, replacesComparedVersion);
}

void RemoteEditingViewModel::reopen(const QUuid& id) {
    if (isTracked(id))
        m_manual.reopenEditingSession(id);
}

void RemoteEditingViewModel::compare(const QUuid& id) {
    if (isTracked(id))
        m_manual.compareEditingSession(id);
}

void RemoteEditingViewModel::finish(const QUuid& id) {
    if (isTracked(id))
        m_manual.finishEditing(id);
}

// Goes through requestFinishEditing(), whereas finish() calls finishEditing() directly.
void RemoteEditingViewModel::sendAndFinish(const QUuid& id) {
    if (isTracked(id))
        m_manual.requestFinishEditing(id);
}

void RemoteEditingViewModel::reveal(const QUuid& id) {
    m_manual.revealEditingCopy(id);
}

std::optional<QString> RemoteEditingViewModel::localPath(const QUuid& id) const {
    const std::optional<RemoteEditingSession> session = m_manual.editingSession(id);
    if (!session)
        return std::nullopt;
    return session->localURL;
}

// True means that nothing has been finished yet: the caller asks the user and then calls
// finishAllWithoutSending() or sendAndFinishAll(). With no unsent changes the work is done before
// false is returned.
bool RemoteEditingViewModel::finishAll() {
    if (m_manual.hasUnsentEditingChanges())
        return true;
    finishAllWithoutSending();
    return false;
}

void RemoteEditingViewModel::finishAllWithoutSending() {
    // The list of this moment: finishing removes sessions as the loop goes.
    for (const QUuid& id : editingCard::finishedWithoutSending(m_manual.editingSessions()))
        finish(id);
    // Called once after the loop, when every file has been handled, and not after each one.
    m_manual.processPendingWork();
}

void RemoteEditingViewModel::sendAndFinishAll() {
    // The ids are fixed before the first request, so sessions that disappear meanwhile do not
    // disturb the loop; sendAndFinish() skips an id that is no longer tracked. Files in conflict
    // are not in the list and are left as they are.
    for (const QUuid& id : editingCard::sentAndFinished(m_manual.editingSessions()))
        sendAndFinish(id);
    m_manual.processPendingWork();
}

void RemoteEditingViewModel::openSettings() {
    m_model.openSettings(SettingsPage::deployment);
}

} // namespace vistrel
