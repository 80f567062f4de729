#pragma once

#include "rules/ProtectionRule.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vistrel {

// The comparison form of a path or pattern: lower-cased (locale-independent) and NFC, so
// that plain string equality is case-insensitive canonical equivalence.
QString matchingForm(QStringView text);
// A path in comparison form with every "/" removed from both ends.
QString preparedPath(QStringView relativePath);

// Whether a log rule covers a file name: it ends with ".log" or contains ".log."
// (error.log, error.log.1, access.log.gz; not catalog or log).
bool isLogFileName(QStringView lowercasedName);

// One rule against one path, both already in comparison form (the pattern normalised and
// non-empty, the path trimmed of slashes).
bool kindMatches(ProtectionRuleKind kind, QStringView pattern, QStringView path);

// Rules compiled for the hot path of scans: every path is tested against the rules and
// against each of its leading portions ("a", "a/b", "a/b/c" for "a/b/c"), which is what
// both protection (a rule on a folder protects everything below it) and exclusion (a rule
// on a folder excludes everything below it) ask. Portions are looked up in hash tables
// instead of trying every rule: exact and folder paths by portion, names by component,
// extensions by every suffix that follows a dot.
class RuleMatcher {
public:
    struct Entry {
        ProtectionRuleKind kind;
        QString normalizedPattern;
        bool isLogRule = false; // the built-in log rule ignores its pattern
    };

    RuleMatcher() = default;
    explicit RuleMatcher(const std::vector<Entry>& entries);

    bool isEmpty() const { return m_entryCount == 0; }
    // Whether any rule matches the path or one of its leading portions.
    bool matchesAnyPortion(QStringView relativePath) const;
    // The indices (ascending) of every rule that matches the path or a leading portion.
    std::vector<std::size_t> matchingIndices(QStringView relativePath) const;
    // The smallest index of a rule that matches the path itself, as `kindMatches` answers: a
    // folder's path or name covers what lies below it, the other kinds only the last name.
    std::optional<std::size_t> firstMatchOfItself(QStringView relativePath) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };
    using Table = std::unordered_map<QString, std::vector<std::size_t>, Hash, Equal>;

    // Calls `visit` with the index lists of every table hit and whether the hit is on the
    // path's last name; stops when it returns true.
    template <class Visit>
    bool visitMatches(QStringView relativePath, Visit&& visit) const;

    Table m_portions;   // exactFile and directoryPath
    Table m_names;      // directoryName and fileName
    Table m_extensions; // fileExtension
    std::vector<std::size_t> m_logRules;
    // Per entry: a folder rule (directoryPath, directoryName), which covers the path itself
    // when it matches one of the path's leading portions.
    std::vector<bool> m_coversBelow;
    std::size_t m_entryCount = 0;
};

} // namespace vistrel
