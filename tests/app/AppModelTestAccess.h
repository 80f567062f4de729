/*
 * Lets tests put an AppModel into a chosen state by calling its setters, and those of the feature
 * models it owns, from outside. Macros generate one forwarding method per property, or two where a
 * message can be given as text or as words. Plain setters take their parameter types from the
 * models, so a type changed there needs no change here. The setters run as they do in the
 * application, with whatever they store or start. A few methods go further: they reset the profile
 * state, close a report, or edit one planned change and announce it.
 */
#pragma once

#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "app/FeedbackModel.h"
#include "app/UpdatesModel.h"

#include <utility>

namespace vistrel {

namespace detail {
// Declared but never defined, so a setter whose shape the specialisation below does not match
// stops the build instead of getting a wrong parameter type.
template <class Setter>
struct SetterValue;
// Matches a non-const member function that returns void and takes one argument, and keeps the
// argument type exactly, references included: a setter taking const T& gives const T&, one taking
// T gives T. A setter that returned a value, took two arguments or was noexcept would not match,
// since noexcept is part of a function's type from C++17 on.
template <class Owner, class Value>
struct SetterValue<void (Owner::*)(Value)> {
    using type = Value;
};
} // namespace detail

// The model's state set directly, as its own operations would have left it, so a test can
// start from the state it examines. Everything else changes the model through its commands;
// this is the one way around them and lives only in the tests.
struct AppModelTestAccess {
    // Holds only a reference, so it is cheap to make for a single call, as in
    // AppModelTestAccess(model).setPhase(value).
    explicit AppModelTestAccess(AppModel& model)
        : m_model(model) {}

// Each use expands to a complete method, which is why the list below has no semicolons:
// VISTREL_TEST_SETTER(Phase) becomes setPhase(value), with the parameter type of
// AppModel::setPhase. Taking the setter's address works only while the name has a single overload;
// with two, decltype could not choose and the build would fail. The macros are undefined after
// their last use, so they do not leak into the tests that include this header.
#define VISTREL_TEST_SETTER(Name)                                                                  \
    void set##Name(detail::SetterValue<decltype(&AppModel::set##Name)>::type value) {              \
        m_model.set##Name(std::move(value));                                                       \
    }
// The state of a feature model the application model owns, reached through it.
#define VISTREL_TEST_FEATURE_SETTER(feature, Feature, Name)                                        \
    void set##Name(detail::SetterValue<decltype(&Feature::set##Name)>::type value) {               \
        m_model.feature().set##Name(std::move(value));                                             \
    }
// The rules model's, which many tests set.
#define VISTREL_RULES_TEST_SETTER(Name) VISTREL_TEST_FEATURE_SETTER(rules, RulesFeatureModel, Name)
// A message's setters: its text as it stands, or its words, worded in the model's language.
#define VISTREL_TEST_WORDED_SETTER(Name)                                                           \
    void set##Name(std::optional<QString> value) {                                                 \
        m_model.set##Name(std::move(value));                                                       \
    }                                                                                              \
    void set##Name(WordedText words) {                                                             \
        m_model.set##Name(std::move(words));                                                       \
    }
// The archives model's.
#define VISTREL_ARCHIVES_TEST_SETTER(Name)                                                         \
    VISTREL_TEST_FEATURE_SETTER(archives, ArchivesFeatureModel, Name)
