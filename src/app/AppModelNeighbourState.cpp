// The published state of features still to come, and the one plain operation on it that
// other features already need.
#include "app/AppModel.h"

namespace vistrel {

// Screens re-render on every assignment, so the signals go out even when the value is the
// one already held.
#define VISTREL_PUBLISHED_SETTER(name, Name, ...)                                                  \
    void AppModel::set##Name(__VA_ARGS__ value) {                                                  \
        Q_EMIT objectWillChange();                                                                 \
        m_##name = std::move(value);                                                               \
        Q_EMIT name##Changed();                                                                    \
    }

// Each use defines one setter. The first argument gives both the m_ member and the Changed signal,
// and the second gives the setter's name, so all three must match the class declaration. The type
// comes last because it fills the macro's variadic part, which lets a type containing commas
// through. A slot connected directly to objectWillChange still reads the old value, while one
// connected to the Changed signal reads the new one.
VISTREL_PUBLISHED_SETTER(updateNotice, UpdateNotice, std::optional<UpdateNotice>)
VISTREL_PUBLISHED_SETTER(remoteFindings, RemoteFindings, RemoteFindingsProposal)
VISTREL_PUBLISHED_SETTER(remoteHousekeepingRequest, RemoteHousekeepingRequest,
                         std::optional<RemoteHousekeepingKind>)
VISTREL_PUBLISHED_SETTER(remoteHousekeeping, RemoteHousekeeping,
                         std::optional<RemoteHousekeepingKind>)
VISTREL_PUBLISHED_SETTER(autoDeploymentReport, AutoDeploymentReport,
                         std::optional<AutoDeploymentReport>)
VISTREL_PUBLISHED_SETTER(analysisProgress, AnalysisProgress, AnalysisProgress)
VISTREL_PUBLISHED_SETTER(feedbackDraft, FeedbackDraft, FeedbackDraft)
VISTREL_PUBLISHED_SETTER(feedbackResult, FeedbackResult, std::optional<FeedbackSendResult>)
VISTREL_PUBLISHED_SETTER(badgeProgress, BadgeProgress, BadgeProgress)
VISTREL_PUBLISHED_SETTER(badgeAnnouncement, BadgeAnnouncement, std::optional<Badge>)
VISTREL_PUBLISHED_SETTER(selectedBadge, SelectedBadge, std::optional<Badge>)
VISTREL_PUBLISHED_SETTER(unseenBadges, UnseenBadges, QSet<Badge>)
VISTREL_PUBLISHED_SETTER(cloudSyncState, CloudSyncState, CloudSyncState)
VISTREL_PUBLISHED_SETTER(cloudSyncActivity, CloudSyncActivity, CloudSyncActivity)
VISTREL_PUBLISHED_SETTER(cloudSyncActivation, CloudSyncActivation,
                         std::optional<CloudSyncActivationRequest>)
VISTREL_PUBLISHED_SETTER(cloudSyncNotice, CloudSyncNotice, std::optional<CloudSyncNotice>)
VISTREL_PUBLISHED_SETTER(cloudRestore, CloudRestore, std::optional<CloudRestorePresentation>)
VISTREL_PUBLISHED_SETTER(profileHighlight, ProfileHighlight, std::optional<ProfileHighlight>)

#undef VISTREL_PUBLISHED_SETTER

void AppModel::resetProgress() {
    // Clearing the report also makes hasAutoDeploymentReport false, so the outcome of an earlier
    // run does not reappear when the next operation ends.
    setAutoDeploymentReport(std::nullopt);
    setProgress(TransferProgress{});
    setAnalysisProgress(AnalysisProgress{});
    // The setters signal one by one, so an observer may see some values reset and others not yet.
    // The phase is left alone: callers set it afterwards, beginManualOperation to transferring and
    // forgetPlan to ready.
    setShowsAnalysisProgress(false);
    setShowTransferConfirmation(false);
}

} // namespace vistrel
