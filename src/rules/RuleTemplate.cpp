/*
 * Builds, checks, stores and combines named sets of protection and exclusion rules. make takes a
 * profile's rules and leaves out the built-in protections and suggested exclusions, which validate
 * would refuse. Neither make nor fromJson calls validate, so a set from either has to go through
 * validate or validateRuleTemplates before its limits can be relied on. For syncing, the list is
 * measured in its compact JSON form.
 */
#include "rules/RuleTemplate.h"

#include "core/LocalizedText.h"
#include "core/Unicode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace vistrel {

namespace {

constexpr char16_t builtInPrefix[] = u"builtin.";
// make drops exclusion rules under this prefix and validate refuses them, so the two must keep the
// same test.
constexpr char16_t suggestedTemplatePrefix[] = u"suggested.";

// validate and validateRuleTemplates end each failed check in this one error, so the caller learns
// that a set was refused but not which rule caused it.
[[noreturn]] void throwInvalid() {
    throw RuleTemplateError(RuleTemplateError::Case::invalid);
}

template <class Rule>
bool idsAreDistinct(const std::vector<Rule>& rules) {
    QSet<QString> seen;
    for (const Rule& rule : rules) {
        if (seen.contains(rule.id))
            return false;
        seen.insert(rule.id);
    }
    return true;
}

} // namespace

bool isValidRuleTemplateName(const QString& name) {
    // The length limit counts the trimmed text, unlike in ProtectionRule::validationMessage, so
    // surrounding spaces do not use it up. The name itself is not altered.
    const QString trimmed = unicode::trimmedWhitespaceAndNewlines(name);
    return !trimmed.isEmpty() &&
           unicode::fitsGraphemeLimit(trimmed, maximumRuleTemplateNameLength) &&
           !unicode::containsControlCharacters(trimmed);
}

