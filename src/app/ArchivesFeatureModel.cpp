// Exporting the configuration to an archive file, reading one and importing its content.
#include "app/ArchivesFeatureModel.h"

#include "app/AppSettings.h"
#include "app/DeploymentErrorPresentation.h"
#include "app/PublishedSetter.h"
#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "archives/ConfigurationArchiveStore.h"
#include "core/Clock.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "model/ErrorMessages.h"
#include "platform/AppFileLocationError.h"
#include "platform/CredentialStore.h"

#include <QPointer>

#include <utility>

namespace vistrel {

// The start values go straight into the members, so no change signal goes out for them.
// `backupFolderPath` is qualified because the bare name would find the accessor of the class, not
// the free function.
ArchivesFeatureModel::ArchivesFeatureModel(const AppServices& services, Context context,
                                           const Start& start, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_context(std::move(context))
    , m_backupEnabled(start.backupEnabled)
    , m_backupFolderName(configurationBackupFolderName)
    , m_backupFolderPath(vistrel::backupFolderPath(start.appFilesRootPath))
    , m_lastBackupDate(start.lastBackupDate)
    , m_archiveEncryptionEnabled(start.archiveEncryptionEnabled) {}

ArchivesFeatureModel::~ArchivesFeatureModel() = default;

// The type comes last as `__VA_ARGS__`, so one that contains a comma still reaches the inner macro
// whole.
#define VISTREL_ARCHIVES_SETTER(name, Name, ...)                                                   \
    VISTREL_PUBLISHED_SETTER_OF(ArchivesFeatureModel, name, Name, __VA_ARGS__)

// The second name gives the setter its name. `backupEnabled` gets `setBackupEnabledState` because
// `setBackupEnabled(bool)` is already the public switch.
VISTREL_ARCHIVES_SETTER(archiveOperationInProgress, ArchiveOperationInProgress, bool)
VISTREL_ARCHIVES_SETTER(backupEnabled, BackupEnabledState, bool)
VISTREL_ARCHIVES_SETTER(backupFolderName, BackupFolderName, QString)
VISTREL_ARCHIVES_SETTER(backupFolderPath, BackupFolderPath, QString)
VISTREL_ARCHIVES_SETTER(backupInProgress, BackupInProgress, bool)
VISTREL_ARCHIVES_SETTER(lastBackupDate, LastBackupDate, std::optional<Date>)
VISTREL_ARCHIVES_SETTER(archiveEncryptionEnabled, ArchiveEncryptionEnabled, bool)
VISTREL_ARCHIVES_SETTER(archiveImportNeedsPassword, ArchiveImportNeedsPassword, bool)
VISTREL_ARCHIVES_SETTER(archiveImportRequest, ArchiveImportRequest, std::optional<QUuid>)

#undef VISTREL_ARCHIVES_SETTER

// A message's observer runs on every assignment: an error shown again is the last one shown.
// Worded now, and kept to be worded again when the language changes.
#define VISTREL_ARCHIVES_MESSAGE_SETTER(name, Name)                                                \
    void ArchivesFeatureModel::set##Name(std::optional<QString> value) {                           \
        m_##name##Words.reset();                                                                   \
        if (m_##name != value) {                                                                   \
            m_##name = std::move(value);                                                           \
            Q_EMIT name##Changed();                                                                \
        }                                                                                          \
        m_context.rememberShownError(m_##name);                                                    \
    }                                                                                              \
    void ArchivesFeatureModel::set##Name(WordedText words) {                                       \
        set##Name(std::optional<QString>(words.in(m_context.language())));                         \
        m_##name##Words = std::move(words);                                                        \
    }

VISTREL_ARCHIVES_MESSAGE_SETTER(backupError, BackupError)
VISTREL_ARCHIVES_MESSAGE_SETTER(archiveEncryptionError, ArchiveEncryptionError)
VISTREL_ARCHIVES_MESSAGE_SETTER(archiveImportError, ArchiveImportError)

#undef VISTREL_ARCHIVES_MESSAGE_SETTER

void ArchivesFeatureModel::rewordMessages(std::optional<QString>& lastShown) {
    const AppLanguage language = m_context.language();
    using Set = void (ArchivesFeatureModel::*)(WordedText);
    // Hands one message, its stored words and its setter to the shared helper. The setter for
    // words stores them again after the text setter has cleared them, so the message can follow
    // the next change of language too.
    const auto again = [&](const std::optional<WordedText>& words,
                           const std::optional<QString>& shown, Set set) {
        rewordPublishedMessage(*this, set, words, shown, language, lastShown);
    };
    // The cast to `Set` picks the overload that takes words; the bare name would be ambiguous,
    // since each message also has a setter for plain text.
    again(m_backupErrorWords, m_backupError, Set(&ArchivesFeatureModel::setBackupError));
    again(m_archiveEncryptionErrorWords, m_archiveEncryptionError,
          Set(&ArchivesFeatureModel::setArchiveEncryptionError));
    again(m_archiveImportErrorWords, m_archiveImportError,
          Set(&ArchivesFeatureModel::setArchiveImportError));
}

void ArchivesFeatureModel::dismissBackupError(const QString& text) {
    // A newer message that replaced `text` in the meantime stays. Clearing through the text setter
    // also drops the stored words, so `rewordMessages` has nothing left to bring back.
    if (isSameMessage(m_backupError, text))
        setBackupError(std::nullopt);
}

bool ArchivesFeatureModel::canUseArchives() const {
    // The export writes the saved configuration, so it must first match what the user sees: no
    // unsaved change and no save under way. The model's own flag keeps a second archive operation
    // from starting during the first.
    return m_context.hasSavedConfiguration() && !m_context.hasUnsavedChanges() &&
           !m_context.isSavingChanges() && !m_context.isPreparingAppFiles() &&
           !m_context.isBusy() && !m_archiveOperationInProgress && !m_context.isTerminating();
}
QCoro::Task<QString> ArchivesFeatureModel::archiveEncryptionPassword(bool allowInteraction) {
    // Checked first, so the keyring is not asked at all while encryption is off.
    if (!m_archiveEncryptionEnabled)
        throw AppFileLocationError(AppFileLocationError::Case::encryptionRequired);
    // The local copy keeps the store alive during the wait. Nothing after the `co_await` touches
    // the model, which may be gone by then.
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    std::optional<QString> stored;
    try {
        auto reading = keychain->password(archiveEncryptionAccount, allowInteraction);
        stored = co_await reading;
    } catch (const std::exception&) {
        // Whatever the keyring said, the user can only set the password again.
        stored.reset();
    }
    // An empty stored text counts as no password, so no archive is ever encrypted with an empty
    // one.
    if (!stored || stored->isEmpty())
        throw ConfigurationArchiveEncryptionError(
            ConfigurationArchiveEncryptionError::Case::keyUnavailable);
    co_return *stored;
}

WordedText ArchivesFeatureModel::archiveErrorMessage(const std::exception_ptr& error) const {
    // Read now and captured by value: the message may be worded again after another profile was
    // selected, and must still speak of the protocol in use at the failure.
    const RemoteProtocol protocol = m_context.profile().connectionProtocol;
    return WordedText::of(
        [error, protocol](AppLanguage language, const TranslationTables& tables) -> QString {
            // The stored exception is thrown again at each wording, so its type selects the text
            // and the language is the one asked for at that moment. Other types leave the empty
            // last handler and get the general file operation message below.
            try {
                std::rethrow_exception(error);
            } catch (const ConfigurationArchiveEncryptionError& encryption) {
                return encryption.userMessage(false, language, tables).value_or(QString());
            } catch (const ConfigurationArchiveError& archive) {
                return archive.message(language, tables);
            } catch (const AppFileLocationError& location) {
                return location.userMessage(false, language, tables).value_or(QString());
            } catch (...) {
            }
            return userFacingErrorMessage(error, protocol, OperationContext::fileOperation,
                                          language, tables);
        });
}

// Returns the failure as a value instead of throwing, so callers can check that the model still
// exists before they report it. A missing archive password and a failed write both come back this
// way.
QCoro::Task<std::optional<std::exception_ptr>>
ArchivesFeatureModel::archiveWriteFailure(ConfigurationArchive archive, QUrl destination) {
    // Taken before the first wait; from there on only this copy and the parameters are used, so
    // the write can end even if the model is destroyed meanwhile.
    const std::shared_ptr<ConfigurationArchiveStore> store = m_services.archiveStore;
    try {
        auto asking = archiveEncryptionPassword(true);
        QString password = co_await asking;
        auto writing =
            store->write(std::move(archive), std::move(destination), std::move(password));
        co_await writing;
    } catch (...) {
        // Wrapped: the task would take a bare exception_ptr for its own failure.
        co_return std::optional(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<bool> ArchivesFeatureModel::exportConfiguration(QUrl destination) {
    // The archive is a copy made before the write starts, so later changes to the configuration do
    // not reach the file.
    std::optional<ConfigurationArchive> archive = m_context.savedConfigurationArchive();
    if (!canUseArchives() || !archive)
        co_return false;
    // Turns null if the model is destroyed during the write; after the wait no member may be
    // touched until it has been checked.
    QPointer<ArchivesFeatureModel> self(this);
    setArchiveOperationInProgress(true);
    auto writing = archiveWriteFailure(std::move(*archive), std::move(destination));
    const std::optional<std::exception_ptr> failure = co_await writing;
    if (!self)
        co_return false;
    // The safety net is recorded only for a file that was really written.
    if (failure)
        m_context.showError(archiveErrorMessage(*failure));
    else
        m_context.recordSafetyNet();
    setArchiveOperationInProgress(false);
    co_return !failure;
}

QCoro::Task<void> ArchivesFeatureModel::exportSelectedProfileAndDelete(QUrl destination) {
    if (!m_context.canEditProfiles())
        co_return;
    QPointer<ArchivesFeatureModel> self(this);
    // These must be copies: the context returns references to the live state, and a reference
    // compared after the write would equal itself whatever was edited.
    const SyncProfile exported = m_context.profile();
    const std::optional<QUuid> exportedID = m_context.selectedProfileID();
    // Built from the profile as it is edited now, not from the last save, so the file holds
    // exactly what is compared and deleted afterwards.
    ConfigurationArchive archive = makeConfigurationArchive(
        {exported}, m_context.currentArchiveSettings(), {}, m_services.clock->now());
    setArchiveOperationInProgress(true);
    auto writing = archiveWriteFailure(std::move(archive), std::move(destination));
    const std::optional<std::exception_ptr> failure = co_await writing;
    if (!self)
        co_return;
    // Without a written file the profile is the only copy, so a failure ends here, before any
    // deletion.
    if (failure) {
        m_context.showError(archiveErrorMessage(*failure));
        setArchiveOperationInProgress(false);
        co_return;
    }
    // An edit made during the write is not in the file: the profile stays.
    if (m_context.selectedProfileID() != exportedID || !(m_context.profile() == exported) ||
        m_context.isBusy()) {
        m_context.showError(WordedText::key(Fr::text("Le profil a été exporté mais n’a pas été "
                                                     "supprimé, car il a été modifié pendant "
                                                     "l’exportation.")));
        setArchiveOperationInProgress(false);
        co_return;
    }
    // Profiles can only be deleted while no archive operation runs; the flag is set again
    // until the deletion is on disk.
    setArchiveOperationInProgress(false);
    // There is no wait between clearing the flag and setting it again, so no other coroutine can
    // resume in between and start an archive operation.
    m_context.deleteSelectedProfile();
    setArchiveOperationInProgress(true);
    co_await m_context.waitForConfigurationSaves();
    // The wait for the save is a second point where the model may have been destroyed.
    if (!self)
        co_return;
    setArchiveOperationInProgress(false);
}

QCoro::Task<std::optional<ConfigurationArchive>>
ArchivesFeatureModel::readArchive(QUrl source, std::optional<QString> password) {
    // Unlike `canUseArchives`, this does not ask for a saved configuration, so an archive can be
    // previewed before anything was saved. A refusal returns nothing and shows no message.
    if (m_context.isBusy() || m_archiveOperationInProgress || m_context.isSavingChanges() ||
        m_context.hasUnsavedChanges() || m_context.isTerminating() ||
        m_context.isPreparingAppFiles())
        co_return std::nullopt;
    QPointer<ArchivesFeatureModel> self(this);
    const std::shared_ptr<ConfigurationArchiveStore> store = m_services.archiveStore;
    setArchiveOperationInProgress(true);
    // Clears what the last attempt left. If the archive asks for a password again, the flag goes
    // from false to true once more and its signal goes out.
    setArchiveImportNeedsPassword(false);
    setArchiveImportError(std::nullopt);
    // Noted before the password is moved into the store; it later decides where a failure is
    // shown.
    const bool passwordGiven = password.has_value();
    std::optional<ConfigurationArchive> archive;
    std::exception_ptr failure;
    try {
        auto reading = store->read(std::move(source), std::move(password));
        archive = co_await reading;
    } catch (...) {
        // Only kept here, so that the check of `self` comes before any handling that touches the
        // model.
        failure = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    if (failure) {
        bool needsPassword = false;
        try {
            std::rethrow_exception(failure);
        } catch (const ConfigurationArchiveEncryptionError& encryption) {
            needsPassword = encryption.errorCase() ==
                            ConfigurationArchiveEncryptionError::Case::passwordRequired;
        } catch (...) {
        }
        // A needed password is a question, not an error, so only the flag is set. Otherwise, a
        // failure after a password was typed goes to the import's own message, and one without a
        // password to the application's error.
        if (needsPassword)
            setArchiveImportNeedsPassword(true);
        else if (passwordGiven)
            setArchiveImportError(archiveErrorMessage(failure));
        else
            m_context.showError(archiveErrorMessage(failure));
    }
    setArchiveOperationInProgress(false);
    // Still empty after a failure, so the caller gets nothing in that case.
    co_return archive;
}

void ArchivesFeatureModel::importArchive(const ConfigurationArchive& archive,
                                         bool includeSettings) {
    // Asked again because the state may have changed since the preview. A configuration that
    // failed to load also refuses the import, though `readArchive` lets the archive be read.
    if (m_context.isBusy() || m_archiveOperationInProgress || m_context.isSavingChanges() ||
        m_context.isPreparingAppFiles() || m_context.configurationLoadFailed() ||
        m_context.hasUnsavedChanges() || m_context.isTerminating())
        return;
    std::vector<SyncProfile> imported;
    try {
        // All profiles are converted before anything is handed over, so an archive that fails here
        // adds none of them.
        imported = importedProfiles(archive);
    } catch (...) {
        m_context.showError(archiveErrorMessage(std::current_exception()));
        return;
    }
    // The rule templates are passed on in both cases; `includeSettings` only decides about the
    // settings.
    m_context.addImported(std::move(imported), archive.ruleTemplates,
                          includeSettings ? std::optional(archive.settings) : std::nullopt);
}

void ArchivesFeatureModel::requestArchiveImport() {
    // A fresh identifier differs from a request still waiting, so asking twice in a row signals
    // twice.
    setArchiveImportRequest(QUuid::createUuid());
}

bool ArchivesFeatureModel::takeArchiveImportRequest() {
    if (!m_archiveImportRequest)
        return false;
    // Cleared before the answer is given: after one request the first call returns true and the
    // next one false.
    setArchiveImportRequest(std::nullopt);
    return true;
}

} // namespace vistrel
