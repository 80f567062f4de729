/*
 * Holds the setters through which AppModel's published values change and are announced to the
 * views. Simple values use setters made by a macro, while the plan of changes and the deployment
 * report send paired signals around each replacement so that lists can follow their rows. A
 * message is kept as the text shown and, if it came as WordedText, also as words in
 * m_messageWords. Plain text drops those words, so the worded overloads set the text first and
 * store the words after it. A new language makes rewordMessages send the kept words through the
 * same setters.
 */
#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "app/FeedbackModel.h"
#include "app/PublishedSetter.h"

#include <QScopedValueRollback>

namespace vistrel {

namespace {

// Stores `value` and tells whether it differs from what `member` held.
template <class T>
bool store(T& member, T&& value) {
    // Both parameters must deduce the same T, so the value has to arrive as an rvalue: an lvalue
    // would deduce a reference type and not compile. This is why the callers write std::move even
    // for a bool or an enum.
    if (member == value)
        return false;
    member = std::move(value);
    return true;
}

} // namespace

// A signal goes out only for a new value: a field bound to a property is not set again by
// its own keystroke, and view models recompute only for what changed.
#define VISTREL_PUBLISHED_SETTER(name, Name, ...)                                                  \
    VISTREL_PUBLISHED_SETTER_OF(AppModel, name, Name, __VA_ARGS__)

// These setters are the bare assignments, and conditions such as a busy phase are checked by the
// actions that call them. Where an action already has the plain name, the setter ends in State:
// setAutomaticConnectionEnabled checks and then calls setAutomaticConnectionEnabledState.
VISTREL_PUBLISHED_SETTER(isTerminating, IsTerminating, bool)
VISTREL_PUBLISHED_SETTER(profiles, Profiles, std::vector<SyncProfile>)
VISTREL_PUBLISHED_SETTER(selectedProfileID, SelectedProfileID, std::optional<QUuid>)
VISTREL_PUBLISHED_SETTER(defaultProfileID, DefaultProfileID, std::optional<QUuid>)
VISTREL_PUBLISHED_SETTER(automaticConnectionEnabled, AutomaticConnectionEnabledState, bool)
VISTREL_PUBLISHED_SETTER(profile, Profile, SyncProfile)
VISTREL_PUBLISHED_SETTER(profileNameDraft, ProfileNameDraft, QString)
VISTREL_PUBLISHED_SETTER(configurationNeedsSaving, ConfigurationNeedsSaving, bool)
VISTREL_PUBLISHED_SETTER(automaticSavingEnabled, AutomaticSavingEnabled, bool)
VISTREL_PUBLISHED_SETTER(isSavingChanges, IsSavingChanges, bool)
VISTREL_PUBLISHED_SETTER(settingsNeedSaving, SettingsNeedSaving, bool)
VISTREL_PUBLISHED_SETTER(isResettingConfiguration, IsResettingConfiguration, bool)
VISTREL_PUBLISHED_SETTER(configurationResetID, ConfigurationResetID, QUuid)
VISTREL_PUBLISHED_SETTER(appFilesRootPath, AppFilesRootPath, QString)
VISTREL_PUBLISHED_SETTER(appFilesAuthorized, AppFilesAuthorized, bool)
VISTREL_PUBLISHED_SETTER(isPreparingAppFiles, IsPreparingAppFiles, bool)
VISTREL_PUBLISHED_SETTER(isLoadingConfiguration, IsLoadingConfiguration, bool)
VISTREL_PUBLISHED_SETTER(lastStoredPassword, LastStoredPassword, std::optional<QString>)
VISTREL_PUBLISHED_SETTER(passwordInput, PasswordInput, QString)
VISTREL_PUBLISHED_SETTER(rememberPassword, RememberPasswordState, bool)
VISTREL_PUBLISHED_SETTER(passwordCredentialState, PasswordCredentialState, PasswordCredentialState)
VISTREL_PUBLISHED_SETTER(hasStoredPasswordMetadata, HasStoredPasswordMetadata, bool)
VISTREL_PUBLISHED_SETTER(isEditingPassword, IsEditingPassword, bool)
VISTREL_PUBLISHED_SETTER(transferNotificationsEnabled, TransferNotificationsEnabled, bool)
VISTREL_PUBLISHED_SETTER(excludedItems, ExcludedItems, std::vector<ExcludedItem>)
VISTREL_PUBLISHED_SETTER(phase, Phase, AppPhase)
VISTREL_PUBLISHED_SETTER(connectionState, ConnectionState, ConnectionState)
VISTREL_PUBLISHED_SETTER(progress, Progress, TransferProgress)
VISTREL_PUBLISHED_SETTER(showsAnalysisProgress, ShowsAnalysisProgress, bool)
VISTREL_PUBLISHED_SETTER(pendingHostKeyFingerprint, PendingHostKeyFingerprint,
                         std::optional<QString>)
VISTREL_PUBLISHED_SETTER(showTransferConfirmation, ShowTransferConfirmation, bool)
VISTREL_PUBLISHED_SETTER(history, History, std::vector<DeploymentRecord>)
VISTREL_PUBLISHED_SETTER(isClearingHistory, IsClearingHistory, bool)
VISTREL_PUBLISHED_SETTER(profileStorageNeedsAuthorization, ProfileStorageNeedsAuthorization, bool)
VISTREL_PUBLISHED_SETTER(appFilesRecovered, AppFilesRecovered, bool)
VISTREL_PUBLISHED_SETTER(appFilesNeedAuthorization, AppFilesNeedAuthorization, bool)
VISTREL_PUBLISHED_SETTER(folderCheck, FolderCheck, std::optional<QUuid>)
VISTREL_PUBLISHED_SETTER(vanishedLibraryPrompt, VanishedLibraryPrompt,
                         std::optional<VanishedLibraryPrompt>)

VISTREL_PUBLISHED_SETTER(remoteFindings, RemoteFindings, RemoteFindingsProposal)
VISTREL_PUBLISHED_SETTER(remoteHousekeepingRequest, RemoteHousekeepingRequest,
                         std::optional<RemoteHousekeepingKind>)
VISTREL_PUBLISHED_SETTER(remoteHousekeeping, RemoteHousekeeping,
                         std::optional<RemoteHousekeepingKind>)
VISTREL_PUBLISHED_SETTER(analysisProgress, AnalysisProgress, AnalysisProgress)

#undef VISTREL_PUBLISHED_SETTER

void AppModel::setChanges(std::vector<SyncChange> value) {
    // An equal list ends here without a signal, so views keep their rows as they are.
    if (m_plan.changes() == value)
        return;
    // The old plan goes before the new one comes: a list never mistakes a row of the new plan
    // for the row of the old one at its place.
    if (!m_plan.empty()) {
        // A range includes both its ends: three changes give {0, 2}. An empty plan would give {0,
        // -1}, which is why it is skipped.
        const std::vector<PlanRange> all{{0, qsizetype(m_plan.size()) - 1}};
        // Sent while m_plan still holds the old rows, the last moment at which a receiver can read
        // them.
        Q_EMIT changesAboutToBeRemoved(all);
        m_plan = IndexedPlan();
        Q_EMIT changesRemoved(all);
    }
    if (!value.empty()) {
        // An empty new list skips this step: the removal above is then all that the lists hear
        // about rows.
        m_plan = IndexedPlan(std::move(value));
        Q_EMIT changesInserted(0, qsizetype(m_plan.size()) - 1);
    }
    // Sent once, after the rows have settled, for whoever follows the plan as a whole and not row
    // by row.
    Q_EMIT changesChanged();
}

// The ranges count positions in the plan as it is before the call. Both row signals carry these
// same old positions, so after changesRemoved they must not be used to look up rows in m_plan.
void AppModel::removeChanges(const std::vector<PlanRange>& ranges) {
    if (ranges.empty())
        return;
    Q_EMIT changesAboutToBeRemoved(ranges);
    m_plan = m_plan.without(ranges);
    Q_EMIT changesRemoved(ranges);
    Q_EMIT changesChanged();
}

// Only announces: the rows at these positions must already hold their new values in m_plan, and
// their number and order must be unchanged, since no removal or insertion is signalled.
void AppModel::announceUpdatedChanges(const std::vector<qsizetype>& positions) {
    if (positions.empty())
        return;
    Q_EMIT changesUpdated(positions);
    Q_EMIT changesChanged();
}

void AppModel::setAutoDeploymentReport(std::optional<AutoDeploymentReport> value) {
    if (m_autoDeploymentReport == value)
        return;
    // Receivers can still read the old report during this signal. The next one comes when the new
    // report, or none, is in place.
    Q_EMIT autoDeploymentReportAboutToBeReplaced();
    m_autoDeploymentReport = std::move(value);
    // Rows gathered for the next turn were rows of the report that went.
    m_changedReportRows.clear();
    // Emptied together with the list above and before the signal below, so a slot that runs on it
    // finds no row numbers of the old report.
    m_isChangedReportRow.clear();
    Q_EMIT autoDeploymentReportReplaced();
    Q_EMIT autoDeploymentReportChanged();
}

// Silent during rewordMessages, which sends old errors through the same setters. Otherwise the
// error reworded last would pass for the one the user saw last.
void AppModel::rememberShownError(const std::optional<QString>& text) {
    if (!m_isRewordingMessages)
        m_feedback->rememberShownError(text);
}

// Properties with observers: the observer runs after a new value is announced, and also
// for a value assigned again (an error shown again is the last one shown).

void AppModel::setAppFilesError(std::optional<QString> value) {
    // Plain text has no words to translate. Older words left here would replace this text at the
    // next change of language, so they go even when the text itself is equal.
    m_messageWords.appFilesError.reset();
    if (store(m_appFilesError, std::move(value)))
        Q_EMIT appFilesErrorChanged();
    rememberShownError(m_appFilesError);
}

void AppModel::setShortcutConfiguration(ShortcutConfiguration value) {
    if (store(m_shortcutConfiguration, std::move(value)))
        Q_EMIT shortcutConfigurationChanged();
    settingsDidChange();
}

void AppModel::setShortcutError(std::optional<QString> value) {
    m_messageWords.shortcutError.reset();
    if (store(m_shortcutError, std::move(value)))
        Q_EMIT shortcutErrorChanged();
    rememberShownError(m_shortcutError);
}

void AppModel::setAppTextSize(AppTextSize value) {
    if (store(m_appTextSize, std::move(value)))
        Q_EMIT appTextSizeChanged();
    settingsDidChange();
}

void AppModel::setAppAppearance(AppAppearance value) {
    if (store(m_appAppearance, std::move(value)))
        Q_EMIT appAppearanceChanged();
    settingsDidChange();
}

void AppModel::setKeepRunningWhenWindowClosed(bool value) {
    if (store(m_keepRunningWhenWindowClosed, std::move(value)))
        Q_EMIT keepRunningWhenWindowClosedChanged();
    settingsDidChange();
}

// Changes the app's own value only. createProfile copies it into each new profile, and the
// profiles already in the list are not touched here.
void AppModel::setCombinedTransferEnabled(bool value) {
    if (store(m_combinedTransferEnabled, std::move(value)))
        Q_EMIT combinedTransferEnabledChanged();
    settingsDidChange();
}

void AppModel::setManualTransferSettings(ManualTransferSettings value) {
    if (store(m_manualTransferSettings, std::move(value)))
        Q_EMIT manualTransferSettingsChanged();
    settingsDidChange();
}

void AppModel::setErrorMessage(std::optional<QString> value) {
    m_messageWords.errorMessage.reset();
    if (store(m_errorMessage, std::move(value)))
        Q_EMIT errorMessageChanged();
    rememberShownError(m_errorMessage);
}

// A status is not an error, so unlike the error setters this one does not report to the feedback
// form.
void AppModel::setStatusDetail(QString value) {
    m_messageWords.statusDetail.reset();
    if (store(m_statusDetail, std::move(value)))
        Q_EMIT statusDetailChanged();
}

void AppModel::setStatusDetail(WordedText words) {
    setStatusDetail(words.in(m_appLanguage));
    // Stored last, because the plain overload called above resets this field.
    m_messageWords.statusDetail = std::move(words);
}

void AppModel::setConnectionErrorMessage(std::optional<QString> value) {
    m_messageWords.connectionErrorMessage.reset();
    if (store(m_connectionErrorMessage, std::move(value)))
        Q_EMIT connectionErrorMessageChanged();
    rememberShownError(m_connectionErrorMessage);
}

void AppModel::setHistoryClearError(std::optional<QString> value) {
    m_messageWords.historyClearError.reset();
    if (store(m_historyClearError, std::move(value)))
        Q_EMIT historyClearErrorChanged();
    rememberShownError(m_historyClearError);
}

void AppModel::setAppLanguage(AppLanguage value) {
    // The new language must be stored before anything is reworded, because the worded setters read
    // m_appLanguage.
    if (store(m_appLanguage, std::move(value))) {
        // Before the signal, so that what a screen words anew finds the messages in words of
        // the new language.
        rewordMessages();
        // Both models have the new language before appLanguageChanged goes out, so a slot that
        // reads them gets no text in the old one.
        m_feedback->setLanguage(m_appLanguage);
        m_badges->setLanguage(m_appLanguage);
        Q_EMIT appLanguageChanged();
    }
    // Outside the condition: the hint is refreshed even when the same language is set again.
    refreshStatusHint();
}

void AppModel::setConfigurationResetMessage(std::optional<QString> value) {
    m_messageWords.configurationResetMessage.reset();
    if (store(m_configurationResetMessage, std::move(value)))
        Q_EMIT configurationResetMessageChanged();
}

void AppModel::setTransferNotificationMessage(std::optional<QString> value) {
    m_messageWords.transferNotificationMessage.reset();
    if (store(m_transferNotificationMessage, std::move(value)))
        Q_EMIT transferNotificationMessageChanged();
}

// Worded now, and kept to be worded again when the language changes.
#define VISTREL_WORDED_SETTER(name, Name)                                                          \
    void AppModel::set##Name(WordedText words) {                                                   \
        set##Name(std::optional<QString>(words.in(m_appLanguage)));                                \
        m_messageWords.name = std::move(words);                                                    \
    }

