#pragma once

#include "app/AppNavigation.h"
#include "app/RuleFileAccess.h"
#include "core/AppLanguage.h"
#include "model/ConnectionState.h"
#include "model/CredentialSource.h"
#include "model/FolderListing.h"
#include "model/ManualTransferRecords.h"
#include "model/RuleApplication.h"
#include "model/SyncProfile.h"
#include "model/WordedText.h"
#include "rules/ProtectionPolicy.h"
#include "rules/RuleTemplate.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <vector>

namespace vistrel {

class Clock;
class DestinationTransportFactory;
class Error;
class WorkerPool;

// The rules beside the edited profile's own: this session's protections (the suspension of
// its rules behind one confirmation, the temporary protections picked in the destination
// browser, the path locks of the manual panes, the protected areas unlocked for now, this
// session's answers to the manual transfers' confirmations), which are never saved and end
// with the profile or destination they were chosen for; and the rule templates, saved with
// the configuration, with the report of the last change a template or a removal made to the
// profile's rules. It lives on the main thread, owned by the application model.
//
// The setters are private and a signal goes out only for a new value, as on the application
// model; tests set a state through `AppModelTestAccess`.
class RulesFeatureModel final : public QObject {
    Q_OBJECT

public:
    // What the rules read of the other features and the steps they hand back to them; the
    // application model fills it in.
    struct Context {
        // The edited profile, whose rules the session's choices stand on.
        std::function<const SyncProfile&()> profile;
        std::function<const std::optional<QUuid>&()> selectedProfileID;
        std::function<bool()> hasSelectedProfile;
        // An operation (connection test, analysis, transfer, manual work) holds the phase.
        std::function<bool()> isBusy;
        std::function<bool()> isTerminating;
        // The manual deployment has nothing under way (one not built yet has nothing).
        std::function<bool()> manualDeploymentIsIdle;
        std::function<const ConnectionState&()> connectionState;
        // The protections changed: the plan made under the old ones goes.
        std::function<void()> protectionsChanged;
        std::function<void(WordedText)> showError;
        // Where a browsing session of a copy of the edited profile reads its password.
        std::function<std::shared_ptr<CredentialSource>(const SyncProfile&)> browsingCredentials;
        std::shared_ptr<DestinationTransportFactory> transportFactory;
        // The application folder is being prepared: templates and rules wait.
        std::function<bool()> isPreparingAppFiles;
        std::function<ProfilePage()> selectedProfilePage;
        // Replaces the edited profile with `edited`, the rules changed.
        std::function<void(SyncProfile)> editProfile;
        // The step that follows every change of the profile's protection rules.
        std::function<void()> protectionRulesDidChange;
        // The step every edit of templates or rules ends with: saves or marks unsaved.
        std::function<void()> noteConfigurationChange;
        // The manual deployment's local pane lists again, with the exclusions changed.
        std::function<void()> reloadLocalPane;
        std::function<void()> recordAppliedRules;
        std::function<void()> recordCustomProtection;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<WorkerPool> workers;
        RuleFileReader readRuleFile;
    };

    struct RuleTemplateExport {
        QByteArray bytes;
        QString fileName;
        // What the file holds: the custom rules of the profile edited when it was made.
        QUuid profileID;
        std::vector<ProtectionRule> protectionRules;
        std::vector<ExclusionRule> exclusionRules;
    };
    enum class ExportedRuleRemoval {
        removed,
        refused, // the rules may not change now, or none of those asked for is left
        changed, // another profile is edited, or its custom rules are no longer those exported
    };

    struct RemoteProtectionState {
        bool isProtected = true;
        bool canToggle = false;
        friend bool operator==(const RemoteProtectionState&,
                               const RemoteProtectionState&) = default;
    };

    explicit RulesFeatureModel(Context context, QObject* parent = nullptr);
    ~RulesFeatureModel() override;

