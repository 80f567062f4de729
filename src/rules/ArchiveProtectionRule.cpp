/*
 * Converts between ProtectionRule and its six-field archive form, and between that form and JSON.
 * Writing and comparing go through protectionRule(), so both follow ProtectionRule's own
 * behaviour, while reading fetches each key itself.
 */
#include "rules/ArchiveProtectionRule.h"

namespace vistrel {

ArchiveProtectionRule ArchiveProtectionRule::fromProtectionRule(const ProtectionRule& rule) {
    // The initialiser is positional, so its order must match the struct's declaration.
    return ArchiveProtectionRule{rule.id,   rule.name,    rule.category,
                                 rule.kind, rule.pattern, rule.isEnabled};
}

ProtectionRule ArchiveProtectionRule::protectionRule() const {
    // The last field has no place in the archive form, so a round trip through it comes back
    // empty.
    return ProtectionRule{id, name, category, kind, pattern, isEnabled, std::nullopt};
}

QJsonObject ArchiveProtectionRule::toJson() const {
    // Without a legacy area a profile rule writes exactly the six keys of the archive form.
    return protectionRule().toJson();
}

ArchiveProtectionRule ArchiveProtectionRule::fromJson(const JsonReader& reader) {
    ArchiveProtectionRule rule;
    rule.id = reader.string(QStringLiteral("id"));
    rule.name = reader.string(QStringLiteral("name"));
    rule.category = reader.enumeration(QStringLiteral("category"), &protectionCategoryFromRawValue);
    rule.kind = reader.enumeration(QStringLiteral("kind"), &protectionRuleKindFromRawValue);
    rule.pattern = reader.string(QStringLiteral("pattern"));
    rule.isEnabled = reader.boolean(QStringLiteral("isEnabled"));
    return rule;
}

bool operator==(const ArchiveProtectionRule& a, const ArchiveProtectionRule& b) {
    // Both sides get the same empty last field, so only the six archived ones can differ.
    return a.protectionRule() == b.protectionRule();
}

} // namespace vistrel