// The explicit optional in the macro picks the plain-text overload, which resets the kept words;
// they are therefore stored after it. The words come by value, so that reset cannot destroy them
// even when they were read from m_messageWords.
VISTREL_WORDED_SETTER(errorMessage, ErrorMessage)
VISTREL_WORDED_SETTER(appFilesError, AppFilesError)
VISTREL_WORDED_SETTER(configurationResetMessage, ConfigurationResetMessage)
VISTREL_WORDED_SETTER(transferNotificationMessage, TransferNotificationMessage)
VISTREL_WORDED_SETTER(historyClearError, HistoryClearError)
VISTREL_WORDED_SETTER(connectionErrorMessage, ConnectionErrorMessage)
VISTREL_WORDED_SETTER(shortcutError, ShortcutError)

void AppModel::rewordMessages() {
    // The feedback form's last error is the same error in new words: it keeps its tick.
    std::optional<QString> lastShown = m_feedback->lastShownErrorMessage();
    {
        // Keeps rememberShownError quiet for this block only; leaving the block restores the flag,
        // also through an exception.
        const QScopedValueRollback rewording(m_isRewordingMessages, true);
        using Set = void (AppModel::*)(WordedText);
        const auto again = [&](const std::optional<WordedText>& words,
                               const std::optional<QString>& shown, Set set) {
            rewordPublishedMessage(*this, set, words, shown, m_appLanguage, lastShown);
        };
        // Each of these setters has two overloads, and the cast to Set picks the one taking
        // WordedText, which keeps the words for the next change of language.
        again(m_messageWords.errorMessage, m_errorMessage, Set(&AppModel::setErrorMessage));
        again(m_messageWords.appFilesError, m_appFilesError, Set(&AppModel::setAppFilesError));
        again(m_messageWords.configurationResetMessage, m_configurationResetMessage,
              Set(&AppModel::setConfigurationResetMessage));
        again(m_messageWords.transferNotificationMessage, m_transferNotificationMessage,
              Set(&AppModel::setTransferNotificationMessage));
        again(m_messageWords.historyClearError, m_historyClearError,
              Set(&AppModel::setHistoryClearError));
        again(m_messageWords.connectionErrorMessage, m_connectionErrorMessage,
              Set(&AppModel::setConnectionErrorMessage));
        again(m_messageWords.shortcutError, m_shortcutError, Set(&AppModel::setShortcutError));
        // The sync model's account error, which it words itself.
        const std::optional<QString> accountErrorShown = m_cloudSync->cloudAccountError();
        // The rewording call stands first so that it runs whatever the last shown error was. The
        // old text was read beforehand because this call replaces it. Testing lastShown keeps two
        // absent texts from counting as a match.
        if (m_cloudSync->rewordCloudAccountError() && lastShown && accountErrorShown == lastShown)
            lastShown = m_cloudSync->cloudAccountError();
        m_archives->rewordMessages(lastShown);
        // Works on a copy, since setStatusDetail resets the stored words on its way.
        if (const std::optional<WordedText> status = m_messageWords.statusDetail)
            setStatusDetail(*status);
    }
    // Hands over the last shown error directly, in its new words if it was one of those reworded,
    // because rememberShownError passed nothing on meanwhile.
    m_feedback->rewordLastShownError(std::move(lastShown));
}

} // namespace vistrel
