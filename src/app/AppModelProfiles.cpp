// Operations on the list of profiles: creating, duplicating, renaming and deleting them, the
// default profile and the automatic connection, and the confirmations of manual transfers.
#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "core/Unicode.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace vistrel {

namespace {

// Creating and duplicating stop at this many profiles.
constexpr std::size_t profileLimit = 100;

// The dialog may stay open for long: its answer is for the profile it was opened for, and for
// nothing else should another profile be edited by then.
QCoro::Task<void> exportToChosenFile(QPointer<AppModel> model,
                                     std::shared_ptr<SaveFilePicker> picker,
                                     SaveFilePicker::Request request, QUuid profileID) {
    auto choosing = picker->chooseSaveFile(std::move(request));
    const std::optional<QString> chosen = co_await choosing;
    if (!model || !chosen || !model->hasSelectedProfile() || model->profile().id != profileID)
        co_return;
    auto exporting = model->archives().exportSelectedProfileAndDelete(QUrl::fromLocalFile(*chosen));
    co_await exporting;
}

} // namespace

bool AppModel::canEditProfiles() const {
    return hasSelectedProfile() && !m_phase.isBusy() && !m_isSavingChanges &&
           !m_archives->archiveOperationInProgress() && !m_isPreparingAppFiles &&
           !m_configurationLoadFailed && !m_isTerminating;
}

void AppModel::createProfile() {
    if (m_isPreparingAppFiles || m_phase.isBusy() || m_archives->archiveOperationInProgress() ||
        m_configurationLoadFailed || m_profiles.size() >= profileLimit)
        return;
    commitProfileDraft();
    // The count, not the first free number: a second "Profil 3" may follow "Profil 1" and
    // "Profil 3".
    SyncProfile created(QUuid::createUuid(),
                        QStringLiteral("Profil %1").arg(qsizetype(m_profiles.size()) + 1));
    // The new profile keeps the mode chosen now, whatever the setting says later.
    created.combinedTransferEnabled = m_combinedTransferEnabled;
    addAndEditProfile(std::move(created));
    // A profile begins with its connection, whatever page the last one was left on.
    selectProfilePage(ProfilePage::connection);
}

void AppModel::addAndEditProfile(SyncProfile added) {
    const QUuid id = added.id;
    std::vector<SyncProfile> profiles = m_profiles;
    profiles.push_back(std::move(added));
    setProfiles(std::move(profiles));
    loadSelectedProfile(id);
    resetForSelectedProfile();
    noteConfigurationChange();
    refreshStoredPasswordState();
}

QCoro::Task<void> AppModel::duplicateSelectedProfile() {
    const auto refused = [this] {
        return m_isPreparingAppFiles || !canEditProfiles() || m_profiles.size() >= profileLimit ||
               !m_selectedProfileID;
    };
    if (refused())
        co_return;
    commitProfileDraft();
    const auto saved = [this](const QUuid& id) -> const SyncProfile* {
        const auto found = std::find_if(m_profiles.begin(), m_profiles.end(),
                                        [&](const SyncProfile& p) { return p.id == id; });
        return found == m_profiles.end() ? nullptr : &*found;
    };
    const SyncProfile* found = saved(*m_selectedProfileID);
    if (found == nullptr)
        co_return;
    const SyncProfile source = *found;
    const auto carriesPassword = [](const SyncProfile& profile) {
        return profile.connectionProtocol != RemoteProtocol::local && profile.rememberPassword;
    };
    std::optional<QString> password;
    if (carriesPassword(source)) {
        QPointer<AppModel> self(this);
        auto reading = passwordToCopy(source);
        password = co_await reading;
        // The keyring answers later: the copy is made only if it may still be, of the profile
        // still selected, in one step from here.
        if (!self || refused() || *m_selectedProfileID != source.id)
            co_return;
        commitProfileDraft();
    }
    found = saved(source.id);
    if (found == nullptr)
        co_return;
    SyncProfile copy = *found;
    copy.id = QUuid::createUuid();
    QStringList names;
    for (const SyncProfile& profile : m_profiles)
        names << profile.name;
    copy.name = uniqueProfileName(found->name, names);
    // A password read for other connection details (edited while the keyring answered) is
    // not this connection's.
    if (password && !password->isEmpty() && carriesPassword(*found) &&
        found->credentialKey() == source.credentialKey())
        m_passwordDrafts.insert(copy.id, *password);
    addAndEditProfile(std::move(copy));
    connectIfReady();
}

QString AppModel::uniqueProfileName(const QString& base, const QStringList& names) {
    QString stem = unicode::trimmedWhitespaceAndNewlines(base);
    // Only a number after a space is a copy's number: "(4)" alone is a name.
    static const QRegularExpression copyNumber(QStringLiteral(" \\([0-9]+\\)$"));
    const QRegularExpressionMatch match = copyNumber.match(stem);
    if (match.hasMatch())
        stem.truncate(match.capturedStart());
    if (stem.isEmpty())
        stem = QStringLiteral("Profil");
    QSet<QString> taken;
    for (const QString& name : names)
        taken.insert(unicode::lowercased(unicode::trimmedWhitespaceAndNewlines(name)));
    for (qint64 number = 1;; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(stem).arg(number);
        if (!taken.contains(unicode::lowercased(candidate)))
            return candidate;
    }
}