std::span<const RuleTemplateError::CaseText> RuleTemplateError::texts() {
    static constexpr CaseText table[] = {
        {Case::invalid,
         QT_TRANSLATE_NOOP("Fr",
                           "Ce fichier de règles n’est pas valide. Aucune règle n’a été ajoutée.")},
        {Case::tooMany,
         QT_TRANSLATE_NOOP("Fr", "Vous avez atteint le nombre maximal de modèles (100).")},
        {Case::unreadable, QT_TRANSLATE_NOOP("Fr", "Le fichier de règles n’a pas pu être lu.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

// Keeps the order of the rules and switches each kept one on, so a rule disabled in the profile is
// enabled in the set.
RuleTemplate RuleTemplate::make(QUuid id, QString name,
                                const std::vector<ProtectionRule>& protectionRules,
                                const std::vector<ExclusionRule>& exclusionRules, Date modifiedAt) {
    RuleTemplate result;
    result.id = id;
    result.name = std::move(name);
    result.modifiedAt = modifiedAt;
    for (const ProtectionRule& rule : protectionRules) {
        if (isBuiltInProtectionRuleID(rule.id))
            continue;
        ArchiveProtectionRule kept = ArchiveProtectionRule::fromProtectionRule(rule);
        kept.isEnabled = true;
        result.protectionRules.push_back(std::move(kept));
    }
    for (const ExclusionRule& rule : exclusionRules) {
        if (rule.id.startsWith(QStringView(suggestedTemplatePrefix)))
            continue;
        ExclusionRule kept = rule;
        kept.isEnabled = true;
        result.exclusionRules.push_back(std::move(kept));
    }
    return result;
}

// The id is new on each call, so mergedRuleTemplates treats two sets made from the same rules as
// different.
RuleTemplate RuleTemplate::make(QString name, const std::vector<ProtectionRule>& protectionRules,
                                const std::vector<ExclusionRule>& exclusionRules, Date now) {
    return make(QUuid::createUuid(), std::move(name), protectionRules, exclusionRules,
                now.wholeSeconds());
}

// A set from make has no built-ins to give back; normalizedProtectionRules puts them at the head
// when the list is normalised.
std::vector<ProtectionRule> RuleTemplate::profileProtectionRules() const {
    std::vector<ProtectionRule> rules;
    rules.reserve(protectionRules.size());
    for (const ArchiveProtectionRule& rule : protectionRules)
        rules.push_back(rule.protectionRule());
    return rules;
}

void RuleTemplate::validate() const {
    if (!isValidRuleTemplateName(name))
        throwInvalid();
    // The limit is for both lists together, not for each.
    if (protectionRules.size() + exclusionRules.size() >
        static_cast<std::size_t>(maximumRuleTemplateRuleCount))
        throwInvalid();
    for (const ArchiveProtectionRule& rule : protectionRules) {
        // The archive form is turned back into a ProtectionRule so that validationMessage does the
        // checking and both forms keep the same limits.
        if (rule.id.startsWith(QStringView(builtInPrefix)) ||
            rule.protectionRule().validationMessage())
            throwInvalid();
    }
    // The exclusion's own message covers its id (1 to 100 characters) and, through the
    // protection rule it stands for, its kind and pattern.
    for (const ExclusionRule& rule : exclusionRules) {
        if (rule.id.startsWith(QStringView(suggestedTemplatePrefix)) || rule.validationMessage())
            throwInvalid();
    }
    // The lists are tested apart, so a protection and an exclusion may share an id.
    if (!idsAreDistinct(protectionRules) || !idsAreDistinct(exclusionRules))
        throwInvalid();
}

QJsonObject RuleTemplate::toJson(DateForm dateForm) const {
    QJsonArray protections;
    for (const ArchiveProtectionRule& rule : protectionRules)
        protections.append(rule.toJson());
    QJsonArray exclusions;
    for (const ExclusionRule& rule : exclusionRules)
        exclusions.append(rule.toJson());
    return QJsonObject{
        {QStringLiteral("id"), uuidJson(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("protectionRules"), protections},
        {QStringLiteral("exclusionRules"), exclusions},
        {QStringLiteral("modifiedAt"), dateJson(modifiedAt, dateForm)},
    };
}

RuleTemplate RuleTemplate::fromJson(const JsonReader& reader, DateForm dateForm) {
    RuleTemplate result;
    result.id = reader.uuid(QStringLiteral("id"));
    result.name = reader.string(QStringLiteral("name"));
    result.protectionRules = reader.objects<ArchiveProtectionRule>(
        QStringLiteral("protectionRules"), &ArchiveProtectionRule::fromJson);
    result.exclusionRules =
        reader.objects<ExclusionRule>(QStringLiteral("exclusionRules"), &ExclusionRule::fromJson);
    // dateForm has to be the one that toJson wrote with.
    result.modifiedAt = reader.date(QStringLiteral("modifiedAt"), dateForm);
    return result;
}

// Rule lists are compared element by element, so the same rules in another order make a different
// set.
bool operator==(const RuleTemplate& a, const RuleTemplate& b) {
    return a.id == b.id && unicode::canonicallyEqual(a.name, b.name) &&
           a.protectionRules == b.protectionRules && a.exclusionRules == b.exclusionRules &&
           a.modifiedAt == b.modifiedAt;
}

void validateRuleTemplates(const std::vector<RuleTemplate>& templates) {
    if (templates.size() > static_cast<std::size_t>(maximumRuleTemplateCount))
        throwInvalid();
    QSet<QUuid> seen;
    for (const RuleTemplate& ruleTemplate : templates) {
        if (seen.contains(ruleTemplate.id))
            throwInvalid();
        seen.insert(ruleTemplate.id);
    }
    for (const RuleTemplate& ruleTemplate : templates)
        ruleTemplate.validate();
}

// On a shared id the existing set stays, even if the incoming modifiedAt is later. Incoming sets
// go at the end, so the cut below takes them first: with a limit of 100, 98 existing and 5 new
// ones make 103, and the last 3 incoming are lost.
std::vector<RuleTemplate> mergedRuleTemplates(const std::vector<RuleTemplate>& existing,
                                              const std::vector<RuleTemplate>& incoming) {
    std::vector<RuleTemplate> result = existing;
    QSet<QUuid> existingIDs;
    for (const RuleTemplate& ruleTemplate : existing)
        existingIDs.insert(ruleTemplate.id);
    for (const RuleTemplate& ruleTemplate : incoming) {
        if (!existingIDs.contains(ruleTemplate.id))
            result.push_back(ruleTemplate);
    }
    if (result.size() > static_cast<std::size_t>(maximumRuleTemplateCount))
        result.resize(static_cast<std::size_t>(maximumRuleTemplateCount));
    return result;
}

QByteArray compactRuleTemplatesJson(const std::vector<RuleTemplate>& templates) {
    QJsonArray array;
    for (const RuleTemplate& ruleTemplate : templates)
        array.append(ruleTemplate.toJson(DateForm::referenceSeconds));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<std::vector<RuleTemplate>>
syncableRuleTemplates(const std::vector<RuleTemplate>& templates) {
    // All or nothing: a list over the limit is not shortened, it gives no value. The size is in
    // UTF-8 bytes, so a composed "é" counts as two, and a list of exactly the limit still passes.
    if (compactRuleTemplatesJson(templates).size() > maximumSyncedRuleTemplatesBytes)
        return std::nullopt;
    return templates;
}

} // namespace vistrel
