/*
 * Gathers what the session page shows into one comparable State, read from the profile and the
 * rules model, and passes the user's presses back to that rules model. The binding projects the
 * state again when a watched signal fires, so nothing here stores a copy of the rules. The
 * commands that check a permission project the model afresh rather than read the bound state. The
 * lists and the browser are separate objects built on request over the same model.
 */
#include "app/viewmodels/SessionProtectionsViewModel.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/viewmodels/SessionBrowserViewModel.h"
#include "app/viewmodels/SessionListModels.h"

namespace vistrel {

SessionProtectionsViewModel::SessionProtectionsViewModel(AppModel& model, QObject* parent)
    : RulePageViewModel(model, parent)
    , m_binding(*this, [&model] { return project(model); }) {
    watchPage(m_binding);
    m_binding.watch(&model, &AppModel::manualDeploymentBusyChanged);
    // These four signals stand behind the fields read from the rules: the switch, the pending
    // confirmation, the locks and the temporary protections. A new State field read from another
    // property needs its own signal here, or the page keeps the old value.
    m_binding.watch(&model.rules(), &RulesFeatureModel::sessionSuspensionEnabledChanged,
                    &RulesFeatureModel::sessionSuspensionConfirmationPendingChanged,
                    &RulesFeatureModel::sessionPathProtectionOverridesChanged,
                    &RulesFeatureModel::sessionProtectionRulesChanged);
    // Whether the locks may be restored also waits for the manual deployment to be idle. It is
    // built here if need be: one built later, as an edit of the exclusions builds it to reload
    // its pane, would load unheard.
    m_binding.watch(&model.manualDeployment(), &ManualDeploymentModel::isLoadingLocalChanged,
                    &ManualDeploymentModel::isLoadingRemoteChanged,
                    &ManualDeploymentModel::isOpeningFileChanged,
                    &ManualDeploymentModel::pendingDeletionChanged,
                    &ManualDeploymentModel::isInspectingDeletionChanged);
}

SessionProtectionsViewModel::~SessionProtectionsViewModel() = default;

SessionProtectionsViewModel::State SessionProtectionsViewModel::project(const AppModel& model) {
    State state;
    const SyncProfile& profile = model.profile();
    state.profileID = profile.id;
    state.isLocalTarget = isLocalTarget(profile);
    state.targetPath = profile.targetPath;
    state.canChange = takesChanges(model);
    state.canEditLocks = model.rules().canEditSessionProtections();
    state.suspensionEnabled = model.rules().sessionSuspensionEnabled();
    state.confirmationPending = model.rules().sessionSuspensionConfirmationPending();
    // Only presence is kept: going from one lock to two leaves this true and changes nothing in
    // State. The rows come from the model built by makeLocks.
    state.hasLocks = !model.rules().sessionPathProtectionOverrides().empty();
    state.hasTemporaryProtections = !model.rules().sessionProtectionRules().empty();
    return state;
}

QString SessionProtectionsViewModel::locksTitle(bool isLocalTarget, AppLanguage language) {
    return RulesFeatureModel::sessionLocksTitle(isLocalTarget, language);
}

QString SessionProtectionsViewModel::locksExplanation(AppLanguage language) {
    return RulesFeatureModel::sessionLocksExplanation(language);
}

QString SessionProtectionsViewModel::lockStateText(bool isProtected, AppLanguage language) {
    return RulesFeatureModel::sessionLockStateText(isProtected, language);
}

QString SessionProtectionsViewModel::restoreTitle(AppLanguage language) {
    return RulesFeatureModel::restoreProfileProtectionTitle(language);
}

SessionLocksModel* SessionProtectionsViewModel::makeLocks(QObject* parent) const {
    return new SessionLocksModel(m_model.rules(), parent);
}

SuspendableRulesModel* SessionProtectionsViewModel::makeSuspendableRules(QObject* parent) const {
    return new SuspendableRulesModel(m_model, parent);
}

TemporaryProtectionsModel*
SessionProtectionsViewModel::makeTemporaryProtections(QObject* parent) const {
    return new TemporaryProtectionsModel(m_model.rules(), parent);
}

SessionBrowserViewModel* SessionProtectionsViewModel::makeBrowser(QObject* parent) const {
    return new SessionBrowserViewModel(m_model, parent);
}

// The permission is projected at the press, so a change of the model that the bound state has not
// yet taken in still counts. A refused press is dropped silently.
void SessionProtectionsViewModel::requestSuspension(bool enabled) {
    if (project(m_model).canChange)
        m_model.rules().requestSessionSuspension(enabled);
}

void SessionProtectionsViewModel::confirmSuspension() {
    m_model.rules().confirmSessionSuspension();
}

// Passed on even while canChange is false, so a confirmation left open can still be closed then.
void SessionProtectionsViewModel::cancelSuspension() {
    m_model.rules().cancelSessionSuspensionConfirmation();
}

// Needs both halves of canSuspendRules: with canChange true but suspensionEnabled false, the call
// is dropped and the rule keeps its setting.
void SessionProtectionsViewModel::setRuleSuspended(const QString& id, bool suspended) {
    if (project(m_model).canSuspendRules())
        m_model.rules().setRuleSuspended(id, suspended);
}

void SessionProtectionsViewModel::removeTemporaryProtection(const QString& id) {
    if (project(m_model).canChange)
        m_model.rules().removeSessionProtectionRule(id);
}

void SessionProtectionsViewModel::restoreProfileProtection(const QString& relativePath) {
    m_model.rules().removeSessionPathOverride(relativePath);
}

} // namespace vistrel
