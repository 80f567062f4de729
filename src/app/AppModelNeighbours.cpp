// Operations of the model that belong to features still to come. Each one does what is
// plain enough to do here, or nothing, and says which.
#include "app/AppModel.h"
#include "core/LocalizedText.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {
Q_LOGGING_CATEGORY(configurationLog, "be.dunmere.Vistrel.configuration")
} // namespace

QCoro::Task<void> AppModel::loadConfiguration(bool allowKeychainInteraction) {
    // Interim load: no recovery, no migration of older settings, no badge or sync steps.
    QPointer<AppModel> self(this);
    m_isLoadingConfiguration = true;
    auto store = m_services.configStore;
    auto load = [store, allowKeychainInteraction] {
        return store->loadConfiguration(allowKeychainInteraction);
    };
    std::optional<ProfileConfiguration> loaded;
    std::optional<QString> failure;
    try {
        loaded = co_await m_services.workers->run(std::move(load));
    } catch (const Error& error) {
        qCWarning(configurationLog) << "configuration not loaded:" << error.debugDescription();
        failure = error.description();
    }
    if (!self)
        co_return;
    m_isLoadingConfiguration = false;
    if (!loaded) {
        // Nothing is saved over a library that could not be read.
        m_configurationLoadFailed = true;
        setErrorMessage(failure);
        co_return;
    }
    m_configurationLoadFailed = false;
    m_savedConfiguration = loaded;
    setProfiles(loaded->profiles);
    setDefaultProfileID(loaded->defaultProfileID);
    setAutomaticConnectionEnabled(loaded->automaticConnectionEnabled);
    setRuleTemplates(loaded->ruleTemplates.value_or(std::vector<RuleTemplate>{}));
    const auto selected =
        std::find_if(loaded->profiles.begin(), loaded->profiles.end(),
                     [&](const SyncProfile& p) { return p.id == loaded->selectedProfileID; });
    if (selected != loaded->profiles.end()) {
        setSelectedProfileID(selected->id);
        setProfile(*selected);
    }
}

void AppModel::selectProfile(const QUuid& id) {
    // Interim: selects and loads the profile; the per-profile session state, saving and the
    // stored-password refresh come with the profile operations.
    if (m_phase.isBusy() || m_isPreparingAppFiles || m_selectedProfileID == id)
        return;
    const auto found = std::find_if(m_profiles.begin(), m_profiles.end(),
                                    [&](const SyncProfile& p) { return p.id == id; });
    if (found == m_profiles.end())
        return;
    const SyncProfile chosen = *found;
    commitProfileDraft();
    setSelectedProfileID(id);
    setProfile(chosen);
    setConnectionState(ConnectionState::Kind::disconnected);
}

void AppModel::testConnection(bool userInitiated) {
    // Placeholder: no connection test exists yet; nothing is tested and nothing is reported.
    Q_UNUSED(userInitiated)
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
    setSelectedProfileID(m_selectedProfileID);
}

void AppModel::refreshNeedsSaving() {
    // Interim: only the settings half; comparing the configuration with the saved one comes
    // with change tracking.
    setSettingsNeedSaving(settingsDifferFromSaved());
}

void AppModel::configurationDidChange() {
    // Placeholder: no save task exists yet; nothing is written and the edit stays unsaved.
}

void AppModel::scheduleBackupIfChanged() {
    // Placeholder: automatic backups do not exist yet; no backup is made.
}

void AppModel::protectionsChanged() {
    setChanges({});
    setExcludedItems({});
    setRemoteFindings({});
    resetProgress();
    setPhase(AppPhase::Kind::ready);
    setStatusDetail(localizedText(
        Fr::text("Protection modifiée. Relancez l’analyse avant tout transfert."), m_appLanguage));
}

void AppModel::markShownBadgesSeen() {
    // Interim: the unseen badges are not saved; that waits for badge loading, before which
    // there is nothing to save.
    if (m_badgesShownInSheet.isEmpty())
        return;
    setUnseenBadges(m_unseenBadges - m_badgesShownInSheet);
    m_badgesShownInSheet.clear();
}

} // namespace vistrel