    // Published properties.
    const std::set<ProtectedArea>& temporarilyUnlocked() const { return m_temporarilyUnlocked; }
    bool sessionSuspensionEnabled() const { return m_sessionSuspensionEnabled; }
    bool sessionSuspensionConfirmationPending() const {
        return m_sessionSuspensionConfirmationPending;
    }
    const QSet<QString>& temporarilySuspendedRuleIDs() const {
        return m_temporarilySuspendedRuleIDs;
    }
    const std::vector<ProtectionRule>& sessionProtectionRules() const {
        return m_sessionProtectionRules;
    }
    const std::vector<SessionPathProtectionOverride>& sessionPathProtectionOverrides() const {
        return m_sessionPathProtectionOverrides;
    }
    const std::optional<bool>& sessionManualUploadConfirmation() const {
        return m_sessionManualUploadConfirmation;
    }
    const std::optional<bool>& sessionManualDownloadConfirmation() const {
        return m_sessionManualDownloadConfirmation;
    }
    const std::vector<RuleTemplate>& ruleTemplates() const { return m_ruleTemplates; }
    const std::optional<RuleChangeReport>& ruleChange() const { return m_ruleChange; }
    const std::set<ProfilePage>& unseenRulePages() const { return m_unseenRulePages; }

    // The protections in force: the edited profile's rules with this session's choices.
    ProtectionPolicy protectionPolicy() const;

    // Forgets every choice of the session (another profile, another destination).
    void resetSessionState();
    void resetSessionSuspension();
    // The profile's rules changed: suspensions and locks were chosen against the old ones and
    // go; the session's own rules stand alone and stay.
    void forgetChoicesOnRules();
    // The areas a loaded profile keeps unlocked (none unless it keeps its choices).
    void restoreUnlockedAreas(std::set<ProtectedArea> areas);
    // The user's switch for suspensions (the published setter only stores the flag): turning
    // it on asks for a confirmation first.
    void requestSessionSuspension(bool enabled);
    void confirmSessionSuspension();
    // The confirmation's "Annuler" or its closing: the request is dropped whatever runs.
    void cancelSessionSuspensionConfirmation();
    void setRuleSuspended(const QString& id, bool suspended);
    // Nothing once the path is protected for the session (also when a rule already covered
    // it), else the French text of the refusal: an invalid path, the limits, or that the
    // session's protections cannot change now (no profile, busy, quitting). The browser shows
    // it in its sheet; nothing goes to the error message.
    std::optional<QString> addSessionProtectionRule(const QString& relativePath, bool isDirectory);
    void removeSessionProtectionRule(const QString& id);
    bool canEditSessionProtections() const;
    RemoteProtectionState remoteProtectionState(const FileSnapshot& item) const;
    // The states of a whole listing, in its order, on one policy: building the policy costs
    // more than asking it about one path.
    std::vector<RemoteProtectionState>
    remoteProtectionStates(const std::vector<FileSnapshot>& entries) const;
    void toggleRemoteProtection(const FileSnapshot& item);
    void removeSessionPathOverride(const QString& relativePath);
    // After a manual deletion: the locks of the deleted items and of everything below them.
    void removeSessionLocks(const QStringList& deletedPaths);
    // After a manual transfer run: the unlocks of the transferred items (destination-relative
    // paths) and of everything below them, so what was sent is protected again; locks stay.
    void removeSessionUnlocks(const QStringList& transferredPaths);
    std::optional<ManualSkipReason> manualSkipReason(const QString& relativePath) const;
    // This session's answer to a manual transfer's confirmation, over the profile's; refused
    // without a selected profile, while busy or quitting.
    void setSessionManualConfirmation(bool value, bool download);
    // Back to the profile's confirmations; refused while busy or quitting.
    void clearSessionManualConfirmations();
    // The children of one destination folder for the read-only browser, with the entries left
    // out for their names alone, which the browser tells; throws
    // SessionProtectionAccessError, the password store's or the transport's error, or
    // CancellationError when the profile changed or `stop` was asked for meanwhile. Lists
    // through the profile's browsing session, as the manual panes do.
    QCoro::Task<FolderListing> listRemoteFolder(QString relativePath, std::stop_token stop = {});

