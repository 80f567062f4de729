// The edited profile's password as the destination operations send it, the state of the
// saved password, its removal, and the switch to another kind of destination.
#include "app/AppModel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "model/MissingPasswordError.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

QCoro::Task<QString> AppModel::storedPassword(bool userInitiated) {
    if (m_profile.connectionProtocol == RemoteProtocol::local)
        co_return QString();
    // A copy: QCoro 0.8 moves from a member named by co_return.
    if (!m_passwordInput.isEmpty())
        co_return QString(m_passwordInput);

    QPointer<AppModel> self(this);
    // The keyring may take as long as the user takes to answer an unlock prompt, while the
    // profile is edited or another one selected: what is asked for is decided now.
    const SyncProfile asked = m_profile;
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    const QString account = asked.credentialAccount();
    auto reading = keychain->password(account, userInitiated);
    std::optional<QString> found = co_await reading;
    if (!self)
        throw CancellationError();
    if (found && !found->isEmpty()) {
        if (editsCredentialsOf(asked)) {
            setLastStoredPassword(*found);
            setHasStoredPasswordMetadata(true);
        }
        co_return *found;
    }

    const QString olderAccount = asked.credentialKey();
    if (olderAccount != account) {
        auto readingOlder = keychain->password(olderAccount, userInitiated);
        found = co_await readingOlder;
        if (!self)
            throw CancellationError();
        if (found && !found->isEmpty()) {
            // Only a test the user started moves the item, and never over edits that are not
            // saved yet, a library that could not be read or a profile no longer edited.
            if (userInitiated && editsCredentialsOf(asked) && m_rememberPassword &&
                !m_configurationNeedsSaving && !m_configurationLoadFailed) {
                const bool olderIsShared = olderCredentialAccountIsShared();
                auto moving = keychain->savePassword(*found, account);
                co_await moving;
                if (!olderIsShared) {
                    try {
                        auto removing = keychain->deletePassword(olderAccount);
                        co_await removing;
                    } catch (const std::exception&) {
                        // The copy under the profile's account is what counts from now on.
                    }
                }
                if (!self)
                    throw CancellationError();
            }
            if (editsCredentialsOf(asked)) {
                setLastStoredPassword(*found);
                setHasStoredPasswordMetadata(true);
                setPasswordCredentialState(PasswordCredentialState::storedUnverified);
            }
            co_return *found;
        }
    }
    throw MissingPasswordError();
}

std::shared_ptr<CredentialSource> AppModel::browsingCredentials(const SyncProfile& profile) {
    if (profile.connectionProtocol == RemoteProtocol::local)
        return CredentialSource::known(QString());
    QPointer<AppModel> self(this);
    const QString destination = destinationSessionKey(profile);
    CredentialSource::Reader read = [self, destination]() -> QCoro::Task<QString> {
        // Read at the first login, maybe long after the click: only for the destination the
        // click was for, which is the edited profile's still.
        if (!self || destinationSessionKey(self->m_profile) != destination)
            throw CancellationError();
        auto reading = self->storedPassword(false);
        co_return co_await reading;
    };
    return std::make_shared<CredentialSource>(std::move(read));
}

void AppModel::closeStaleBrowsingSessions() {
    if (m_services.transportFactory)
        m_services.transportFactory->sessions().keepOnly(m_profile);
}

