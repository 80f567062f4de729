#pragma once

#include "app/viewmodels/StatusViewModel.h"
#include "core/AppLanguage.h"
#include "model/AnalysisProgress.h"
#include "model/AppPhase.h"
#include "model/TransferProgress.h"

#include <QIcon>
#include <QString>

#include <optional>

namespace vistrel {

// What the tray icon shows besides its rest picture: a ring around a symbol (a magnifying
// glass for an analysis, an arrow for a transfer), with an arc for the percentage when the
// work has a measurable progress.
struct StatusIndicator {
    enum class Kind { analysis, transfer };
    Kind kind = Kind::transfer;
    std::optional<int> percent;

    friend bool operator==(const StatusIndicator&, const StatusIndicator&) = default;
};

// 0 for a fraction of 0 or less, else the fraction capped at 1 as a percentage rounded half
// away from zero.
int indicatorPercent(double fraction);

// The indicator the model's work calls for; nothing means the rest picture. A stop that
// starts with nothing shown shows nothing; one shown before stays during the stop.
std::optional<StatusIndicator> wantedIndicator(const AppPhase& phase, bool showsAnalysisProgress,
                                               const AnalysisProgress& analysis,
                                               const TransferProgress& transfer,
                                               const std::optional<StatusIndicator>& shown);

// The ring in the brand blue (a tray panel may be light or dark, and blue reads on both), or
// the rest picture for nothing.
QIcon indicatorIcon(const std::optional<StatusIndicator>& indicator);

// The one-line state of the work for the tray's tooltip and menu, e.g.
// "0 % · 0/0 fichiers · Temps restant : -".
QString statusSummary(const AppPhase& phase, bool showsAnalysisProgress,
                      const AnalysisProgress& analysis, const TransferProgress& transfer,
                      AppLanguage language);
QString statusSummary(const StatusViewModel::State& state);

} // namespace vistrel
