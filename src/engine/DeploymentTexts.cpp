/*
 * Builds the duration and attempt texts of a deployment. Both durations pass through
 * `formatElapsedTime` before entering the translated sentence and the plain sum; the two attempt
 * lines differ only in their format and share `attemptLine`.
 */
#include "engine/DeploymentTexts.h"

#include "model/MessageFormat.h"
#include "transport/common/AttemptPause.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// Far beyond any real duration, and small enough to convert to an integer safely.
constexpr double longestShownSeconds = 1e12;

// The path goes in last and in one pass, so a "%1" in a file name stays as it is.
QString attemptLine(const QString& format, int attempt, const QString& path) {
    return format.arg(QString::number(attempt), QString::number(maximumTransferAttempts), path);
}

} // namespace

QString formatElapsedTime(double seconds) {
    // Rounding comes before the split so that seconds carry over: 59.6 becomes 60 and shows as
    // 01:00, not 00:60.
    const double rounded = std::round(seconds);
    // NaN fails the comparison and gives 0. The cap applies before the cast, since converting an
    // out-of-range double to an integer is undefined.
    const qint64 total =
        rounded > 0 ? static_cast<qint64>(std::min(rounded, longestShownSeconds)) : 0;
    // For example, 3725 splits into 1 hour, 2 minutes and 5 seconds, shown as 01:02:05.
    const qint64 hours = total / 3600;
    const qint64 minutes = total % 3600 / 60;
    const qint64 rest = total % 60;
    const auto twoDigits = [](qint64 value) {
        // Two is a minimum width: 100 hours keep their three digits.
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    if (hours == 0)
        return twoDigits(minutes) + u':' + twoDigits(rest);
    return twoDigits(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(rest);
}

std::optional<DurationTexts> analysisAndTransferDurationText(AppLanguage language,
                                                             std::optional<double> analysisSeconds,
                                                             std::optional<double> transferSeconds,
                                                             const TranslationTables& tables) {
    // A duration of 0 is still known and yields a text; only an absent one gives nothing.
    if (!analysisSeconds || !transferSeconds)
        return std::nullopt;
    const QString analysis = formatElapsedTime(*analysisSeconds);
    const QString transfer = formatElapsedTime(*transferSeconds);
    const QString format = localizedText(Fr::text("Analyse %@ · Transfert %@"), language, tables);
    return DurationTexts{formatMessage(format, QStringList{analysis, transfer}),
                         analysis + QStringLiteral(" + ") + transfer};
}

QString attemptText(int attempt, const QString& path, AppLanguage language,
                    const TranslationTables& tables) {
    return attemptLine(localizedText(Fr::text("Tentative %1/%2 • %3"), language, tables), attempt,
                       path);
}

QString retryText(int nextAttempt, const QString& path, AppLanguage language,
                  const TranslationTables& tables) {
    return attemptLine(localizedText(Fr::text("Nouvelle tentative %1/%2 • %3"), language, tables),
                       nextAttempt, path);
}

} // namespace vistrel
