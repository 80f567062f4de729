/*
 * Words dates, distances in time and percentages through ICU in a given locale. Each public
 * function turns its language or locale into an ICU identifier, fetches a formatter from the
 * per-thread cache, building it on first use, and converts the result to a QString. A formatter
 * that cannot be built is cached as null, and the date functions then fall back to a plainer form,
 * in the end ISO 8601. The cached calendars are changed by each use, so a caller sets the time
 * before reading from one.
 */
#include "ui/design/LocaleFormatting.h"

#include <QDateTime>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/reldatefmt.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace vistrel {

namespace {

QString toQString(const icu::UnicodeString& text) {
    // The length is passed because ICU's buffer need not end in a null character.
    return QString::fromUtf16(text.getBuffer(), text.length());
}

// ICU counts milliseconds since 1970 in a double, so 1.5 seconds becomes 1500.
UDate icuDate(Date date) {
    return date.secondsSince1970() * 1000.0;
}

std::string icuLocaleId(AppLanguage language) {
    return localeIdentifier(language).toStdString();
}

std::string icuLocaleId(const QLocale& locale) {
    // ICU reads "C" as its root locale, which has no plural forms ("1 minutes ago").
    return locale.language() == QLocale::C ? std::string("en_US_POSIX")
                                           : locale.name().toStdString();
}

// In a skeleton `j` stands for the hour in the locale's preferred cycle, which is what lets one
// form give "15:30" or "3:30 PM". The return after the switch covers a value outside the
// enumerators.
const char* skeleton(DateSkeleton form) {
    switch (form) {
    case DateSkeleton::mediumDate:
        return "yMMMd";
    case DateSkeleton::shortTime:
        return "jm";
    case DateSkeleton::mediumTime:
        return "jms";
    case DateSkeleton::mediumDateShortTime:
        return "yMMMdjm";
    case DateSkeleton::mediumDateMediumTime:
        return "yMMMdjms";
    case DateSkeleton::dayMonthShortTime:
        return "dMMjmm";
    case DateSkeleton::longDate:
        return "yMMMMd";
    case DateSkeleton::longDateShortTime:
        return "yMMMMdjm";
    }
    return "yMMMdjms";
}

std::unique_ptr<icu::TimeZone> icuZone(const QTimeZone& zone) {
    const icu::UnicodeString id = icu::UnicodeString::fromUTF8(zone.id().toStdString());
    std::unique_ptr<icu::TimeZone> known(icu::TimeZone::createTimeZone(id));
    // createTimeZone does not return null for a name it cannot read but a copy of the unknown
    // zone, so the result is compared with that.
    if (*known != icu::TimeZone::getUnknown())
        return known;
    // Qt names fixed offsets "UTC+02:00", which ICU does not read; such a zone has one offset.
    const int offset = zone.standardTimeOffset(QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()));
    // ICU takes milliseconds: "UTC+02:00" gives 7200 seconds, thus 7,200,000.
    return std::make_unique<icu::SimpleTimeZone>(offset * 1000, id);
}

// Built once per key and kept: a pattern generator and its date format take about a
// millisecond to build, a hundred times what one date takes to format.
struct FormatterCache {
    std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> dates;
    std::map<std::string, std::unique_ptr<icu::RelativeDateTimeFormatter>> relatives;
    std::map<std::string, std::unique_ptr<icu::Calendar>> calendars;
    std::map<std::string, icu::number::LocalizedNumberFormatter> percents;
};

FormatterCache& cache() {
    // One cache per thread, so the calendars, which change on use, are not shared and need no
    // lock.
    thread_local FormatterCache formatters;
    return formatters;
}

// The pointer is borrowed from the cache, or null if ICU failed. Entries are not removed and a
// map's nodes do not move, so it stays valid while further formats are added.
const icu::SimpleDateFormat* dateFormat(const std::string& locale, DateSkeleton form,
                                        const QTimeZone& zone) {
    auto& dates = cache().dates;
    // All three parts decide the result: for the short time in Paris the key is the locale
    // followed by "|jm|Europe/Paris".
    const std::string key = locale + '|' + skeleton(form) + '|' + zone.id().toStdString();
    if (const auto found = dates.find(key); found != dates.end())
        return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.c_str());
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    std::unique_ptr<icu::SimpleDateFormat> format;
    if (U_SUCCESS(status)) {
        // The generator turns the skeleton, which only lists the wanted fields, into the locale's
        // pattern with its order and punctuation.
        const icu::UnicodeString pattern =
            generator->getBestPattern(icu::UnicodeString(skeleton(form)), status);
        format = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale, status);
    }
    // A success here means the block above ran, so `format` is set. adoptTimeZone takes ownership
    // of the zone, hence the release.
    if (U_FAILURE(status))
        format.reset();
    else
        format->adoptTimeZone(icuZone(zone).release());
    return dates.emplace(key, std::move(format)).first->second.get();
}

