#pragma once

#include "core/Date.h"
#include "core/Json.h"
#include "core/LocalizableText.h"
#include "sync/SyncedPayloads.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <exception>
#include <optional>

namespace vistrel {

// Why the configuration sync cannot reach the user's cloud storage.
enum class CloudSyncFailure {
    noAccount,      // no account is signed in
    disabledForApp, // the account does not allow this application
    unavailable,    // unreachable now, or no more precise reason
    quotaExceeded,  // the user's storage is full
    deletedByUser,  // the user deleted the application's data
    // The stored key does not open the cloud's data: the passphrase must be given again.
    passphraseNeeded,
    // The cloud refused this computer's changes at every attempt of a run; they wait for the
    // next one.
    changesNotSaved,
};

enum class CloudAccountStatus;

// The failure shown for an account status other than available, and for what a sync
// operation threw.
CloudSyncFailure cloudSyncFailure(CloudAccountStatus status);
CloudSyncFailure cloudSyncFailure(const std::exception_ptr& error);
// The message of `changesNotSaved`, the one failure no account status or transport error
// gives; nothing for the others.
std::optional<QString> cloudSyncFailureMessage(CloudSyncFailure failure);

// What the sync is doing now; `failure` only means something for `failed`.
struct CloudSyncActivity {
    enum class Kind { idle, syncing, failed };

    Kind kind = Kind::idle;
    CloudSyncFailure failure = CloudSyncFailure::unavailable;

    static CloudSyncActivity failedWith(CloudSyncFailure failure) {
        return {Kind::failed, failure};
    }

    friend bool operator==(const CloudSyncActivity& a, const CloudSyncActivity& b) {
        return a.kind == b.kind && (a.kind != Kind::failed || a.failure == b.failure);
    }
};

// This computer's bookkeeping of the sync. The default value is the state of a computer that
// never synced: sync off, no bases, nothing pending, no dates. It stays on this computer.
struct CloudSyncState {
    bool isEnabled = false;
    // Profile id → the payload this computer and the cloud last agreed on, the base of the
    // profile's next merge.
    QHash<QUuid, SyncedProfile> profileBases;
    // The settings payload last agreed on.
    std::optional<SyncedSettings> settingsBase;
    // Record name → when the change still to upload was first found.
    QHash<QString, Date> localModifiedAt;
    std::optional<Date> lastSuccessAt;
    // Profiles received that still need this computer's folders or password.
    QSet<QUuid> profilesToFinish;
    // Profiles whose destination, remote root or protections another computer changed.
    QSet<QUuid> profilesToReview;
    std::optional<Date> restoredAt;
    // The transport's fetch position and known versions as of the bases above. It is kept
    // with them, and only with them: a transport that moved past a change that was never
    // merged would otherwise skip it for good.
    std::optional<QJsonObject> transportPosition;

    // Every key is optional when read and takes the default value's field; a key of the
    // wrong form, or a base that is not a readable payload, fails the whole state.
    QJsonObject toJson() const;
    static CloudSyncState fromJson(const JsonReader& reader);

    friend bool operator==(const CloudSyncState&, const CloudSyncState&) = default;
};

// How a first sync treats this computer's profiles when the cloud already holds some.
enum class CloudSyncFirstChoice {
    // This computer's profiles join the cloud's; identical ones are taken as the cloud's.
    combine,
    // The cloud's profiles replace this computer's.
    useCloud,
};

QString rawValue(CloudSyncFirstChoice choice);
std::optional<CloudSyncFirstChoice> cloudSyncFirstChoiceFromRawValue(const QString& raw);

// Asks the user how to start sync when both sides already hold profiles; a new `id` for
// every request shows the question again.
struct CloudSyncActivationRequest {
    QUuid id;
    // Profile records found in the cloud.
    int cloudProfiles = 0;
    // Profiles on this computer.
    int localProfiles = 0;

    friend bool operator==(const CloudSyncActivationRequest&,
                           const CloudSyncActivationRequest&) = default;
};

// What a change received from another computer alters here.
struct CloudProfileChange {
    CloudProfileChange() = default;
    // From the payload replaced here to the one replacing it.
    CloudProfileChange(const SyncedProfile& before, const SyncedProfile& after);

    bool serverChanged = false;
    bool remoteRootChanged = false;
    // The destination changed and is now a local folder.
    bool toLocal = false;
    // One entry per protection that the change disables or removes.
    QStringList weakenedProtections;

    friend bool operator==(const CloudProfileChange&, const CloudProfileChange&) = default;
};

// Tells the user that another computer changed or removed a profile, or that the server's
// record of a profile cannot be read here.
struct CloudSyncNotice {
    enum class Kind { changed, removed, unreadable };

    QString profileName;
    // When the change was applied on this computer.
    Date receivedAt;
    Kind kind = Kind::changed;
    // Only `changed` carries one.
    CloudProfileChange change;
    // Whether a version of the configuration was written before the change was applied,
    // so the notice may tell the user that one exists.
    bool backupSaved = false;

    friend bool operator==(const CloudSyncNotice& a, const CloudSyncNotice& b) {
        return a.profileName == b.profileName && a.receivedAt == b.receivedAt && a.kind == b.kind &&
               (a.kind != Kind::changed || a.change == b.change) && a.backupSaved == b.backupSaved;
    }
};

// The sentence of an `unreadable` notice about the profile called `profileName`.
LocalizableText unreadableProfileNoticeText(const QString& profileName);

// Where a restore of the configuration from the cloud stands.
struct CloudRestorePresentation {
    enum class Kind { waiting, restoring, restored };

    Kind kind = Kind::restoring;
    // Why the restore waits; only `waiting` carries one.
    CloudSyncFailure failure = CloudSyncFailure::unavailable;
    // Only `restored` carries them: the profiles brought here, whether the settings changed,
    // and which of those profiles already have their password in the keyring.
    QList<QUuid> restoredProfileIDs;
    bool settingsChanged = false;
    QSet<QUuid> passwordsFound;

    friend bool operator==(const CloudRestorePresentation&,
                           const CloudRestorePresentation&) = default;
};

} // namespace vistrel
