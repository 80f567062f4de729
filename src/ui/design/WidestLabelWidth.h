#pragma once

#include "core/LocalizedText.h"
#include "model/DisplaySettings.h"

#include <QStringList>

namespace vistrel {

// The widest of `keys` in every interface language: French as written, each other language
// through its table in `tables` (a key it has no entry for, or a language without a table,
// counts as the French key), measured in the interface font at `pointSize` points (a point
// being a device-independent pixel), semibold. 0 for no keys. The controls that take this
// width keep their size when the language changes, so nothing around them moves.
qreal widestLabelWidth(const QStringList& keys, double pointSize,
                       const TranslationTables& tables = TranslationTables::bundled());

// The titles a deployment action button may show, and those of the state badge.
QStringList deploymentActionTitles();
QStringList stateBadgeTitles();

// The width every deployment action button takes at `size`: the larger of 170 s and the
// widest title at 13 s points plus 46 s, rounded up to a whole point (s the size's scale).
// Measured once per text size, tables and interface font.
int deploymentActionButtonWidth(AppTextSize size,
                                const TranslationTables& tables = TranslationTables::bundled());
// The state badge's width at `size`: the widest title at 12 s points plus 32 s, rounded up.
int stateBadgeWidth(AppTextSize size,
                    const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
