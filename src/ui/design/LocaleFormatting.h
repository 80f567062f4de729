#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace vistrel {

// Dates and percentages as the locale's own data (ICU's CLDR) words them: dates in the locale
// of the interface language, in the user's time zone unless one is named (tests name one so
// that results do not depend on the machine). Meant for the interface thread: the ICU
// formatters are costly to build, so each is built once per locale, form and zone and kept
// for the run (per thread, so a caller elsewhere is safe, if slower the first time).

// The forms of a date, each a CLDR skeleton: the locale chooses order, punctuation and the
// 12- or 24-hour clock.
enum class DateSkeleton {
    mediumDate,           // yMMMd: "15 mars 2024", "Mar 15, 2024", "15/03/2024"
    shortTime,            // jm: "15:30", "3:30 PM"
    mediumTime,           // jms: "15:30:45", "3:30:45 PM"
    mediumDateShortTime,  // yMMMdjm: "15 mars 2024, 15:30"
    mediumDateMediumTime, // yMMMdjms: "15 mars 2024, 15:30:45"
    dayMonthShortTime,    // dMMjmm: the day, the month in two digits, the time: "15/03 15:30"
    longDate,             // yMMMMd: the month's full name: "15 mars 2024", "March 15, 2024"
    longDateShortTime,    // yMMMMdjm: "15 mars 2024 à 15:30", "March 15, 2024 at 3:30 PM"
};

QString formatDate(Date date, DateSkeleton form, AppLanguage language,
                   const QTimeZone& zone = QTimeZone::systemTimeZone());

// The medium date and short time, with the day named instead when the locale has a word for
// it relative to the day of `now` ("hier, 15:30", "après-demain, 09:00", "today, 3:30 PM";
// English names only yesterday, today and tomorrow): the relative style of the platform's
// date formatter, with the present passed in.
QString formatDateNamingNearDays(Date date, Date now, AppLanguage language,
                                 const QTimeZone& zone = QTimeZone::systemTimeZone());

enum class RelativeDateStyle {
    named,   // "hier", "la semaine dernière", "maintenant" where the locale has a word
    numeric, // "il y a 1 jour", "il y a 1 semaine", "dans 0 seconde"
};

// How far `date` lies from `now`, in full words: "il y a 3 heures", "dans 2 jours". The unit is
// the largest calendar unit (year, month, week, day, hour, minute, second) in which the two
// differ by a whole unit, counted in `zone` and cut toward zero, so 90 minutes is "il y a 1
// heure". Days are counted as calendar days, so "hier" is always the day before, even 30
// hours back; less than a second away is "maintenant" (named) or "dans 0 seconde" (numeric).
QString formatRelativeDate(Date date, Date now, AppLanguage language,
                           RelativeDateStyle style = RelativeDateStyle::named,
                           const QTimeZone& zone = QTimeZone::systemTimeZone());

// A share of some work as the locale writes a whole percentage: "42 %" in French (with the
// no-break space U+00A0), "42%" in English. The fraction is held to 0…1 first (NaN reads 0):
// progress counters can overshoot or start below zero for a moment, and a screen must never
// show "-3 %" or "104 %". Halves round away from zero, so 0.125 is 13 and 0.995 is 100.
QString formatPercent(double fraction, AppLanguage language);
// For screens that follow the system's locale rather than the interface language.
QString formatPercent(double fraction, const QLocale& locale);

} // namespace vistrel