icu::RelativeDateTimeFormatter* relativeFormatter(const std::string& locale) {
    auto& relatives = cache().relatives;
    if (const auto found = relatives.find(locale); found != relatives.end())
        return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    // The null number format selects the locale's default one. Without capitalization the words
    // come out as they stand inside a sentence.
    auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(
        icu::Locale(locale.c_str()), nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE,
        status);
    if (U_FAILURE(status))
        formatter.reset();
    return relatives.emplace(locale, std::move(formatter)).first->second.get();
}

// Keyed by zone alone, as every calendar here uses the root locale; the words come from the
// relative formatter instead. The constructor takes ownership of the zone.
icu::Calendar* calendarIn(const QTimeZone& zone) {
    auto& calendars = cache().calendars;
    const std::string key = zone.id().toStdString();
    if (const auto found = calendars.find(key); found != calendars.end())
        return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar = std::make_unique<icu::GregorianCalendar>(
        icuZone(zone).release(), icu::Locale::getRoot(), status);
    if (U_FAILURE(status))
        calendar.reset();
    return calendars.emplace(key, std::move(calendar)).first->second.get();
}

// Whole days between the calendar days of two dates in the calendar's zone.
int calendarDaysBetween(icu::Calendar& calendar, Date from, Date to, UErrorCode& status) {
    // The Julian day changes at local midnight, so 23:50 to 00:10 the next morning counts as 1
    // although only 20 minutes passed. A date before `from` gives a negative count, and the
    // calendar is left at `to`.
    calendar.setTime(icuDate(from), status);
    const int32_t first = calendar.get(UCAL_JULIAN_DAY, status);
    calendar.setTime(icuDate(to), status);
    return calendar.get(UCAL_JULIAN_DAY, status) - first;
}

QString formatPercentIn(double fraction, const std::string& locale) {
    auto& percents = cache().percents;
    auto found = percents.find(locale);
    if (found == percents.end()) {
        // The scale makes 0.42 into 42 before rounding to a whole number. Half-up matches "away
        // from zero" because the value formatted is never negative: 0.125 becomes 12.5, then 13.
        found = percents
                    .emplace(locale,
                             icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                                 .unit(icu::MeasureUnit::getPercent())
                                 .scale(icu::number::Scale::powerOfTen(2))
                                 .precision(icu::number::Precision::integer())
                                 .roundingMode(UNUM_ROUND_HALFUP))
                    .first;
    }
    // Written so that NaN, which compares false, ends at 0.
    const double held = fraction > 1 ? 1 : fraction > 0 ? fraction : 0;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = found->second.formatDouble(held, status).toString(status);
    // If ICU fails, the same held value is written with plain digits and a percent sign.
    if (U_FAILURE(status))
        return QString::number(std::lround(held * 100)) + QLatin1Char('%');
    return toQString(text);
}

} // namespace

QString formatDate(Date date, DateSkeleton form, AppLanguage language, const QTimeZone& zone) {
    const icu::SimpleDateFormat* format = dateFormat(icuLocaleId(language), form, zone);
    if (!format)
        return date.iso8601();
    icu::UnicodeString text;
    format->format(icuDate(date), text);
    return toQString(text);
}

