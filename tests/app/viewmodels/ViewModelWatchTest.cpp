// Every view model of the window alive on one model while each command of the model runs once:
// the bindings' watch check (on in these builds) stops the program, naming the view model, when
// a command changes what one of them shows through a signal it does not watch.
#include "app/LocalAnalysis.h"
#include "app/RulesTestFixture.h"
#include "app/viewmodels/SessionProtectionsViewModel.h"
#include "app/viewmodels/ShellViewModel.h"
#include "app/viewmodels/StatusViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "app/viewmodels/ViewModelWatchCheck.h"
#include "local/files/LocalIO.h"
#include "model/RuleApplication.h"
#include "support/EventLoopTurn.h"
#include "support/WaitUntil.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LocalAnalysis;

// The window's view models, each as its screen makes it, and the session browser the session
// page opens.
struct EveryViewModel {
    explicit EveryViewModel(AppModel& model)
        : factory(model) {
        new ShellViewModel(model, &screens);
        new StatusViewModel(model, &screens);
        factory.deployment(&screens);
        factory.connectionStatus(&screens);
        factory.deploymentPaths(&screens);
        factory.archives(&screens);
        factory.deploymentErrors(&screens);
        factory.remoteHousekeeping(&screens);
        factory.history(&screens);
        factory.rules(&screens);
        factory.ruleTemplates(&screens);
        factory.exclusions(&screens);
        factory.sessionProtections(&screens)->makeBrowser(&screens);
        factory.manualDeployment(&screens);
        factory.manualSheets(&screens);
        factory.manualQueue(&screens);
        factory.remoteEditing(&screens);
        factory.manualTransferSettings(&screens);
        factory.profileEditor(&screens);
        factory.badgeBanner(&screens);
        factory.badges(&screens);
        factory.feedback(&screens);
        factory.sync(&screens);
        factory.cloudBanners(&screens);
        factory.settings(&screens);
        factory.saveChanges(&screens);
        factory.prompts(&screens);
        factory.transferConfirmation(&screens);
    }

    QObject screens;
    ViewModelFactory factory;
};

// A model editing a local-target profile over real folders with one file to publish, and
// every view model following it.
struct WatchedModel {
    LocalAnalysis analysis;
    AppModel& model = *analysis.model;
    EveryViewModel viewModels{model};

    WatchedModel() {
        testing::writeBytes(analysis.source() + QStringLiteral("/index.html"), "<html></html>");
    }

    // Until the operation, the work on the workers and what the event loop holds have ended;
    // the watch checks run on the way.
    void settle() {
        for (int round = 0; round < 4; ++round) {
            analysis.settle();
            analysis.fakes.services.workers->waitForDone();
            analysis.fakes.services.localIO->waitForDone();
            testing::processEventsAndDeletions();
        }
    }

    const SyncProfile& profile() const { return model.profile(); }
    QString exclusionID(const QString& pattern) const {
        for (const ExclusionRule& rule : profile().exclusionRules)
            if (rule.pattern == pattern)
                return rule.id;
        return {};
    }
};

SyncChange conflictingChange() {
    SyncChange change{QStringLiteral("index.html"), ChangeAction::modify};
    change.local = FileSnapshot{change.relativePath, 13};
    change.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    return change;
}

void givePlanWithConflict(WatchedModel& w) {
    AppModelTestAccess(w.model).setChanges({conflictingChange()});
    AppModelTestAccess(w.model).setPhase(AppPhase::Kind::awaitingConfirmation);
}

void analyseTheSource(WatchedModel& w) {
    w.analysis.analyse(false);
}

// Archives and versions are made of the saved configuration, encrypted.
void saveWithArchivePassword(WatchedModel& w) {
    const QString password = QStringLiteral("correct horse battery");
    testing::waitFor(w.model.archives().enableArchiveEncryption(password, password));
    w.model.saveChanges();
    w.settle();
}

// A signal of the model or of one of the feature models it owns.
struct WatchedSignal {
    QMetaMethod method;
    std::function<QObject&(AppModel&)> source;
};

template <class Source, class... Arguments>
WatchedSignal watchedSignal(void (Source::*signal)(Arguments...)) {
    return {QMetaMethod::fromSignal(signal),
            [](AppModel& model) -> QObject& { return testing::signalSource<Source>(model); }};
}

// One command of the model, the state it starts from, and a signal it must send, which shows
// that the row is a change and not a refusal.
struct ModelCommand {
    const char* name;
    WatchedSignal sends;
    std::function<void(WatchedModel&)> arrange;
    std::function<void(WatchedModel&)> run;
};