// A setter that accepts either text or words is an overloaded name, so SetterValue cannot find its
// type and both parameter types are spelled out. The text form is optional: std::nullopt stands
// for no message. VISTREL_TEST_WORDED_SETTER cannot be reused, because it calls the application
// model itself and not archives().
#define VISTREL_ARCHIVES_TEST_WORDED_SETTER(Name)                                                  \
    void set##Name(std::optional<QString> value) {                                                 \
        m_model.archives().set##Name(std::move(value));                                            \
    }                                                                                              \
    void set##Name(WordedText words) {                                                             \
        m_model.archives().set##Name(std::move(words));                                            \
    }
    // The plain archive macro expands in two steps: BackupRevision gives
    // VISTREL_TEST_FEATURE_SETTER(archives, ArchivesFeatureModel, BackupRevision), which gives a
    // setBackupRevision that calls m_model.archives().setBackupRevision. The methods for all the
    // models share this one struct, so a property name used by two models with the same parameter
    // type would be defined twice and not compile. A new property belongs under the macro of the
    // model that has its setter.
    VISTREL_ARCHIVES_TEST_SETTER(ArchiveEncryptionEnabled)
    VISTREL_ARCHIVES_TEST_WORDED_SETTER(ArchiveEncryptionError)
    VISTREL_ARCHIVES_TEST_WORDED_SETTER(ArchiveImportError)
    VISTREL_ARCHIVES_TEST_SETTER(ArchiveImportNeedsPassword)
    VISTREL_ARCHIVES_TEST_SETTER(ArchiveImportRequest)
    VISTREL_ARCHIVES_TEST_SETTER(ArchiveOperationInProgress)
    VISTREL_ARCHIVES_TEST_SETTER(BackupEnabledState)
    VISTREL_ARCHIVES_TEST_WORDED_SETTER(BackupError)
    VISTREL_ARCHIVES_TEST_SETTER(BackupFolderName)
    VISTREL_ARCHIVES_TEST_SETTER(BackupFolderPath)
    VISTREL_ARCHIVES_TEST_SETTER(BackupInProgress)
    VISTREL_ARCHIVES_TEST_SETTER(BackupRevision)
    VISTREL_ARCHIVES_TEST_SETTER(LastBackupDate)
    VISTREL_TEST_SETTER(AnalysisProgress)
    VISTREL_TEST_SETTER(AppAppearance)
    VISTREL_TEST_SETTER(AppFilesAuthorized)
    VISTREL_TEST_WORDED_SETTER(AppFilesError)
    VISTREL_TEST_SETTER(AppFilesNeedAuthorization)
    VISTREL_TEST_SETTER(AppFilesRecovered)
    VISTREL_TEST_SETTER(AppFilesRootPath)
    VISTREL_TEST_SETTER(AppLanguage)
    VISTREL_TEST_SETTER(AppTextSize)
    VISTREL_TEST_SETTER(ApplyingArchiveSettings)
    VISTREL_TEST_SETTER(AutoDeploymentReport)
    VISTREL_TEST_SETTER(AutomaticConnectionEnabledState)
    VISTREL_TEST_SETTER(AutomaticSavingEnabled)
    VISTREL_TEST_SETTER(Changes)
    VISTREL_TEST_SETTER(CombinedTransferEnabled)
    VISTREL_TEST_SETTER(ConfigurationLoadFailed)
    VISTREL_TEST_SETTER(ConfigurationNeedsSaving)
    VISTREL_TEST_SETTER(ConfigurationResetID)
    VISTREL_TEST_WORDED_SETTER(ConfigurationResetMessage)
    VISTREL_TEST_SETTER(ConfigurationRevision)
    VISTREL_TEST_WORDED_SETTER(ConnectionErrorMessage)
    VISTREL_TEST_SETTER(ConnectionState)
    VISTREL_TEST_SETTER(CredentialEpochs)
    VISTREL_TEST_SETTER(DefaultProfileID)
    VISTREL_TEST_SETTER(DidCheckStartupNotificationAuthorization)
    VISTREL_TEST_WORDED_SETTER(ErrorMessage)
    VISTREL_TEST_SETTER(ExcludedItems)
    VISTREL_TEST_SETTER(FolderCheck)
    VISTREL_TEST_SETTER(HasStoredPasswordMetadata)
    VISTREL_TEST_SETTER(History)
    VISTREL_TEST_WORDED_SETTER(HistoryClearError)
    VISTREL_TEST_SETTER(IsClearingHistory)
    VISTREL_TEST_SETTER(IsEditingPassword)
    VISTREL_TEST_SETTER(IsLoadingConfiguration)
    VISTREL_TEST_SETTER(IsPreparingAppFiles)
    VISTREL_TEST_SETTER(IsResettingConfiguration)
    VISTREL_TEST_SETTER(IsSavingChanges)
    VISTREL_TEST_SETTER(IsTerminating)
    VISTREL_TEST_SETTER(KeepRunningWhenWindowClosed)
    VISTREL_TEST_SETTER(LastStoredPassword)
    VISTREL_TEST_SETTER(ManualTransferSettings)
    VISTREL_TEST_SETTER(NotificationPermissionRevision)
    VISTREL_TEST_SETTER(PasswordCredentialState)
    VISTREL_TEST_SETTER(PasswordDrafts)
    VISTREL_TEST_SETTER(PasswordInput)
    VISTREL_TEST_SETTER(PendingHostKeyFingerprint)
    VISTREL_TEST_SETTER(PendingPasswordDeletes)
    VISTREL_TEST_SETTER(Phase)
    VISTREL_TEST_SETTER(Profile)
    VISTREL_TEST_SETTER(ProfileNameDraft)
    VISTREL_TEST_SETTER(ProfileStorageNeedsAuthorization)
    VISTREL_TEST_SETTER(Profiles)
    VISTREL_TEST_SETTER(Progress)
    VISTREL_TEST_SETTER(RecoveryLibraryDirectory)
    VISTREL_TEST_SETTER(RememberPasswordState)
    VISTREL_TEST_SETTER(RemoteFindings)
    VISTREL_TEST_SETTER(RemoteHousekeeping)
    VISTREL_TEST_SETTER(RemoteHousekeepingRequest)
    VISTREL_RULES_TEST_SETTER(RuleChange)
    VISTREL_RULES_TEST_SETTER(RuleTemplates)
    VISTREL_TEST_SETTER(SavedAppearance)
    VISTREL_TEST_SETTER(SavedCombinedTransfer)
    VISTREL_TEST_SETTER(SavedConfiguration)
    VISTREL_TEST_SETTER(SavedKeepRunningWhenWindowClosed)
    VISTREL_TEST_SETTER(SavedLanguage)
    VISTREL_TEST_SETTER(SavedManualTransferSettings)
    VISTREL_TEST_SETTER(SavedShortcut)
    VISTREL_TEST_SETTER(SavedTextSize)
    VISTREL_TEST_SETTER(SavedTransferNotificationsEnabled)
    VISTREL_TEST_SETTER(SelectedProfileID)
    VISTREL_RULES_TEST_SETTER(SessionManualDownloadConfirmation)
    VISTREL_RULES_TEST_SETTER(SessionManualUploadConfirmation)
    VISTREL_RULES_TEST_SETTER(SessionPathProtectionOverrides)
    VISTREL_RULES_TEST_SETTER(SessionProtectionRules)
    VISTREL_RULES_TEST_SETTER(SessionSuspensionConfirmationPending)
    VISTREL_RULES_TEST_SETTER(SessionSuspensionEnabled)
    VISTREL_TEST_SETTER(SettingsNeedSaving)
    VISTREL_TEST_SETTER(ShortcutConfiguration)
    VISTREL_TEST_WORDED_SETTER(ShortcutError)
    VISTREL_TEST_SETTER(ShowTransferConfirmation)
    VISTREL_TEST_SETTER(ShowsAnalysisProgress)
    void setStatusDetail(QString value) {
        // The worded macro does not fit here: this text is a plain QString, while the macro would
        // offer an optional, whose std::nullopt has no QString to become.
        m_model.setStatusDetail(std::move(value));
    }
    void setStatusDetail(WordedText words) {
        m_model.setStatusDetail(std::move(words));
    }
    // These go to rules(), while their neighbours go to the application model. This part of the
    // list is ordered by property name and not by owner, so the macro used is the only sign of
    // where a value lives.
    VISTREL_RULES_TEST_SETTER(TemporarilySuspendedRuleIDs)
    VISTREL_RULES_TEST_SETTER(TemporarilyUnlocked)
    VISTREL_TEST_SETTER(TransferFileResults)
    VISTREL_TEST_WORDED_SETTER(TransferNotificationMessage)
    VISTREL_TEST_SETTER(TransferNotificationsEnabled)
    VISTREL_TEST_SETTER(TransferStartedAt)
    VISTREL_RULES_TEST_SETTER(UnseenRulePages)
    VISTREL_TEST_SETTER(VanishedLibraryChosen)
    VISTREL_TEST_SETTER(VanishedLibraryPrompt)

    VISTREL_TEST_FEATURE_SETTER(badges, BadgesModel, BadgeAnnouncement)
    VISTREL_TEST_FEATURE_SETTER(badges, BadgesModel, BadgeProgress)
    VISTREL_TEST_FEATURE_SETTER(badges, BadgesModel, BadgesLoaded)
    VISTREL_TEST_FEATURE_SETTER(badges, BadgesModel, BadgesShownInSheet)
    VISTREL_TEST_FEATURE_SETTER(badges, BadgesModel, LastBadgeSoundAt)
    VISTREL_TEST_FEATURE_SETTER(badges, BadgesModel, PlayBadgeSound)
    VISTREL_TEST_FEATURE_SETTER(badges, BadgesModel, ShowsBadges)
    VISTREL_TEST_FEATURE_SETTER(badges, BadgesModel, UnseenBadges)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudBackupOverride)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudLibraryLost)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudRestore)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudRestoreWaitingDismissed)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudSyncAccount)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudSyncActivation)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudSyncActivity)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudSyncNotice)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, CloudSyncState)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, IsSettingUpCloudAccount)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, ProfileHighlight)
    VISTREL_TEST_FEATURE_SETTER(cloudSync, CloudSyncModel, UserEmptiedProfiles)
    // The account's error as it stands, or its words, worded in the model's language.
    void setCloudAccountError(std::optional<QString> value) {
        // Goes through cloudSync(), so neither worded macro fits: one calls the application model
        // directly and the other goes through archives().
        m_model.cloudSync().setCloudAccountError(std::move(value));
    }
    void setCloudAccountError(WordedText words) {
        m_model.cloudSync().setCloudAccountError(std::move(words));
    }
    // A setter can have effects at once. On the updates model, setAutomaticUpdateCheck(true)
    // stores the choice and starts a check if one is due, so a test that depends on whether a
    // fetch happens must set LastUpdateAttempt and LastUpdateCheck before it.
    VISTREL_TEST_FEATURE_SETTER(feedback, FeedbackModel, ErrorShownWhileSending)
    VISTREL_TEST_FEATURE_SETTER(feedback, FeedbackModel, FeedbackDraft)
    VISTREL_TEST_FEATURE_SETTER(feedback, FeedbackModel, FeedbackImageMessage)
    VISTREL_TEST_FEATURE_SETTER(feedback, FeedbackModel, FeedbackImagesInPreparation)
    VISTREL_TEST_FEATURE_SETTER(feedback, FeedbackModel, FeedbackResult)
    VISTREL_TEST_FEATURE_SETTER(feedback, FeedbackModel, IsSendingFeedback)
    VISTREL_TEST_FEATURE_SETTER(feedback, FeedbackModel, LastShownErrorMessage)
    VISTREL_TEST_FEATURE_SETTER(feedback, FeedbackModel, ShowsFeedback)
    VISTREL_TEST_FEATURE_SETTER(updates, UpdatesModel, AutomaticUpdateCheck)
    VISTREL_TEST_FEATURE_SETTER(updates, UpdatesModel, AvailableUpdate)
    VISTREL_TEST_FEATURE_SETTER(updates, UpdatesModel, IsCheckingForUpdates)
    VISTREL_TEST_FEATURE_SETTER(updates, UpdatesModel, LastUpdateAttempt)
    VISTREL_TEST_FEATURE_SETTER(updates, UpdatesModel, LastUpdateCheck)
    VISTREL_TEST_FEATURE_SETTER(updates, UpdatesModel, UpdateNotice)
