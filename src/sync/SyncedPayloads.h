#pragma once

#include "core/Date.h"
#include "core/Json.h"
#include "model/ManualTransferSettings.h"
#include "model/ProfileFields.h"
#include "model/RemoteProtocol.h"
#include "model/SyncProfile.h"
#include "rules/ArchiveProtectionRule.h"
#include "rules/ExclusionRule.h"
#include "rules/RuleTemplate.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

// The cloud form of a profile: what travels to the user's other computers. Local folders,
// bookmarks, the pinned host key, the password choice and unlocked areas stay here.
struct SyncedProfile : PortableProfileFields {
    QUuid id;
    bool persistProtectionChoices = true;
    std::optional<bool> confirmAutoTransfer;
    std::optional<bool> showsRemoteExcludedItems;
    // Written for readers that know only the older key "excludesRemoteItems"; never read.
    std::optional<bool> build72ExcludesRemoteItems;
    Date modifiedAt;

    SyncedProfile() = default;
    SyncedProfile(const SyncProfile& profile, Date modifiedAt);

    // Protocol, lower-case host, port and user name joined with "|": the same server.
    QString serverIdentity() const;
    // Equal apart from the date and the compatibility key; an absent remote-items choice
    // counts as false.
    bool hasSameContent(const SyncedProfile& other) const;
    // The checks of a profile imported from an archive; throws ConfigurationArchiveError.
    void validate() const;
    // The local profile this payload makes of `existing` (or of a new one); throws the
    // validation or rule normalisation error, and then nothing is changed.
    SyncProfile applied(const std::optional<SyncProfile>& existing) const;
    // Three ways against the version both sides last agreed on; where both changed a value
    // the later `modifiedAt` wins, and `local` an equal one. The three carry one id.
    static SyncedProfile merged(const std::optional<SyncedProfile>& base,
                                const SyncedProfile& local, const SyncedProfile& remote);

    QJsonObject toJson() const;
    // Throws JsonDecodingError on a missing or mistyped required key or an unknown raw value.
    static SyncedProfile fromJson(const JsonReader& reader);

    friend bool operator==(const SyncedProfile&, const SyncedProfile&) = default;
};

// The settings that follow the user from computer to computer.
struct SyncedSettings {
    QString languageRawValue = QStringLiteral("french");
    QString appearanceRawValue = QStringLiteral("system");
    QString textSizeRawValue = QStringLiteral("standard");
    bool notificationsEnabled = true;
    ManualTransferSettings manualTransferSettings;
    // Absent when the templates are too large to travel.
    std::optional<std::vector<RuleTemplate>> ruleTemplates;
    Date modifiedAt = distantPast;

    QJsonObject toJson() const;
    static SyncedSettings fromJson(const JsonReader& reader);

    bool equalsApartFromDate(const SyncedSettings& other) const;
    // Value by value, rule templates as one whole list.
    static SyncedSettings merged(const std::optional<SyncedSettings>& base,
                                 const SyncedSettings& local, const SyncedSettings& remote);

    friend bool operator==(const SyncedSettings&, const SyncedSettings&) = default;
};

// The compact JSON of either payload, as records carry it.
QByteArray encodedPayload(const QJsonObject& payload);

} // namespace vistrel
