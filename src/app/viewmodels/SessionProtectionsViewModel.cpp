#include "app/viewmodels/SessionProtectionsViewModel.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/viewmodels/SessionBrowserViewModel.h"
#include "app/viewmodels/SessionListModels.h"

namespace vistrel {

SessionProtectionsViewModel::SessionProtectionsViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(&model, &AppModel::profileChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::phaseChanged,
                    &AppModel::isTerminatingChanged, &AppModel::sessionSuspensionEnabledChanged,
                    &AppModel::sessionSuspensionConfirmationPendingChanged,
                    &AppModel::sessionPathProtectionOverridesChanged,
                    &AppModel::sessionProtectionRulesChanged,
                    &AppModel::manualDeploymentBusyChanged);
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
    state.isLocalTarget = profile.connectionProtocol == RemoteProtocol::local;
    state.targetPath = profile.targetPath;
    state.canChange =
        model.hasSelectedProfile() && !model.phase().isBusy() && !model.isTerminating();
    state.canEditLocks = model.canEditSessionProtections();
    state.suspensionEnabled = model.sessionSuspensionEnabled();
    state.confirmationPending = model.sessionSuspensionConfirmationPending();
    state.hasLocks = !model.sessionPathProtectionOverrides().empty();
    state.hasTemporaryProtections = !model.sessionProtectionRules().empty();
    return state;
}

QString SessionProtectionsViewModel::locksTitle(bool isLocalTarget, AppLanguage language) {
    return AppModel::sessionLocksTitle(isLocalTarget, language);
}

QString SessionProtectionsViewModel::locksExplanation(AppLanguage language) {
    return AppModel::sessionLocksExplanation(language);
}

QString SessionProtectionsViewModel::lockStateText(bool isProtected, AppLanguage language) {
    return AppModel::sessionLockStateText(isProtected, language);
}

QString SessionProtectionsViewModel::restoreTitle(AppLanguage language) {
    return AppModel::restoreProfileProtectionTitle(language);
}

SessionLocksModel* SessionProtectionsViewModel::makeLocks(QObject* parent) const {
    return new SessionLocksModel(m_model, parent);
}

SuspendableRulesModel* SessionProtectionsViewModel::makeSuspendableRules(QObject* parent) const {
    return new SuspendableRulesModel(m_model, parent);
}

TemporaryProtectionsModel*
SessionProtectionsViewModel::makeTemporaryProtections(QObject* parent) const {
    return new TemporaryProtectionsModel(m_model, parent);
}

SessionBrowserViewModel* SessionProtectionsViewModel::makeBrowser(QObject* parent) const {
    return new SessionBrowserViewModel(m_model, parent);
}

void SessionProtectionsViewModel::requestSuspension(bool enabled) {
    if (project(m_model).canChange)
        m_model.requestSessionSuspension(enabled);
}

void SessionProtectionsViewModel::confirmSuspension() {
    m_model.confirmSessionSuspension();
}

void SessionProtectionsViewModel::cancelSuspension() {
    m_model.cancelSessionSuspensionConfirmation();
}

void SessionProtectionsViewModel::setRuleSuspended(const QString& id, bool suspended) {
    if (project(m_model).canSuspendRules())
        m_model.setRuleSuspended(id, suspended);
}

void SessionProtectionsViewModel::removeTemporaryProtection(const QString& id) {
    if (project(m_model).canChange)
        m_model.removeSessionProtectionRule(id);
}

void SessionProtectionsViewModel::restoreProfileProtection(const QString& relativePath) {
    m_model.removeSessionPathOverride(relativePath);
}

} // namespace vistrel