QCoro::Task<void> AppModel::refreshStoredPasswordState() {
    const int refresh = ++m_passwordStateRefresh;
    if (!hasSelectedProfile() || m_profile.connectionProtocol == RemoteProtocol::local) {
        setHasStoredPasswordMetadata(false);
        setPasswordCredentialState(PasswordCredentialState::missing);
        co_return;
    }
    QPointer<AppModel> self(this);
    const SyncProfile asked = m_profile;
    const PasswordCredentialState stateAsked = m_passwordCredentialState;
    const bool metadataAsked = m_hasStoredPasswordMetadata;
    const int epochAsked = m_credentialEpochs.value(asked.id, 0);
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    bool stored = false;
    bool inaccessible = false;
    try {
        auto profileItem = keychain->hasPassword(asked.credentialAccount());
        stored = co_await profileItem;
        if (!stored) {
            auto olderItem = keychain->hasPassword(asked.credentialKey());
            stored = co_await olderItem;
        }
    } catch (const std::exception&) {
        inaccessible = true;
    }
    // The answer counts for the latest refresh of the profile still edited, and only where
    // nothing decided the state meanwhile (a test that succeeded, a password saved or
    // removed).
    if (!self || refresh != m_passwordStateRefresh || !editsCredentialsOf(asked) ||
        m_passwordCredentialState != stateAsked || m_hasStoredPasswordMetadata != metadataAsked ||
        m_credentialEpochs.value(asked.id, 0) != epochAsked)
        co_return;
    if (inaccessible) {
        setPasswordCredentialState(PasswordCredentialState::inaccessible);
        co_return;
    }
    setHasStoredPasswordMetadata(stored);
    setPasswordCredentialState(stored ? PasswordCredentialState::storedUnverified
                                      : PasswordCredentialState::missing);
}

bool AppModel::editsCredentialsOf(const SyncProfile& profile) const {
    return hasSelectedProfile() && m_profile.id == profile.id &&
           m_profile.credentialKey() == profile.credentialKey();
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
        setLastStoredPassword(std::nullopt);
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
            WordedText::key(Fr::text("Protocole modifié. Testez la connexion avant de lancer la "
                                     "comparaison.")));
    else if (m_profile.hasTargetBookmark())
        setStatusDetail(
            WordedText::key(Fr::text("Protocole modifié. Vérifiez le dossier local cible avant de "
                                     "lancer la comparaison.")));
    else
        setStatusDetail(WordedText::key(
            Fr::text("Protocole modifié. Choisissez le dossier local cible dans Profils › "
                     "Dossiers avant de lancer la comparaison.")));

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

QCoro::Task<void> AppModel::deleteSavedPassword() {
    if (!hasSelectedProfile() || m_phase.isBusy())
        co_return;
    QPointer<AppModel> self(this);
    const SyncProfile asked = m_profile;
    const bool olderIsShared = olderCredentialAccountIsShared();
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    // Raised as the removal is asked for, not once the keyring answered: a save that checks
    // its drafts meanwhile must not put back the password being removed.
    const std::optional<int> epochBefore = m_credentialEpochs.contains(asked.id)
                                               ? std::optional(m_credentialEpochs.value(asked.id))
                                               : std::nullopt;
    raiseCredentialEpoch(asked.id);
    const int epochAsked = m_credentialEpochs.value(asked.id);
    bool removed = true;
    try {
        auto removing = keychain->deletePassword(asked.credentialAccount());
        co_await removing;
    } catch (const std::exception&) {
        removed = false;
    }
    if (removed && !olderIsShared) {
        try {
            auto removingOlder = keychain->deletePassword(asked.credentialKey());
            co_await removingOlder;
        } catch (const std::exception&) {
            // Best effort: the profile's own item, the one the user meant, is gone.
        }
    }
    if (!self)
        co_return;
    if (!removed) {
        // Nothing changed, so the user can simply try again, and a draft held back meanwhile
        // is saved by the next save, unless another operation has raised the epoch since.
        if (m_credentialEpochs.value(asked.id) == epochAsked) {
            if (epochBefore)
                m_credentialEpochs.insert(asked.id, *epochBefore);
            else
                m_credentialEpochs.remove(asked.id);
        }
        setErrorMessage(WordedText::key(
            Fr::text("Le mot de passe enregistré n’a pas pu être supprimé. Fermez les autres "
                     "demandes du trousseau du bureau, puis réessayez.")));
        co_return;
    }
    m_passwordDrafts.remove(asked.id);
    if (editsCredentialsOf(asked)) {
        setPasswordInput(QString());
        setLastStoredPassword(std::nullopt);
        setPasswordCredentialState(PasswordCredentialState::missing);
        setHasStoredPasswordMetadata(false);
        setIsEditingPassword(false);
    }
    setStatusDetail(WordedText::key(Fr::text("Mot de passe supprimé du trousseau du bureau.")));
}

} // namespace vistrel
