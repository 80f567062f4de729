// Exporting the configuration to an archive file, reading one and importing its content.
#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "core/LocalizedText.h"
#include "model/ErrorMessages.h"
#include "platform/AppFileLocationError.h"

#include <QPointer>

namespace vistrel {

namespace {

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
    return raw ? appTextSizeFromRawValue(*raw).value_or(AppTextSize::standard)
               : AppTextSize::standard;
}

} // namespace

bool AppModel::canUseArchives() const {
    return m_savedConfiguration && !hasUnsavedChanges() && !m_isSavingChanges &&
           !m_isPreparingAppFiles && !m_phase.isBusy() && !m_archiveOperationInProgress &&
           !m_isTerminating;
}

std::optional<ConfigurationArchive> AppModel::savedConfigurationArchive() const {
    if (!m_savedConfiguration)
        return std::nullopt;
    // Automatic saving is stored when switched, so its live value is the saved one.
    return makeConfigurationArchive(
        m_savedConfiguration->profiles,
        archiveSettings(m_settings->savedSettings(), m_automaticSavingEnabled),
        m_savedConfiguration->ruleTemplates.value_or(std::vector<RuleTemplate>{}),
        m_services.clock->now());
}

QCoro::Task<QString> AppModel::archiveEncryptionPassword(bool allowInteraction) {
    if (!m_archiveEncryptionEnabled)
        throw AppFileLocationError(AppFileLocationError::Case::encryptionRequired);
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    std::optional<QString> stored;
    try {
        auto reading = keychain->password(archiveEncryptionAccount, allowInteraction);
        stored = co_await reading;
    } catch (const std::exception&) {
        // Whatever the keyring said, the user can only set the password again.
        stored.reset();
    }
    if (!stored || stored->isEmpty())
        throw ConfigurationArchiveEncryptionError(
            ConfigurationArchiveEncryptionError::Case::keyUnavailable);
    co_return *stored;
}

WordedText AppModel::archiveErrorMessage(const std::exception_ptr& error) const {
    const RemoteProtocol protocol = m_profile.connectionProtocol;
    return WordedText::of(
        [error, protocol](AppLanguage language, const TranslationTables& tables) -> QString {
            try {
                std::rethrow_exception(error);
            } catch (const ConfigurationArchiveEncryptionError& encryption) {
                return encryption.userMessage(false, language, tables).value_or(QString());
            } catch (const ConfigurationArchiveError& archive) {
                return archive.message(language, tables);
            } catch (const AppFileLocationError& location) {
                return location.userMessage(false, language, tables).value_or(QString());
            } catch (...) {
            }
            return userFacingErrorMessage(error, protocol, OperationContext::fileOperation,
                                          language, tables);
        });
}

