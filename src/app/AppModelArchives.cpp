// What the archives read of the configuration and settings, and the import applied to them.
#include "app/AppModel.h"
#include "app/ArchivesFeatureModel.h"
#include "app/BadgesModel.h"
#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveError.h"

namespace vistrel {

namespace {

// Serves both the saved and the live settings: savedConfigurationArchive() passes the last saved
// values, the currentArchiveSettings callback passes currentSettings(). Automatic saving comes as
// its own argument because both callers take it from m_automaticSavingEnabled. Enumerations are
// stored as raw values, which applyArchiveSettings() turns back on import.
ArchiveSettings archiveSettings(const EditableSettings& settings, bool automaticSavingEnabled) {
    ArchiveSettings archived;
    archived.languageRawValue = rawValue(settings.appLanguage);
    archived.combinedTransferEnabled = settings.combinedTransferEnabled;
    archived.automaticSavingEnabled = automaticSavingEnabled;
    archived.shortcutConfiguration = settings.shortcutConfiguration;
    archived.textSizeRawValue = rawValue(settings.appTextSize);
    archived.appearanceRawValue = rawValue(settings.appAppearance);
    archived.archivedManualTransferSettings = settings.manualTransferSettings;
    archived.continuesInBackground = settings.keepRunningWhenWindowClosed;
    archived.notificationsEnabled = settings.transferNotificationsEnabled;
    return archived;
}

AppTextSize importedTextSize(const std::optional<QString>& raw) {
    // The largest size of earlier versions is the largest one here.
    if (raw == QStringLiteral("extraLarge"))
        return AppTextSize::large;
    // An absent size reaches this line because an empty optional never equals a string. Absent and
    // unknown values both give the standard size, so an import never fails on the text size.
    return raw ? appTextSizeFromRawValue(*raw).value_or(AppTextSize::standard)
               : AppTextSize::standard;
}

} // namespace

// Gives nothing until a configuration has been saved. Profiles, templates and settings come from
// the saved copies, so edits still pending in the window stay out of the archive. Each call stamps
// the archive with the current time.
std::optional<ConfigurationArchive> AppModel::savedConfigurationArchive() const {
    if (!m_savedConfiguration)
        return std::nullopt;
    // The values are positional and must stay in the order EditableSettings expects. The on/off
    // ones could trade places without a compile error.
    const EditableSettings saved{m_savedKeepRunningWhenWindowClosed,
                                 m_savedLanguage,
                                 m_savedCombinedTransfer,
                                 m_savedShortcut,
                                 m_savedTextSize,
                                 m_savedAppearance,
                                 m_savedTransferNotificationsEnabled,
                                 m_savedManualTransferSettings};
    // Automatic saving is stored when switched, so its live value is the saved one.
    return makeConfigurationArchive(
        m_savedConfiguration->profiles, archiveSettings(saved, m_automaticSavingEnabled),
        m_savedConfiguration->ruleTemplates.value_or(std::vector<RuleTemplate>{}),
        m_services.clock->now());
}

// Each callback captures this and reads the member when called, so the archives see the current
// state and not a snapshot from when the context was built. The context must therefore not be used
// after this model is destroyed.
ArchivesFeatureModel::Context AppModel::archivesContext() {
    ArchivesFeatureModel::Context context;
    context.savedConfigurationArchive = [this] { return savedConfigurationArchive(); };
    // The explicit return type matters: without it the lambda would return a copy of the profile
    // instead of a reference to the live member.
    context.profile = [this]() -> const SyncProfile& { return m_profile; };
    context.selectedProfileID = [this]() -> const std::optional<QUuid>& {
        return m_selectedProfileID;
    };
    context.currentArchiveSettings = [this] {
        return archiveSettings(currentSettings(), m_automaticSavingEnabled);
    };
    context.hasSavedConfiguration = [this] { return m_savedConfiguration.has_value(); };
    context.hasUnsavedChanges = [this] { return hasUnsavedChanges(); };
    context.isSavingChanges = [this] { return m_isSavingChanges; };
    context.configurationLoadFailed = [this] { return m_configurationLoadFailed; };
    context.isResettingConfiguration = [this] { return m_isResettingConfiguration; };
    context.isBusy = [this] { return m_phase.isBusy(); };
    context.isTerminating = [this] { return m_isTerminating; };
    context.isPreparingAppFiles = [this] { return m_isPreparingAppFiles; };
    context.canEditProfiles = [this] { return canEditProfiles(); };
    context.deleteSelectedProfile = [this] { deleteSelectedProfile(); };
    context.waitForConfigurationSaves = [this] { return waitForConfigurationSaves(); };
    context.addImported = [this](std::vector<SyncProfile> imported,
                                 std::optional<std::vector<RuleTemplate>> templates,
                                 std::optional<ArchiveSettings> settings) {
        addImportedConfiguration(std::move(imported), std::move(templates), std::move(settings));
    };
    context.language = [this] { return m_appLanguage; };
    context.showError = [this](WordedText words) { setErrorMessage(std::move(words)); };
    context.rememberShownError = [this](const std::optional<QString>& text) {
        rememberShownError(text);
    };
    context.recordSafetyNet = [this] { m_badges->recordSafetyNet(); };
    return context;
}

// Imported profiles are added after the existing ones, and an import over the limit is refused
// whole.
void AppModel::addImportedConfiguration(std::vector<SyncProfile> imported,
                                        std::optional<std::vector<RuleTemplate>> templates,
                                        std::optional<ArchiveSettings> settings) {
    // Goes first, so that the count and the copy of m_profiles below are taken after the draft is
    // committed.
    commitProfileDraft();
    // Reaching the limit exactly is allowed: with two places left, two imported profiles pass and
    // three are refused. The check stands before the list, templates and settings are touched, so
    // a refusal leaves no partial import.
    if (m_profiles.size() + imported.size() > std::size_t(maximumArchiveProfileCount)) {
        setErrorMessage(ConfigurationArchiveError(ConfigurationArchiveError::Case::profileLimit)
                            .message(m_appLanguage));
        return;
    }
    std::vector<SyncProfile> profiles = m_profiles;
    // Copied, not moved, because the first imported profile's id is still read below.
    profiles.insert(profiles.end(), imported.begin(), imported.end());
    setProfiles(std::move(profiles));
    // An archive without templates leaves the current ones alone; otherwise they are merged with
    // the current ones.
    if (templates)
        m_rules->replaceRuleTemplates(mergedRuleTemplates(m_rules->ruleTemplates(), *templates));
    // An existing selection is kept; only when there is none does the first imported profile
    // become the selected one.
    if (!hasSelectedProfile() && !imported.empty()) {
        loadSelectedProfile(imported.front().id);
        resetForSelectedProfile();
    }
    if (settings)
        applyArchiveSettings(*settings);
    noteConfigurationChange();
}

// The flag covers the whole run of setters, so a return added in between would leave it raised.
void AppModel::applyArchiveSettings(const ArchiveSettings& settings) {
    m_applyingArchiveSettings = true;
    // An archive that lacks this value or the next one switches the option on; a stored false is
    // kept.
    setKeepRunningWhenWindowClosed(settings.continuesInBackground.value_or(true));
    setTransferNotificationsEnabled(settings.notificationsEnabled.value_or(true));
    setAppLanguage(appLanguageFromStoredValue(settings.languageRawValue));
    refreshStatusHint();
    setAppTextSize(importedTextSize(settings.textSizeRawValue));
    // A missing appearance and an unrecognised one both fall back to the system's.
    setAppAppearance(settings.appearanceRawValue
                         ? appAppearanceFromRawValue(*settings.appearanceRawValue)
                               .value_or(AppAppearance::system)
                         : AppAppearance::system);
    setCombinedTransferEnabled(settings.combinedTransferEnabled);
    // Absent, they stand for the defaults: transfer on a double press, no confirmation,
    // relative paths kept, blue folders.
    setManualTransferSettings(
        settings.archivedManualTransferSettings.value_or(ManualTransferSettings{}));
    // A key combination from another computer may clash with one in use here: the user
    // switches it on after checking it, as the import preview says.
    ShortcutConfiguration shortcut = settings.shortcutConfiguration;
    shortcut.isEnabled = false;
    setShortcutConfiguration(shortcut);
    setAutomaticSavingEnabled(settings.automaticSavingEnabled);
    // Written at once because savedConfigurationArchive() takes the live value for the saved one;
    // left unwritten, the two could differ.
    m_services.preferences->setValue(settingsKeys::automaticSavingEnabled,
                                     settings.automaticSavingEnabled);
    m_applyingArchiveSettings = false;
}

} // namespace vistrel
