/*
 * Passes prompts straight through between the window and the models, keeping no copy of what they
 * hold. The constructor ties change signals of the application model and of its feedback, updates
 * and badges models to this object's own signals; a listener then calls a getter, which reads the
 * model at that moment, and the user's answer goes back as a call on the model that owns the
 * prompt. The optionals are returned by reference, so copy a value before calling an answer that
 * may clear it.
 */
#include "app/viewmodels/PromptsViewModel.h"

#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "app/DeploymentErrorPresentation.h"
#include "app/FeedbackModel.h"
#include "app/UpdatesModel.h"
#include "core/LocalizedText.h"
#include "platform/ProfileStorageError.h"

namespace vistrel {

PromptsViewModel::PromptsViewModel(AppModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model) {
    // Generic so that each pair of member pointers keeps its own type. The sender is fixed to the
    // application model, which is why the signals of the feedback, updates and badges models are
    // connected one by one below.
    const auto forward = [this](auto modelSignal, auto ownSignal) {
        connect(&m_model, modelSignal, this, ownSignal);
    };
    forward(&AppModel::appLanguageChanged, &PromptsViewModel::appLanguageChanged);
    forward(&AppModel::pendingHostKeyFingerprintChanged,
            &PromptsViewModel::pendingHostKeyFingerprintChanged);
    forward(&AppModel::errorMessageChanged, &PromptsViewModel::errorMessageChanged);
    forward(&AppModel::selectedSectionChanged, &PromptsViewModel::selectedSectionChanged);
    forward(&AppModel::profileStorageNeedsAuthorizationChanged,
            &PromptsViewModel::profileStorageNeedsAuthorizationChanged);
    forward(&AppModel::showTransferConfirmationChanged,
            &PromptsViewModel::showTransferConfirmationChanged);
    connect(&m_model.feedback(), &FeedbackModel::showsFeedbackChanged, this,
            &PromptsViewModel::showsFeedbackChanged);
    connect(&m_model.updates(), &UpdatesModel::updateNoticeChanged, this,
            &PromptsViewModel::updateNoticeChanged);
    connect(&m_model.badges(), &BadgesModel::showsBadgesChanged, this,
            &PromptsViewModel::showsBadgesChanged);
    forward(&AppModel::vanishedLibraryPromptChanged,
            &PromptsViewModel::vanishedLibraryPromptChanged);
}

// Both conditions are needed: the flag can be set while the alert shows some other error, and the
// access button would then stand under an unrelated message. The expected text is built in the
// current language before the comparison, so the answer depends on the flag, the error message and
// the language, and a listener has to ask again when one of them changes.
bool PromptsViewModel::offersProfileAccess(const AppModel& model) {
    if (!model.profileStorageNeedsAuthorization())
        return false;
    return isSameMessage(
        model.errorMessage(),
        localizedText(ProfileStorageError(ProfileStorageError::Case::keyUnavailable).description(),
                      model.appLanguage()));
}

bool PromptsViewModel::offersProfileAccess() const {
    return offersProfileAccess(m_model);
}

AppLanguage PromptsViewModel::appLanguage() const {
    return m_model.appLanguage();
}

AppSection PromptsViewModel::selectedSection() const {
    return m_model.selectedSection();
}

const std::optional<QString>& PromptsViewModel::pendingHostKeyFingerprint() const {
    return m_model.pendingHostKeyFingerprint();
}

const std::optional<QString>& PromptsViewModel::errorMessage() const {
    return m_model.errorMessage();
}

const std::optional<UpdateNotice>& PromptsViewModel::updateNotice() const {
    return m_model.updates().updateNotice();
}

const std::optional<VanishedLibraryPrompt>& PromptsViewModel::vanishedLibraryPrompt() const {
    return m_model.vanishedLibraryPrompt();
}

bool PromptsViewModel::showTransferConfirmation() const {
    return m_model.showTransferConfirmation();
}

bool PromptsViewModel::showsBadges() const {
    return m_model.badges().showsBadges();
}

bool PromptsViewModel::showsFeedback() const {
    return m_model.feedback().showsFeedback();
}

void PromptsViewModel::trustPendingHostKey() {
    m_model.trustPendingHostKey();
}

void PromptsViewModel::refusePendingHostKey() {
    m_model.refusePendingHostKey();
}

// Sends back the text the user saw, together with the application as its source, so that the
// answer applies to that error and not simply to whatever is shown now.
void PromptsViewModel::dismissError(const QString& text) {
    m_model.dismissError(text, AppModel::ErrorSource::application);
}

// Leaves the error message alone here; offersProfileAccess() changes its answer only once the
// model changes the flag, the message or the language.
void PromptsViewModel::retryProfileStorageAccess() {
    m_model.retryProfileStorageAccess();
}

void PromptsViewModel::openDownloadPage() {
    m_model.updates().openDownloadPage();
}

void PromptsViewModel::dismissUpdateNotice() {
    m_model.updates().dismissUpdateNotice();
}

void PromptsViewModel::closeTransferConfirmation() {
    m_model.closeTransferConfirmation();
}

// Goes to the badges model, the same object whose showsBadgesChanged the constructor relays.
void PromptsViewModel::closeBadges() {
    m_model.badges().closeBadges();
}

void PromptsViewModel::dismissFeedback() {
    m_model.feedback().dismissFeedback();
}

void PromptsViewModel::dismissVanishedLibraryPrompt() {
    m_model.dismissVanishedLibraryPrompt();
}

} // namespace vistrel
