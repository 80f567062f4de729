#pragma once

#include "core/AppLanguage.h"
#include "model/RuleApplication.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vistrel {

// Words a French key: localizedText for a language, or a window's own lookup.
using RuleTextLookup = std::function<QString(const QString& french)>;

// "1 ajoutée, 2 retirées": the non-zero counts of one family in the language, or nothing when
// all three are 0.
std::optional<QString> ruleChangeCountPhrase(qint64 added, qint64 reenabled, qint64 removed,
                                             AppLanguage language);
std::optional<QString> ruleChangeCountPhrase(qint64 added, qint64 reenabled, qint64 removed,
                                             const RuleTextLookup& word);

// The line under the change banner's title: a sentence per family that changed, the first
// five removed patterns (then "…"), and always the reminder to analyse again. Patterns are
// inserted as they are written, never read as a format.
QString ruleChangeSummary(const RuleChangeReport& report, AppLanguage language);
QString ruleChangeSummary(const RuleChangeReport& report, const RuleTextLookup& word);

// The mark a rule's row (or a group's, with the ids of its rules) shows after a change.
enum class RuleChangeMark {
    none,
    added,     // "Nouveau": any of the ids was added
    reenabled, // "Réactivée": none was added, one was switched back on
};
RuleChangeMark ruleChangeBadge(const std::optional<RuleChangeReport>& report,
                               const QStringList& ids);
// The French key of the mark; empty for none.
QString ruleChangeBadgeText(RuleChangeMark badge);

} // namespace vistrel
