/*
 * Words a rule change report for the change banner and picks the mark shown on rules. The
 * overloads taking a language wrap it in a lookup and call the ones taking a `RuleTextLookup`, so
 * the wording logic exists once. A summary asks for a count phrase per family, then adds the
 * removed patterns and a closing reminder. Badges are chosen from the ids in the same report.
 */
#include "model/RuleChangeSummary.h"

#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

#include <algorithm>

namespace vistrel {

namespace {

constexpr qsizetype listedRemovedPatterns = 5;

QString countPart(qint64 count, const QString& one, const QString& several,
                  const RuleTextLookup& word) {
    // The singular serves for exactly 1. The key is translated before the number is filled in, so
    // the lookup sees the bare French key.
    return fillMessage(word(count == 1 ? one : several), {}, {count});
}

RuleTextLookup lookupFor(AppLanguage language) {
    // The language is captured by value, so the returned function can outlive this call.
    return [language](const QString& french) { return localizedText(french, language); };
}

} // namespace

std::optional<QString> ruleChangeCountPhrase(qint64 added, qint64 reenabled, qint64 removed,
                                             AppLanguage language) {
    return ruleChangeCountPhrase(added, reenabled, removed, lookupFor(language));
}

std::optional<QString> ruleChangeCountPhrase(qint64 added, qint64 reenabled, qint64 removed,
                                             const RuleTextLookup& word) {
    QStringList parts;
    if (added > 0)
        parts.append(countPart(added, Fr::text("%d ajoutée"), Fr::text("%d ajoutées"), word));
    if (reenabled > 0)
        parts.append(
            countPart(reenabled, Fr::text("%d réactivée"), Fr::text("%d réactivées"), word));
    if (removed > 0)
        parts.append(countPart(removed, Fr::text("%d retirée"), Fr::text("%d retirées"), word));
    // Zero counts leave no gap in the list: 1, 0 and 2 give "1 ajoutée, 2 retirées" in French.
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

QString ruleChangeSummary(const RuleChangeReport& report, AppLanguage language) {
    return ruleChangeSummary(report, lookupFor(language));
}

QString ruleChangeSummary(const RuleChangeReport& report, const RuleTextLookup& word) {
    QStringList sentences;
    // A family without changes yields no phrase and so no sentence, rather than an empty
    // "Exclusions : .".
    const auto familySentence = [&](const RuleChangeReport::Counts& counts, const QString& key) {
        const std::optional<QString> phrase =
            ruleChangeCountPhrase(counts.added, counts.reenabled, counts.removed, word);
        if (phrase)
            sentences.append(formatMessage(word(key), *phrase));
    };
    familySentence(report.protections, Fr::text("Protections : %@."));
    familySentence(report.exclusions, Fr::text("Exclusions : %@."));
    if (!report.removedPatterns.isEmpty()) {
        // `first` requires a length within the list, hence the minimum. Three patterns are listed
        // in full, five also without an ellipsis, and seven as the first five followed by "…".
        QString listed = report.removedPatterns
                             .first(std::min(report.removedPatterns.size(), listedRemovedPatterns))
                             .join(QStringLiteral(", "));
        if (report.removedPatterns.size() > listedRemovedPatterns)
            listed += QStringLiteral("…");
        sentences.append(formatMessage(word(Fr::text("Retirées : %@.")), listed));
    }
    // Added outside any condition, so a report without changes still gives this one sentence.
    sentences.append(word(Fr::text("Relancez l’analyse avant tout transfert.")));
    return sentences.join(u' ');
}

RuleChangeMark ruleChangeBadge(const std::optional<RuleChangeReport>& report,
                               const QStringList& ids) {
    // Without a report no rule is marked; an empty id list also ends up as `none`.
    if (!report)
        return RuleChangeMark::none;
    const auto any = [&ids](const std::set<QString>& set) {
        return std::any_of(ids.begin(), ids.end(),
                           [&set](const QString& id) { return set.contains(id); });
    };
    // Additions are tested first, so a group holding both an added and a re-enabled rule is marked
    // as added.
    if (any(report->addedIDs))
        return RuleChangeMark::added;
    if (any(report->reenabledIDs))
        return RuleChangeMark::reenabled;
    return RuleChangeMark::none;
}

// Returns the untranslated key, which the caller still has to pass through a lookup.
QString ruleChangeBadgeText(RuleChangeMark badge) {
    switch (badge) {
    case RuleChangeMark::none:
        return {};
    case RuleChangeMark::added:
        return Fr::text("Nouveau");
    case RuleChangeMark::reenabled:
        return Fr::text("Réactivée");
    }
    return {};
}

} // namespace vistrel
