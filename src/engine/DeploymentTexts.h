#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizedText.h"

#include <QString>

#include <optional>

namespace vistrel {

// "mm:ss" below one hour, "hh:mm:ss" from one hour on, each part on two digits at least;
// rounded to the nearest second, negative (or not a number) as 0.
QString formatElapsedTime(double seconds);

struct DurationTexts {
    // "Analyse 01:05 · Transfert 01:02:05", in the interface language.
    QString detail;
    // "01:05 + 01:02:05".
    QString sum;

    friend bool operator==(const DurationTexts&, const DurationTexts&) = default;
};

// The texts under the elapsed total of an analysis followed by a transfer; nothing unless
// both durations are known.
std::optional<DurationTexts>
analysisAndTransferDurationText(AppLanguage language, std::optional<double> analysisSeconds,
                                std::optional<double> transferSeconds,
                                const TranslationTables& tables = TranslationTables::bundled());

// What the progress line shows when a file is on its second or third attempt, out of the
// fixed three: "Tentative 2/3 • path" as an attempt begins, "Nouvelle tentative 2/3 • path"
// once the previous one failed.
QString attemptText(int attempt, const QString& path, AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled());
QString retryText(int nextAttempt, const QString& path, AppLanguage language,
                  const TranslationTables& tables = TranslationTables::bundled());

} // namespace vistrel
