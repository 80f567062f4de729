/*
 * Turns a portable configuration into JSON and back, checks its content and compares two
 * configurations. Reading fills the structures without calling validate(), so a caller that needs
 * checked content runs it afterwards on the whole archive, which checks the settings, the profiles
 * and the rule templates in turn. Profiles are written and read against one shared new profile,
 * which supplies the value of a field the JSON leaves out. Settings keep the difference between
 * absent and given until normalized() fills in the defaults, which isEquivalent() does on both
 * sides before comparing.
 */
#include "archives/ConfigurationArchive.h"

#include "archives/ConfigurationArchiveError.h"
#include "core/Unicode.h"
#include "model/DisplaySettings.h"
#include "model/ProfileFields.h"
#include "model/ServerAddress.h"

#include <cmath>

namespace vistrel {

namespace {

using Case = ConfigurationArchiveError::Case;

// The length is counted in graphemes, not in UTF-16 units, so a letter with a combining accent
// counts once. Emptiness is not tested here; a field that must not be blank needs its own check.
bool hasValidText(const QString& text, qsizetype maximumLength) {
    return !unicode::containsControlCharacters(text) &&
           unicode::fitsGraphemeLimit(text, maximumLength);
}

template <class T, class F>
QJsonArray arrayOf(const std::vector<T>& values, F toJson) {
    QJsonArray array;
    for (const T& value : values)
        array.append(toJson(value));
    return array;
}

// What an archive's profile stands for where it leaves out a field: a new profile's value.
const ArchiveProfile& newArchiveProfile() {
    static const ArchiveProfile profile = [] {
        ArchiveProfile fresh;
        fresh.exclusionRules = allSuggestedExclusionRules();
        return fresh;
    }();
    return profile;
}

Date wholeSecondsTowardPast(const Date& date) {
    return Date::fromSecondsSince1970(std::floor(date.secondsSince1970()));
}

// An absent list and an empty one both give an empty vector, so they compare equal. The dates are
// cut in a copy, and the archive keeps its own.
std::vector<RuleTemplate>
comparableTemplates(const std::optional<std::vector<RuleTemplate>>& list) {
    std::vector<RuleTemplate> templates = list.value_or(std::vector<RuleTemplate>{});
    for (RuleTemplate& ruleTemplate : templates)
        ruleTemplate.modifiedAt = wholeSecondsTowardPast(ruleTemplate.modifiedAt);
    return templates;
}

} // namespace

void ArchiveProfile::validate() const {
    // The name alone must have something left after trimming, so a name made of spaces is refused.
    // Ports 1 and 65535 are both accepted. Every failure in this group gives the same case,
    // whichever field caused it.
    if (!hasValidText(name, 200) || unicode::trimmedWhitespaceAndNewlines(name).isEmpty() ||
        !hasValidText(host, 1024) || hostProblem(host) || !hasValidText(username, 1024) ||
        remoteRootProblem(remoteRoot) || port < 1 || port > 65535)
        throw ConfigurationArchiveError(Case::invalidProfile);
    // Tested on the raw count first, so that an oversized list is refused before its rules are
    // converted and compared.
    if (protectionRules.size() > maximumArchiveRuleCount)
        throw ConfigurationArchiveError(Case::ruleLimit);
    std::vector<ProtectionRule> rules;
    rules.reserve(protectionRules.size());
    for (const ArchiveProtectionRule& rule : protectionRules) {
        // A rule that carries the ID of a built-in must equal that built-in in its archived form.
        // An archive therefore cannot change a built-in protection under its own ID; a changed
        // copy is refused as invalidProtection.
        if (isBuiltInProtectionRuleID(rule.id)) {
            const auto& builtIns = builtInProtectionRules();
            const bool matchesBuiltIn =
                std::any_of(builtIns.begin(), builtIns.end(), [&](const ProtectionRule& builtIn) {
                    return ArchiveProtectionRule::fromProtectionRule(builtIn) == rule;
                });
            if (!matchesBuiltIn)
                throw ConfigurationArchiveError(Case::invalidProtection);
        }
        rules.push_back(rule.protectionRule());
    }
    // The normalized list puts both built-ins before the custom rules, so a full list of
    // custom rules overflows it even when the normalization itself would refuse it first.
    const auto customCount = std::count_if(rules.begin(), rules.end(), [](const auto& rule) {
        return !isBuiltInProtectionRuleID(rule.id);
    });
    // With two built-ins and a limit of 500, 498 custom rules pass. A list of 499 custom rules
    // passes the raw count above but would reach 501 once normalized, and is refused here.
    if (customCount + static_cast<qsizetype>(builtInProtectionRules().size()) >
        maximumArchiveRuleCount)
        throw ConfigurationArchiveError(Case::ruleLimit);
    try {
        // The normalized list is dropped: the call is made for the error it throws on rules it
        // refuses. That error is passed along inside the archive error as its cause.
        normalizedProtectionRules(rules);
    } catch (const Error&) {
        throw ConfigurationArchiveError(Case::invalidProtection, std::current_exception());
    }
    // Too many exclusion rules are reported as invalidProfile, while ruleLimit is kept for
    // protection rules.
    if (exclusionRules.size() > maximumArchiveRuleCount)
        throw ConfigurationArchiveError(Case::invalidProfile);
    try {
        normalizedExclusionRules(exclusionRules);
    } catch (const Error&) {
        throw ConfigurationArchiveError(Case::invalidProfile, std::current_exception());
    }
}

QJsonObject ArchiveProfile::toJson() const {
    QJsonObject object;
    // The value goes along with that of a new profile, the same one fromJson() starts from. The
    // two must keep sharing it, or a field left out on writing would come back with a different
    // value.
    forEachPortableProfileField(
        [&object](const ProfileField& field, const auto& value, const auto& newValue) {
            writeProfileField(object, field, field.archive, value, newValue);
        },
        *this, newArchiveProfile());
    return object;
}

ArchiveProfile ArchiveProfile::fromJson(const JsonReader& reader) {
    // Starts from a copy of the new profile, so the suggested exclusion rules are already in place
    // before the fields are read over them.
    ArchiveProfile profile = newArchiveProfile();
    forEachPortableProfileField(
        [&reader](const ProfileField& field, auto& value) {
            readProfileField(reader, field, field.archive, value);
        },
        profile);
    return profile;
}

void ArchiveSettings::validate() const {
    // An absent text size or appearance is valid, but an unknown one is refused. "extraLarge" is
    // accepted here by name, whatever appTextSizeFromRawValue answers for it. A modifiers value of
    // 15 passes and 16 does not.
    const bool valid =
        appLanguageFromRawValue(languageRawValue).has_value() &&
        (!textSizeRawValue || *textSizeRawValue == u"extraLarge" ||
         appTextSizeFromRawValue(*textSizeRawValue).has_value()) &&
        (!appearanceRawValue || appAppearanceFromRawValue(*appearanceRawValue).has_value()) &&
        shortcutConfiguration.modifiers <= 15 && !shortcutConfiguration.validationMessage();
    if (!valid)
        throw ConfigurationArchiveError(Case::invalidSettings);
}

ArchiveSettings ArchiveSettings::normalized() const {
    // Works on a copy, so the archive still tells an absent setting from a given one. After this,
    // a missing notificationsEnabled equals an explicit true, while an explicit false stays
    // different.
    ArchiveSettings result = *this;
    result.textSizeRawValue = rawValue(appTextSizeFromStoredValue(textSizeRawValue));
    result.appearanceRawValue = rawValue(appAppearanceFromStoredValue(appearanceRawValue));
    result.archivedManualTransferSettings =
        archivedManualTransferSettings.value_or(ManualTransferSettings{});
    result.continuesInBackground = continuesInBackground.value_or(true);
    result.notificationsEnabled = notificationsEnabled.value_or(true);
    return result;
}

QJsonObject ArchiveSettings::toJson() const {
    QJsonObject object{
        {QStringLiteral("languageRawValue"), languageRawValue},
        {QStringLiteral("combinedTransferEnabled"), combinedTransferEnabled},
        {QStringLiteral("automaticSavingEnabled"), automaticSavingEnabled},
        {QStringLiteral("shortcutConfiguration"), shortcutConfiguration.toJson()},
    };
    insertOptional(object, QStringLiteral("textSizeRawValue"), textSizeRawValue);
    insertOptional(object, QStringLiteral("appearanceRawValue"), appearanceRawValue);
    insertOptional(object, QStringLiteral("archivedManualTransferSettings"),
                   archivedManualTransferSettings,
                   [](const ManualTransferSettings& settings) { return settings.toJson(); });
    insertOptional(object, QStringLiteral("continuesInBackground"), continuesInBackground);
    insertOptional(object, QStringLiteral("notificationsEnabled"), notificationsEnabled);
    return object;
}

ArchiveSettings ArchiveSettings::fromJson(const JsonReader& reader) {
    ArchiveSettings settings;
    settings.languageRawValue = reader.string(QStringLiteral("languageRawValue"));
    settings.combinedTransferEnabled = reader.boolean(QStringLiteral("combinedTransferEnabled"));
    settings.automaticSavingEnabled = reader.boolean(QStringLiteral("automaticSavingEnabled"));
    settings.shortcutConfiguration =
        ShortcutConfiguration::fromJson(reader.child(QStringLiteral("shortcutConfiguration")));
    // Absent optional settings stay absent here instead of taking their defaults, and the raw
    // values are stored as they are read; validate() judges them later.
    settings.textSizeRawValue = reader.optionalString(QStringLiteral("textSizeRawValue"));
    settings.appearanceRawValue = reader.optionalString(QStringLiteral("appearanceRawValue"));
    if (auto manual = reader.optionalChild(QStringLiteral("archivedManualTransferSettings")))
        settings.archivedManualTransferSettings = ManualTransferSettings::fromJson(*manual);
    settings.continuesInBackground =
        reader.optionalBoolean(QStringLiteral("continuesInBackground"));
    settings.notificationsEnabled = reader.optionalBoolean(QStringLiteral("notificationsEnabled"));
    return settings;
}

void ConfigurationArchive::validate() const {
    // Format and version come before the content, so a foreign or newer document is reported as
    // such and not by whichever of its profiles or settings fails first.
    if (format != configurationArchiveFormat)
        throw ConfigurationArchiveError(Case::invalidFormat);
    if (schemaVersion != 1 && schemaVersion != 2)
        throw ConfigurationArchiveError(Case::unsupportedVersion);
    // A local destination needs version 2, so a version 1 archive that has one contradicts itself.
    // The reverse is not tested: version 2 without a local profile passes.
    if (schemaVersion == 1 &&
        std::any_of(profiles.begin(), profiles.end(), [](const ArchiveProfile& profile) {
            return profile.connectionProtocol == RemoteProtocol::local;
        }))
        throw ConfigurationArchiveError(Case::invalidFormat);
    if (profiles.size() > maximumArchiveProfileCount)
        throw ConfigurationArchiveError(Case::profileLimit);
    settings.validate();
    for (const ArchiveProfile& profile : profiles)
        profile.validate();
    if (ruleTemplates) {
        try {
            validateRuleTemplates(*ruleTemplates);
        } catch (const Error&) {
            throw ConfigurationArchiveError(Case::invalidProtection, std::current_exception());
        }
    }
}

bool ConfigurationArchive::isEquivalent(const ConfigurationArchive& other) const {
    // Profiles are compared in order, so the same profiles listed differently count as a change,
    // and so does another schema version.
    return format == other.format && schemaVersion == other.schemaVersion &&
           profiles == other.profiles && settings.normalized() == other.settings.normalized() &&
           comparableTemplates(ruleTemplates) == comparableTemplates(other.ruleTemplates);
}

QJsonObject ConfigurationArchive::toJson() const {
    QJsonObject object{
        {QStringLiteral("format"), format},
        {QStringLiteral("schemaVersion"), schemaVersion},
        {QStringLiteral("createdAt"), dateJson(createdAt, DateForm::iso8601)},
        {QStringLiteral("profiles"),
         arrayOf(profiles, [](const ArchiveProfile& profile) { return profile.toJson(); })},
        {QStringLiteral("settings"), settings.toJson()},
    };
    if (ruleTemplates)
        object.insert(QStringLiteral("ruleTemplates"),
                      arrayOf(*ruleTemplates, [](const RuleTemplate& ruleTemplate) {
                          return ruleTemplate.toJson(DateForm::iso8601);
                      }));
    return object;
}

ConfigurationArchive ConfigurationArchive::fromJson(const JsonReader& reader) {
    ConfigurationArchive archive;
    archive.format = reader.string(QStringLiteral("format"));
    archive.schemaVersion = reader.integer(QStringLiteral("schemaVersion"));
    archive.createdAt = reader.date(QStringLiteral("createdAt"), DateForm::iso8601);
    archive.profiles =
        reader.objects<ArchiveProfile>(QStringLiteral("profiles"), ArchiveProfile::fromJson);
    archive.settings = ArchiveSettings::fromJson(reader.child(QStringLiteral("settings")));
    // A list that is present but empty stays present. operator== then tells it from a missing
    // list, while isEquivalent() treats both alike.
    if (reader.isPresent(QStringLiteral("ruleTemplates")))
        archive.ruleTemplates = reader.objects<RuleTemplate>(
            QStringLiteral("ruleTemplates"), [](const JsonReader& element) {
                return RuleTemplate::fromJson(element, DateForm::iso8601);
            });
    return archive;
}

} // namespace vistrel
