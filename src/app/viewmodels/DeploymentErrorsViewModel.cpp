/*
 * Collects the error texts of the chosen sources, merges them into messages and pairs each with a
 * remedy and its button title. project calls presentation, then remedyFor for each message;
 * applyRemedy calls remedyFor again on a click and runs the matching model command. Two kinds of
 * error are recognised by comparing a message with their localized wording, so that wording and
 * the interface language are part of the logic here.
 */
#include "app/viewmodels/DeploymentErrorsViewModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "core/LocalizedText.h"
#include "platform/AppFileLocationError.h"
#include "platform/ProfileStorageError.h"

namespace vistrel {

namespace {

// The application folder cannot be reached: a text the model words in the interface language.
bool isAppFolderMessage(const QString& text, AppLanguage language) {
    using Case = AppFileLocationError::Case;
    // The text is all that identifies the error at this point, so a further folder error case gets
    // the folder remedies only once it is added to this list.
    for (const Case errorCase : {Case::authorizationRequired, Case::unavailable, Case::vanished}) {
        if (isSameMessage(text,
                          localizedText(AppFileLocationError(errorCase).description(), language)))
            return true;
    }
    return false;
}

} // namespace

// The projection given to m_binding reads m_model, m_manual and m_shown, so the class must keep
// declaring m_binding after them. m_manual stays null unless the manual source is shown, and that
// also selects the busy rule in project.
DeploymentErrorsViewModel::DeploymentErrorsViewModel(AppModel& model, ErrorSources shown,
                                                     QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_shown(shown)
    , m_manual(shown.testFlag(ErrorSource::manual) ? &model.manualDeployment() : nullptr)
    , m_binding(*this, [this] { return project(m_model, m_manual, m_shown); }) {
    // configurationLoadFailed is not announced: the loads that set it also set an error text.
    m_binding.watch(
        &model, &AppModel::errorMessageChanged, &AppModel::connectionErrorMessageChanged,
        &AppModel::connectionStateChanged, &AppModel::appFilesErrorChanged,
        &AppModel::profileStorageNeedsAuthorizationChanged, &AppModel::appLanguageChanged,
        &AppModel::profileChanged, &AppModel::phaseChanged);
    m_binding.watch(&model.cloudSync(), &CloudSyncModel::cloudSyncStateChanged);
    m_binding.watch(&model.archives(), &ArchivesFeatureModel::backupErrorChanged);
    if (m_manual)
        m_binding.watch(m_manual, &ManualDeploymentModel::errorMessageChanged,
                        &ManualDeploymentModel::isBusyChanged,
                        &ManualDeploymentModel::isInspectingDeletionChanged,
                        &ManualDeploymentModel::pendingDeletionChanged,
                        &ManualDeploymentModel::isOpeningFileChanged,
                        &ManualDeploymentModel::comparingEditingIDChanged);
}

DeploymentErrorsViewModel::~DeploymentErrorsViewModel() = default;

DeploymentErrorPresentation
DeploymentErrorsViewModel::presentation(const AppModel& model, const ManualDeploymentModel* manual,
                                        ErrorSources shown) {
    // A source that is not shown leaves its text at the default, so build receives nothing from
    // it.
    DeploymentErrorPresentation::Texts texts;
    if (shown.testFlag(ErrorSource::application))
        texts.application = model.errorMessage();
    // The connection's text stays once the test that wrote it is superseded; the banner only
    // while the connection is failed.
    if (shown.testFlag(ErrorSource::connection) &&
        model.connectionState().kind() == ConnectionState::Kind::failed)
        texts.connection = model.connectionErrorMessage();
    // The flag alone is not enough: this method is static and a caller may pass the flag with a
    // null `manual`.
    if (shown.testFlag(ErrorSource::manual) && manual)
        texts.manual = manual->errorMessage();
    if (shown.testFlag(ErrorSource::appFiles))
        texts.appFiles = model.appFilesError();
    if (shown.testFlag(ErrorSource::backup))
        texts.backup = model.archives().backupError();
    return DeploymentErrorPresentation::build(texts);
}

// The order of the tests sets the priority. The two tests on the wording come before the one on
// the source, so a connection message that carries the application folder's text gets a folder
// remedy and not a new test.
DeploymentErrorsViewModel::Remedy
DeploymentErrorsViewModel::remedyFor(const AppModel& model,
                                     const DeploymentErrorPresentation::Message& message) {
    const AppLanguage language = model.appLanguage();
    // Both the flag and the wording are required: once the model no longer needs the
    // authorization, the same text falls through to the tests below.
    if (model.profileStorageNeedsAuthorization() &&
        isSameMessage(
            message.text,
            localizedText(
                ProfileStorageError(ProfileStorageError::Case::keyUnavailable).description(),
                language)))
        return Remedy::profileStorageAccess;
    if (isAppFolderMessage(message.text, language)) {
        // Recovery needs a failed load, a cloud transport and an enabled sync together. With a
        // failed load but the sync disabled, the user is asked to choose the folder instead.
        const bool recoverable = model.configurationLoadFailed() &&
                                 model.cloudSync().cloudTransport() &&
                                 model.cloudSync().cloudSyncState().isEnabled;
        return recoverable ? Remedy::configurationRecovery : Remedy::appFilesFolder;
    }
    // A merged message can carry several sources; the connection being one of them is enough to
    // offer the test.
    if (message.sources.testFlag(ErrorSource::connection))
        return Remedy::connectionTest;
    return Remedy::none;
}

DeploymentErrorsViewModel::State
DeploymentErrorsViewModel::project(const AppModel& model, const ManualDeploymentModel* manual,
                                   ErrorSources shown) {
    State state;
    // The manual screen's remedies wait for its own work too.
    state.isBusy = manual
                       ? manualScreen::isInteractionLocked(manualScreen::lockInputs(model, *manual))
                       : model.phase().isBusy();
    DeploymentErrorPresentation merged = presentation(model, manual, shown);
    for (DeploymentErrorPresentation::Message& message : merged.messages) {
        Banner banner;
        banner.remedy = remedyFor(model, message);
        switch (banner.remedy) {
        case Remedy::none:
            break;
        case Remedy::profileStorageAccess:
            banner.remedyTitle = Fr::text("Autoriser l’accès aux profils…");
            break;
        case Remedy::configurationRecovery:
            banner.remedyTitle = Fr::text("Récupérer depuis la synchronisation WebDAV");
            break;
        case Remedy::appFilesFolder:
            banner.remedyTitle = Fr::text("Autoriser Documents/Vistrel…");
            break;
        case Remedy::connectionTest:
            banner.remedyTitle = model.connectionTestTitle();
            break;
        }
        // Moved only now because remedyFor reads the message's text and sources above; `message`
        // must not be used after this line.
        banner.message = std::move(message);
        state.banners.push_back(std::move(banner));
    }
    return state;
}

void DeploymentErrorsViewModel::dismiss(const DeploymentErrorPresentation::Message& message) {
    m_model.dismissError(message.text, message.sources);
}

void DeploymentErrorsViewModel::applyRemedy(const DeploymentErrorPresentation::Message& message) {
    if (m_model.phase().isBusy())
        return;
    // The remedy is worked out again from the model as it is now, so the command follows the
    // present state and not the one the banner was drawn from.
    switch (remedyFor(m_model, message)) {
    case Remedy::none:
        return;
    case Remedy::profileStorageAccess:
        m_model.retryProfileStorageAccess();
        return;
    case Remedy::configurationRecovery:
        m_model.retryConfigurationLoadIfNeeded();
        return;
    case Remedy::appFilesFolder:
        m_model.chooseAppFilesFolder();
        return;
    case Remedy::connectionTest:
        // As the close button would, so the failure that is being retried leaves the screen.
        dismiss(message);
        // Started after the dismissal, so that an error reported by this new test is not cleared
        // along with the old one.
        m_model.testConnection(true);
        return;
    }
}

} // namespace vistrel