QCoro::Task<std::optional<QString>> AppModel::passwordToCopy(SyncProfile profile) {
    const QString draft = m_passwordDrafts.value(profile.id);
    if (!draft.isEmpty())
        co_return std::optional<QString>(draft);
    // The store stays while its answers come, whatever happens to the model meanwhile.
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    const QStringList accounts{profile.credentialAccount(), profile.credentialKey()};
    for (const QString& account : accounts) {
        try {
            auto reading = keychain->password(account, false);
            const std::optional<QString> stored = co_await reading;
            if (stored && !stored->isEmpty())
                co_return stored;
        } catch (const std::exception&) {
            // A locked or refusing keyring gives the copy no password; the user types it.
        }
    }
    co_return std::nullopt;
}

void AppModel::editProfileName(const QString& text) {
    if (!hasSelectedProfile())
        return;
    setProfileNameDraft(text);
}

bool AppModel::canRenameProfile() const {
    const QString name = unicode::trimmedWhitespaceAndNewlines(m_profileNameDraft);
    return hasSelectedProfile() && !m_phase.isBusy() && !m_isPreparingAppFiles && !name.isEmpty() &&
           name != m_profile.name;
}

void AppModel::renameSelectedProfile() {
    if (!canRenameProfile())
        return;
    SyncProfile renamed = m_profile;
    renamed.name = unicode::trimmedWhitespaceAndNewlines(m_profileNameDraft);
    setProfile(std::move(renamed));
    setProfileNameDraft(m_profile.name);
    if (m_phase.isBusy() || m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    // A name is saved at once, whatever automatic saving says.
    commitProfileDraft();
    refreshNeedsSaving();
    configurationDidChange();
}

void AppModel::deleteSelectedProfile() {
    if (!canEditProfiles() || !m_selectedProfileID)
        return;
    const QUuid selected = *m_selectedProfileID;
    m_pendingPasswordDeletes.insert(m_profile.credentialAccount());
    // An older account shared with another profile stays for the profiles that still use it.
    const QString olderAccount = m_profile.credentialKey();
    const bool shared =
        std::any_of(m_profiles.begin(), m_profiles.end(), [&](const SyncProfile& p) {
            return p.id != selected && p.credentialKey() == olderAccount;
        });
    if (!shared)
        m_pendingPasswordDeletes.insert(olderAccount);
    // A password save still on its way must not bring the item back.
    raiseCredentialEpoch(m_profile.id);
    m_passwordDrafts.remove(m_profile.id);

    std::vector<SyncProfile> profiles = m_profiles;
    std::erase_if(profiles, [&](const SyncProfile& p) { return p.id == selected; });
    if (profiles.empty())
        m_cloudSync->noteProfilesEmptiedByUser();
    const QUuid next = profiles.empty() ? zeroProfileID : profiles.front().id;
    setProfiles(std::move(profiles));
    if (m_defaultProfileID == selected) {
        setDefaultProfileID(std::nullopt);
        setAutomaticConnectionEnabledState(false);
    }
    loadSelectedProfile(next);
    resetForSelectedProfile();
    noteConfigurationChange();
    refreshStoredPasswordState();
}

std::shared_ptr<TaskHandle> AppModel::chooseExportThenDelete(const QUuid& profileID) {
    if (!canEditProfiles() || m_profile.id != profileID ||
        !m_archives->archiveEncryptionEnabled() || !m_services.saveFilePicker)
        return nullptr;
    SaveFilePicker::Request request;
    request.title = localizedText(Fr::text("Exporter puis supprimer"), m_appLanguage);
    request.startFolder = QDir(m_appFilesRootPath).filePath(QStringLiteral("Profils"));
    request.proposedName = QStringLiteral("Vistrel-Profil.vistrel");
    request.nameFilters = {QStringLiteral("*.vistrel")};
    request.defaultSuffix = QStringLiteral("vistrel");
    auto body = [model = QPointer<AppModel>(this), picker = m_services.saveFilePicker,
                 request = std::move(request), profileID](std::stop_token) {
        return exportToChosenFile(model, picker, request, profileID);
    };
    return TaskHandle::start(std::move(body));
}

std::optional<QUuid> AppModel::existingProfileID(const QUuid& id) const {
    const bool exists = std::any_of(m_profiles.begin(), m_profiles.end(),
                                    [&](const SyncProfile& p) { return p.id == id; });
    return exists ? std::optional(id) : std::nullopt;
}

void AppModel::setDefaultProfile(const std::optional<QUuid>& id) {
    if (m_phase.isBusy() || m_archives->archiveOperationInProgress() || m_isPreparingAppFiles)
        return;
    setDefaultProfileID(id ? existingProfileID(*id) : std::nullopt);
    // Connecting at launch needs a profile to connect to.
    if (m_automaticConnectionEnabled && !m_defaultProfileID)
        setAutomaticConnectionEnabledState(false);
    noteConfigurationChange();
}

void AppModel::setAutomaticConnectionEnabled(bool enabled) {
    if (m_isPreparingAppFiles || !hasSelectedProfile() || m_phase.isBusy() ||
        m_archives->archiveOperationInProgress())
        return;
    setAutomaticConnectionEnabledState(enabled);
    if (enabled && !m_defaultProfileID)
        setDefaultProfileID(m_profile.id);
    noteConfigurationChange();
}

void AppModel::setManualConfirmation(bool value, bool download) {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isTerminating)
        return;
    SyncProfile edited = m_profile;
    bool& field = download ? edited.confirmManualDownload : edited.confirmManualUpload;
    if (field == value)
        return;
    field = value;
    setProfile(std::move(edited));
    noteConfigurationChange();
}

} // namespace vistrel