// Each condition that fails, be it a missing formatter, a day too far off, no word for the day or
// an ICU error, falls through to the plain date and time at the end.
QString formatDateNamingNearDays(Date date, Date now, AppLanguage language, const QTimeZone& zone) {
    const std::string locale = icuLocaleId(language);
    icu::RelativeDateTimeFormatter* relative = relativeFormatter(locale);
    icu::Calendar* calendar = calendarIn(zone);
    const icu::SimpleDateFormat* time = dateFormat(locale, DateSkeleton::shortTime, zone);
    if (relative && calendar && time) {
        UErrorCode status = U_ZERO_ERROR;
        const int days = calendarDaysBetween(*calendar, now, date, status);
        // Indexed by the day count plus 2: yesterday is −1 and picks entry 1, LAST. The check for
        // at most 2 days either way keeps the index within 0 to 4.
        static constexpr std::array<UDateDirection, 5> directions{
            UDAT_DIRECTION_LAST_2, UDAT_DIRECTION_LAST, UDAT_DIRECTION_THIS, UDAT_DIRECTION_NEXT,
            UDAT_DIRECTION_NEXT_2};
        if (U_SUCCESS(status) && std::abs(days) <= 2) {
            icu::UnicodeString day;
            relative->format(directions[std::size_t(days + 2)], UDAT_ABSOLUTE_DAY, day, status);
            // A locale without a word for the day (English two days off) leaves it empty.
            if (U_SUCCESS(status) && !day.isEmpty()) {
                icu::UnicodeString clock, text;
                time->format(icuDate(date), clock);
                // The locale decides how the day and the time are joined.
                relative->combineDateAndTime(day, clock, text, status);
                if (U_SUCCESS(status))
                    return toQString(text);
            }
        }
    }
    return formatDate(date, DateSkeleton::mediumDateShortTime, language, zone);
}

QString formatRelativeDate(Date date, Date now, AppLanguage language, RelativeDateStyle style,
                           const QTimeZone& zone) {
    icu::RelativeDateTimeFormatter* relative = relativeFormatter(icuLocaleId(language));
    icu::Calendar* calendar = calendarIn(zone);
    if (!relative || !calendar)
        return date.iso8601();
    struct Step {
        UCalendarDateFields field;
        URelativeDateTimeUnit unit;
    };
    // Ordered from largest to smallest, since the loop stops at the first unit with a difference.
    // For 90 minutes ago the year, month, week and day give 0 and the hour gives −1, which ends
    // the search.
    static constexpr std::array<Step, 7> steps{{
        {UCAL_YEAR, UDAT_REL_UNIT_YEAR},
        {UCAL_MONTH, UDAT_REL_UNIT_MONTH},
        {UCAL_WEEK_OF_YEAR, UDAT_REL_UNIT_WEEK},
        {UCAL_DATE, UDAT_REL_UNIT_DAY},
        {UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR},
        {UCAL_MINUTE, UDAT_REL_UNIT_MINUTE},
        {UCAL_SECOND, UDAT_REL_UNIT_SECOND},
    }};
    // ICU calls do nothing once the status holds an error, so a single check at the end covers
    // them all.
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(icuDate(now), status);
    // Each difference moves the calendar on by the whole units it counted, so the next, smaller
    // unit counts only what is left.
    int32_t amount = 0;
    // If no unit differs, the loop ends on seconds with an amount of 0.
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step& step : steps) {
        amount = calendar->fieldDifference(icuDate(date), step.field, status);
        unit = step.unit;
        if (amount != 0)
            break;
    }
    // The loop counts days as spans of elapsed time, which can miss a midnight. From Wednesday
    // 03:00 back 30 hours to Monday 21:00 it finds −1, while the calendar days differ by −2.
    // calendarDaysBetween sets the time itself, so it does not matter where the loop left the
    // calendar.
    if (unit == UDAT_REL_UNIT_DAY)
        amount = calendarDaysBetween(*calendar, now, date, status);
    icu::UnicodeString text;
    // A negative amount means the past. `format` prefers a word such as "hier" for −1 day, while
    // `formatNumeric` keeps the number.
    if (style == RelativeDateStyle::named)
        relative->format(double(amount), unit, text, status);
    else
        relative->formatNumeric(double(amount), unit, text, status);
    return U_SUCCESS(status) ? toQString(text) : date.iso8601();
}

QString formatPercent(double fraction, AppLanguage language) {
    return formatPercentIn(fraction, icuLocaleId(language));
}

// Uses the same cached formatter as the overload above when both arrive at the same locale
// identifier.
QString formatPercent(double fraction, const QLocale& locale) {
    return formatPercentIn(fraction, icuLocaleId(locale));
}

} // namespace vistrel
