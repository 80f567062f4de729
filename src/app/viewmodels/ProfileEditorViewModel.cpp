/*
 * Gathers what the profile editor shows into one comparable state and passes the user's actions on
 * to the application model. Data flows in a circle: an action changes the model, the model's
 * signals reach the binding, and project builds the state anew from the model. Typed values are
 * checked before they are passed on. Actions that carry a profile id guard against an answer or
 * edit that arrives after another profile was selected. The typed password stays out of the state
 * and is read from the model on request.
 */
#include "app/viewmodels/ProfileEditorViewModel.h"

#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "model/MessageFormat.h"
#include "model/ServerAddress.h"

namespace vistrel {

namespace {

// The model holds a single highlight with one target, so at most one of the three highlight fields
// in the state is set at a time. The others stay empty even while a highlight is pending.
std::optional<QUuid> highlightOf(const AppModel& model, ProfileHighlight::Target target) {
    const std::optional<ProfileHighlight>& highlight = model.cloudSync().profileHighlight();
    if (!highlight || highlight->target != target)
        return std::nullopt;
    return highlight->id;
}

// `problem` (a key) when the text holds a control character, which a paste often brings.
std::optional<QString> controlCharacterProblem(const QString& typed, const QString& problem,
                                               AppLanguage language,
                                               const TranslationTables& tables) {
    if (!unicode::containsControlCharacters(typed))
        return std::nullopt;
    return localizedText(problem, language, tables);
}

} // namespace

ProfileEditorViewModel::ProfileEditorViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    // These signals stand for the inputs that project reads. When project starts to read something
    // new, add its change signal here too, or the screen can go on showing the old value until
    // some other signal arrives.
    m_binding.watch(
        &model, &AppModel::appLanguageChanged, &AppModel::profilesChanged,
        &AppModel::selectedProfileIDChanged, &AppModel::selectedProfilePageChanged,
        &AppModel::profileChanged, &AppModel::profileNameDraftChanged,
        &AppModel::passwordCredentialStateChanged, &AppModel::hasStoredPasswordMetadataChanged,
        &AppModel::rememberPasswordChanged, &AppModel::passwordInputChanged,
        &AppModel::lastStoredPasswordChanged, &AppModel::isEditingPasswordChanged,
        &AppModel::automaticSavingEnabledChanged, &AppModel::configurationNeedsSavingChanged,
        &AppModel::settingsNeedSavingChanged, &AppModel::pendingHostKeyFingerprintChanged,
        &AppModel::connectionStateChanged, &AppModel::connectionErrorMessageChanged,
        &AppModel::phaseChanged, &AppModel::isSavingChangesChanged,
        &AppModel::isPreparingAppFilesChanged, &AppModel::isTerminatingChanged,
        &AppModel::folderCheckChanged, &AppModel::combinedTransferEnabledChanged);
    // The archives, cloud sync and rules models announce their own changes, so each needs its own
    // watch beside the application model's.
    m_binding.watch(&model.archives(), &ArchivesFeatureModel::archiveOperationInProgressChanged,
                    &ArchivesFeatureModel::archiveEncryptionEnabledChanged);
    m_binding.watch(&model.cloudSync(), &CloudSyncModel::profileHighlightChanged);
    m_binding.watch(&model.rules(), &RulesFeatureModel::unseenRulePagesChanged,
                    &RulesFeatureModel::sessionManualUploadConfirmationChanged,
                    &RulesFeatureModel::sessionManualDownloadConfirmationChanged);
}

ProfileEditorViewModel::~ProfileEditorViewModel() = default;

