/*
 * Answers whether the application model may analyse, transfer or save at this moment, and applies
 * the few profile choices that alter those answers. The predicates read the edited profile, the
 * phase, the connection state and the plan without changing them. The setters refuse to act
 * without a selected profile, during a busy phase or at shutdown. Otherwise they edit a copy of
 * the profile, install it with setProfile and then note the configuration change.
 */
#include "app/AppModel.h"
#include "core/LocalizedText.h"

#include <algorithm>

namespace vistrel {

// The selected id must match the edited profile and still be in the profile list. A profile
// removed from the list therefore no longer counts as selected, even if the editor still holds it.
bool AppModel::hasSelectedProfile() const {
    if (!m_selectedProfileID || *m_selectedProfileID != m_profile.id)
        return false;
    return std::any_of(m_profiles.begin(), m_profiles.end(),
                       [&](const SyncProfile& p) { return p.id == *m_selectedProfileID; });
}

bool AppModel::canAnalyze() const {
    return !m_isPreparingAppFiles && hasSelectedProfile() && m_profile.isConnectionComplete() &&
           m_profile.hasSourceBookmark() &&
           m_connectionState.kind() == ConnectionState::Kind::trusted && !m_phase.isBusy() &&
           !m_isTerminating && !m_deploymentHistory->isClearingHistory();
}

bool AppModel::canTransfer() const {
    // The phase first: during an analysis or a transfer, whose progress asks this many times a
    // second, the plan is not read at all.
    if (m_phase.kind() != AppPhase::Kind::awaitingConfirmation &&
        m_phase.kind() != AppPhase::Kind::partialFailure)
        return false;
    if (m_isPreparingAppFiles || !hasSelectedProfile() || m_isTerminating ||
        m_deploymentHistory->isClearingHistory())
        return false;
    // With five selected pending changes and one selected conflict the transfer is refused; with
    // five and none it is allowed; with nothing selected there is nothing to transfer.
    if (m_plan.selectedPendingCount() == 0)
        return false;
    // A selected change whose destination moved since the analysis blocks the whole transfer.
    return m_plan.selectedConflictCount() == 0;
}

bool AppModel::hasUnsavedChanges() const {
    if (m_configurationNeedsSaving || m_settings->settingsNeedSaving() ||
        !m_pendingPasswordDeletes.isEmpty())
        return true;
    for (auto draft = m_passwordDrafts.constBegin(); draft != m_passwordDrafts.constEnd();
         ++draft) {
        const QUuid& id = draft.key();
        // The edited profile's own flag decides, because its copy in m_profiles may lag until the
        // draft is committed. The continue keeps that older copy from being consulted.
        if (m_profile.id == id) {
            if (m_profile.rememberPassword)
                return true;
            continue;
        }
        const auto saved = std::find_if(m_profiles.begin(), m_profiles.end(),
                                        [&](const SyncProfile& p) { return p.id == id; });
        // A draft whose profile is no longer in the list, or whose profile does not keep its
        // password, does not count as unsaved.
        if (saved != m_profiles.end() && saved->rememberPassword)
            return true;
    }
    return false;
}

bool AppModel::hasAutoDeploymentReport() const {
    return !m_phase.isBusy() && !m_isTerminating && m_autoDeploymentReport &&
           !m_autoDeploymentReport->rows.empty();
}

bool AppModel::hasConflictingChanges() const {
    return !m_plan.conflictPositions().empty();
}

// The positions index into the plan, so the copies come out in the order of conflictPositions and
// stay usable after the plan changes.
std::vector<SyncChange> AppModel::conflictingChanges() const {
    std::vector<SyncChange> conflicting;
    conflicting.reserve(m_plan.conflictPositions().size());
    for (const std::uint32_t position : m_plan.conflictPositions())
        conflicting.push_back(m_plan[position]);
    return conflicting;
}

// A profile without a value of its own follows the application setting.
bool AppModel::isCombinedTransferEnabled() const {
    return m_profile.combinedTransferEnabled.value_or(m_settings->combinedTransferEnabled());
}

bool AppModel::transfersWithoutConfirmation() const {
    return !isCombinedTransferEnabled() && !m_profile.confirmAutoTransfer;
}

AutoRemoteConflictPolicy AppModel::autoRemoteConflictPolicy() const {
    return m_profile.autoRemoteConflictPolicy;
}

ProtectionPolicy AppModel::protectionPolicy() const {
    return m_rules->protectionPolicy();
}

// Compares with the effective value, not the profile's own. If the setting is on and the profile
// has no value, asking for on returns early and the profile goes on following the setting.
void AppModel::setCombinedTransfer(bool enabled) {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isTerminating ||
        enabled == isCombinedTransferEnabled())
        return;
    SyncProfile edited = m_profile;
    edited.combinedTransferEnabled = enabled;
    // Switching the combined mode either way brings back the plan confirmation.
    edited.confirmAutoTransfer = true;
    setProfile(std::move(edited));
    noteConfigurationChange();
}

// Refused in combined mode, where transfersWithoutConfirmation is false whatever the profile says.
void AppModel::setTransfersWithoutConfirmation(bool value) {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isTerminating ||
        isCombinedTransferEnabled() || value == transfersWithoutConfirmation())
        return;
    SyncProfile edited = m_profile;
    edited.confirmAutoTransfer = !value;
    setProfile(std::move(edited));
    noteConfigurationChange();
}

void AppModel::setAutoRemoteConflictPolicy(AutoRemoteConflictPolicy policy) {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isTerminating ||
        m_profile.autoRemoteConflictPolicy == policy)
        return;
    SyncProfile edited = m_profile;
    edited.autoRemoteConflictPolicy = policy;
    setProfile(std::move(edited));
    // The plan was made under the former policy, so it is discarded and a new analysis is asked
    // for.
    protectionsChanged();
    noteConfigurationChange();
}

void AppModel::refreshStatusHint() {
    m_settings->settingsDidChange();
    // The settings are refreshed in every case, but the hint replaces the status only when idle
    // and disconnected, so the outcome of an operation is not overwritten.
    if (m_phase.kind() != AppPhase::Kind::ready ||
        m_connectionState.kind() != ConnectionState::Kind::disconnected)
        return;
    setStatusDetail(selectedProfileHint());
}

} // namespace vistrel
