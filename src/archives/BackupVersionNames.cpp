/*
 * Builds and reads the time-stamped names of saved versions, with one stamp format for both
 * directions so that a written name reads back to the same second.
 */
#include "archives/BackupVersionNames.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace vistrel {

namespace {

const QString stampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

} // namespace

QString versionFileName(Date date) {
    return QStringLiteral("settings_") +
           date.toDateTime().toTimeZone(QTimeZone::utc()).toString(stampFormat) +
           QStringLiteral(".vistrel");
}

std::optional<ParsedVersionName> parseVersionFileName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(\A(?:settings_|Vistrel-)([0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}))"
        R"((?:-([0-9]+)|-([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-)"
        R"([0-9A-Fa-f]{12}))?\.vistrel\z)"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QString stamp = match.captured(1);
    QDateTime parsed = QDateTime::fromString(stamp, stampFormat);
    if (!parsed.isValid())
        return std::nullopt;
    // Keeps the clock reading and changes its zone, because the stamp is written in UTC; a
    // conversion would shift it by the local offset.
    parsed.setTimeZone(QTimeZone::utc());
    if (parsed.toString(stampFormat) != stamp)
        return std::nullopt;
    ParsedVersionName result{Date::fromDateTime(parsed), 1};
    if (match.hasCaptured(2)) {
        bool ok = false;
        const qint64 suffix = match.captured(2).toLongLong(&ok);
        // An overflowing number clears ok, and printing the number back refuses leading zeros:
        // "-2" gives sequence 2, while "-1" and "-02" are refused.
        if (!ok || suffix < 2 || QString::number(suffix) != match.captured(2))
            return std::nullopt;
        result.sequence = suffix;
    }
    return result;
}

} // namespace vistrel
