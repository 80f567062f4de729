// Operations on the list of profiles.
#include "app/AppModel.h"

#include <algorithm>

namespace vistrel {

bool AppModel::canEditProfiles() const {
    return hasSelectedProfile() && !m_phase.isBusy() && !m_isSavingChanges &&
           !m_archiveOperationInProgress && !m_isPreparingAppFiles && !m_configurationLoadFailed &&
           !m_isTerminating;
}

void AppModel::deleteSelectedProfile() {
    if (!canEditProfiles() || !m_selectedProfileID)
        return;
    const QUuid selected = *m_selectedProfileID;
    m_pendingPasswordDeletes.insert(m_profile.credentialAccount());
    // An older account shared with another profile stays for the profiles that still use it.
    const QString olderAccount = m_profile.credentialKey();
    const bool shared =
        std::any_of(m_profiles.begin(), m_profiles.end(), [&](const SyncProfile& p) {
            return p.id != selected && p.credentialKey() == olderAccount;
        });
    if (!shared)
        m_pendingPasswordDeletes.insert(olderAccount);
    // A password save still on its way must not bring the item back.
    raiseCredentialEpoch(m_profile.id);
    m_passwordDrafts.remove(m_profile.id);

    std::vector<SyncProfile> profiles = m_profiles;
    std::erase_if(profiles, [&](const SyncProfile& p) { return p.id == selected; });
    if (profiles.empty())
        m_userEmptiedProfiles = true;
    const QUuid next = profiles.empty() ? zeroProfileID : profiles.front().id;
    setProfiles(std::move(profiles));
    if (m_defaultProfileID == selected) {
        setDefaultProfileID(std::nullopt);
        setAutomaticConnectionEnabledState(false);
    }
    loadSelectedProfile(next);
    resetForSelectedProfile();
    noteConfigurationChange();
    refreshStoredPasswordState();
}

} // namespace vistrel
