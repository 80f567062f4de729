#pragma once

#include "core/Json.h"
#include "rules/ProtectionRule.h"

#include <QJsonObject>
#include <QString>

namespace vistrel {

// A protection rule as it travels in configuration archives, synced profiles and rule
// templates: the profile's record without its legacy area.
struct ArchiveProtectionRule {
    QString id;
    QString name;
    ProtectionCategory category = ProtectionCategory::security;
    ProtectionRuleKind kind = ProtectionRuleKind::exactFile;
    QString pattern;
    bool isEnabled = true;

    static ArchiveProtectionRule fromProtectionRule(const ProtectionRule& rule);
    // The same fields, without a legacy area.
    ProtectionRule protectionRule() const;

    // Always the six keys, all required when read.
    QJsonObject toJson() const;
    static ArchiveProtectionRule fromJson(const JsonReader& reader);

    // Texts by canonical equivalence, as for profile rules.
    friend bool operator==(const ArchiveProtectionRule& a, const ArchiveProtectionRule& b);
};

} // namespace vistrel
