#pragma once

#include "core/Json.h"
#include "model/SyncProfile.h"
#include "rules/RuleTemplate.h"

#include <QJsonObject>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

// The stored set of profiles with the selection, the default profile, the automatic
// connection and the rule templates: the plaintext of the encrypted profile library.
struct ProfileConfiguration {
    std::vector<SyncProfile> profiles;
    QUuid selectedProfileID;
    std::optional<QUuid> defaultProfileID;
    bool automaticConnectionEnabled = false;
    std::optional<std::vector<RuleTemplate>> ruleTemplates;

    // A consistent configuration: the selection and the default name existing profiles (the
    // first profile, or none, is selected otherwise), and automatic connection needs a
    // default profile. Rule templates are left absent for the caller to set.
    static ProfileConfiguration make(std::vector<SyncProfile> profiles,
                                     std::optional<QUuid> selectedProfileID,
                                     std::optional<QUuid> defaultProfileID,
                                     bool automaticConnectionEnabled);

    // Dates of templates are seconds since 2001, as the profile library writes them.
    QJsonObject toJson() const;
    // Reads the keys as they stand; readers of the library apply `make` afterwards.
    static ProfileConfiguration fromJson(const JsonReader& reader);

    friend bool operator==(const ProfileConfiguration&, const ProfileConfiguration&) = default;
};

} // namespace vistrel
