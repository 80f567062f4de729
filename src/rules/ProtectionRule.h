#pragma once

#include "core/Error.h"
#include "core/Json.h"
#include "rules/ProtectedArea.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// How a rule's pattern is compared with a path; shared by protection and exclusion rules.
enum class ProtectionRuleKind { exactFile, directoryPath, directoryName, fileName, fileExtension };

enum class ProtectionCategory { security, siteData, clientData, activity, archives };

QString rawValue(ProtectionRuleKind kind);
std::optional<ProtectionRuleKind> protectionRuleKindFromRawValue(const QString& raw);
QString rawValue(ProtectionCategory category);
std::optional<ProtectionCategory> protectionCategoryFromRawValue(const QString& raw);
// The French title of a category (a key of the translation tables).
QString categoryTitle(ProtectionCategory category);
// The icon of a category; none for `clientData`, whose icon the application draws.
std::optional<QString> categorySymbolName(ProtectionCategory category);

inline constexpr char16_t builtInHtaccessRuleID[] = u"builtin.htaccess";
inline constexpr char16_t builtInLogsRuleID[] = u"builtin.logs";
inline constexpr int maximumRuleCount = 500;
inline constexpr int maximumRuleNameLength = 100;
inline constexpr int maximumRuleIDLength = 100;
inline constexpr int maximumPatternLength = 1024;

enum class ProtectionRuleErrorCase { tooManyRules, duplicateIdentifier, invalidRule };

class ProtectionRuleError final : public ErrorFamily<ProtectionRuleError, ProtectionRuleErrorCase> {
public:
    static constexpr const char* familyName = "ProtectionRuleError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;
};

// Names destination items that neither a deployment nor a manual transfer may change.
struct ProtectionRule {
    QString id;
    QString name;
    ProtectionCategory category = ProtectionCategory::security;
    ProtectionRuleKind kind = ProtectionRuleKind::exactFile;
    QString pattern;
    bool isEnabled = true;
    std::optional<ProtectedArea> legacyArea;

    // Trimmed of white space and line breaks; an extension also loses its leading dots.
    QString normalizedPattern() const;
    // Nothing when valid, else the French message of the first failed check.
    std::optional<QString> validationMessage() const;
    // Whether the rule covers the path (relative to the destination root), case-insensitive
    // and by canonical equivalence. The enabled flag is not consulted.
    bool matches(const QString& relativePath) const;
    QString symbolName() const;

    QJsonObject toJson() const;
    static ProtectionRule fromJson(const JsonReader& reader);

    // Texts by canonical equivalence, like every string of the stored data.
    friend bool operator==(const ProtectionRule& a, const ProtectionRule& b);
};

bool isBuiltInProtectionRuleID(const QString& id);
// ".htaccess" (security) and the log files (activity); every normalised list starts with them.
const std::vector<ProtectionRule>& builtInProtectionRules();

// The validated list a profile stores: built-ins first (whatever stored copies of them say),
// then the custom rules trimmed and normalised, in input order. Throws ProtectionRuleError.
std::vector<ProtectionRule> normalizedProtectionRules(const std::vector<ProtectionRule>& rules);

} // namespace vistrel
