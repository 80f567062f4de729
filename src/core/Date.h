#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

namespace vistrel {

// A point in time as the stored files hold it: seconds since 2001-01-01 00:00:00 UTC.
// Equality is exact, because files written by the product compare dates that way. The present
// comes only from the injected `Clock`.
struct Date {
    static constexpr double secondsFrom1970To2001 = 978307200.0;

    double secondsSinceReferenceDate = 0;

    static Date fromSecondsSince1970(double seconds);
    static Date fromDateTime(const QDateTime& dateTime);
    // Accepts "YYYY-MM-DDTHH:MM:SSZ" or a numeric offset ("+02:00"); fractions of a second are
    // refused, as the product's ISO 8601 reader refuses them.
    static std::optional<Date> fromIso8601(const QString& text);

    double secondsSince1970() const { return secondsSinceReferenceDate + secondsFrom1970To2001; }
    QDateTime toDateTime() const;
    // Whole seconds in UTC with "Z"; fractions are cut, not rounded.
    QString iso8601() const;
    // The same instant cut down to whole seconds (the form of dates in saved records).
    Date wholeSeconds() const;

    Date addingSeconds(double seconds) const { return Date{secondsSinceReferenceDate + seconds}; }
    double secondsSince(const Date& other) const {
        return secondsSinceReferenceDate - other.secondsSinceReferenceDate;
    }

    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date& a, const Date& b) {
        return a.secondsSinceReferenceDate <=> b.secondsSinceReferenceDate;
    }
};

// The earliest date the product's platform represents, 1 January of year 1 in the Julian
// calendar (0000-12-30 in the proleptic Gregorian one): the date of every suggested template
// and of a payload never changed here. Other computers write exactly this value, so it is
// kept bit for bit rather than computed.
inline constexpr Date distantPast{-63'114'076'800.0};

} // namespace vistrel
