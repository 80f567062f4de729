#include "model/RuleChangeSummary.h"

#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

#include <algorithm>

namespace vistrel {

namespace {

constexpr qsizetype listedRemovedPatterns = 5;

QString countPart(qint64 count, const QString& one, const QString& several,
                  AppLanguage language) {
    return fillMessage(localizedText(count == 1 ? one : several, language), {}, {count});
}

} // namespace

std::optional<QString> ruleChangeCountPhrase(qint64 added, qint64 reenabled, qint64 removed,
                                             AppLanguage language) {
    QStringList parts;
    if (added > 0)
        parts.append(countPart(added, Fr::text("%d ajoutée"), Fr::text("%d ajoutées"), language));
    if (reenabled > 0)
        parts.append(countPart(reenabled, Fr::text("%d réactivée"), Fr::text("%d réactivées"),
                               language));
    if (removed > 0)
        parts.append(
            countPart(removed, Fr::text("%d retirée"), Fr::text("%d retirées"), language));
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

QString ruleChangeSummary(const RuleChangeReport& report, AppLanguage language) {
    QStringList sentences;
    const auto familySentence = [&](const RuleChangeReport::Counts& counts, const QString& key) {
        const std::optional<QString> phrase =
            ruleChangeCountPhrase(counts.added, counts.reenabled, counts.removed, language);
        if (phrase)
            sentences.append(formatMessage(localizedText(key, language), *phrase));
    };
    familySentence(report.protections, Fr::text("Protections : %@."));
    familySentence(report.exclusions, Fr::text("Exclusions : %@."));
    if (!report.removedPatterns.isEmpty()) {
        QString listed = report.removedPatterns.first(std::min(
                                                          report.removedPatterns.size(),
                                                          listedRemovedPatterns))
                             .join(QStringLiteral(", "));
        if (report.removedPatterns.size() > listedRemovedPatterns)
            listed += QStringLiteral("…");
        sentences.append(formatMessage(localizedText(Fr::text("Retirées : %@."), language), listed));
    }
    sentences.append(localizedText(Fr::text("Relancez l’analyse avant tout transfert."), language));
    return sentences.join(u' ');
}

RuleChangeBadge ruleChangeBadge(const std::optional<RuleChangeReport>& report,
                                const QStringList& ids) {
    if (!report)
        return RuleChangeBadge::none;
    const auto any = [&ids](const std::set<QString>& set) {
        return std::any_of(ids.begin(), ids.end(),
                           [&set](const QString& id) { return set.contains(id); });
    };
    if (any(report->addedIDs))
        return RuleChangeBadge::added;
    if (any(report->reenabledIDs))
        return RuleChangeBadge::reenabled;
    return RuleChangeBadge::none;
}

QString ruleChangeBadgeText(RuleChangeBadge badge) {
    switch (badge) {
    case RuleChangeBadge::none:
        return {};
    case RuleChangeBadge::added:
        return Fr::text("Nouveau");
    case RuleChangeBadge::reenabled:
        return Fr::text("Réactivée");
    }
    return {};
}

} // namespace vistrel