// Builds the whole state from the model and keeps nothing between calls, so two calls on an
// unchanged model give equal states. Being static, it can't lean on the view model's members, and
// it must stay free of side effects because it runs again whenever a watched signal arrives.
ProfileEditorViewModel::State ProfileEditorViewModel::project(const AppModel& model) {
    State state;
    state.language = model.appLanguage();
    state.profiles.reserve(model.profiles().size());
    for (const SyncProfile& profile : model.profiles())
        state.profiles.push_back({profile.id, profile.name});
    state.selectedProfileID = model.selectedProfileID();
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.page = model.selectedProfilePage();
    state.nameDraft = model.profileNameDraft();
    // Without a selected profile this is still a profile, the placeholder, so the fields below can
    // be read without a test. Code that must tell the two apart looks at hasSelectedProfile.
    const SyncProfile& profile = model.profile();
    state.profileID = profile.id;
    state.protocol = profile.connectionProtocol;
    state.host = profile.host;
    state.port = profile.port;
    state.username = profile.username;
    state.remoteRoot = profile.remoteRoot;
    state.normalizedRemoteRoot = profile.normalizedRemoteRoot();
    state.sourcePath = profile.sourcePath;
    state.targetPath = profile.targetPath;
    state.hasTargetBookmark = profile.hasTargetBookmark();
    const PasswordCredentialState password = model.passwordCredentialState();
    state.passwordState = password;
    // An invalid password counts as stored: it was refused, but the keyring entry still exists and
    // can be deleted. In other states, such as checking, only the metadata can make this true.
    state.hasStoredPassword = password == PasswordCredentialState::storedUnverified ||
                              password == PasswordCredentialState::valid ||
                              password == PasswordCredentialState::invalid ||
                              model.hasStoredPasswordMetadata();
    state.rememberPassword = model.rememberPassword();
    // Only the fact that something was typed goes into the state, never the text.
    state.hasTypedPassword = !model.passwordInput().isEmpty();
    state.hasUnsavedPassword = model.hasUnsavedPassword();
    state.isEditingPassword = model.isEditingPassword();
    state.automaticSavingEnabled = model.automaticSavingEnabled();
    state.canSaveConnectionChanges = model.canSaveConnectionChanges();
    state.pinnedHostKeyFingerprint = profile.hostKeyPin();
    state.pendingHostKeyFingerprint = model.pendingHostKeyFingerprint();
    state.connectionState = model.connectionState();
    state.connectionErrorMessage = model.connectionErrorMessage();
    state.connectionTestTitle = model.connectionTestTitle();
    state.canEdit = model.canEditProfiles();
    state.isBusy = model.phase().isBusy();
    state.isTerminating = model.isTerminating();
    state.isCheckingFolder = model.folderCheck().has_value();
    state.passwordHighlight = highlightOf(model, ProfileHighlight::Target::password);
    state.localFolderHighlight = highlightOf(model, ProfileHighlight::Target::localFolder);
    state.targetFolderHighlight = highlightOf(model, ProfileHighlight::Target::targetFolder);

    state.profileName = profile.name;
    // The limit applies before the copy is made: with 99 profiles one more is allowed, with 100
    // the command is off.
    state.canDuplicate = model.canEditProfiles() && model.profiles().size() < 100;
    state.hasUnsavedChanges = model.hasUnsavedChanges();
    state.isSavingChanges = model.isSavingChanges();
    state.canRename = model.canRenameProfile();
    state.archiveEncryptionEnabled = model.archives().archiveEncryptionEnabled();
    state.unseenPages = model.rules().unseenRulePages();
    state.combinedTransfer = model.isCombinedTransferEnabled();
    state.transfersWithoutConfirmation = model.transfersWithoutConfirmation();
    state.conflictPolicy = profile.autoRemoteConflictPolicy;
    state.confirmManualUpload = profile.confirmManualUpload;
    state.confirmManualDownload = profile.confirmManualDownload;
    // These stay optional so that an unset override differs from one set to false. With
    // confirmManualUpload true and a session value of false, confirmsManualUpload gives false;
    // with no session value it gives true.
    state.sessionManualUpload = model.rules().sessionManualUploadConfirmation();
    state.sessionManualDownload = model.rules().sessionManualDownloadConfirmation();
    return state;
}

QString ProfileEditorViewModel::typedPassword() const {
    return m_model.passwordInput();
}

std::shared_ptr<Clock> ProfileEditorViewModel::clock() const {
    return m_model.clock();
}

// The inner call is qualified because this member has the same name and would hide the free
// function that makes the check.
std::optional<QString> ProfileEditorViewModel::hostProblem(const QString& typed,
                                                           AppLanguage language,
                                                           const TranslationTables& tables) {
    // The check archives and transports make too.
    const std::optional<ConnectionFieldProblem> problem = vistrel::hostProblem(typed);
    if (!problem)
        return std::nullopt;
    // The message names the refused characters in the order the check gives them, joined with
    // commas, and puts that list in place of the %@ in the translated sentence. Names are used
    // because some characters would be invisible or confusing if shown as they are.
    QStringList names;
    for (const char32_t scalar : problem->characters)
        names.append(refusedCharacterName(scalar, language, tables));
    return formatMessage(
        localizedText(Fr::text("Caractères refusés dans l’hôte : %@."), language, tables),
        names.join(QStringLiteral(", ")));
}