const std::vector<ModelCommand>& modelCommands() {
    static const std::vector<ModelCommand> commands{
        // The shell and navigation.
        {"selectSection",
         watchedSignal(&AppModel::selectedSectionChanged),
         {},
         [](WatchedModel& w) { w.model.selectSection(AppSection::settings); }},
        {"selectProfilePage",
         watchedSignal(&AppModel::selectedProfilePageChanged),
         {},
         [](WatchedModel& w) { w.model.selectProfilePage(ProfilePage::exclusions); }},
        {"selectSettingsPage",
         watchedSignal(&AppModel::selectedSettingsPageChanged),
         {},
         [](WatchedModel& w) { w.model.selectSettingsPage(SettingsPage::data); }},
        {"openSettings",
         watchedSignal(&AppModel::selectedSectionChanged),
         {},
         [](WatchedModel& w) { w.model.openSettings(SettingsPage::quickAccess); }},
        {"beginQuitting",
         watchedSignal(&AppModel::isTerminatingChanged),
         {},
         [](WatchedModel& w) { w.model.beginQuitting(); }},
        {"cancelQuitting", watchedSignal(&AppModel::isTerminatingChanged),
         [](WatchedModel& w) { w.model.beginQuitting(); },
         [](WatchedModel& w) { w.model.cancelQuitting(); }},
        {"dismissError", watchedSignal(&AppModel::errorMessageChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setErrorMessage(QStringLiteral("Refusé."));
         },
         [](WatchedModel& w) {
             w.model.dismissError(QStringLiteral("Refusé."), ErrorSource::application);
         }},
        {"showStartFileMessage",
         watchedSignal(&AppModel::errorMessageChanged),
         {},
         [](WatchedModel& w) {
             w.model.showStartFileMessage(WordedText::verbatim(QStringLiteral("Mis de côté.")));
         }},
        {"announceAvailableUpdate", watchedSignal(&UpdatesModel::updateNoticeChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setAvailableUpdate(QStringLiteral("9.0"));
         },
         [](WatchedModel& w) { w.model.updates().announceAvailableUpdate(); }},
        {"dismissUpdateNotice", watchedSignal(&UpdatesModel::updateNoticeChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setUpdateNotice(UpdateNotice::failed());
         },
         [](WatchedModel& w) { w.model.updates().dismissUpdateNotice(); }},
        {"reportShortcutFailure",
         watchedSignal(&SettingsFeatureModel::shortcutErrorChanged),
         {},
         [](WatchedModel& w) {
             w.model.settings().reportShortcutFailure(QStringLiteral("Pris."));
         }},
        {"showStatusDetail",
         watchedSignal(&AppModel::statusDetailChanged),
         {},
         [](WatchedModel& w) {
             w.model.showStatusDetail(WordedText::verbatim(QStringLiteral("Copie…")));
         }},
        {"dismissVanishedLibraryPrompt", watchedSignal(&AppModel::vanishedLibraryPromptChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setVanishedLibraryPrompt(
                 VanishedLibraryPrompt{QUuid::createUuid(), w.analysis.appFiles()});
         },
         [](WatchedModel& w) { w.model.dismissVanishedLibraryPrompt(); }},
        {"closeTransferConfirmation", watchedSignal(&AppModel::showTransferConfirmationChanged),
         [](WatchedModel& w) { AppModelTestAccess(w.model).setShowTransferConfirmation(true); },
         [](WatchedModel& w) { w.model.closeTransferConfirmation(); }},
        {"resetProgress", watchedSignal(&AppModel::showsAnalysisProgressChanged), analyseTheSource,
         [](WatchedModel& w) { w.model.resetProgress(); }},

        // Badges.
        {"openBadge",
         watchedSignal(&BadgesModel::showsBadgesChanged),
         {},
         [](WatchedModel& w) { w.model.badges().openBadge(std::nullopt); }},
        {"selectBadge", watchedSignal(&BadgesModel::selectedBadgeChanged),
         [](WatchedModel& w) { w.model.badges().openBadge(std::nullopt); },
         [](WatchedModel& w) { w.model.badges().selectBadge(Badge::firstDeployment); }},
        {"closeBadges", watchedSignal(&BadgesModel::showsBadgesChanged),
         [](WatchedModel& w) { w.model.badges().openBadge(std::nullopt); },
         [](WatchedModel& w) { w.model.badges().closeBadges(); }},
        {"dismissBadgeAnnouncement", watchedSignal(&BadgesModel::badgeAnnouncementChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setBadgeAnnouncement(Badge::firstProtection);
         },
         [](WatchedModel& w) { w.model.badges().dismissBadgeAnnouncement(); }},
        {"recordSafetyNet", watchedSignal(&BadgesModel::badgeProgressChanged),
         [](WatchedModel& w) { w.model.loadBadges(); },
         [](WatchedModel& w) { w.model.badges().recordSafetyNet(); }},

        {"recordPlanReviewed", watchedSignal(&BadgesModel::badgeProgressChanged),
         [](WatchedModel& w) { w.model.loadBadges(); },
         [](WatchedModel& w) { w.model.badges().recordPlanReviewed(); }},
        {"recordQuickLaunch", watchedSignal(&BadgesModel::badgeProgressChanged),
         [](WatchedModel& w) { w.model.loadBadges(); },
         [](WatchedModel& w) { w.model.badges().recordQuickLaunch(); }},
        {"markShownBadgesSeen", watchedSignal(&BadgesModel::unseenBadgesChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setUnseenBadges({Badge::firstDeployment, Badge::month1});
             AppModelTestAccess(w.model).setBadgesShownInSheet({Badge::firstDeployment});
         },
         [](WatchedModel& w) { w.model.badges().markShownBadgesSeen(); }},

        // The settings.
        {"setCombinedTransfer",
         watchedSignal(&AppModel::profileChanged),
         {},
         [](WatchedModel& w) {
             w.model.setCombinedTransfer(!w.model.isCombinedTransferEnabled());
         }},
        {"setTransfersWithoutConfirmation", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) { w.model.setCombinedTransfer(false); },
         [](WatchedModel& w) {
             w.model.setTransfersWithoutConfirmation(!w.model.transfersWithoutConfirmation());
         }},
        {"setAutoRemoteConflictPolicy",
         watchedSignal(&AppModel::profileChanged),
         {},
         [](WatchedModel& w) {
             w.model.setAutoRemoteConflictPolicy(w.model.autoRemoteConflictPolicy() ==
                                                         AutoRemoteConflictPolicy::ask
                                                     ? AutoRemoteConflictPolicy::local
                                                     : AutoRemoteConflictPolicy::ask);
         }},
        {"setAutomaticSaving",
         watchedSignal(&AppModel::automaticSavingEnabledChanged),
         {},
         [](WatchedModel& w) { w.model.setAutomaticSaving(!w.model.automaticSavingEnabled()); }},
        {"updateTransferNotifications",
         watchedSignal(&SettingsFeatureModel::transferNotificationsEnabledChanged),
         {},
         [](WatchedModel& w) {
             testing::waitFor(w.model.settings().updateTransferNotifications(
                 !w.model.settings().transferNotificationsEnabled()));
         }},
        {"chooseAppearance",
         watchedSignal(&SettingsFeatureModel::appAppearanceChanged),
         {},
         [](WatchedModel& w) { w.model.settings().chooseAppearance(AppAppearance::dark); }},
        {"chooseFolderColor",
         watchedSignal(&SettingsFeatureModel::manualTransferSettingsChanged),
         {},
         [](WatchedModel& w) {
             w.model.settings().chooseFolderColor(
                 w.model.settings().manualTransferSettings().folderColor ==
                         ManualFolderColor::macOSBlue
                     ? ManualFolderColor::windowsYellow
                     : ManualFolderColor::macOSBlue);
         }},
        {"chooseTextSize",
         watchedSignal(&SettingsFeatureModel::appTextSizeChanged),
         {},
         [](WatchedModel& w) { w.model.settings().chooseTextSize(AppTextSize::large); }},
        {"chooseLanguage",
         watchedSignal(&AppModel::appLanguageChanged),
         {},
         [](WatchedModel& w) { w.model.chooseLanguage(AppLanguage::italian); }},
        {"chooseKeepRunningWhenWindowClosed",
         watchedSignal(&SettingsFeatureModel::keepRunningWhenWindowClosedChanged),
         {},
         [](WatchedModel& w) {
             w.model.settings().chooseKeepRunningWhenWindowClosed(
                 !w.model.settings().keepRunningWhenWindowClosed());
         }},
        {"chooseShortcut",
         watchedSignal(&SettingsFeatureModel::shortcutConfigurationChanged),
         {},
         [](WatchedModel& w) {
             ShortcutConfiguration shortcut = w.model.settings().shortcutConfiguration();
             shortcut.key = u'K';
             w.model.settings().chooseShortcut(shortcut);
         }},
        {"chooseAutomaticUpdateCheck",
         watchedSignal(&UpdatesModel::automaticUpdateCheckChanged),
         {},
         [](WatchedModel& w) {
             w.model.chooseAutomaticUpdateCheck(!w.model.updates().automaticUpdateCheck());
         }},
        {"chooseAutomaticUploadOfEdits",
         watchedSignal(&AppModel::fileOpeningPreferencesChanged),
         {},
         [](WatchedModel& w) {
             w.model.chooseAutomaticUploadOfEdits(
                 !w.model.fileOpeningPreferences().automaticallyUploadEdits());
         }},
        {"updateManualTransferSettings",
         watchedSignal(&SettingsFeatureModel::manualTransferSettingsChanged),
         {},
         [](WatchedModel& w) {
             w.model.settings().updateManualTransferSettings(
                 SettingsFeatureModel::ManualTransferField::preserveRelativePaths,
                 !w.model.settings().manualTransferSettings().preserveRelativePaths);
         }},
        {"checkForUpdates", watchedSignal(&UpdatesModel::lastUpdateCheckChanged),
         [](WatchedModel& w) { w.analysis.fakes.published = QStringLiteral("9.0"); },
         [](WatchedModel& w) { w.model.updates().checkForUpdates(true); }},

        // Feedback.
        {"presentFeedback",
         watchedSignal(&FeedbackModel::showsFeedbackChanged),
         {},
         [](WatchedModel& w) { w.model.feedback().presentFeedback(); }},
        {"dismissFeedback", watchedSignal(&FeedbackModel::showsFeedbackChanged),
         [](WatchedModel& w) { w.model.feedback().presentFeedback(); },
         [](WatchedModel& w) { w.model.feedback().dismissFeedback(); }},
        {"setFeedbackKind",
         watchedSignal(&FeedbackModel::feedbackDraftChanged),
         {},
         [](WatchedModel& w) { w.model.feedback().setFeedbackKind(FeedbackKind::idea); }},
        {"setFeedbackMessage",
         watchedSignal(&FeedbackModel::feedbackDraftChanged),
         {},
         [](WatchedModel& w) { w.model.feedback().setFeedbackMessage(QStringLiteral("Bonjour")); }},
        {"setFeedbackEmail",
         watchedSignal(&FeedbackModel::feedbackDraftChanged),
         {},
         [](WatchedModel& w) {
             w.model.feedback().setFeedbackEmail(QStringLiteral("ada@example.org"));
         }},
        {"setFeedbackIncludesLastError", watchedSignal(&FeedbackModel::feedbackDraftChanged),
         [](WatchedModel& w) { w.model.rememberShownError(QStringLiteral("Refusé.")); },
         [](WatchedModel& w) {
             w.model.feedback().setFeedbackIncludesLastError(
                 !w.model.feedback().feedbackDraft().includesLastError);
         }},
        {"rememberShownError",
         watchedSignal(&FeedbackModel::lastShownErrorMessageChanged),
         {},
         [](WatchedModel& w) { w.model.rememberShownError(QStringLiteral("Refusé.")); }},
        {"resetFeedbackDraft", watchedSignal(&FeedbackModel::feedbackDraftChanged),
         [](WatchedModel& w) { w.model.feedback().setFeedbackMessage(QStringLiteral("Bonjour")); },
         [](WatchedModel& w) { w.model.feedback().resetFeedbackDraft(); }},

        // The profile list and the edited profile.
        {"createProfile",
         watchedSignal(&AppModel::profilesChanged),
         {},
         [](WatchedModel& w) { w.model.createProfile(); }},
        {"duplicateSelectedProfile",
         watchedSignal(&AppModel::profilesChanged),
         {},
         [](WatchedModel& w) { testing::waitFor(w.model.duplicateSelectedProfile()); }},
        {"deleteSelectedProfile",
         watchedSignal(&AppModel::profilesChanged),
         {},
         [](WatchedModel& w) { w.model.deleteSelectedProfile(); }},
        {"selectProfile", watchedSignal(&AppModel::selectedProfileIDChanged),
         [](WatchedModel& w) { w.model.createProfile(); },
         [](WatchedModel& w) { w.model.selectProfile(w.model.profiles().front().id); }},
        {"editProfileName",
         watchedSignal(&AppModel::profileNameDraftChanged),
         {},
         [](WatchedModel& w) { w.model.editProfileName(QStringLiteral("Vitrine")); }},
        {"renameSelectedProfile", watchedSignal(&AppModel::profilesChanged),
         [](WatchedModel& w) { w.model.editProfileName(QStringLiteral("Vitrine")); },
         [](WatchedModel& w) { w.model.renameSelectedProfile(); }},
        {"setDefaultProfile",
         watchedSignal(&AppModel::defaultProfileIDChanged),
         {},
         [](WatchedModel& w) { w.model.setDefaultProfile(w.profile().id); }},
        {"setAutomaticConnectionEnabled",
         watchedSignal(&AppModel::automaticConnectionEnabledChanged),
         {},
         [](WatchedModel& w) {
             w.model.setAutomaticConnectionEnabled(!w.model.automaticConnectionEnabled());
         }},
        {"setManualConfirmation",
         watchedSignal(&AppModel::profileChanged),
         {},
         [](WatchedModel& w) {
             w.model.setManualConfirmation(!w.profile().confirmManualUpload, false);
         }},
        {"setSessionManualConfirmation",
         watchedSignal(&RulesFeatureModel::sessionManualDownloadConfirmationChanged),
         {},
         [](WatchedModel& w) { w.model.rules().setSessionManualConfirmation(false, true); }},
        {"clearSessionManualConfirmations",
         watchedSignal(&RulesFeatureModel::sessionManualUploadConfirmationChanged),
         [](WatchedModel& w) { w.model.rules().setSessionManualConfirmation(false, false); },
         [](WatchedModel& w) { w.model.rules().clearSessionManualConfirmations(); }},

        // Saving, the reset, archives and the application folder.
        {"loadConfiguration", watchedSignal(&AppModel::isLoadingConfigurationChanged),
         [](WatchedModel& w) {
             // The desktop says after a second that it shows no notifications: the load ends
             // in a turn of its own, after that answer.
             w.analysis.fakes.notifications->answer = NotificationAuthorization::unavailable;
             w.analysis.fakes.notifications->answerDelay = 1;
         },
         [](WatchedModel& w) {
             const int asked = w.analysis.fakes.notifications->requests;
             QCoro::Task<void> loading = w.model.loadConfiguration(false);
             // The load reaches the question after the library, the history, the keyring and
             // the earlier configurations, on threads of their own: the clock moves once it
             // is asked, or the answer would wait for a second that never comes.
             ASSERT_TRUE(testing::waitUntil([&] {
                 w.settle();
                 return w.analysis.fakes.notifications->requests > asked;
             }));
             w.analysis.fakes.clock->advance(1);
             testing::waitFor(std::move(loading));
         }},
        {"saveChanges", watchedSignal(&AppModel::configurationNeedsSavingChanged),
         [](WatchedModel& w) {
             w.model.setAutomaticSaving(false);
             w.model.setCombinedTransfer(!w.model.isCombinedTransferEnabled());
         },
         [](WatchedModel& w) { w.model.saveChanges(); }},
        {"saveChanges of a new password behind a stored one, a second save queued",
         watchedSignal(&AppModel::lastStoredPasswordChanged),
         [](WatchedModel& w) {
             w.model.setAutomaticSaving(false);
             w.model.changeProtocol(RemoteProtocol::sftp);
             if (!w.model.rememberPassword())
                 w.model.setRememberPassword(true);
             w.model.setTypedPassword(QStringLiteral("former"));
             w.model.saveChanges();
             w.settle();
             w.model.setTypedPassword(QStringLiteral("secret"));
         },
         [](WatchedModel& w) {
             // The first save stores the password with flags already set, and the second
             // keeps the saving on.
             w.model.saveChanges();
             w.model.setCombinedTransfer(!w.model.isCombinedTransferEnabled());
             w.model.saveChanges();
         }},
        {"resetConfiguration",
         watchedSignal(&AppModel::isResettingConfigurationChanged),
         {},
         [](WatchedModel& w) { testing::waitFor(w.model.resetConfiguration(true, true)); }},
        {"enableArchiveEncryption",
         watchedSignal(&ArchivesFeatureModel::archiveEncryptionEnabledChanged),
         {},
         [](WatchedModel& w) {
             const QString password = QStringLiteral("correct horse battery");
             testing::waitFor(w.model.archives().enableArchiveEncryption(password, password));
         }},
        {"setBackupEnabled",
         watchedSignal(&ArchivesFeatureModel::backupEnabledChanged),
         {},
         [](WatchedModel& w) {
             w.model.archives().setBackupEnabled(!w.model.archives().backupEnabled());
         }},
        {"exportConfiguration",
         watchedSignal(&ArchivesFeatureModel::archiveOperationInProgressChanged),
         saveWithArchivePassword,
         [](WatchedModel& w) {
             testing::waitFor(w.model.archives().exportConfiguration(QUrl::fromLocalFile(
                 w.analysis.folder.path() + QStringLiteral("/Vistrel.vistrel"))));
         }},
        {"importArchive", watchedSignal(&AppModel::profilesChanged), saveWithArchivePassword,
         [](WatchedModel& w) {
             w.model.archives().importArchive(*w.model.savedConfigurationArchive(), false);
         }},
        {"exportSelectedProfileAndDelete", watchedSignal(&AppModel::profilesChanged),
         saveWithArchivePassword,
         [](WatchedModel& w) {
             testing::waitFor(w.model.archives().exportSelectedProfileAndDelete(
                 QUrl::fromLocalFile(w.analysis.folder.path() + QStringLiteral("/Site.vistrel"))));
         }},
        {"takeArchiveImportRequest",
         watchedSignal(&ArchivesFeatureModel::archiveImportRequestChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setArchiveImportRequest(QUuid::createUuid());
         },
         [](WatchedModel& w) { w.model.archives().takeArchiveImportRequest(); }},
        {"backUpNow", watchedSignal(&ArchivesFeatureModel::backupInProgressChanged),
         [](WatchedModel& w) {
             saveWithArchivePassword(w);
             if (!w.model.archives().backupEnabled())
                 w.model.archives().setBackupEnabled(true);
             w.settle();
         },
         [](WatchedModel& w) { w.model.archives().backUpNow(); }},
        {"relocateAppFiles",
         watchedSignal(&AppModel::appFilesRootPathChanged),
         {},
         [](WatchedModel& w) {
             const QString chosen = w.analysis.folder.path() + QStringLiteral("/elsewhere");
             QDir().mkpath(chosen);
             testing::waitFor(w.model.relocateAppFiles(chosen));
         }},
        {"dismissAppFilesError", watchedSignal(&AppModel::appFilesErrorChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setAppFilesError(QStringLiteral("Plein."));
         },
         [](WatchedModel& w) { w.model.dismissAppFilesError(QStringLiteral("Plein.")); }},

        // The connection.
        {"applyTypedSourcePath", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) { QDir().mkpath(w.analysis.source() + QStringLiteral("/pages")); },
         [](WatchedModel& w) {
             const std::shared_ptr<TaskHandle> applying =
                 w.model.applyTypedSourcePath(w.analysis.source() + QStringLiteral("/pages"));
             ASSERT_TRUE(applying);
             testing::waitFor(applying->wait());
         }},
        {"testConnection",
         watchedSignal(&AppModel::connectionStateChanged),
         {},
         [](WatchedModel& w) { w.model.testConnection(true); }},
        {"showConnectionError",
         watchedSignal(&AppModel::connectionErrorMessageChanged),
         {},
         [](WatchedModel& w) {
             w.model.showConnectionError(QStringLiteral("Introuvable."), true);
         }},
        {"changeProtocol",
         watchedSignal(&AppModel::profileChanged),
         {},
         [](WatchedModel& w) { w.model.changeProtocol(RemoteProtocol::sftp); }},
        {"updateProfileField host", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) { w.model.changeProtocol(RemoteProtocol::sftp); },
         [](WatchedModel& w) {
             w.model.updateProfileField(&SyncProfile::host, QStringLiteral("example.org"));
         }},
        {"updateProfileField port", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) { w.model.changeProtocol(RemoteProtocol::sftp); },
         [](WatchedModel& w) { w.model.updateProfileField(&SyncProfile::port, qint64(2222)); }},
        {"applyTypedRemotePath", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) { w.model.changeProtocol(RemoteProtocol::sftp); },
         [](WatchedModel& w) { w.model.applyTypedRemotePath(QStringLiteral("/www")); }},
        {"setRememberPassword", watchedSignal(&AppModel::rememberPasswordChanged),
         [](WatchedModel& w) { w.model.changeProtocol(RemoteProtocol::sftp); },
         [](WatchedModel& w) { w.model.setRememberPassword(!w.model.rememberPassword()); }},
        {"setTypedPassword", watchedSignal(&AppModel::passwordInputChanged),
         [](WatchedModel& w) { w.model.changeProtocol(RemoteProtocol::sftp); },
         [](WatchedModel& w) { w.model.setTypedPassword(QStringLiteral("secret")); }},
        {"editPassword", watchedSignal(&AppModel::isEditingPasswordChanged),
         [](WatchedModel& w) { w.model.changeProtocol(RemoteProtocol::sftp); },
         [](WatchedModel& w) { w.model.editPassword(); }},
        {"deleteSavedPassword", watchedSignal(&AppModel::statusDetailChanged),
         [](WatchedModel& w) { w.model.changeProtocol(RemoteProtocol::sftp); },
         [](WatchedModel& w) { testing::waitFor(w.model.deleteSavedPassword()); }},
        {"trustPendingHostKey", watchedSignal(&AppModel::pendingHostKeyFingerprintChanged),
         [](WatchedModel& w) {
             w.model.changeProtocol(RemoteProtocol::sftp);
             AppModelTestAccess(w.model).setPendingHostKeyFingerprint(QStringLiteral("SHA256:a"));
         },
         [](WatchedModel& w) { w.model.trustPendingHostKey(); }},
        {"refusePendingHostKey", watchedSignal(&AppModel::pendingHostKeyFingerprintChanged),
         [](WatchedModel& w) {
             w.model.changeProtocol(RemoteProtocol::sftp);
             AppModelTestAccess(w.model).setPendingHostKeyFingerprint(QStringLiteral("SHA256:a"));
         },
         [](WatchedModel& w) { w.model.refusePendingHostKey(); }},
        {"forgetHostKey", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) {
             w.model.changeProtocol(RemoteProtocol::sftp);
             SyncProfile pinned = w.profile();
             pinned.pinnedHostKeyFingerprint = QStringLiteral("SHA256:a");
             AppModelTestAccess(w.model).setProfile(pinned);
         },
         [](WatchedModel& w) { w.model.forgetHostKey(); }},

        // The deployment.
        {"startAnalysis",
         watchedSignal(&AppModel::phaseChanged),
         {},
         [](WatchedModel& w) { w.model.startAnalysis(false); }},
        {"analyzeOrTransfer",
         watchedSignal(&AppModel::phaseChanged),
         {},
         [](WatchedModel& w) { w.model.analyzeOrTransfer(); }},
        {"analyzeAndTransfer",
         watchedSignal(&AppModel::phaseChanged),
         {},
         [](WatchedModel& w) { w.model.analyzeAndTransfer(); }},
        {"stopOperation", watchedSignal(&AppModel::phaseChanged),
         [](WatchedModel& w) {
             for (int file = 0; file < 200; ++file)
                 testing::writeBytes(w.analysis.source() + QStringLiteral("/f%1.txt").arg(file),
                                     "x");
         },
         [](WatchedModel& w) {
             w.model.startAnalysis(false);
             w.model.stopOperation();
         }},
        {"requestTransfer", watchedSignal(&AppModel::showTransferConfirmationChanged),
         analyseTheSource, [](WatchedModel& w) { w.model.requestTransfer(); }},
        {"requestTransfer without confirmation", watchedSignal(&AppModel::phaseChanged),
         [](WatchedModel& w) {
             w.model.setCombinedTransfer(false);
             w.model.setTransfersWithoutConfirmation(true);
             analyseTheSource(w);
         },
         [](WatchedModel& w) { w.model.requestTransfer(); }},
        {"confirmTransfer", watchedSignal(&AppModel::showTransferConfirmationChanged),
         analyseTheSource, [](WatchedModel& w) { w.model.confirmTransfer(); }},
        {"startTransfer", watchedSignal(&AppModel::phaseChanged), analyseTheSource,
         [](WatchedModel& w) { w.model.startTransfer(); }},
        {"toggleChangeSelection", watchedSignal(&AppModel::changesChanged), analyseTheSource,
         [](WatchedModel& w) { w.model.toggleChangeSelection(QStringLiteral("index.html")); }},
        {"setChangeSelected", watchedSignal(&AppModel::changesChanged), givePlanWithConflict,
         [](WatchedModel& w) { w.model.setChangeSelected(QStringLiteral("index.html"), true); }},
        {"setAllChangesSelected", watchedSignal(&AppModel::changesChanged), givePlanWithConflict,
         [](WatchedModel& w) { w.model.setAllChangesSelected(false); }},
        {"clearAutoDeploymentReportList", watchedSignal(&AppModel::autoDeploymentReportReplaced),
         [](WatchedModel& w) { w.analysis.analyse(true); },
         [](WatchedModel& w) { w.model.clearAutoDeploymentReportList(); }},
        {"clearHistory", watchedSignal(&DeploymentHistoryModel::historyChanged),
         [](WatchedModel& w) { w.analysis.analyse(true); },
         [](WatchedModel& w) { testing::waitFor(w.model.deploymentHistory().clearHistory(true)); }},
        {"requestRemoteHousekeeping",
         watchedSignal(&AppModel::remoteHousekeepingRequestChanged),
         {},
         [](WatchedModel& w) { w.model.requestRemoteHousekeeping(RemoteHousekeepingKind::names); }},
        {"closeRemoteHousekeeping", watchedSignal(&AppModel::remoteHousekeepingRequestChanged),
         [](WatchedModel& w) { w.model.requestRemoteHousekeeping(RemoteHousekeepingKind::names); },
         [](WatchedModel& w) { w.model.closeRemoteHousekeeping(); }},

        // Rules, exclusions and templates.
        {"saveProtectionRule",
         watchedSignal(&AppModel::profileChanged),
         {},
         [](WatchedModel& w) {
             w.model.saveProtectionRule(
                 testing::customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
         }},
        {"setProtectionRuleEnabled", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) {
             w.model.saveProtectionRule(
                 testing::customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
         },
         [](WatchedModel& w) {
             w.model.setProtectionRuleEnabled(QStringLiteral("custom.a"), false);
         }},
        {"removeProtectionRule", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) {
             w.model.saveProtectionRule(
                 testing::customRule(QStringLiteral("custom.a"), QStringLiteral("a.txt")));
         },
         [](WatchedModel& w) { w.model.removeProtectionRule(QStringLiteral("custom.a")); }},
        {"setExclusionSuggestionEnabled",
         watchedSignal(&AppModel::profileChanged),
         {},
         [](WatchedModel& w) {
             w.model.setExclusionSuggestionEnabled(ExclusionSuggestion::editors, false);
         }},
        {"addExclusionRule",
         watchedSignal(&AppModel::profileChanged),
         {},
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
         }},
        {"setExclusionRuleEnabled", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
         },
         [](WatchedModel& w) {
             w.model.setExclusionRuleEnabled(w.exclusionID(QStringLiteral("notes.txt")), false);
         }},
        {"removeExclusionRule", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
         },
         [](WatchedModel& w) {
             w.model.removeExclusionRule(w.exclusionID(QStringLiteral("notes.txt")));
         }},
        {"setExclusionOption",
         watchedSignal(&AppModel::profileChanged),
         {},
         [](WatchedModel& w) {
             w.model.setExclusionOption(!w.profile().showsRemoteExcludedItems);
         }},
        {"saveRuleTemplate", watchedSignal(&RulesFeatureModel::ruleTemplatesChanged),
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
         },
         [](WatchedModel& w) {
             w.model.rules().saveRuleTemplate(QStringLiteral("Modèle"), true, true);
         }},
        {"renameRuleTemplate", watchedSignal(&RulesFeatureModel::ruleTemplatesChanged),
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
             w.model.rules().saveRuleTemplate(QStringLiteral("Modèle"), true, true);
         },
         [](WatchedModel& w) {
             w.model.rules().renameRuleTemplate(w.model.rules().ruleTemplates().back().id,
                                                QStringLiteral("Autre"));
         }},
        {"deleteRuleTemplate", watchedSignal(&RulesFeatureModel::ruleTemplatesChanged),
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
             w.model.rules().saveRuleTemplate(QStringLiteral("Modèle"), true, true);
         },
         [](WatchedModel& w) {
             w.model.rules().deleteRuleTemplate(w.model.rules().ruleTemplates().back().id);
         }},
        {"removeCustomRules", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
         },
         [](WatchedModel& w) { w.model.rules().removeCustomRules(true, true); }},
        {"removeExportedCustomRules", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
         },
         [](WatchedModel& w) {
             w.model.rules().removeExportedCustomRules(w.model.rules().ruleTemplateExport(), true,
                                                       true);
         }},
        {"applyRuleTemplate", watchedSignal(&AppModel::profileChanged),
         [](WatchedModel& w) {
             w.model.addExclusionRule(ProtectionRuleKind::fileName, QStringLiteral("notes.txt"));
             w.model.rules().saveRuleTemplate(QStringLiteral("Modèle"), true, true);
             w.model.rules().removeCustomRules(true, true);
         },
         [](WatchedModel& w) {
             const RuleTemplate& saved = w.model.rules().ruleTemplates().back();
             w.model.rules().applyRuleTemplate(applicationItems(saved, w.profile(), false),
                                               saved.name);
         }},
        {"showRuleChange",
         watchedSignal(&RulesFeatureModel::ruleChangeChanged),
         {},
         [](WatchedModel& w) {
             RuleChangeReport report;
             report.exclusions.added = 1;
             w.model.rules().showRuleChange(report);
         }},
        {"dismissRuleChange", watchedSignal(&RulesFeatureModel::ruleChangeChanged),
         [](WatchedModel& w) {
             RuleChangeReport report;
             report.exclusions.added = 1;
             w.model.rules().showRuleChange(report);
         },
         [](WatchedModel& w) { w.model.rules().dismissRuleChange(); }},

        // This session's protections.
        {"requestSessionSuspension",
         watchedSignal(&RulesFeatureModel::sessionSuspensionConfirmationPendingChanged),
         {},
         [](WatchedModel& w) { w.model.rules().requestSessionSuspension(true); }},
        {"confirmSessionSuspension",
         watchedSignal(&RulesFeatureModel::sessionSuspensionEnabledChanged),
         [](WatchedModel& w) { w.model.rules().requestSessionSuspension(true); },
         [](WatchedModel& w) { w.model.rules().confirmSessionSuspension(); }},
        {"cancelSessionSuspensionConfirmation",
         watchedSignal(&RulesFeatureModel::sessionSuspensionConfirmationPendingChanged),
         [](WatchedModel& w) { w.model.rules().requestSessionSuspension(true); },
         [](WatchedModel& w) { w.model.rules().cancelSessionSuspensionConfirmation(); }},
        {"setRuleSuspended", watchedSignal(&RulesFeatureModel::temporarilySuspendedRuleIDsChanged),
         [](WatchedModel& w) {
             w.model.rules().requestSessionSuspension(true);
             w.model.rules().confirmSessionSuspension();
         },
         [](WatchedModel& w) {
             w.model.rules().setRuleSuspended(QStringView(builtInHtaccessRuleID).toString(), true);
         }},
        {"resetSessionSuspension",
         watchedSignal(&RulesFeatureModel::sessionSuspensionEnabledChanged),
         [](WatchedModel& w) {
             w.model.rules().requestSessionSuspension(true);
             w.model.rules().confirmSessionSuspension();
         },
         [](WatchedModel& w) { w.model.rules().resetSessionSuspension(); }},
        {"addSessionProtectionRule",
         watchedSignal(&RulesFeatureModel::sessionProtectionRulesChanged),
         {},
         [](WatchedModel& w) {
             w.model.rules().addSessionProtectionRule(QStringLiteral("www/config.php"), false);
         }},
        {"removeSessionProtectionRule",
         watchedSignal(&RulesFeatureModel::sessionProtectionRulesChanged),
         [](WatchedModel& w) {
             w.model.rules().addSessionProtectionRule(QStringLiteral("www/config.php"), false);
         },
         [](WatchedModel& w) {
             w.model.rules().removeSessionProtectionRule(
                 w.model.rules().sessionProtectionRules().front().id);
         }},
        {"toggleRemoteProtection",
         watchedSignal(&RulesFeatureModel::sessionPathProtectionOverridesChanged),
         {},
         [](WatchedModel& w) {
             w.model.rules().toggleRemoteProtection(FileSnapshot{QStringLiteral("index.html"), 13});
         }},
        {"removeSessionPathOverride",
         watchedSignal(&RulesFeatureModel::sessionPathProtectionOverridesChanged),
         [](WatchedModel& w) {
             w.model.rules().toggleRemoteProtection(FileSnapshot{QStringLiteral("index.html"), 13});
         },
         [](WatchedModel& w) {
             w.model.rules().removeSessionPathOverride(QStringLiteral("index.html"));
         }},
        {"removeSessionLocks",
         watchedSignal(&RulesFeatureModel::sessionPathProtectionOverridesChanged),
         [](WatchedModel& w) {
             w.model.rules().toggleRemoteProtection(FileSnapshot{QStringLiteral("index.html"), 13});
         },
         [](WatchedModel& w) {
             w.model.rules().removeSessionLocks({QStringLiteral("index.html")});
         }},
        {"resetSessionState", watchedSignal(&RulesFeatureModel::sessionProtectionRulesChanged),
         [](WatchedModel& w) {
             w.model.rules().addSessionProtectionRule(QStringLiteral("www/config.php"), false);
         },
         [](WatchedModel& w) { w.model.rules().resetSessionState(); }},

        // The configuration sync's banners and account.
        {"dismissCloudRestore", watchedSignal(&CloudSyncModel::cloudRestoreChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setCloudRestore(CloudRestorePresentation{});
         },
         [](WatchedModel& w) { w.model.cloudSync().dismissCloudRestore(); }},
        {"dismissCloudSyncNotice", watchedSignal(&CloudSyncModel::cloudSyncNoticeChanged),
         [](WatchedModel& w) {
             CloudSyncNotice notice;
             notice.profileName = QStringLiteral("Site local");
             AppModelTestAccess(w.model).setCloudSyncNotice(notice);
         },
         [](WatchedModel& w) { w.model.cloudSync().dismissCloudSyncNotice(); }},
        {"clearCloudAccountError", watchedSignal(&CloudSyncModel::cloudAccountErrorChanged),
         [](WatchedModel& w) {
             AppModelTestAccess(w.model).setCloudAccountError(QStringLiteral("Refusé."));
         },
         [](WatchedModel& w) { w.model.cloudSync().clearCloudAccountError(); }},
    };
    return commands;
}

