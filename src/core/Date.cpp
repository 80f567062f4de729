/*
 * Converts a count of seconds since 2001 to and from Unix seconds, QDateTime and ISO 8601 text.
 * The conversions meet at seconds since 1970, one constant away, and give UTC results, so the
 * machine's own time zone plays no part in the text.
 */
#include "core/Date.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace vistrel {

Date Date::fromSecondsSince1970(double seconds) {
    return Date{seconds - secondsFrom1970To2001};
}

Date Date::fromDateTime(const QDateTime& dateTime) {
    return fromSecondsSince1970(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

QDateTime Date::toDateTime() const {
    // Rounds rather than casts, because a double seldom holds a decimal fraction exactly:
    // 1233.9999 becomes 1234, not 1233.
    const auto msecs = static_cast<qint64>(std::llround(secondsSince1970() * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
}

std::optional<Date> Date::fromIso8601(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(Z|([+-])(\d{2}):?(\d{2}))$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    // The pattern only counts digits; this refuses 30 February, hour 24 or second 60.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    if (match.captured(7) != QLatin1String("Z")) {
        const int hours = match.captured(9).toInt();
        const int minutes = match.captured(10).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds =
            (hours * 3600 + minutes * 60) * (match.captured(8) == QLatin1String("-") ? -1 : 1);
    }
    // The digits are read as if in UTC, then the offset is taken away: 12:00:00+02:00 has an
    // offset of 7200 and gives 10:00:00Z.
    const QDateTime utc(date, time, QTimeZone::utc());
    return fromSecondsSince1970(static_cast<double>(utc.toSecsSinceEpoch() - offsetSeconds));
}

QString Date::iso8601() const {
    // Floor also goes down before 1970: -0.5 becomes -1, where a cast would give 0.
    const auto seconds = static_cast<qint64>(std::floor(secondsSince1970()));
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

Date Date::wholeSeconds() const {
    return Date{std::floor(secondsSinceReferenceDate)};
}

} // namespace vistrel
