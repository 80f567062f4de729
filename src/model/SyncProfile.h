#pragma once

#include "core/Json.h"
#include "model/LocalVolumeIdentity.h"
#include "model/RemoteProtocol.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectedArea.h"
#include "rules/ProtectionRule.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <set>
#include <vector>

namespace vistrel {

// The all-zero UUID: no profile is selected.
inline const QUuid zeroProfileID{};

// One deployment: the source folder, the destination, how to reach it and the choices that
// govern analyses and transfers.
struct SyncProfile {
    QUuid id;
    QString name;
    RemoteProtocol connectionProtocol = RemoteProtocol::sftp;
    QString host;
    qint64 port = 22;
    QString username;
    QString remoteRoot = QStringLiteral("/");
    QString sourcePath;
    std::optional<QByteArray> sourceBookmark;
    bool sourceAllowsWriting = false;
    std::optional<QString> pinnedHostKeyFingerprint;
    QString targetPath;
    std::optional<QByteArray> targetBookmark;
    std::optional<LocalVolumeIdentity> targetVolume;
    bool requireLocalAuthentication = false;
    bool rememberPassword = true;
    bool persistProtectionChoices = true;
    std::set<ProtectedArea> persistentUnlockedAreas;
    std::vector<ProtectionRule> protectionRules;
    AutoRemoteConflictPolicy autoRemoteConflictPolicy = AutoRemoteConflictPolicy::local;
    std::optional<bool> combinedTransferEnabled;
    bool confirmAutoTransfer = true;
    bool confirmManualUpload = true;
    bool confirmManualDownload = true;
    std::vector<ExclusionRule> exclusionRules;
    bool showsExcludedItems = false;
    bool showsRemoteExcludedItems = false;

    // A new profile: built-in protections and every exclusion preset.
    SyncProfile(QUuid id, QString name);

    bool hasSourceBookmark() const { return sourceBookmark.has_value(); }
    bool hasTargetBookmark() const { return targetBookmark.has_value(); }
    // The host, user and a valid port for a server; a chosen folder for a local target.
    bool isConnectionComplete() const;
    // The account the profile's password is stored under: "profile:" and the lower-case id.
    QString credentialAccount() const;
    // The account the password was stored under before accounts named the profile.
    QString credentialKey() const;
    // "/" or "/" followed by the root without slashes at either end.
    QString normalizedRemoteRoot() const;
    // The pinned fingerprint, or nothing when none is pinned: an empty one (an edited settings
    // file can hold it) pins nothing, so the server's key is offered for approval, as for a
    // new profile, instead of being compared with nothing.
    std::optional<QString> hostKeyPin() const;
    QString remotePath(const QString& relativePath) const;
    // Identifies the pair of destination and source whose verified files are remembered.
    QString manifestKey() const;

    QJsonObject toJson() const;
    // Every key is optional; a present key of the wrong shape, or rules that normalisation
    // refuses, fail the whole profile. Profiles stored before protection rules existed get
    // their rules from the protected areas they had.
    static SyncProfile fromJson(const JsonReader& reader);

    // Strings by canonical equivalence, everything else exactly.
    friend bool operator==(const SyncProfile& a, const SyncProfile& b);
};

// "profile:" and the lower-case id: the keyring account of that profile's password.
QString profilePasswordAccount(const QUuid& id);

} // namespace vistrel