// The command under way, named when a check stops the program so the failure tells which.
const char* commandUnderWay = nullptr;
QtMessageHandler handlerBeforeWatchTest = nullptr;

void nameCommandInFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && commandUnderWay)
        std::fprintf(stderr, "While AppModel::%s ran:\n", commandUnderWay);
    if (handlerBeforeWatchTest)
        handlerBeforeWatchTest(type, context, message);
}

TEST(ViewModelWatchTest, EveryViewModelWatchesWhatEachModelCommandChanges) {
#if !VISTREL_VIEW_MODEL_WATCH_CHECK
    GTEST_SKIP() << "the watch check is compiled out of this build";
#endif
    handlerBeforeWatchTest = qInstallMessageHandler(&nameCommandInFatal);
    for (const ModelCommand& command : modelCommands()) {
        SCOPED_TRACE(command.name);
        commandUnderWay = command.name;
        WatchedModel watched;
        watched.settle();
        if (command.arrange) {
            command.arrange(watched);
            watched.settle();
        }
        QSignalSpy spy(&command.sends.source(watched.model), command.sends.method);
        command.run(watched);
        watched.settle();
        EXPECT_GT(spy.count(), 0) << command.name << " changed nothing it was expected to";
    }
    commandUnderWay = nullptr;
    qInstallMessageHandler(handlerBeforeWatchTest);
}

} // namespace
} // namespace vistrel
