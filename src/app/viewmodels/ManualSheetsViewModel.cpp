/*
 * Gathers what the manual screen's sheets show into one state and passes their answers on to the
 * manual deployment model. The binding rebuilds the state through `project` when a watched signal
 * fires. Answers that carry a request's id are matched against the live pending request, not the
 * projected state, so an answer from a sheet left open cannot confirm a newer request. Deletions
 * go through one shared check, used both to enable the button and again when it is pressed.
 */
#include "app/viewmodels/ManualSheetsViewModel.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/SettingsFeatureModel.h"
#include "app/viewmodels/ManualScreenRules.h"

namespace vistrel {

namespace {

// The id ties the answer to the request the sheet was opened for, and the profile comparison
// refuses it once the profile has changed in the meantime. Without a pending request both facts
// are false.
bool deletionMayBeConfirmed(const AppModel& model, const ManualDeploymentModel& manual,
                            const QUuid& id) {
    const std::optional<ManualDeletionRequest>& pending = manual.pendingDeletion();
    manualSheets::DeletionFacts facts;
    facts.isStillPending = pending && pending->id == id;
    facts.isSameProfile = pending && pending->profile == model.profile();
    facts.manualBusy = manual.isBusy();
    facts.inspectingDeletion = manual.isInspectingDeletion();
    facts.openingFile = manual.isOpeningFile();
    facts.phaseBusy = model.phase().isBusy();
    facts.isTerminating = model.isTerminating();
    return manualSheets::mayConfirmDeletion(facts);
}

} // namespace

// The binding's function reads `m_model` and `m_manual` through `this`, so both references must be
// set before it first runs.
ManualSheetsViewModel::ManualSheetsViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_manual(model.manualDeployment())
    , m_binding(*this, [this] { return project(m_model, m_manual); }) {
    // The signals watched here and below must cover what `project` reads. A field added there
    // without its signal would keep its old value until something else triggers a rebuild.
    m_binding.watch(&model, &AppModel::profileChanged, &AppModel::phaseChanged,
                    &AppModel::isTerminatingChanged, &AppModel::appLanguageChanged);
    m_binding.watch(&model.settings(), &SettingsFeatureModel::appTextSizeChanged);
    m_binding.watch(
        &m_manual, &ManualDeploymentModel::localEntriesChanged,
        &ManualDeploymentModel::remoteEntriesChanged, &ManualDeploymentModel::localDirectoryChanged,
        &ManualDeploymentModel::remoteDirectoryChanged, &ManualDeploymentModel::isBusyChanged,
        &ManualDeploymentModel::isOpeningFileChanged,
        &ManualDeploymentModel::pendingTransferChanged,
        &ManualDeploymentModel::pendingDeletionChanged,
        &ManualDeploymentModel::isInspectingDeletionChanged,
        &ManualDeploymentModel::executableOpeningRequestChanged);
}

ManualSheetsViewModel::~ManualSheetsViewModel() = default;

// Reads only its two arguments, so the whole state comes from one pass over the models rather than
// being patched field by field.
ManualSheetsViewModel::State ManualSheetsViewModel::project(const AppModel& model,
                                                            const ManualDeploymentModel& manual) {
    State state;
    state.language = model.appLanguage();
    state.textSize = model.settings().appTextSize();
    state.profile = model.profile();
    // Taken from the profile just copied, so the flag and the profile in one state cannot
    // disagree.
    state.isLocalTarget = state.profile.connectionProtocol == RemoteProtocol::local;
    state.isInspectingDeletion = manual.isInspectingDeletion();
    state.executableOpening = manual.executableOpeningRequest();
    state.pendingDeletion = manual.pendingDeletion();
    state.pendingTransfer = manual.pendingTransfer();
    // Without a pending deletion there is no id to check, and the field keeps its default.
    if (state.pendingDeletion)
        state.mayConfirmDeletion = deletionMayBeConfirmed(model, manual, state.pendingDeletion->id);
    state.localDirectory = manual.localDirectory();
    state.remoteDirectory = manual.remoteDirectory();
    state.localEntries = manual.localEntries();
    state.remoteEntries = manual.remoteEntries();
    return state;
}

// A sheet can pass the profile it was opened with to keep naming that profile's folders; without
// one, the model's current profile is used.
QString ManualSheetsViewModel::fullPath(const QString& relative, ManualPaneSide side,
                                        const std::optional<SyncProfile>& profile) const {
    return manualScreen::fullPath(relative, side, profile.value_or(m_model.profile()));
}

// Uses the projected language, so the prompt matches the rest of the state being shown; the
// overload below takes the language from its caller.
QString ManualSheetsViewModel::deletionText(ManualDeletionPromptKey key) const {
    return deletionText(state().language, key);
}

QString ManualSheetsViewModel::deletionText(AppLanguage language, ManualDeletionPromptKey key) {
    return ManualDeploymentModel::manualDeletionPromptText(language, key);
}

// Computed from the live profile at each call, so a value kept from earlier can be compared with
// it to notice a change of context.
QString ManualSheetsViewModel::contextIdentity() const {
    return ManualDeploymentModel::contextIdentityOf(m_model.profile());
}

// The model's own confirmation takes no id, so the comparison has to happen here; an answer to a
// request that was replaced or withdrawn does nothing.
void ManualSheetsViewModel::confirmExecutableOpening(const QUuid& id) {
    const std::optional<ExecutableOpeningRequest>& request = m_manual.executableOpeningRequest();
    if (request && request->id == id)
        m_manual.confirmExecutableOpening();
}

void ManualSheetsViewModel::createFolder(const QString& name, ManualPaneSide side) {
    m_manual.createFolder(name, side);
}

void ManualSheetsViewModel::rename(const QString& path, const QString& name, ManualPaneSide side,
                                   const QString& openedUnder) {
    m_manual.renameItem(path, name, side, openedUnder);
}

void ManualSheetsViewModel::cancelDeletion() {
    m_manual.cancelDeletion();
}

// Asks the models afresh instead of returning the projected field, which describes the moment of
// the last projection.
bool ManualSheetsViewModel::mayConfirmDeletion(const QUuid& id) const {
    return deletionMayBeConfirmed(m_model, m_manual, id);
}

// The check is repeated on the press because work may have started, or the request changed, since
// the button was drawn. A refusal is silent and leaves the pending request in place.
void ManualSheetsViewModel::confirmDeletion(const QUuid& id, ManualDeletionMode mode) {
    if (mayConfirmDeletion(id))
        m_manual.confirmDeletion(mode);
}

// Compares ids for the same reason as the executable confirmation: the model's call acts on
// whatever transfer is pending.
void ManualSheetsViewModel::confirmTransfer(const QUuid& id) {
    const std::optional<ManualTransferRequest>& pending = m_manual.pendingTransfer();
    if (pending && pending->id == id)
        m_manual.confirmPendingTransfer();
}

// Here the id goes along with the call, so no comparison is made on this side.
void ManualSheetsViewModel::dismissTransfer(const QUuid& id) {
    m_manual.dismissPendingTransfer(id);
}

} // namespace vistrel
