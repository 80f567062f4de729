// The connection test of the edited profile, and the trust of an SFTP server's host key.
#include "app/AppModel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/MessageFormat.h"
#include "platform/KeychainError.h"
#include "transport/common/SFTPConnectionError.h"

#include <QPointer>

namespace vistrel {

namespace {

// The offered key, when the error asks the user to approve one. An offer without a key
// leaves nothing to approve and counts as any other failure.
std::optional<QString> offeredHostKey(const std::exception_ptr& error) {
    const auto* sftp = findInChain<SFTPConnectionError>(error);
    if (!sftp || sftp->errorCase() != SFTPConnectionError::Case::hostKeyApprovalRequired ||
        sftp->fingerprint().isEmpty())
        return std::nullopt;
    return sftp->fingerprint();
}

} // namespace

void AppModel::testConnection(bool userInitiated) {
    if (m_isPreparingAppFiles || m_phase.isBusy() || m_isTerminating)
        return;

    if (!hasSelectedProfile() || !m_profile.isConnectionComplete()) {
        const bool localTarget =
            hasSelectedProfile() && m_profile.connectionProtocol == RemoteProtocol::local;
        const QString message =
            localTarget
                ? localizedText(
                      Fr::text("Choisissez le dossier local cible dans Profils › Dossiers."),
                      m_appLanguage)
                : localizedText(
                      Fr::text("Renseignez le protocole, l’hôte, le port et l’utilisateur."),
                      m_appLanguage);
        setErrorMessage(message);
        setConnectionErrorMessage(message);
        selectSection(Section::profiles);
        selectProfilePage(localTarget ? ProfilePage::location : ProfilePage::connection);
        return;
    }

    // The banner of an earlier test would contradict the one now starting.
    std::optional<QString> earlier = m_connectionErrorMessage;
    if (!earlier && m_connectionState.kind() == ConnectionState::Kind::failed)
        earlier = m_connectionState.message();
    if (earlier && isSameMessage(m_errorMessage, earlier))
        setErrorMessage(std::nullopt);

    if (m_operationTask)
        m_operationTask->cancel();

    setShowsAnalysisProgress(false);
    setAnalysisProgress(AnalysisProgress{});
    setPhase(AppPhase::Kind::testingConnection);
    setConnectionState(ConnectionState::Kind::checking);
    setConnectionErrorMessage(std::nullopt);
    setStatusDetail(connectionCheckingText());

    auto body = [this, userInitiated](std::stop_token stop) {
        return runConnectionTest(userInitiated, std::move(stop));
    };
    m_operationTask = TaskHandle::start(std::move(body));
}

WordedText AppModel::connectionCheckingText() const {
    if (m_profile.connectionProtocol == RemoteProtocol::local)
        return WordedText::key(Fr::text("Vérification du dossier local cible…"));
    return WordedText::of([protocol = m_profile.connectionProtocol](
                              AppLanguage language, const TranslationTables& tables) {
        return formatMessage(
            localizedText(Fr::text("Vérification de la connexion %@…"), language, tables),
            localizedText(displayName(protocol), language, tables));
    });
}

QCoro::Task<void> AppModel::runConnectionTest(bool userInitiated, std::stop_token stop) {
    QPointer<AppModel> self(this);
    const SyncProfile tested = m_profile;
    // The first contact with an SFTP server only learns its key. Neither the typed password
    // nor the keyring is touched before the user trusted that key, so nothing secret can reach
    // an impostor, and a profile without a saved password can still be shown the key.
    const bool learnsHostKey =
        tested.connectionProtocol == RemoteProtocol::sftp && !tested.hostKeyPin().has_value();
    std::exception_ptr failure;
    try {
        // A destination this version does not have says so before the keyring is asked.
        const std::unique_ptr<DestinationTransport> transport =
            m_services.transportFactory->makeDestinationTransport(tested.connectionProtocol);
        QString password;
        if (!learnsHostKey) {
            auto reading = storedPassword(userInitiated);
            password = co_await reading;
            // A stop asked for while the keyring answered ends the test before it connects.
            throwIfStopRequested(stop);
        }
        auto testing =
            transport->testConnection({tested, CredentialSource::known(password), std::move(stop)});
        const ConnectionTestResult result = co_await testing;
        // A first contact never counts as a trusted connection, whatever the transport did:
        // its key is offered for approval like any other.
        if (learnsHostKey)
            throw SFTPConnectionError::hostKeyApprovalRequired(
                result.hostKeyFingerprint.value_or(QString()));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        showConnectionTestFailure(failure, tested, userInitiated);
        co_return;
    }

    if (tested.connectionProtocol != RemoteProtocol::local &&
        (m_passwordInput.isEmpty() || m_lastStoredPassword == m_passwordInput)) {
        // A typed password that differs from the stored one stays unconfirmed until saved.
        setPasswordCredentialState(PasswordCredentialState::valid);
        setIsEditingPassword(false);
    }
    setConnectionState(ConnectionState::Kind::trusted);
    setPhase(AppPhase::Kind::ready);
    setConnectionErrorMessage(std::nullopt);
    setStatusDetail(QString());
    noteConfigurationChange();
}

void AppModel::showConnectionTestFailure(const std::exception_ptr& error, const SyncProfile& tested,
                                         bool userInitiated) {
    if (const std::optional<QString> fingerprint = offeredHostKey(error)) {
        setPendingHostKeyFingerprint(fingerprint);
        setConnectionState(ConnectionState::needsHostKeyApproval(*fingerprint));
        setPhase(AppPhase::Kind::ready);
        setStatusDetail(
            WordedText::key(Fr::text("Vérifiez l’empreinte avant de faire confiance à ce "
                                     "serveur.")));
        return;
    }
    if (isCancellation(error)) {
        setPhase(AppPhase::Kind::cancelled);
        setConnectionState(ConnectionState::Kind::disconnected);
        return;
    }

    const bool localTarget = tested.connectionProtocol == RemoteProtocol::local;
    const auto* keychainError = dynamic_cast<const KeychainError*>(exceptionObject(error));
    if (keychainError)
        setPasswordCredentialState(PasswordCredentialState::inaccessible);
    else if (isAuthenticationFailure(error) && !hasUnsavedPassword())
        setPasswordCredentialState(PasswordCredentialState::invalid);

    // The test opens nothing on the server but the profile's remote folder: an item not found
    // there is that folder.
    const bool rootMissing = !localTarget && !keychainError && isNotFoundFailure(error);
    const QString remoteRoot = tested.normalizedRemoteRoot();
    const WordedText words =
        keychainError ? WordedText::of([error, localTarget](AppLanguage language,
                                                            const TranslationTables& tables) {
            const auto* keychain = dynamic_cast<const KeychainError*>(exceptionObject(error));
            return keychain->userMessage(localTarget, language, tables)
                .value_or(keychain->description());
        })
        : rootMissing
            ? WordedText::of([remoteRoot](AppLanguage language, const TranslationTables& tables) {
                  return missingRemoteFolderMessage(remoteRoot, language, tables);
              })
            : userFacingErrorWords(error, tested.connectionProtocol, OperationContext::connection);
    const QString message = words.in(m_appLanguage);
    setPhase(AppPhase::failed(message));

    bool failed = true;
    if (localTarget) {
        failed = isLocalTargetFailure(error) || classifyTransportError(error).has_value();
    }
    if (failed) {
        setConnectionState(ConnectionState::failed(message));
        setConnectionErrorMessage(words);
    } else {
        // The target folder is merely not ready yet.
        setConnectionState(ConnectionState::Kind::disconnected);
        setConnectionErrorMessage(words);
        if (userInitiated)
            setErrorMessage(words);
    }
    setStatusDetail(words);
    if (m_settings->transferNotificationsEnabled())
        postConnectionFailureNotification(localTarget);
}

void AppModel::postConnectionFailureNotification(bool isLocalTarget) {
    auto posting = postNotification(TransferNotificationContent::failure(
        m_appLanguage, isLocalTarget
                           ? TransferNotificationContent::FailedOperation::localTargetCheck
                           : TransferNotificationContent::FailedOperation::serverConnectionTest));
    Q_UNUSED(posting) // runs to its end on its own
}

void AppModel::showConnectionError(const QString& message, bool targetFailed) {
    if (m_profile.connectionProtocol == RemoteProtocol::local && !targetFailed)
        setConnectionState(ConnectionState::Kind::disconnected);
    else
        setConnectionState(ConnectionState::failed(message));
    setConnectionErrorMessage(message);
}

void AppModel::showConnectionError(const WordedText& message, bool targetFailed) {
    showConnectionError(message.in(m_appLanguage), targetFailed);
    setConnectionErrorMessage(message);
}

QString AppModel::connectionTestTitle() const {
    return m_profile.connectionProtocol == RemoteProtocol::local
               ? Fr::text("Vérifier le dossier local cible")
               : Fr::text("Tester la connexion");
}

void AppModel::trustPendingHostKey() {
    if (!m_pendingHostKeyFingerprint)
        return;
    SyncProfile edited = m_profile;
    edited.pinnedHostKeyFingerprint = m_pendingHostKeyFingerprint;
    setProfile(std::move(edited));
    setPendingHostKeyFingerprint(std::nullopt);
    noteConfigurationChange();
    testConnection(true);
}

void AppModel::refusePendingHostKey() {
    setPendingHostKeyFingerprint(std::nullopt);
    setConnectionState(ConnectionState::Kind::disconnected);
    setStatusDetail(WordedText::key(
        Fr::text("Identité du serveur refusée. Aucune connexion n’a été établie.")));
}

void AppModel::forgetHostKey() {
    SyncProfile edited = m_profile;
    edited.pinnedHostKeyFingerprint.reset();
    setProfile(std::move(edited));
    setConnectionState(ConnectionState::Kind::disconnected);
    setStatusDetail(WordedText::key(
        Fr::text("Empreinte oubliée. Elle devra être vérifiée à la prochaine connexion.")));
    noteConfigurationChange();
}

} // namespace vistrel
