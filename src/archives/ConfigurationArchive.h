#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/Json.h"
#include "model/ManualTransferSettings.h"
#include "model/ProfileFields.h"
#include "model/RemoteProtocol.h"
#include "model/ShortcutConfiguration.h"
#include "rules/ArchiveProtectionRule.h"
#include "rules/ExclusionRule.h"
#include "rules/RuleTemplate.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

inline const QString configurationArchiveFormat = QStringLiteral("Vistrel.configuration");
// The plain document, as written and as read.
inline constexpr qsizetype maximumArchiveDocumentSize = 10'485'760;
inline constexpr int maximumArchiveProfileCount = 100;
inline constexpr int maximumArchiveRuleCount = 500;

// The portable part of a profile: nothing tied to this computer (ids, local folders,
// authorizations, host keys) and never a password.
struct ArchiveProfile : PortableProfileFields {
    bool confirmAutoTransfer = true;
    bool showsRemoteExcludedItems = false;

    // Throws the first ConfigurationArchiveError found.
    void validate() const;

    QJsonObject toJson() const;
    static ArchiveProfile fromJson(const JsonReader& reader);

    friend bool operator==(const ArchiveProfile&, const ArchiveProfile&) = default;
};

// The application settings that make sense on another computer. Archives written here fill
// the optional ones; an absent one stands for its default.
struct ArchiveSettings {
    QString languageRawValue = QStringLiteral("french");
    bool combinedTransferEnabled = true;
    bool automaticSavingEnabled = true;
    ShortcutConfiguration shortcutConfiguration;
    std::optional<QString> textSizeRawValue;
    std::optional<QString> appearanceRawValue;
    std::optional<ManualTransferSettings> archivedManualTransferSettings;
    std::optional<bool> continuesInBackground;
    std::optional<bool> notificationsEnabled;

    // Throws ConfigurationArchiveError::invalidSettings.
    void validate() const;
    // The optional settings replaced by what their absence stands for, as two archives are
    // compared.
    ArchiveSettings normalized() const;

    QJsonObject toJson() const;
    static ArchiveSettings fromJson(const JsonReader& reader);

    friend bool operator==(const ArchiveSettings&, const ArchiveSettings&) = default;
};

// The portable configuration: the content of an export, of an automatic version and of the
// archive an import previews.
struct ConfigurationArchive {
    QString format = configurationArchiveFormat;
    // 2 exactly when a profile uses the local-folder destination, which version 1 lacks.
    qint64 schemaVersion = 1;
    Date createdAt;
    std::vector<ArchiveProfile> profiles;
    ArchiveSettings settings;
    // Absent when there are no templates.
    std::optional<std::vector<RuleTemplate>> ruleTemplates;

    // Throws the first ConfigurationArchiveError found.
    void validate() const;
    // The same configuration: everything but the creation date, with absent settings read as
    // their defaults and template dates cut to whole seconds.
    bool isEquivalent(const ConfigurationArchive& other) const;

    QJsonObject toJson() const;
    static ConfigurationArchive fromJson(const JsonReader& reader);

    friend bool operator==(const ConfigurationArchive&, const ConfigurationArchive&) = default;
};

} // namespace vistrel