std::optional<QString> ProfileEditorViewModel::usernameProblem(const QString& typed,
                                                               AppLanguage language,
                                                               const TranslationTables& tables) {
    return controlCharacterProblem(
        typed, Fr::text("Le nom d’utilisateur ne peut pas contenir de caractère de contrôle."),
        language, tables);
}

// A missing port is a problem too, so an emptied field is refused. Taking a qint64 lets a number
// such as 70000 arrive whole and be refused here; narrowed to 16 bits beforehand, it would have
// become 4464 and passed.
std::optional<QString> ProfileEditorViewModel::portProblem(std::optional<qint64> port,
                                                           AppLanguage language,
                                                           const TranslationTables& tables) {
    if (port && *port >= 1 && *port <= 65535)
        return std::nullopt;
    return localizedText(Fr::text("Saisissez un port entre 1 et 65535."), language, tables);
}

// Reports one problem at a time, with control characters first: a pasted name that also holds an
// overloaded character gets the second message only after the line break is gone.
std::optional<QString> ProfileEditorViewModel::nameProblem(const QString& typed,
                                                           AppLanguage language,
                                                           const TranslationTables& tables) {
    if (auto problem = controlCharacterProblem(
            typed,
            Fr::text("Le nom du profil ne peut pas contenir de retour à la ligne ni de caractère "
                     "de contrôle."),
            language, tables))
        return problem;
    // One letter under thousands of marks would take seconds to draw in every list it shows in.
    if (unicode::holdsOverlongGrapheme(typed))
        return localizedText(Fr::text("Le nom du profil contient un caractère chargé de trop de "
                                      "signes combinés."),
                             language, tables);
    return std::nullopt;
}

void ProfileEditorViewModel::createProfile() {
    m_model.createProfile();
}

void ProfileEditorViewModel::createProfileFromCard() {
    m_model.selectSection(AppSection::profiles);
    m_model.createProfile();
}

void ProfileEditorViewModel::duplicateProfile() {
    // Ends on its own once the keyring has answered.
    m_model.duplicateSelectedProfile();
}

void ProfileEditorViewModel::saveChanges() {
    m_model.saveChanges();
}

// The id alone does not settle it, because the placeholder shown without a selection has an id as
// well. Both tests must pass before anything is deleted.
void ProfileEditorViewModel::deleteProfile(const QUuid& profileID) {
    if (m_model.hasSelectedProfile() && m_model.profile().id == profileID)
        m_model.deleteSelectedProfile();
}

// Unlike deleteProfile, this makes no comparison of its own: the id travels with the request to
// the model. The handle can be null, so a caller has to test it before waiting on it.
std::shared_ptr<TaskHandle> ProfileEditorViewModel::exportThenDelete(const QUuid& profileID) {
    return m_model.chooseExportThenDelete(profileID);
}

void ProfileEditorViewModel::openSettings(SettingsPage page) {
    m_model.openSettings(page);
}

// True means that the text is acceptable, not that it was stored: a good name meant for a profile
// no longer edited is dropped and still returns true. The translated message is built only to
// learn whether there is a problem; the field gets its text from nameProblem.
bool ProfileEditorViewModel::editName(const QUuid& profileID, const QString& typed) {
    if (nameProblem(typed, m_model.appLanguage()))
        return false;
    if (m_model.profile().id == profileID)
        m_model.editProfileName(typed);
    return true;
}

void ProfileEditorViewModel::renameProfile() {
    m_model.renameSelectedProfile();
}

void ProfileEditorViewModel::setCombinedTransfer(bool enabled) {
    m_model.setCombinedTransfer(enabled);
}

void ProfileEditorViewModel::setTransfersWithoutConfirmation(bool value) {
    m_model.setTransfersWithoutConfirmation(value);
}

void ProfileEditorViewModel::setConflictPolicy(AutoRemoteConflictPolicy policy) {
    m_model.setAutoRemoteConflictPolicy(policy);
}

// The profile's own confirmation is set through the application model, while the session override
// below goes to the rules model. In both, `download` picks the direction and `value` says whether
// to ask.
void ProfileEditorViewModel::setManualConfirmation(bool value, bool download) {
    m_model.setManualConfirmation(value, download);
}

void ProfileEditorViewModel::setSessionManualConfirmation(bool value, bool download) {
    m_model.rules().setSessionManualConfirmation(value, download);
}

void ProfileEditorViewModel::clearSessionManualConfirmations() {
    m_model.rules().clearSessionManualConfirmations();
}

