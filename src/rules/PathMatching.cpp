/*
 * Decides which rules match a path by comparing lower-cased NFC text. kindMatches tests one rule
 * against one path, while RuleMatcher files many rules into hash tables once and then walks each
 * path a single time. Its three queries share visitMatches and differ in their visitor: stop at
 * the first hit, collect all hits, or keep the smallest index. Patterns and paths must both pass
 * through matchingForm, or equal names would miss each other.
 */
#include "rules/PathMatching.h"

#include "core/Unicode.h"

#include <QStringTokenizer>

#include <algorithm>

namespace vistrel {

QString matchingForm(QStringView text) {
    // NFC comes last because lower-casing can itself produce sequences that are not composed.
    return unicode::nfc(unicode::lowercased(text.toString()));
}

QString preparedPath(QStringView relativePath) {
    qsizetype begin = 0;
    qsizetype end = relativePath.size();
    while (begin < end && relativePath[begin] == u'/')
        ++begin;
    while (end > begin && relativePath[end - 1] == u'/')
        --end;
    // "/Var/Logs/" becomes "var/logs" and "///" becomes empty. Doubled slashes inside the path
    // remain.
    return matchingForm(relativePath.sliced(begin, end - begin));
}

bool isLogFileName(QStringView name) {
    return name.endsWith(u".log") || name.contains(u".log.");
}

bool kindMatches(ProtectionRuleKind kind, QStringView pattern, QStringView path) {
    QStringView last;
    for (QStringView part : QStringTokenizer(path, u'/', Qt::SkipEmptyParts))
        last = part;
    switch (kind) {
    case ProtectionRuleKind::exactFile:
        return path == pattern;
    case ProtectionRuleKind::directoryPath:
        // The character after the pattern must be a slash: "a/b" covers "a/b/c" but not "a/bc".
        return path == pattern || (path.size() > pattern.size() && path.startsWith(pattern) &&
                                   path[pattern.size()] == u'/');
    case ProtectionRuleKind::directoryName:
        for (QStringView part : QStringTokenizer(path, u'/', Qt::SkipEmptyParts)) {
            if (part == pattern)
                return true;
        }
        return false;
    case ProtectionRuleKind::fileName:
        return last == pattern;
    case ProtectionRuleKind::fileExtension:
        // The strict size test leaves room for the dot and keeps the index from going negative.
        // For "a.tar.gz" and "tar.gz" the index is 8 - 6 - 1 = 1, which is the dot; the pattern
        // "gz" matches as well.
        return last.size() > pattern.size() && last.endsWith(pattern) &&
               last[last.size() - pattern.size() - 1] == u'.';
    }
    return false;
}

RuleMatcher::RuleMatcher(const std::vector<Entry>& entries)
    : m_entryCount(entries.size()) {
    m_coversBelow.reserve(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        // Filled for every entry before either continue below, so that its positions stay equal to
        // the entry indices.
        m_coversBelow.push_back(!entry.isLogRule &&
                                (entry.kind == ProtectionRuleKind::directoryPath ||
                                 entry.kind == ProtectionRuleKind::directoryName));
        if (entry.isLogRule) {
            m_logRules.push_back(index);
            continue;
        }
        QString key = matchingForm(entry.normalizedPattern);
        if (key.isEmpty())
            continue; // an empty pattern matches nothing
        switch (entry.kind) {
        case ProtectionRuleKind::exactFile:
        case ProtectionRuleKind::directoryPath:
            // A folder path equal to a leading portion covers the path itself; that is the
            // same test as an exact path against the portions.
            m_portions[std::move(key)].push_back(index);
            break;
        case ProtectionRuleKind::directoryName:
        case ProtectionRuleKind::fileName:
            // Every component is the last one of some portion.
            m_names[std::move(key)].push_back(index);
            break;
        case ProtectionRuleKind::fileExtension:
            m_extensions[std::move(key)].push_back(index);
            break;
        }
    }
}

// For "src/app.tar.gz" the first round looks up "src" as portion and as name. The second looks up
// the whole path as portion, "app.tar.gz" as name, and "tar.gz" and "gz" as extensions, now with
// isLast true.
template <class Visit>
bool RuleMatcher::visitMatches(QStringView relativePath, Visit&& visit) const {
    const QString lowered = preparedPath(relativePath);
    // The portions are joined from the non-empty components, so "a//b" has the portions
    // "a" and "a/b" as its canonical spelling would.
    QString joined;
    joined.reserve(lowered.size());
    for (QStringView part : QStringTokenizer(lowered, u'/', Qt::SkipEmptyParts)) {
        if (!joined.isEmpty())
            joined.append(u'/');
        joined.append(part);
    }
    if (joined.isEmpty())
        return false;

    qsizetype start = 0;
    const QStringView all(joined);
    // The joined path has no slash at its end, so the last round sets slash to the size and start
    // to one past it, which ends the loop.
    while (start <= all.size()) {
        qsizetype slash = all.indexOf(u'/', start);
        if (slash < 0)
            slash = all.size();
        const bool isLast = slash == all.size();
        // True means that the visitor asked to stop, not merely that the key was found. The
        // transparent hash lets a view serve as key without building a string for each lookup.
        const auto lookUp = [&](const Table& table, QStringView key) {
            const auto found = table.find(key);
            return found != table.end() && visit(found->second, isLast);
        };
        const QStringView component = all.sliced(start, slash - start);
        if (!m_portions.empty() && lookUp(m_portions, all.first(slash)))
            return true;
        if (!m_names.empty() && lookUp(m_names, component))
            return true;
        if (!m_extensions.empty()) {
            // A leading dot counts, so ".lock" has the extension "lock". A dot at the end gives an
            // empty key, which the constructor keeps out of the table.
            for (qsizetype dot = component.indexOf(u'.'); dot >= 0;
                 dot = component.indexOf(u'.', dot + 1)) {
                if (lookUp(m_extensions, component.sliced(dot + 1)))
                    return true;
            }
        }
        if (!m_logRules.empty() && isLogFileName(component) && visit(m_logRules, isLast))
            return true;
        start = slash + 1;
    }
    return false;
}

bool RuleMatcher::matchesAnyPortion(QStringView relativePath) const {
    if (m_entryCount == 0)
        return false;
    return visitMatches(relativePath, [](const std::vector<std::size_t>&, bool) { return true; });
}

std::vector<std::size_t> RuleMatcher::matchingIndices(QStringView relativePath) const {
    std::vector<std::size_t> indices;
    if (m_entryCount == 0)
        return indices;
    visitMatches(relativePath, [&](const std::vector<std::size_t>& hits, bool) {
        indices.insert(indices.end(), hits.begin(), hits.end());
        return false;
    });
    // One rule can be hit more than once: the folder name "a" is reported twice for "a/b/a".
    // Sorting first puts the repeats side by side, as unique needs.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

std::optional<std::size_t> RuleMatcher::firstMatchOfItself(QStringView relativePath) const {
    std::optional<std::size_t> first;
    if (m_entryCount == 0)
        return first;
    visitMatches(relativePath, [&](const std::vector<std::size_t>& hits, bool isLast) {
        for (std::size_t index : hits) {
            // A file name rule "docs" does not count for "docs/readme", but a folder name rule
            // "docs" does. The walk goes on after a hit because a later component may match a rule
            // with a smaller index.
            if ((isLast || m_coversBelow[index]) && (!first || index < *first))
                first = index;
        }
        return false;
    });
    return first;
}

} // namespace vistrel
