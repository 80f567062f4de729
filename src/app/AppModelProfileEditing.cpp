// Edits of the edited profile's connection fields and of its typed password.
#include "app/AppModel.h"

namespace vistrel {

bool AppModel::profileFieldEditsAllowed() const {
    return hasSelectedProfile() && !m_phase.isBusy() && !m_isPreparingAppFiles;
}

// An unchanged value returns early; going on would disconnect and discard the plan for nothing.
// The member pointer also tells whether the address changed: here only host does, and port in the
// overload below.
void AppModel::updateProfileField(QString SyncProfile::*field, QString value) {
    if (!profileFieldEditsAllowed() || m_profile.*field == value)
        return;
    SyncProfile edited = m_profile;
    edited.*field = std::move(value);
    applyProfileFieldEdit(std::move(edited), field == &SyncProfile::host);
}

void AppModel::updateProfileField(qint64 SyncProfile::*field, qint64 value) {
    if (!profileFieldEditsAllowed() || m_profile.*field == value)
        return;
    SyncProfile edited = m_profile;
    edited.*field = value;
    applyProfileFieldEdit(std::move(edited), field == &SyncProfile::port);
}

// The pinned fingerprint is cleared in the copy before setProfile, so the new address is never
// installed together with the old server's key.
void AppModel::applyProfileFieldEdit(SyncProfile edited, bool addressChanged) {
    // A new address must be trusted again; a new user name on the same server need not.
    if (addressChanged) {
        edited.pinnedHostKeyFingerprint.reset();
        setPendingHostKeyFingerprint(std::nullopt);
    }
    setProfile(std::move(edited));
    resetConnectionAfterEdit();
    noteConfigurationChange();
}

void AppModel::resetConnectionAfterEdit() {
    if (m_phase.isBusy())
        return;
    // Session choices go along with the connection and the plan, which were all made for the
    // fields as they stood.
    m_rules->resetSessionState();
    setConnectionState(ConnectionState::Kind::disconnected);
    setConnectionErrorMessage(std::nullopt);
    forgetPlan();
    // What the server accepted or refused was for the connection as it was.
    if (m_passwordCredentialState == PasswordCredentialState::valid ||
        m_passwordCredentialState == PasswordCredentialState::invalid)
        setPasswordCredentialState(PasswordCredentialState::storedUnverified);
}

void AppModel::setRememberPassword(bool value) {
    if (!hasSelectedProfile() || m_phase.isBusy())
        return;
    // Set before passwordInputDidChange, which reads this state to decide whether a typed password
    // counts as a configuration change.
    setRememberPasswordState(value);
    SyncProfile edited = m_profile;
    edited.rememberPassword = value;
    setProfile(std::move(edited));
    noteConfigurationChange();
    if (value)
        passwordInputDidChange();
}

void AppModel::setTypedPassword(QString value) {
    if (!hasSelectedProfile() || m_phase.isBusy() || value == m_passwordInput)
        return;
    setPasswordInput(std::move(value));
    passwordInputDidChange();
}

void AppModel::editPassword() {
    if (!hasSelectedProfile() || m_phase.isBusy())
        return;
    // Read before the field is cleared. With the input now empty, passwordInputDidChange removes
    // the profile's draft.
    const bool typed = !m_passwordInput.isEmpty();
    setPasswordInput(QString());
    if (typed)
        passwordInputDidChange();
    setIsEditingPassword(true);
}

void AppModel::passwordInputDidChange() {
    if (!hasSelectedProfile() || m_phase.isBusy())
        return;
    // Typing the stored password again lands here: the draft goes, and the connection and plan are
    // kept.
    if (!hasUnsavedPassword()) {
        m_passwordDrafts.remove(m_profile.id);
        return;
    }
    m_passwordDrafts.insert(m_profile.id, m_passwordInput);
    resetConnectionAfterEdit();
    // With "keep" off the draft serves this session only and never reaches the keyring.
    if (m_rememberPassword)
        noteConfigurationChange();
}

// With no stored password known, any non-empty input counts as unsaved. With "abc" stored, "abc"
// does not count and "abcd" does.
bool AppModel::hasUnsavedPassword() const {
    return !m_passwordInput.isEmpty() && m_lastStoredPassword != m_passwordInput;
}

bool AppModel::canSaveConnectionChanges() const {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isSavingChanges || m_isPreparingAppFiles)
        return false;
    // A typed password counts by itself only when it is to be kept.
    return hasUnsavedChanges() || (m_rememberPassword && hasUnsavedPassword());
}

void AppModel::saveConnectionChanges() {
    if (!canSaveConnectionChanges())
        return;
    // Puts the current input among the drafts before saving, even when it equals the stored
    // password.
    if (!m_passwordInput.isEmpty())
        m_passwordDrafts.insert(m_profile.id, m_passwordInput);
    // Saved whatever automatic saving says.
    saveChanges();
}

} // namespace vistrel