void ProfileEditorViewModel::selectProfile(const QUuid& id) {
    m_model.selectProfile(id);
}

void ProfileEditorViewModel::selectPage(ProfilePage page) {
    m_model.selectProfilePage(page);
}

void ProfileEditorViewModel::changeProtocol(RemoteProtocol protocol) {
    m_model.changeProtocol(protocol);
}

// The confirmation may be answered after the selection has moved on, and the protocol of the newly
// selected profile must not change because of it.
void ProfileEditorViewModel::changeProtocol(const QUuid& profileID, RemoteProtocol protocol) {
    if (m_model.profile().id == profileID)
        m_model.changeProtocol(protocol);
}

void ProfileEditorViewModel::testConnection() {
    m_model.testConnection(true);
}

void ProfileEditorViewModel::trustHostKey(const QString& shownFingerprint) {
    // The pending fingerprint is optional, and an empty optional never equals a string, so an
    // answer given when nothing waits is dropped by the same comparison. A fingerprint that
    // replaced the shown one fails it too, so the user never trusts a key they did not see.
    if (m_model.pendingHostKeyFingerprint() == shownFingerprint)
        m_model.trustPendingHostKey();
}

void ProfileEditorViewModel::refuseHostKey(const QString& shownFingerprint) {
    if (m_model.pendingHostKeyFingerprint() == shownFingerprint)
        m_model.refusePendingHostKey();
}

void ProfileEditorViewModel::forgetHostKey() {
    m_model.forgetHostKey();
}

// The value is checked before the id, so a bad host returns false whichever profile is edited. A
// good host for another profile returns true without being stored. The text is passed on as typed,
// with no trimming here, and the member pointer tells the model which field to write.
bool ProfileEditorViewModel::updateHost(const QUuid& profileID, const QString& typed) {
    if (hostProblem(typed, m_model.appLanguage()))
        return false;
    if (m_model.profile().id == profileID)
        m_model.updateProfileField(&SyncProfile::host, typed);
    return true;
}

bool ProfileEditorViewModel::updateUsername(const QUuid& profileID, const QString& typed) {
    if (usernameProblem(typed, m_model.appLanguage()))
        return false;
    if (m_model.profile().id == profileID)
        m_model.updateProfileField(&SyncProfile::username, typed);
    return true;
}

bool ProfileEditorViewModel::updatePort(const QUuid& profileID, std::optional<qint64> port) {
    if (portProblem(port, m_model.appLanguage()))
        return false;
    // The port can be dereferenced because portProblem has already refused a missing one.
    if (m_model.profile().id == profileID)
        m_model.updateProfileField(&SyncProfile::port, *port);
    return true;
}

// No character check is made, unlike for the host and user name, so nothing is reported back; text
// for another profile is simply dropped, which keeps one profile's password from landing in
// another.
void ProfileEditorViewModel::setTypedPassword(const QUuid& profileID, const QString& typed) {
    if (m_model.profile().id == profileID)
        m_model.setTypedPassword(typed);
}

void ProfileEditorViewModel::editPassword() {
    m_model.editPassword();
}

void ProfileEditorViewModel::setRememberPassword(bool value) {
    m_model.setRememberPassword(value);
}

void ProfileEditorViewModel::deleteSavedPassword() {
    m_model.deleteSavedPassword();
}

void ProfileEditorViewModel::saveConnectionChanges() {
    m_model.saveConnectionChanges();
}

std::shared_ptr<TaskHandle> ProfileEditorViewModel::chooseSourceFolder() {
    return m_model.chooseSourceFolder();
}

std::shared_ptr<TaskHandle> ProfileEditorViewModel::applyTypedSourcePath(const QUuid& profileID,
                                                                         const QString& text) {
    // A null handle tells the caller that no task was started, because the text was begun on a
    // profile that is no longer edited. The check comes before the model call so that the path
    // cannot reach the wrong profile.
    if (m_model.profile().id != profileID)
        return nullptr;
    return m_model.applyTypedSourcePath(text);
}

std::shared_ptr<TaskHandle> ProfileEditorViewModel::chooseTargetFolder() {
    return m_model.chooseTargetFolder();
}

bool ProfileEditorViewModel::applyTypedRemotePath(const QUuid& profileID, const QString& text) {
    // A changed profile returns false here, where updateHost would return true, so false alone
    // does not mean that the path itself was bad.
    if (m_model.profile().id != profileID)
        return false;
    return m_model.applyTypedRemotePath(text);
}

} // namespace vistrel
