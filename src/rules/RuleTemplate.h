#pragma once

#include "core/Date.h"
#include "core/Error.h"
#include "core/Json.h"
#include "rules/ArchiveProtectionRule.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionRule.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

inline constexpr int maximumRuleTemplateCount = 100;
inline constexpr int maximumRuleTemplateNameLength = 100;
// Protection and exclusion rules of one template together.
inline constexpr int maximumRuleTemplateRuleCount = 500;
// The compact JSON of the whole list that the settings sync may carry.
inline constexpr qsizetype maximumSyncedRuleTemplatesBytes = 400'000;

enum class RuleTemplateErrorCase { invalid, tooMany, unreadable };

class RuleTemplateError final : public ErrorFamily<RuleTemplateError, RuleTemplateErrorCase> {
public:
    static constexpr const char* familyName = "RuleTemplateError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;
};

// A named, reusable set of custom protection and exclusion rules, applied to any profile.
struct RuleTemplate {
    QUuid id;
    QString name;
    std::vector<ArchiveProtectionRule> protectionRules;
    std::vector<ExclusionRule> exclusionRules;
    Date modifiedAt;

    // The constructor of every producer of templates. The name is stored as given. Built-in
    // protections and preset exclusions are left out, and every kept rule is enabled: a
    // template says which rules to have, not whether a profile had them switched off.
    static RuleTemplate make(QUuid id, QString name,
                             const std::vector<ProtectionRule>& protectionRules,
                             const std::vector<ExclusionRule>& exclusionRules, Date modifiedAt);
    // The same with a new random id, modified at `now` cut to whole seconds.
    static RuleTemplate make(QString name, const std::vector<ProtectionRule>& protectionRules,
                             const std::vector<ExclusionRule>& exclusionRules, Date now);

    // The stored protection rules as profile rules (with their stored flags, no legacy area).
    std::vector<ProtectionRule> profileProtectionRules() const;
    // Throws RuleTemplateError::invalid on the first failed check.
    void validate() const;

    // The enclosing document decides how the date is written.
    QJsonObject toJson(DateForm dateForm) const;
    static RuleTemplate fromJson(const JsonReader& reader, DateForm dateForm);

    // The name by canonical equivalence, like every text of the stored data.
    friend bool operator==(const RuleTemplate& a, const RuleTemplate& b);
};

// The name rule of every template: trimmed of white space and line breaks, 1 to 100 grapheme
// clusters (an emoji sequence counts once), no control character.
bool isValidRuleTemplateName(const QString& name);

// At most 100 templates, distinct ids, each valid; throws RuleTemplateError::invalid.
void validateRuleTemplates(const std::vector<RuleTemplate>& templates);
// The existing templates, then the incoming ones whose id none of the existing has, cut to
// the first 100.
std::vector<RuleTemplate> mergedRuleTemplates(const std::vector<RuleTemplate>& existing,
                                              const std::vector<RuleTemplate>& incoming);
// The list in the compact JSON the settings sync sends (dates in seconds since 2001).
QByteArray compactRuleTemplatesJson(const std::vector<RuleTemplate>& templates);
// The list itself when its compact JSON fits in 400,000 bytes, else nothing: the sync then
// sends no templates rather than a record the server may refuse.
std::optional<std::vector<RuleTemplate>>
syncableRuleTemplates(const std::vector<RuleTemplate>& templates);

} // namespace vistrel
