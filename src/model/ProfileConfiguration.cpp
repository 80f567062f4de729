/*
 * Holds the profile list with its selected and default profiles, and converts it to and from JSON.
 * make settles the ids against the given profiles, while toJson and fromJson share the key names
 * and date form below, so a change to either must be made for both directions.
 */
#include "model/ProfileConfiguration.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel {

namespace {

// These names are part of the stored record: renaming one means existing records no longer supply
// that value.
const QString kProfiles = QStringLiteral("profiles");
const QString kSelectedProfileID = QStringLiteral("selectedProfileID");
const QString kDefaultProfileID = QStringLiteral("defaultProfileID");
const QString kAutomaticConnectionEnabled = QStringLiteral("automaticConnectionEnabled");
const QString kRuleTemplates = QStringLiteral("ruleTemplates");

} // namespace

ProfileConfiguration ProfileConfiguration::make(std::vector<SyncProfile> profiles,
                                                std::optional<QUuid> selectedProfileID,
                                                std::optional<QUuid> defaultProfileID,
                                                bool automaticConnectionEnabled) {
    // False for an absent id as well as for one that no profile has.
    auto exists = [&](const std::optional<QUuid>& id) {
        return id && std::any_of(profiles.begin(), profiles.end(),
                                 [&](const SyncProfile& profile) { return profile.id == *id; });
    };
    ProfileConfiguration configuration;
    if (exists(selectedProfileID))
        configuration.selectedProfileID = *selectedProfileID;
    else
        configuration.selectedProfileID = profiles.empty() ? zeroProfileID : profiles.front().id;
    if (exists(defaultProfileID))
        configuration.defaultProfileID = defaultProfileID;
    // Automatic connection needs a default profile, so the flag is dropped when the default id was
    // absent or unknown.
    configuration.automaticConnectionEnabled =
        configuration.defaultProfileID.has_value() && automaticConnectionEnabled;
    // Moved last, because exists and the fallback above still read the list.
    configuration.profiles = std::move(profiles);
    return configuration;
}

QJsonObject ProfileConfiguration::toJson() const {
    QJsonArray profileArray;
    for (const SyncProfile& profile : profiles)
        profileArray.append(profile.toJson());
    QJsonObject object{
        {kProfiles, profileArray},
        {kSelectedProfileID, uuidJson(selectedProfileID)},
        {kAutomaticConnectionEnabled, automaticConnectionEnabled},
    };
    insertOptional(object, kDefaultProfileID, defaultProfileID, uuidJson);
    // Keeps "no templates recorded" apart from an empty list: the first writes no key, the second
    // an empty array.
    if (ruleTemplates) {
        QJsonArray templates;
        for (const RuleTemplate& ruleTemplate : *ruleTemplates)
            templates.append(ruleTemplate.toJson(DateForm::referenceSeconds));
        object.insert(kRuleTemplates, templates);
    }
    return object;
}

ProfileConfiguration ProfileConfiguration::fromJson(const JsonReader& reader) {
    ProfileConfiguration configuration;
    configuration.profiles = reader.objects<SyncProfile>(kProfiles, &SyncProfile::fromJson);
    configuration.selectedProfileID = reader.uuid(kSelectedProfileID);
    configuration.defaultProfileID = reader.optionalUuid(kDefaultProfileID);
    configuration.automaticConnectionEnabled = reader.boolean(kAutomaticConnectionEnabled);
    if (const auto templates = reader.optionalArray(kRuleTemplates)) {
        configuration.ruleTemplates =
            reader.objectsOf<RuleTemplate>(*templates, kRuleTemplates, [](const JsonReader& item) {
                // Must match the date form used in toJson, or template dates would not read back
                // as written.
                return RuleTemplate::fromJson(item, DateForm::referenceSeconds);
            });
    }
    return configuration;
}

} // namespace vistrel
