#pragma once

#include "app/AppSettings.h"
#include "core/Date.h"
#include "model/SyncProfile.h"
#include "rules/RuleTemplate.h"

#include <optional>
#include <vector>

namespace vistrel {

// A copy of the saved configuration and settings, as a backup or an export holds it.
struct ConfigurationArchive {
    Date createdAt;
    std::vector<SyncProfile> profiles;
    std::optional<std::vector<RuleTemplate>> ruleTemplates;
    EditableSettings settings;

    // Two archives hold the same configuration whatever their dates.
    bool hasSameContent(const ConfigurationArchive& other) const {
        return profiles == other.profiles && ruleTemplates == other.ruleTemplates &&
               settings == other.settings;
    }
};

} // namespace vistrel
