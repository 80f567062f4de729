#include "engine/DeploymentTexts.h"

#include "model/MessageFormat.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// Far beyond any real duration, and small enough to convert to an integer safely.
constexpr double longestShownSeconds = 1e12;

// Attempts per file: the transports give up after the third.
constexpr int maximumAttempts = 3;

QString attemptSuffix(int attempt, const QString& path) {
    return QString::number(attempt) + u'/' + QString::number(maximumAttempts) +
           QStringLiteral(" \u2022 ") + path;
}

} // namespace

QString localized(const QString& french, const QString& english, AppLanguage language,
                  const TranslationTables& tables) {
    return localizedText(french, english, language, tables);
}

QString formatElapsedTime(double seconds) {
    const double rounded = std::round(seconds);
    const qint64 total =
        rounded > 0 ? static_cast<qint64>(std::min(rounded, longestShownSeconds)) : 0;
    const qint64 hours = total / 3600;
    const qint64 minutes = total % 3600 / 60;
    const qint64 rest = total % 60;
    const auto twoDigits = [](qint64 value) {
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
    if (!analysisSeconds || !transferSeconds)
        return std::nullopt;
    const QString analysis = formatElapsedTime(*analysisSeconds);
    const QString transfer = formatElapsedTime(*transferSeconds);
    const QString format =
        localizedText(Fr::text("Analyse %@ · Transfert %@"), std::nullopt, language, tables);
    return DurationTexts{formatMessage(format, QStringList{analysis, transfer}),
                         analysis + QStringLiteral(" + ") + transfer};
}

// The number and the path are part of the text looked up, so the tables never hold these
// texts and every language other than French shows the English one.
QString attemptText(int attempt, const QString& path, AppLanguage language,
                    const TranslationTables& tables) {
    const QString suffix = attemptSuffix(attempt, path);
    return localized(QStringLiteral("Tentative ") + suffix, QStringLiteral("Attempt ") + suffix,
                     language, tables);
}

QString retryText(int nextAttempt, const QString& path, AppLanguage language,
                  const TranslationTables& tables) {
    const QString suffix = attemptSuffix(nextAttempt, path);
    return localized(QStringLiteral("Nouvelle tentative ") + suffix,
                     QStringLiteral("Retry ") + suffix, language, tables);
}

} // namespace vistrel
