// Which profile is edited: selecting one, keeping the draft of the one left, forgetting what
// belonged to it, and the automatic test that follows a selection.
#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

void AppModel::selectProfile(const QUuid& chosen) {
    // A copy: callers may pass the id of a profile in m_profiles, which the draft's commit
    // below replaces.
    const QUuid id = chosen;
    if (m_isPreparingAppFiles || m_phase.isBusy() || m_archives->archiveOperationInProgress() ||
        m_selectedProfileID == id)
        return;
    if (std::none_of(m_profiles.begin(), m_profiles.end(),
                     [&](const SyncProfile& p) { return p.id == id; }))
        return;
    commitProfileDraft();
    loadSelectedProfile(id);
    resetForSelectedProfile();
    noteConfigurationChange();
    refreshStoredPasswordState();
    connectIfReady();
}

void AppModel::loadSelectedProfile(const QUuid& id) {
    const QUuid previous = m_profile.id;
    setHasStoredPasswordMetadata(false);
    const bool another = id != m_profile.id;
    if (another) {
        m_rules->dismissRuleChange();
        setFolderCheck(std::nullopt);
    }
    auto found = std::find_if(m_profiles.begin(), m_profiles.end(),
                              [&](const SyncProfile& p) { return p.id == id; });
    if (found == m_profiles.end())
        found = m_profiles.begin();
    // The session's confirmations, suspensions and protections end with the profile they were
    // set for; a reload of the same profile (the library read again, a sync) keeps them.
    const QUuid loadedID = found == m_profiles.end() ? zeroProfileID : found->id;
    if (loadedID != previous)
        m_rules->resetSessionState();
    if (found == m_profiles.end()) {
        setProfile(SyncProfile(zeroProfileID, QString()));
        setSelectedProfileID(std::nullopt);
        setProfileNameDraft(QString());
        setRememberPasswordState(true);
        setLastStoredPassword(std::nullopt);
        m_rules->restoreUnlockedAreas({});
        setPasswordInput(QString());
        setIsEditingPassword(false);
        setPasswordCredentialState(PasswordCredentialState::missing);
        return;
    }
    // A copy: the profile list may change while the editor's fields are set.
    const SyncProfile loaded = *found;
    // What is known of another profile's password comes from the keyring, which the caller
    // asks next; the state of the profile left must not stand for it meanwhile.
    if (loaded.id != m_profile.id)
        setPasswordCredentialState(PasswordCredentialState::checking);
    setProfile(loaded);
    setProfileNameDraft(loaded.name);
    setSelectedProfileID(loaded.id);
    setRememberPasswordState(loaded.rememberPassword);
    setLastStoredPassword(std::nullopt);
    m_rules->restoreUnlockedAreas(loaded.persistProtectionChoices ? loaded.persistentUnlockedAreas
                                                                  : std::set<ProtectedArea>{});
    setPasswordInput(m_passwordDrafts.value(loaded.id));
    // A password typed and not saved comes back in an open field.
    setIsEditingPassword(!m_passwordInput.isEmpty());
}

void AppModel::resetForSelectedProfile() {
    if (m_operationTask)
        m_operationTask->cancel();
    forgetPlan();
    setConnectionState(ConnectionState::Kind::disconnected);
    // What became of a file the application started from is no profile's: it stays said
    // until the user closes it.
    if (!m_startFileMessage ||
        !isSameMessage(m_errorMessage, m_startFileMessage->in(m_appLanguage)))
        setErrorMessage(std::nullopt);
    setConnectionErrorMessage(std::nullopt);
    setPendingHostKeyFingerprint(std::nullopt);
    setStatusDetail(selectedProfileHint());
}

WordedText AppModel::selectedProfileHint() const {
    if (!hasSelectedProfile())
        return WordedText::key(Fr::text("Créez un profil pour commencer."));
    if (m_profile.connectionProtocol != RemoteProtocol::local)
        return WordedText::key(Fr::text("Profil « %@ » sélectionné. Testez la connexion."),
                               {m_profile.name});
    if (!m_profile.hasTargetBookmark())
        return WordedText::key(
            Fr::text("Choisissez le dossier local cible dans Profils › Dossiers."));
    return WordedText::key(Fr::text("Profil « %@ » sélectionné. Vérifiez le dossier local cible."),
                           {m_profile.name});
}

void AppModel::commitProfileDraft() {
    if (!m_selectedProfileID || *m_selectedProfileID != m_profile.id)
        return;
    auto profiles = m_profiles;
    const auto found = std::find_if(profiles.begin(), profiles.end(),
                                    [&](const SyncProfile& p) { return p.id == m_profile.id; });
    if (found == profiles.end())
        return;
    *found = m_profile;
    setProfiles(std::move(profiles));
}

QCoro::Task<void> AppModel::connectIfReady() {
    if (m_isPreparingAppFiles || m_isTerminating || m_phase.isBusy() || !hasSelectedProfile())
        co_return;
    if (!m_profile.isConnectionComplete())
        co_return;
    const bool local = m_profile.connectionProtocol == RemoteProtocol::local;
    if (local && !m_profile.hasSourceBookmark())
        co_return;
    if (m_connectionState.kind() != ConnectionState::Kind::disconnected)
        co_return;
    if (!m_passwordInput.isEmpty() || local) {
        testConnection(false);
        co_return;
    }
    QPointer<AppModel> self(this);
    const SyncProfile asked = m_profile;
    std::optional<QString> password;
    try {
        auto reading = storedPassword(false);
        password = co_await reading;
    } catch (const std::exception&) {
        // A locked keyring, a refusal or no password at all: the user tests by hand.
        co_return;
    }
    // The keyring may answer late: the test is for the profile it was read for, still
    // waiting for one.
    if (!self || !password || password->isEmpty() || !hasSelectedProfile() ||
        !(m_profile == asked) || m_phase.isBusy() || m_isTerminating || m_isPreparingAppFiles ||
        m_connectionState.kind() != ConnectionState::Kind::disconnected)
        co_return;
    testConnection(false);
}

void AppModel::protectionsChanged() {
    discardPlan(
        WordedText::key(Fr::text("Protection modifiée. Relancez l’analyse avant tout transfert.")));
}

void AppModel::discardPlan(WordedText statusDetail) {
    forgetPlan();
    setStatusDetail(std::move(statusDetail));
}

void AppModel::forgetPlan() {
    setChanges({});
    setExcludedItems({});
    setRemoteFindings({});
    resetProgress();
    setPhase(AppPhase::Kind::ready);
}

} // namespace vistrel