#undef VISTREL_TEST_SETTER
#undef VISTREL_RULES_TEST_SETTER
#undef VISTREL_TEST_WORDED_SETTER
#undef VISTREL_TEST_FEATURE_SETTER
#undef VISTREL_ARCHIVES_TEST_SETTER
#undef VISTREL_ARCHIVES_TEST_WORDED_SETTER

    // What choosing another profile does to the state of the last one.
    void resetForSelectedProfile() {
        // Forwards to the model instead of clearing fields here, so a field added to the model's
        // reset is covered without a change to this struct.
        m_model.resetForSelectedProfile();
    }

    // What the end of a transfer run does to its report.
    void closeAutoDeploymentReport() {
        m_model.closeAutoDeploymentReport();
    }

    // One change of the plan edited in place (its selection or its conflict) and announced,
    // as the model's commands announce theirs.
    template <class Edit>
    void editChange(std::size_t position, Edit&& edit) {
        // The plan is edited first, so that whoever reacts to the announcement reads the new
        // selection or conflict. The position goes to both calls without a check here, so it must
        // be the index of a change already in the plan.
        m_model.m_plan.edit(position, std::forward<Edit>(edit));
        // The list holds one position: an edit at 2 is announced as {2}. The conversion is written
        // out because a brace list does not accept an implicit narrowing from the unsigned
        // std::size_t to qsizetype. Without this call the plan would hold the edit while nobody
        // had been told of it.
        m_model.announceUpdatedChanges({qsizetype(position)});
    }

private:
    // Not owned: the model must outlive this object. A test that replaces its model needs a new
    // access object, since this reference would still point at the destroyed one.
    AppModel& m_model;
};

} // namespace vistrel
