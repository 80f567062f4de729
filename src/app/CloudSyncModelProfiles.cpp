// Profiles received from another computer: what this computer still has to give them before
// they work here (their folders, their password), and the review asked for before the next
// transfer of a profile changed elsewhere.
#include "app/CloudSyncModel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"

#include <QPointer>

namespace vistrel {

namespace {

constexpr double profileHighlightSeconds = 4;

} // namespace

bool CloudSyncModel::profileNeedsFinishing(const SyncProfile& profile) const {
    if (!m_cloudSyncState.profilesToFinish.contains(profile.id))
        return false;
    if (!profile.hasSourceBookmark())
        return true;
    if (profile.connectionProtocol == RemoteProtocol::local)
        return !profile.hasTargetBookmark();
    switch (m_context.passwordCredentialState()) {
    case PasswordCredentialState::storedUnverified:
    case PasswordCredentialState::valid:
    case PasswordCredentialState::invalid:
        return false;
    case PasswordCredentialState::checking:
    case PasswordCredentialState::missing:
    case PasswordCredentialState::inaccessible:
        break;
    }
    // A profile that asks for its password each time needs none stored here.
    return profile.rememberPassword;
}

bool CloudSyncModel::showsCloudProfileFinishBanner() const {
    if (!m_context.hasSelectedProfile() || !profileNeedsFinishing(m_context.profile()))
        return false;
    // The restore banner's row for this profile already leads to what is missing.
    return !(m_cloudRestore && m_cloudRestore->kind == CloudRestorePresentation::Kind::restored &&
             m_cloudRestore->restoredProfileIDs.contains(m_context.profile().id));
}

bool CloudSyncModel::showsNoLocalFolderBanner() const {
    return m_context.hasSelectedProfile() && !m_context.profile().hasSourceBookmark() &&
           !profileNeedsFinishing(m_context.profile());
}

void CloudSyncModel::clearFinishedProfileMark() {
    if (!m_context.hasSelectedProfile() ||
        !m_cloudSyncState.profilesToFinish.contains(m_context.profile().id) ||
        profileNeedsFinishing(m_context.profile()))
        return;
    CloudSyncState state = m_cloudSyncState;
    state.profilesToFinish.remove(m_context.profile().id);
    setCloudSyncState(std::move(state));
    saveCloudSyncState();
}

void CloudSyncModel::openProfileToFinish(const QUuid& id) {
    const std::vector<SyncProfile>& profiles = m_context.profiles();
    const auto found = std::find_if(profiles.cbegin(), profiles.cend(),
                                    [&](const SyncProfile& p) { return p.id == id; });
    if (found == profiles.cend())
        return;
    // Selecting may replace the profiles; what decides the page is read first.
    const bool hasSource = found->hasSourceBookmark();
    const bool local = found->connectionProtocol == RemoteProtocol::local;
    m_context.selectProfile(QUuid(id));
    ProfileHighlight highlight;
    highlight.id = QUuid::createUuid();
    ProfilePage page = ProfilePage::location;
    if (!hasSource) {
        highlight.target = ProfileHighlight::Target::localFolder;
    } else if (local) {
        highlight.target = ProfileHighlight::Target::targetFolder;
    } else {
        highlight.target = ProfileHighlight::Target::password;
        page = ProfilePage::connection;
    }
    m_context.selectProfilePage(page);
    m_context.selectSection(AppSection::profiles);
    setProfileHighlight(highlight);

    if (m_profileHighlightTask)
        m_profileHighlightTask->cancel();
    const std::shared_ptr<Clock> clock = m_clock;
    m_profileHighlightTask =
        TaskHandle::start([this, clock, highlight](std::stop_token stop) -> QCoro::Task<void> {
            QPointer<CloudSyncModel> self(this);
            try {
                co_await clock->sleep(profileHighlightSeconds, stop);
            } catch (const CancellationError&) {
                // A newer highlight, or the model going: the check below decides.
            }
            // Only this highlight is cleared, never one set after it.
            if (self && m_profileHighlight == highlight)
                setProfileHighlight(std::nullopt);
        });
}

bool CloudSyncModel::consumeProfileReviewNotice() {
    if (!m_context.hasSelectedProfile() ||
        !m_cloudSyncState.profilesToReview.contains(m_context.profile().id))
        return false;
    CloudSyncState state = m_cloudSyncState;
    state.profilesToReview.remove(m_context.profile().id);
    setCloudSyncState(std::move(state));
    saveCloudSyncState();
    m_context.showStatusDetail(
        WordedText::key(Fr::text("Profil modifié sur un autre ordinateur : vérifiez "
                                 "l’analyse avant de transférer.")));
    return true;
}

} // namespace vistrel