QCoro::Task<std::optional<std::exception_ptr>>
AppModel::archiveWriteFailure(ConfigurationArchive archive, QUrl destination) {
    const std::shared_ptr<ConfigurationArchiveStore> store = m_services.archiveStore;
    try {
        auto asking = archiveEncryptionPassword(true);
        QString password = co_await asking;
        auto writing =
            store->write(std::move(archive), std::move(destination), std::move(password));
        co_await writing;
    } catch (...) {
        // Wrapped: the task would take a bare exception_ptr for its own failure.
        co_return std::optional(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<bool> AppModel::exportConfiguration(QUrl destination) {
    std::optional<ConfigurationArchive> archive = savedConfigurationArchive();
    if (!canUseArchives() || !archive)
        co_return false;
    QPointer<AppModel> self(this);
    setArchiveOperationInProgress(true);
    auto writing = archiveWriteFailure(std::move(*archive), std::move(destination));
    const std::optional<std::exception_ptr> failure = co_await writing;
    if (!self)
        co_return false;
    if (failure)
        setErrorMessage(archiveErrorMessage(*failure));
    else
        m_badges->recordSafetyNet();
    setArchiveOperationInProgress(false);
    co_return !failure;
}

QCoro::Task<void> AppModel::exportSelectedProfileAndDelete(QUrl destination) {
    if (!canEditProfiles())
        co_return;
    QPointer<AppModel> self(this);
    const SyncProfile exported = m_profile;
    const std::optional<QUuid> exportedID = m_selectedProfileID;
    ConfigurationArchive archive = makeConfigurationArchive(
        {exported}, archiveSettings(m_settings->currentSettings(), m_automaticSavingEnabled), {},
        m_services.clock->now());
    setArchiveOperationInProgress(true);
    auto writing = archiveWriteFailure(std::move(archive), std::move(destination));
    const std::optional<std::exception_ptr> failure = co_await writing;
    if (!self)
        co_return;
    if (failure) {
        setErrorMessage(archiveErrorMessage(*failure));
        setArchiveOperationInProgress(false);
        co_return;
    }
    // An edit made during the write is not in the file: the profile stays.
    if (m_selectedProfileID != exportedID || !(m_profile == exported) || m_phase.isBusy()) {
        setErrorMessage(WordedText::key(Fr::text("Le profil a été exporté mais n’a pas été "
                                                 "supprimé, car il a été modifié pendant "
                                                 "l’exportation.")));
        setArchiveOperationInProgress(false);
        co_return;
    }
    // Profiles can only be deleted while no archive operation runs; the flag is set again
    // until the deletion is on disk.
    setArchiveOperationInProgress(false);
    deleteSelectedProfile();
    setArchiveOperationInProgress(true);
    co_await waitForConfigurationSaves();
    if (!self)
        co_return;
    setArchiveOperationInProgress(false);
}

QCoro::Task<std::optional<ConfigurationArchive>>
AppModel::readArchive(QUrl source, std::optional<QString> password) {
    if (m_phase.isBusy() || m_archiveOperationInProgress || m_isSavingChanges ||
        hasUnsavedChanges() || m_isTerminating || m_isPreparingAppFiles)
        co_return std::nullopt;
    QPointer<AppModel> self(this);
    const std::shared_ptr<ConfigurationArchiveStore> store = m_services.archiveStore;
    setArchiveOperationInProgress(true);
    setArchiveImportNeedsPassword(false);
    setArchiveImportError(std::nullopt);
    const bool passwordGiven = password.has_value();
    std::optional<ConfigurationArchive> archive;
    std::exception_ptr failure;
    try {
        auto reading = store->read(std::move(source), std::move(password));
        archive = co_await reading;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    if (failure) {
        bool needsPassword = false;
        try {
            std::rethrow_exception(failure);
        } catch (const ConfigurationArchiveEncryptionError& encryption) {
            needsPassword = encryption.errorCase() ==
                            ConfigurationArchiveEncryptionError::Case::passwordRequired;
        } catch (...) {
        }
        if (needsPassword)
            setArchiveImportNeedsPassword(true);
        else if (passwordGiven)
            setArchiveImportError(archiveErrorMessage(failure));
        else
            setErrorMessage(archiveErrorMessage(failure));
    }
    setArchiveOperationInProgress(false);
    co_return archive;
}

void AppModel::importArchive(const ConfigurationArchive& archive, bool includeSettings) {
    if (m_phase.isBusy() || m_archiveOperationInProgress || m_isSavingChanges ||
        m_isPreparingAppFiles || m_configurationLoadFailed || hasUnsavedChanges() ||
        m_isTerminating)
        return;
    std::vector<SyncProfile> imported;
    try {
        imported = importedProfiles(archive);
    } catch (...) {
        setErrorMessage(archiveErrorMessage(std::current_exception()));
        return;
    }
    commitProfileDraft();
    if (m_profiles.size() + imported.size() > std::size_t(maximumArchiveProfileCount)) {
        setErrorMessage(ConfigurationArchiveError(ConfigurationArchiveError::Case::profileLimit)
                            .message(m_appLanguage));
        return;
    }
    std::vector<SyncProfile> profiles = m_profiles;
    profiles.insert(profiles.end(), imported.begin(), imported.end());
    setProfiles(std::move(profiles));
    if (archive.ruleTemplates)
        m_rules->replaceRuleTemplates(
            mergedRuleTemplates(m_rules->ruleTemplates(), *archive.ruleTemplates));
    if (!hasSelectedProfile() && !imported.empty()) {
        loadSelectedProfile(imported.front().id);
        resetForSelectedProfile();
    }
    if (includeSettings)
        applyArchiveSettings(archive.settings);
    noteConfigurationChange();
}

bool AppModel::takeArchiveImportRequest() {
    if (!m_archiveImportRequest)
        return false;
    setArchiveImportRequest(std::nullopt);
    return true;
}

void AppModel::applyArchiveSettings(const ArchiveSettings& settings) {
    m_applyingArchiveSettings = true;
    EditableSettings applied;
    applied.keepRunningWhenWindowClosed = settings.continuesInBackground.value_or(true);
    applied.transferNotificationsEnabled = settings.notificationsEnabled.value_or(true);
    applied.appTextSize = importedTextSize(settings.textSizeRawValue);
    applied.appAppearance = settings.appearanceRawValue
                                ? appAppearanceFromRawValue(*settings.appearanceRawValue)
                                      .value_or(AppAppearance::system)
                                : AppAppearance::system;
    applied.combinedTransferEnabled = settings.combinedTransferEnabled;
    // Absent, they stand for the defaults: transfer on a double press, no confirmation,
    // relative paths kept, blue folders.
    applied.manualTransferSettings =
        settings.archivedManualTransferSettings.value_or(ManualTransferSettings{});
    // A key combination from another computer may clash with one in use here: the user
    // switches it on after checking it, as the import preview says.
    applied.shortcutConfiguration = settings.shortcutConfiguration;
    applied.shortcutConfiguration.isEnabled = false;
    setAppLanguage(appLanguageFromStoredValue(settings.languageRawValue));
    refreshStatusHint();
    m_settings->applySettings(applied);
    setAutomaticSavingEnabled(settings.automaticSavingEnabled);
    m_services.preferences->setValue(settingsKeys::automaticSavingEnabled,
                                     settings.automaticSavingEnabled);
    m_applyingArchiveSettings = false;
}

} // namespace vistrel
