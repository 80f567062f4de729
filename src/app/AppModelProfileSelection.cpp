// Which profile is edited: selecting one, keeping the draft of the one left, and forgetting
// what belonged to it.
#include "app/AppModel.h"
#include "core/LocalizedText.h"

#include <algorithm>

namespace vistrel {

void AppModel::selectProfile(const QUuid& chosen) {
    // A copy: callers may pass the id of a profile in m_profiles, which the draft's commit
    // below replaces.
    const QUuid id = chosen;
    // Interim until the profile operations: the session state of the profile left behind
    // (unlocks, suspensions) is cleared by loading the new one.
    if (m_phase.isBusy() || m_isPreparingAppFiles || m_selectedProfileID == id)
        return;
    commitProfileDraft();
    loadSelectedProfile(id);
    resetForSelectedProfile();
    noteConfigurationChange();
    refreshStoredPasswordState();
}

void AppModel::loadSelectedProfile(const QUuid& id) {
    const auto found = std::find_if(m_profiles.begin(), m_profiles.end(),
                                    [&](const SyncProfile& p) { return p.id == id; });
    SyncProfile loaded = found != m_profiles.end() ? *found : SyncProfile(id, QString());
    setProfileNameDraft(loaded.name);
    setProfile(std::move(loaded));
    setPasswordInput(m_passwordDrafts.value(id));
    setIsEditingPassword(false);
    m_lastStoredPassword.reset();
    setHasStoredPasswordMetadata(false);
    setPasswordCredentialState(PasswordCredentialState::checking);
    setSelectedProfileID(id);
    setTemporarilyUnlocked({});
    setRuleChange(std::nullopt);
    setUnseenRulePages({});
    setFolderCheck(std::nullopt);
}

void AppModel::resetForSelectedProfile() {
    setChanges({});
    setExcludedItems({});
    setRemoteFindings({});
    resetProgress();
    setConnectionState(ConnectionState::Kind::disconnected);
    setErrorMessage(std::nullopt);
    setConnectionErrorMessage(std::nullopt);
    setPendingHostKeyFingerprint(std::nullopt);
    setPhase(AppPhase::Kind::ready);
    setStatusDetail(selectedProfileHint());
}

void AppModel::commitProfileDraft() {
    if (m_selectedProfileID != m_profile.id)
        return;
    auto profiles = m_profiles;
    const auto found = std::find_if(profiles.begin(), profiles.end(),
                                    [&](const SyncProfile& p) { return p.id == m_profile.id; });
    if (found == profiles.end())
        return;
    *found = m_profile;
    setProfiles(std::move(profiles));
}

void AppModel::protectionsChanged() {
    discardPlan(localizedText(
        Fr::text("Protection modifiée. Relancez l’analyse avant tout transfert."), m_appLanguage));
}

void AppModel::discardPlan(const QString& statusDetail) {
    setChanges({});
    setExcludedItems({});
    setRemoteFindings({});
    resetProgress();
    setPhase(AppPhase::Kind::ready);
    setStatusDetail(statusDetail);
}

} // namespace vistrel
