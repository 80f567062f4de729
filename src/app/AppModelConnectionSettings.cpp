// The edited profile's password as the destination operations send it, the state of the
// saved password, its removal, and the switch to another kind of destination.
#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "transport/common/SFTPConnectionError.h"

#include <algorithm>

namespace vistrel {

QString AppModel::storedPassword(bool userInitiated) {
    if (m_profile.connectionProtocol == RemoteProtocol::local)
        return {};
    if (!m_passwordInput.isEmpty())
        return m_passwordInput;

    CredentialStore& keychain = *m_services.keychain;
    const QString account = m_profile.credentialAccount();
    if (const std::optional<QString> found = keychain.password(account, userInitiated);
        found && !found->isEmpty()) {
        m_lastStoredPassword = *found;
        setHasStoredPasswordMetadata(true);
        return *found;
    }

    const QString olderAccount = m_profile.credentialKey();
    if (olderAccount != account) {
        if (const std::optional<QString> found = keychain.password(olderAccount, userInitiated);
            found && !found->isEmpty()) {
            // Only a test the user started moves the item, and never over edits that are not
            // saved yet or a library that could not be read.
            if (userInitiated && m_rememberPassword && !m_configurationNeedsSaving &&
                !m_configurationLoadFailed) {
                keychain.savePassword(*found, account);
                if (!olderCredentialAccountIsShared()) {
                    try {
                        keychain.deletePassword(olderAccount);
                    } catch (const std::exception&) {
                        // The copy under the profile's account is what counts from now on.
                    }
                }
            }
            m_lastStoredPassword = *found;
            setHasStoredPasswordMetadata(true);
            setPasswordCredentialState(PasswordCredentialState::storedUnverified);
            return *found;
        }
    }
    throw SFTPConnectionError::noPassword();
}

void AppModel::refreshStoredPasswordState() {
    if (!hasSelectedProfile() || m_profile.connectionProtocol == RemoteProtocol::local) {
        setHasStoredPasswordMetadata(false);
        setPasswordCredentialState(PasswordCredentialState::missing);
        return;
    }
    bool stored = false;
    try {
        CredentialStore& keychain = *m_services.keychain;
        stored = keychain.hasPassword(m_profile.credentialAccount()) ||
                 keychain.hasPassword(m_profile.credentialKey());
    } catch (const std::exception&) {
        setPasswordCredentialState(PasswordCredentialState::inaccessible);
        return;
    }
    setHasStoredPasswordMetadata(stored);
    setPasswordCredentialState(stored ? PasswordCredentialState::storedUnverified
                                      : PasswordCredentialState::missing);
}

bool AppModel::hasUnsavedPassword() const {
    return !m_passwordInput.isEmpty() && m_lastStoredPassword != m_passwordInput;
}

bool AppModel::olderCredentialAccountIsShared() const {
    const QString olderAccount = m_profile.credentialKey();
    return std::any_of(m_profiles.begin(), m_profiles.end(), [&](const SyncProfile& other) {
        return other.id != m_profile.id && other.credentialKey() == olderAccount;
    });
}

void AppModel::raiseCredentialEpoch(const QUuid& id) {
    m_credentialEpochs.insert(id, m_credentialEpochs.value(id, 0) + 1);
}

void AppModel::changeProtocol(RemoteProtocol protocol) {
    if (!hasSelectedProfile() || protocol == m_profile.connectionProtocol || m_phase.isBusy())
        return;
    const QUuid id = m_profile.id;
    if (protocol == RemoteProtocol::local) {
        // A local target has no password; a save under way must not store the old draft.
        setPasswordInput(QString());
        m_passwordDrafts.remove(id);
        setIsEditingPassword(false);
        m_lastStoredPassword.reset();
        raiseCredentialEpoch(id);
    }

    const RemoteProtocol previous = m_profile.connectionProtocol;
    SyncProfile edited = m_profile;
    edited.connectionProtocol = protocol;
    setProfile(edited);
    resetSessionState();

    edited = m_profile;
    // A port the user chose is kept.
    if (edited.port == defaultPort(previous))
        edited.port = defaultPort(protocol);
    edited.pinnedHostKeyFingerprint.reset();
    setProfile(std::move(edited));
    setPendingHostKeyFingerprint(std::nullopt);

    setConnectionState(ConnectionState::Kind::disconnected);
    setConnectionErrorMessage(std::nullopt);
    setChanges({});
    setExcludedItems({});
    setRemoteFindings({});
    resetProgress();
    setPhase(AppPhase::Kind::ready);

    if (protocol != RemoteProtocol::local)
        setStatusDetail(
            localized(Fr::text("Protocole modifié. Testez la connexion avant de lancer la "
                               "comparaison."),
                      QStringLiteral("Protocol changed. Test the connection before starting the "
                                     "comparison.")));
    else if (m_profile.hasTargetBookmark())
        setStatusDetail(
            localized(Fr::text("Protocole modifié. Vérifiez le dossier local cible avant de "
                               "lancer la comparaison."),
                      QStringLiteral("Protocol changed. Check the local target folder before "
                                     "starting the comparison.")));
    else
        setStatusDetail(localized(
            Fr::text("Protocole modifié. Choisissez le dossier local cible dans Profils › "
                     "Dossiers avant de lancer la comparaison."),
            QStringLiteral("Protocol changed. Choose the local target folder in Profiles › "
                           "Folders before starting the comparison.")));

    if (protocol == RemoteProtocol::local) {
        setPasswordCredentialState(PasswordCredentialState::missing);
        setHasStoredPasswordMetadata(false);
    } else if (previous == RemoteProtocol::local) {
        refreshStoredPasswordState();
    } else if (m_passwordCredentialState == PasswordCredentialState::storedUnverified ||
               m_passwordCredentialState == PasswordCredentialState::valid ||
               m_passwordCredentialState == PasswordCredentialState::invalid) {
        // The same password may not open the other kind of server.
        setPasswordCredentialState(PasswordCredentialState::storedUnverified);
    }
    noteConfigurationChange();
}

void AppModel::deleteSavedPassword() {
    if (!hasSelectedProfile() || m_phase.isBusy())
        return;
    CredentialStore& keychain = *m_services.keychain;
    try {
        keychain.deletePassword(m_profile.credentialAccount());
    } catch (const std::exception&) {
        // Nothing changed, so the user can simply try again.
        setErrorMessage(localized(
            Fr::text("Le mot de passe enregistré n’a pas pu être supprimé. Fermez les autres "
                     "demandes du trousseau du bureau, puis réessayez."),
            QStringLiteral("The saved password could not be removed. Close any other desktop "
                           "keyring prompts, then try again.")));
        return;
    }
    if (!olderCredentialAccountIsShared()) {
        try {
            keychain.deletePassword(m_profile.credentialKey());
        } catch (const std::exception&) {
            // Best effort: the profile's own item, the one the user meant, is gone.
        }
    }
    const QUuid id = m_profile.id;
    raiseCredentialEpoch(id);
    setPasswordInput(QString());
    m_passwordDrafts.remove(id);
    m_lastStoredPassword.reset();
    setPasswordCredentialState(PasswordCredentialState::missing);
    setHasStoredPasswordMetadata(false);
    setIsEditingPassword(false);
    setStatusDetail(localized(Fr::text("Mot de passe supprimé du trousseau du bureau."),
                              QStringLiteral("Password removed from the desktop keyring.")));
}

} // namespace vistrel