    // The rule templates (RulesFeatureModelTemplates.cpp).
    // The templates a load, a reset, an import or a sync gives.
    void replaceRuleTemplates(std::vector<RuleTemplate> templates);
    // `page` is shown: its part of the last rule change is seen.
    void noteRulePageShown(ProfilePage page);
    bool canEditRules() const;
    bool saveRuleTemplate(const QString& name, bool includesProtectionRules,
                          bool includesExclusionRules);
    void renameRuleTemplate(const QUuid& id, const QString& name);
    void deleteRuleTemplate(const QUuid& id);
    // False only when refused without a word (rules not editable now, nothing to apply), so
    // the sheet that asked stays open; true once applied, and also when the application
    // failed and its error is shown.
    bool applyRuleTemplate(const std::vector<RuleApplicationItem>& items,
                           const std::optional<QString>& templateName);
    bool removeCustomRules(bool protectionRules, bool exclusionRules);
    // The removal that follows an export once its file is written: it takes away only the
    // rules the file holds, so nothing is removed from a profile that a sync or another
    // choice replaced or changed meanwhile (the removal would reach every computer).
    ExportedRuleRemoval removeExportedCustomRules(const RuleTemplateExport& exported,
                                                  bool protectionRules, bool exclusionRules);
    void showRuleChange(RuleChangeReport report);
    // The change banner's "Masquer": no report, no page left unseen.
    void dismissRuleChange();
    int customProtectionRuleCount() const;
    int customExclusionRuleCount() const;
    // Throws RuleTemplateError::invalid.
    RuleTemplateExport ruleTemplateExport() const;
    // The template read from the file, not yet added to the list; on failure the error text
    // is shown and nothing is returned. The file is opened, read and decoded on the workers.
    QCoro::Task<std::optional<RuleTemplate>> importRuleTemplate(QString filePath);
    // Writes an exported rule-template file at the chosen path on the workers (see
    // writeRuleTemplateFile); true only once it is on disk, else the error text is shown.
    QCoro::Task<bool> exportRuleFile(QByteArray bytes, QString path);

    static QString sessionLockHelpText(RemoteProtectionState state, bool isFolder,
                                       AppLanguage language);
    static QString sessionLocksTitle(bool isLocalTarget, AppLanguage language);
    static QString sessionLocksExplanation(AppLanguage language);
    static QString sessionLockStateText(bool isProtected, AppLanguage language);
    static QString restoreProfileProtectionTitle(AppLanguage language);

Q_SIGNALS:
    void temporarilyUnlockedChanged();
    void sessionSuspensionEnabledChanged();
    void sessionSuspensionConfirmationPendingChanged();
    void temporarilySuspendedRuleIDsChanged();
    void sessionProtectionRulesChanged();
    void sessionPathProtectionOverridesChanged();
    void sessionManualUploadConfirmationChanged();
    void sessionManualDownloadConfirmationChanged();
    void ruleTemplatesChanged();
    void ruleChangeChanged();
    void unseenRulePagesChanged();

private:
    friend struct AppModelTestAccess;

    void setTemporarilyUnlocked(std::set<ProtectedArea> value);
    void setSessionSuspensionEnabled(bool value);
    void setSessionSuspensionConfirmationPending(bool value);
    void setTemporarilySuspendedRuleIDs(QSet<QString> value);
    void setSessionProtectionRules(std::vector<ProtectionRule> value);
    void setSessionPathProtectionOverrides(std::vector<SessionPathProtectionOverride> value);
    void setSessionManualUploadConfirmation(std::optional<bool> value);
    void setSessionManualDownloadConfirmation(std::optional<bool> value);
    void setRuleTemplates(std::vector<RuleTemplate> value);
    void setRuleChange(std::optional<RuleChangeReport> value);
    void setUnseenRulePages(std::set<ProfilePage> value);

    // A saved profile selected and nothing running.
    bool rulesAreIdle() const;
    void showRuleError(const Error& error);

    Context m_context;
    std::set<ProtectedArea> m_temporarilyUnlocked;
    bool m_sessionSuspensionEnabled{false};
    bool m_sessionSuspensionConfirmationPending{false};
    QSet<QString> m_temporarilySuspendedRuleIDs;
    std::vector<ProtectionRule> m_sessionProtectionRules;
    std::vector<SessionPathProtectionOverride> m_sessionPathProtectionOverrides;
    std::optional<bool> m_sessionManualUploadConfirmation;
    std::optional<bool> m_sessionManualDownloadConfirmation;
    std::vector<RuleTemplate> m_ruleTemplates;
    std::optional<RuleChangeReport> m_ruleChange;
    std::set<ProfilePage> m_unseenRulePages;
};

} // namespace vistrel
